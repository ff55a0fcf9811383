#pragma once

#include "shell/desktop/LocalPlatform.h"

namespace dugout {

class DesktopShell;

// The login platform's dialogs on the desktop, named "account" and "platform".
LocalPlatform::Dialogs platformDialogs(DesktopShell& shell);

}  // namespace dugout
