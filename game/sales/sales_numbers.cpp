#include "game/sales/sales_numbers.h"

#include <cmath>

#include "engine/saturating.h"

double R(double x) {
    const float f = SaturatingFloat(x);
    return static_cast<double>(std::nearbyint(f));  // the default rounding mode takes halves to even
}

// A 32-bit sum or product past the float range is infinite; R then holds it at the largest float.
double R32Sum(double x, double y) { return R(SaturatingFloat(x) + SaturatingFloat(y)); }
double R32Diff(double x, double y) { return R(SaturatingFloat(x) - SaturatingFloat(y)); }
double R32Product(double x, double y) { return R(SaturatingFloat(x) * SaturatingFloat(y)); }
