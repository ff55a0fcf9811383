#include "kiv/node/KivTextField.h"

#include "kiv/util/KivUtils.h"

namespace dugout {
namespace {

// Layouts write a single blank where they mean no text.
std::string blankAsEmpty(const std::string& text) {
    return text == " " ? "" : text;
}

std::string withoutTrailingSpace(std::string text) {
    return KivUtils::rtrim(text, " \t\n");
}

}  // namespace

KivTextField* KivTextField::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& font,
                                                     float fontSize, Size dimensions, TextAlignment alignment) {
    auto* field = construct<KivTextField>();
    if (!field->initWithPlaceHolder(placeholder, font, fontSize, dimensions, alignment)) return nullptr;
    field->setDelegate(field);
    return field;
}

std::string KivTextField::getText() const {
    return edited_ || getPlaceHolder().empty() ? getString() : blankAsEmpty(getPlaceHolder());
}

void KivTextField::attachWithIMEAndSelfDelegate(const std::string& defaultText) {
    const std::string text = blankAsEmpty(getString());
    InputDialog::show(title_, message_, text.empty() ? defaultText : text, maxLength_, this);
}

void KivTextField::onInputDialogFinished(const std::string& text) {
    edited_ = true;
    setString(withoutTrailingSpace(text));
}

Node* KivTextField::getCursor() const {
    return getChildren().empty() ? nullptr : getChildren().front().get();
}

Size KivTextField::getTextSize() const {
    const LabelTTF* label = LabelTTF::create(getString(), getFontName(), getFontSize());
    return label ? label->getContentSize() : Size{};
}

bool KivTextField::attachWithIME() {
    edited_ = true;
    return TextFieldTTF::attachWithIME();
}

void KivTextField::update(float) {
    Node* cursor = getCursor();
    if (!cursor || textAtCursor_ == getString()) return;
    textAtCursor_ = getString();
    cursor->setPositionX(getTextSize().width);
    cursor->setVisible(true);
}

bool KivTextField::onTextFieldAttachWithIME(TextFieldTTF*) {
    edited_ = true;
    // Nothing is shown at the cursor yet, so the next update places it whatever the text.
    textAtCursor_.reset();
    scheduleUpdate();
    return false;
}

bool KivTextField::onTextFieldDetachWithIME(TextFieldTTF*) {
    if (Node* cursor = getCursor()) cursor->setVisible(false);
    unscheduleUpdate();
    return false;
}

bool KivTextField::onTextFieldInsertText(TextFieldTTF*, const std::string& text) {
    return KivUtils::strlen(withoutTrailingSpace(text)) > maxLength_;
}

}  // namespace dugout
