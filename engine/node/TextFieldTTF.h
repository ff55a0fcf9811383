#pragma once

#include "engine/node/LabelTTF.h"

namespace dugout {

class TextFieldTTF;

// Each notification returns true to refuse what is about to happen.
class TextFieldDelegate : public virtual Trackable {
public:
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* /*sender*/) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* /*sender*/) { return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF* /*sender*/, const std::string& /*text*/) { return false; }
};

// A label that can be edited, and shows a dimmed placeholder while its text is empty.
class TextFieldTTF : public LabelTTF {
public:
    bool initWithPlaceHolder(const std::string& placeholder, const std::string& font, float fontSize,
                             Size dimensions = {}, TextAlignment alignment = TextAlignment::Left);

    // The text entered, never the placeholder.
    const std::string& getString() const override { return input_; }
    void setString(const std::string& text) override;
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolder(const std::string& text);
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    // Editing begins and ends. Both return false when the delegate refuses.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const { return attached_; }
    // Appends typed text while attached. A line feed ends the editing.
    void insertText(const std::string& text);

    void draw() override;

private:
    void showText();

    std::string input_;
    std::string placeholder_;
    Weak<TextFieldDelegate> delegate_;
    bool attached_ = false;
};

}  // namespace dugout
