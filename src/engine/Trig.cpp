#include "engine/Trig.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {
namespace {

// floor, fmod and the comparisons below are exact in IEEE arithmetic, so every C library gives
// the same; only the polynomials are ours. Their coefficients are the classic minimax fits for
// |x| <= pi/4 (double precision), far more than a float result needs.
constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kRadiansPerDegree = kPi / 180;
constexpr double kDegreesPerRadian = 180 / kPi;
// pi/2 in two parts, the first with few enough bits that k * kHalfPiHigh is exact for any k a
// float angle gives below 2^20 turns.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;

double sinKernel(double x) {
    const double z = x * x;
    const double p =
        -1.66666666666666324348e-01 +
        z * (8.33333333332248946124e-03 +
             z * (-1.98412698298579493134e-04 +
                  z * (2.75573137070700676789e-06 +
                       z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10))));
    return x + x * z * p;
}

double cosKernel(double x) {
    const double z = x * x;
    const double p =
        4.16666666666666019037e-02 +
        z * (-1.38888888888741095749e-03 +
             z * (2.48015872894767294178e-05 +
                  z * (-2.75573143513906633035e-07 +
                       z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11))));
    return 1.0 - 0.5 * z + z * z * p;
}

struct Quadrant {
    double r;   // radians, |r| <= pi/4 (a hair more from rounding)
    int64_t k;  // quarter turns taken off
};

// Sine and cosine of k quarter turns plus r.
SinCos turn(Quadrant q) {
    const double s = sinKernel(q.r), c = cosKernel(q.r);
    switch (q.k & 3) {
        case 0:
            return {float(s), float(c)};
        case 1:
            return {float(c), float(-s)};
        case 2:
            return {float(-s), float(-c)};
        default:
            return {float(-c), float(s)};
    }
}

SinCos notANumber() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan};
}

// Beyond 2^20 quarter turns a float angle has no fractional part left worth keeping; reducing it
// modulo a whole number of turns first keeps k * kHalfPiHigh exact.
Quadrant reduceRadians(float radians) {
    double x = radians;
    constexpr double kFarTurns = 1 << 18;
    if (std::fabs(x) > kFarTurns * 2 * kPi) x = std::fmod(x, kFarTurns * 2 * kPi);
    const double k = std::floor(x * kTwoOverPi + 0.5);
    return {(x - k * kHalfPiHigh) - k * kHalfPiLow, int64_t(k)};
}

// atan of a >= 0: a few breakpoints take it near a point whose atan is known in two parts.
double atanPositive(double a) {
    static constexpr double kHigh[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01,
                                       9.82793723247329054082e-01, 1.57079632679489655800e+00};
    static constexpr double kLow[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17,
                                      1.39033110312309984516e-17, 6.12323399573676603587e-17};
    int id;
    if (a < 0.4375) {
        id = -1;
    } else if (a < 0.6875) {
        id = 0;
        a = (2.0 * a - 1.0) / (2.0 + a);
    } else if (a < 1.1875) {
        id = 1;
        a = (a - 1.0) / (a + 1.0);
    } else if (a < 2.4375) {
        id = 2;
        a = (a - 1.5) / (1.0 + 1.5 * a);
    } else {
        id = 3;
        a = -1.0 / a;
    }
    const double z = a * a, w = z * z;
    const double odd =
        z * (3.33333333333329318027e-01 +
             w * (1.42857142725034663711e-01 +
                  w * (9.09088713343650656196e-02 +
                       w * (6.66107313738753120669e-02 +
                            w * (4.97687799461593236017e-02 + w * 1.62858201153657823623e-02)))));
    const double even =
        w * (-1.99999999998764832476e-01 +
             w * (-1.11111104054623557880e-01 +
                  w * (-7.69187620504482999495e-02 +
                       w * (-5.83357013379057348645e-02 + w * -3.65315727442169155270e-02))));
    if (id < 0) return a - a * (odd + even);
    return kHigh[id] - ((a * (odd + even) - kLow[id]) - a);
}

// In double, in (-pi, pi], with the signed zeros and infinities of C's atan2.
double atan2Double(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    const bool negativeY = std::signbit(y), negativeX = std::signbit(x);
    const double sign = negativeY ? -1.0 : 1.0;
    if (y == 0) return negativeX ? sign * kPi : y;
    if (x == 0) return sign * kHalfPi;
    double angle;
    if (std::isinf(x) && std::isinf(y))
        angle = negativeX ? 3 * kPi / 4 : kPi / 4;
    else if (std::isinf(x))
        angle = negativeX ? kPi : 0.0;
    else if (std::isinf(y))
        angle = kHalfPi;
    else {
        const double a = atanPositive(std::fabs(y) / std::fabs(x));
        angle = negativeX ? kPi - a : a;
    }
    return sign * angle;
}

}  // namespace

SinCos sinCosDegrees(float degrees) {
    // Most objects stand unturned; this is what the general path gives for 0 and -0 alike.
    if (degrees == 0) return {0, 1};
    if (!std::isfinite(degrees)) return notANumber();
    // Whole turns come off exactly, so every angle lands on the same quarter as its twin 360
    // degrees away, and the remainder within a quarter is exact too.
    double d = degrees;
    if (std::fabs(d) >= 360) d = std::fmod(d, 360.0);
    const double k = std::floor(d / 90.0 + 0.5);
    return turn({(d - k * 90.0) * kRadiansPerDegree, int64_t(k)});
}

float sinRadians(float radians) {
    if (!std::isfinite(radians)) return notANumber().sin;
    return turn(reduceRadians(radians)).sin;
}

float cosRadians(float radians) {
    if (!std::isfinite(radians)) return notANumber().cos;
    return turn(reduceRadians(radians)).cos;
}

float atan2Radians(float y, float x) {
    return float(atan2Double(y, x));
}

float atan2Degrees(float y, float x) {
    return float(atan2Double(y, x) * kDegreesPerRadian);
}

}  // namespace eng
