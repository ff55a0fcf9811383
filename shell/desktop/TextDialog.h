#pragma once

#include <string>
#include <vector>

#include "shell/desktop/Dialog.h"

namespace dugout {

// Asks for one line of text. Its buttons are "inputCancelBtn" and "inputOkBtn".
class TextDialog : public Dialog {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End };

    struct Prompt {
        std::string title;
        std::string message;
        std::string text;
        // In characters; below 1 there is no limit.
        int maxLength = 0;
    };

    TextDialog(const std::string& name, const Prompt& prompt, Callback<void(const std::string&)> onEntered);

    // With the syllable still being composed, which confirming takes along.
    std::string getText() const;
    void setText(const std::string& text);
    // At the caret, as far as the limit allows and without control characters.
    void insert(const std::string& text);
    // What the input method is still composing.
    void setComposition(const std::string& text);
    void press(Key key);

    // Where the input method should put its window, in world space.
    Rect fieldBounds() const { return field_->worldBounds(); }

private:
    using Characters = std::vector<std::string>;

    Characters fitting(const std::string& text) const;
    Characters shown() const;
    void refresh();

    int maxLength_;
    Characters characters_;
    Characters composition_;
    int caret_ = 0;
    Ref<Node> field_;
    Ref<Node> caretBar_;
    Ref<LabelTTF> label_;
    Ref<LabelTTF> ruler_;
    Ref<LabelTTF> counter_;
};

}  // namespace dugout
