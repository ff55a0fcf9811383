#pragma once

#include <string>

#include "AppContext.h"
#include "engine/base/Geometry.h"
#include "shell/Shell.h"

namespace dugout {

// The design resolution and the class of resources that suit a device.
struct DisplayProfile {
    struct Device {
        DeviceClass deviceClass = DeviceClass::Desktop;
        Size frame;
        std::string model;
        int totalMem = 0;
        int maxTextureSize = 0;
    };

    explicit DisplayProfile(const Device& device);

    Size designSize{960, 640};
    ResType resType = ResType::Full;
    float uiScale = 1;
    bool mipmaps = true;

private:
    void halve();
    void fitTo(Size frame);
};

}  // namespace dugout
