/*
 * Checks a table of devices against the design size, resolution, interface scale and mipmap
 * setting that a DisplayProfile derives from each.
 */
#include <gtest/gtest.h>

#include "DisplayProfile.h"

namespace dugout {
namespace {

TEST(DisplayProfileTest, SuitsTheDeviceAndItsAspect) {
    using enum DeviceClass;
    struct Case {
        DisplayProfile::Device device;
        Size design;
        bool half;
        bool mipmaps;
    };
    // Some rows sit on either side of a limit: Android gets full resolution at 500000 and half at
    // 499999, the iPad half at 2048 and full at 2049. A width usually follows the aspect, as in
    // 640 * 800 / 480 = 1066.7, but the square window still gets 960 x 720.
    const Case cases[] = {
        {{Desktop, {1280, 720}}, {1136, 640}, false, true},
        {{Desktop, {800, 480}}, {1066.7f, 640}, false, true},
        {{Desktop, {1000, 1000}}, {960, 720}, false, true},
        {{Android, {960, 640}, "", 500000}, {960, 640}, false, true},
        {{Android, {1280, 720}, "", 499999}, {568.9f, 320}, true, false},
        {{IPad, {1024, 768}, "", 0, 2048}, {480, 360}, true, false},
        {{IPad, {1024, 768}, "", 0, 2049}, {960, 720}, false, true},
        {{IPhone, {480, 300}}, {480, 320}, true, false},
        {{IPhone, {1334, 750}}, {1334, 750}, false, true},
        {{IPhone, {960, 640}, "iPod4,1"}, {960, 640}, false, false},
    };
    for (const Case& expected : cases) {
        // Names the row by its index; this needs the loop to go by reference.
        SCOPED_TRACE(&expected - cases);
        const DisplayProfile profile(expected.device);
        EXPECT_NEAR(profile.designSize.width, expected.design.width, 0.1);
        EXPECT_NEAR(profile.designSize.height, expected.design.height, 0.1);
        EXPECT_EQ(profile.resType, expected.half ? ResType::Half : ResType::Full);
        EXPECT_EQ(profile.uiScale, expected.half ? 0.5f : 1);
        EXPECT_EQ(profile.mipmaps, expected.mipmaps);
    }
}

}  // namespace
}  // namespace dugout
