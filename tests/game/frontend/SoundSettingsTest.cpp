#include <gtest/gtest.h>

#include <cmath>

#include "game/frontend/SoundSettings.hpp"

namespace hf {
namespace {

double decibels(float gain) {
    return 20 * std::log10(double(gain));
}

// The sliders follow loudness: each halving of the position is heard as half as loud, 10 dB down
// (a linear slider gave only 6 dB), the ends are silence and full, and the curve only rises.
TEST(VolumeCurve, EachHalvingOfTheSliderIsTenDecibelsDown) {
    EXPECT_FLOAT_EQ(volumeGain(1), 1);
    EXPECT_NEAR(decibels(volumeGain(0.5f)), -10, 0.01);
    EXPECT_NEAR(decibels(volumeGain(0.25f)), -20, 0.01);
    EXPECT_NEAR(decibels(volumeGain(0.1f)), -33.2, 0.1);
    EXPECT_EQ(volumeGain(0), 0);
    EXPECT_EQ(volumeGain(-1), 0);
    EXPECT_EQ(volumeGain(std::nanf("")), 0);
    EXPECT_FLOAT_EQ(volumeGain(3), 1);
    for (int p = 1; p <= 100; ++p)
        EXPECT_GT(volumeGain(float(p) / 100), volumeGain(float(p - 1) / 100)) << p;
}

}  // namespace
}  // namespace hf
