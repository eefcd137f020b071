// Number and message formatting shared by every panel: the one place that decides how a figure reads.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Fills {0}, {1}, ... with the arguments; placeholders without an argument stay as they are.
std::string FormatMessage(std::string_view pattern, const std::vector<std::string>& args);

// Rounded to the nearest integer, halves away from zero, no grouping: 155000/10000 -> "16".
std::string WholeNumber(double value);
// The shortest plain decimal text that reads back to the same number ("94000", "100000", "4.5", "0.1").
std::string ShortestNumber(double value);
std::string ShortestNumber(float value);
// A rating or another fractional figure: at most two decimals, no trailing zeros ("2.5", "7", "4.05").
std::string DecimalText(double value);

// Money, fans and copies as every screen shows them: a whole number below 100000, then in 万 with one decimal,
// in 亿 and 万亿 with two ("10.9万", "1.23亿", "9999.99万亿"), and from 10^16 on as a mantissa and a power of ten
// ("1.23e21"). Rounding never writes a unit's limit ("99999.99" is "10万", not "100000"); a figure has at most
// ten characters whatever its size, so it fits the places that show one.
std::string CompactFigure(double value);
// The plain decimal form (prices and costs, "94000") while it has at most eight digits, else the compact form.
std::string PlainFigure(double value);

// The two figures of a condition, what the player has and what it needs, in the compact form, or as whole
// numbers (what it has rounded down) when the condition is unmet and the compact form would show both alike
// ("20万 / 20万" for 199999 of 200000), so that the figures tell why it is unmet.
std::pair<std::string, std::string> ConditionFigures(double have, double need);
