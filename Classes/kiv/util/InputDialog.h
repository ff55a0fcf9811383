#pragma once

#include <string>

#include "engine/base/Trackable.h"

namespace dugout {

class InputDialogDelegate : public virtual Trackable {
public:
    virtual void onInputDialogFinished(const std::string& text) = 0;
};

// The host's dialog for typing a line of text.
class InputDialog {
public:
    // The answer goes to the delegate of the latest call, if that still exists. A cancelled dialog gives none.
    static void show(const std::string& title, const std::string& message, const std::string& text, int maxLength,
                     InputDialogDelegate* delegate);
};

}  // namespace dugout
