// Number and message formatting shared by every panel.
#pragma once

#include <functional>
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

// The two figures of a condition, what the player has and what it needs, in the short form given (万, 亿), or as
// whole numbers when the condition is unmet and the short form would show both alike ("20万 / 20万" for 199999
// of 200000), so that the figures tell why it is unmet.
std::pair<std::string, std::string> ConditionFigures(double have, double need,
                                                     const std::function<std::string(double)>& shortForm);
