/*
 * Pins how RGB clamps components to 0 through 255, so -1, 256 and 300 become 0, 255 and 255.
 */
#include <gtest/gtest.h>

#include "framework/color.h"

namespace {

TEST(ColorTest, ComponentsAreClampedAndAlphaZeroIsOpaque) {
    EXPECT_EQ(framework::RGB(255, 255, 255), (framework::Color{255, 255, 255, 0}));
    EXPECT_EQ(framework::RGB(-1, 256, 128), (framework::Color{0, 255, 128, 0}));
    EXPECT_EQ(framework::RGB(1, 2, 3, 300), (framework::Color{1, 2, 3, 255}));
}

}  // namespace
