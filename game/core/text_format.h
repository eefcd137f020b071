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

// The units a language shortens figures with: each unit in turn while the figure in it stays below `limit`.
struct FigureUnit {
    double size;
    std::string suffix;
    int decimals;
};
struct FigureUnits {
    std::vector<FigureUnit> units;
    double limit;
};
// 万, 亿 and 万亿, each below 10^4: the units figures read with until a language's packs set others.
FigureUnits ChineseFigureUnits();
// A pack's units: `units` lists "size suffix decimals" separated by ';' ("1e4 万 1; 1e8 亿 2"), sizes rising, each
// with 0 to 3 decimals, and `limit` is the figure a unit stays below ("10000"). False with the reason when they do
// not read.
bool ParseFigureUnits(std::string_view units, std::string_view limit, FigureUnits& out, std::string& why);
// The units CompactFigure uses from now on (the current language's, set as its packs load).
void UseFigureUnits(FigureUnits units);

// Money, fans and copies as every screen shows them: a whole number below 100000, then in the language's units,
// in Chinese 万 with one decimal, 亿 and 万亿 with two ("10.9万", "1.23亿", "9999.99万亿"), in English K with one
// decimal, M, B and T with two ("123.4K", "1.23M"), and past the last unit as a mantissa and a power of ten
// ("1.23e21"). Rounding never writes a unit's limit ("99999.99" is "10万", not "100000"); a figure has at most
// ten characters whatever its size, so it fits the places that show one.
std::string CompactFigure(double value);
// The plain decimal form (prices and costs, "94000") while it has at most eight digits, else the compact form.
std::string PlainFigure(double value);

// The two figures of a condition, what the player has and what it needs, in the compact form, or as whole
// numbers (what it has rounded down) when the condition is unmet and the compact form would show both alike
// ("20万 / 20万" for 199999 of 200000), so that the figures tell why it is unmet.
std::pair<std::string, std::string> ConditionFigures(double have, double need);
