#pragma once

#include "engine/node/TextFieldTTF.h"
#include "kiv/util/InputDialog.h"

namespace dugout {

// A text field that is edited in the host's input dialog. Until it is, its placeholder counts as its text.
class KivTextField : public TextFieldTTF, public TextFieldDelegate, public InputDialogDelegate {
public:
    static KivTextField* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& font,
                                                  float fontSize, Size dimensions = {},
                                                  TextAlignment alignment = TextAlignment::Left);

    // The title and message of the dialog.
    const std::string& getTitle() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    const std::string& getMessage() const { return message_; }
    void setMessage(const std::string& message) { message_ = message; }
    // In characters.
    int getMaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }

    std::string getText() const;
    // Opens the dialog with the field's text, or with the default when there is none.
    void attachWithIMEAndSelfDelegate(const std::string& defaultText = {});
    void onInputDialogFinished(const std::string& text) override;

    // The first child, if any, follows the end of the text while the field is edited in place.
    Node* getCursor() const;
    Size getTextSize() const;
    bool attachWithIME() override;
    void update(float dt) override;

private:
    bool onTextFieldAttachWithIME(TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(TextFieldTTF* sender) override;
    bool onTextFieldInsertText(TextFieldTTF* sender, const std::string& text) override;

    std::string title_;
    std::string message_;
    std::optional<std::string> textAtCursor_;
    int maxLength_ = 10;
    bool edited_ = false;
};

}  // namespace dugout
