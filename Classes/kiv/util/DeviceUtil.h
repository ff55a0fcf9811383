#pragma once

#include <string>

#include "shell/Shell.h"

namespace dugout {

class DeviceUtil {
public:
    static bool canSendSms() { return Shell::current().canSendSms(); }
    // Opens the host's composer with the text.
    static void sendSms(const std::string& text) { Shell::current().sendSms(text); }
};

}  // namespace dugout
