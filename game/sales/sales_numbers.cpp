#include "game/sales/sales_numbers.h"

#include <cmath>
#include <cstdio>

#include "game/core/text_format.h"

double R(double x) {
    const float f = static_cast<float>(x);
    return static_cast<double>(std::nearbyint(f));  // the default rounding mode takes halves to even
}

double R32Sum(double x, double y) { return R(static_cast<float>(x) + static_cast<float>(y)); }
double R32Diff(double x, double y) { return R(static_cast<float>(x) - static_cast<float>(y)); }
double R32Product(double x, double y) { return R(static_cast<float>(x) * static_cast<float>(y)); }

std::string DecimalText(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string text = buf;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string CountText(double value) {
    const double size = std::fabs(value);
    if (size < 100000) return WholeNumber(value);
    if (size < 100000000) return DecimalText(std::round(value / 1000) / 10) + "万";
    return DecimalText(std::round(value / 1000000) / 100) + "亿";
}
