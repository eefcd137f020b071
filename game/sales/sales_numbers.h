// The number rules of the sales model and the text forms its panels show.
#pragma once

#include <string>

// R: to a 32-bit float, then to the nearest whole number with halves to the even neighbour, widened back.
double R(double x);
// R32: both operands to 32-bit floats, the operation in 32-bit arithmetic, then R.
double R32Sum(double x, double y);
double R32Diff(double x, double y);
double R32Product(double x, double y);

// A rating or another fractional figure: at most two decimals, no trailing zeros ("2.5", "7", "4.05").
std::string DecimalText(double value);
// Copies, fans or yuan: a whole number, or with 万 / 亿 once it no longer fits a small panel ("12.3万").
std::string CountText(double value);
