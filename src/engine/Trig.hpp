#pragma once

namespace eng {

// Trigonometry that comes out the same to the last bit on every CPU and C library. Each C
// library rounds its sin, cos and atan2 its own way in the last bit, and the simulation feeds on
// these values every step, so a fight played on a phone would drift from the same fight played
// on a desktop. These work in double precision with nothing but +, -, *, / (never fused: the
// build turns contraction off), and round once to float at the end.
struct SinCos {
    float sin = 0, cos = 1;
};

// Of an angle in degrees; a multiple of 90 gives exact 0s and 1s.
SinCos sinCosDegrees(float degrees);
float sinRadians(float radians);
float cosRadians(float radians);
// The angle of (x, y) from the positive x axis, in (-180, 180] degrees or (-pi, pi] radians.
float atan2Degrees(float y, float x);
float atan2Radians(float y, float x);

}  // namespace eng
