/*
 * Chooses design size, scale, resource class and mipmaps from the device's class, frame, memory
 * and texture limit. The constructor starts from the header's defaults, halves them for small
 * devices, then stretches one side to the frame's shape.
 */
#include "DisplayProfile.h"

#include <algorithm>

namespace dugout {
namespace {

constexpr Size kLargestDesign{1136, 720};
constexpr float kSmallIPhoneWidth = 480;
constexpr int kSmallIPadTextureSize = 2048;
constexpr int kSmallAndroidMem = 499999;

}  // namespace

DisplayProfile::DisplayProfile(const Device& device) {
    if (device.deviceClass == DeviceClass::IPhone) {
        if (device.frame.width <= kSmallIPhoneWidth) {
            halve();
        } else {
            designSize = device.frame;
            mipmaps = device.model != "iPod4,1";
        }
        // An iPhone skips fitTo: a small one keeps 480x320, a larger one its own frame.
        return;
    }
    if ((device.deviceClass == DeviceClass::IPad && device.maxTextureSize <= kSmallIPadTextureSize) ||
        (device.deviceClass == DeviceClass::Android && device.totalMem <= kSmallAndroidMem)) {
        halve();
    }
    fitTo(device.frame);
}

void DisplayProfile::halve() {
    uiScale = 0.5f;
    designSize = designSize * uiScale;
    resType = ResType::Half;
    mipmaps = false;
}

// Only one side grows, up to its cap: 1024x768 has ratio 0.75 against 0.667, so 960x640 becomes
// 960x720. An empty frame changes nothing and avoids dividing by zero.
void DisplayProfile::fitTo(Size frame) {
    if (frame.width <= 0 || frame.height <= 0) return;
    const float frameRatio = frame.height / frame.width;
    if (frameRatio > designSize.height / designSize.width) {
        designSize.height = std::min(designSize.width * frameRatio, kLargestDesign.height);
    } else {
        designSize.width = std::min(designSize.height * frame.width / frame.height, kLargestDesign.width);
    }
}

}  // namespace dugout
