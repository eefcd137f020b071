// Number and message formatting shared by every panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Fills {0}, {1}, ... with the arguments; placeholders without an argument stay as they are.
std::string FormatMessage(std::string_view pattern, const std::vector<std::string>& args);

// Rounded to the nearest integer, halves away from zero, no grouping: 155000/10000 -> "16".
std::string WholeNumber(double value);
// The shortest plain decimal text that reads back to the same number ("94000", "100000", "4.5", "0.1").
std::string ShortestNumber(double value);
std::string ShortestNumber(float value);
