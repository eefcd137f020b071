// The number rules of the sales model (its panels' text forms are those of game/core/text_format.h).
#pragma once

#include "game/core/text_format.h"

// R: to a 32-bit float, then to the nearest whole number with halves to the even neighbour, widened back.
double R(double x);
// R32: both operands to 32-bit floats, the operation in 32-bit arithmetic, then R.
double R32Sum(double x, double y);
double R32Diff(double x, double y);
double R32Product(double x, double y);
