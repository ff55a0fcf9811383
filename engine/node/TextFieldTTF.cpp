/*
 * Keeps the typed text apart from the placeholder and hands the label whichever is to be seen.
 * Typed text passes the delegate, then setString, then showText, so the label follows every change
 * of either string. A delegate's true is a refusal; without a delegate everything is granted.
 */
#include "engine/node/TextFieldTTF.h"

namespace dugout {

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const std::string& font, float fontSize,
                                       Size dimensions, TextAlignment alignment) {
    placeholder_ = placeholder;
    return initWithString(placeholder, font, fontSize, dimensions, alignment, VerticalTextAlignment::Center);
}

void TextFieldTTF::setString(const std::string& text) {
    input_ = text;
    showText();
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    showText();
}

void TextFieldTTF::showText() {
    LabelTTF::setString(input_.empty() ? placeholder_ : input_);
}

bool TextFieldTTF::attachWithIME() {
    // A field that is already attached does not ask the delegate again.
    if (!attached_) attached_ = !(delegate_ && delegate_->onTextFieldAttachWithIME(this));
    return attached_;
}

bool TextFieldTTF::detachWithIME() {
    // Editing goes on only if there is a delegate and it refuses.
    if (attached_) attached_ = delegate_ && delegate_->onTextFieldDetachWithIME(this);
    return !attached_;
}

void TextFieldTTF::insertText(const std::string& text) {
    if (!attached_) return;
    // For "ab\ncd" the line is "ab" and the rest is dropped. Without a line feed find gives npos,
    // and substr takes the whole text.
    const std::string line = text.substr(0, text.find('\n'));
    if (!line.empty()) {
        if (delegate_ && delegate_->onTextFieldInsertText(this, line)) return;
        setString(input_ + line);
    }
    // The line is shorter than the text only when a line feed was found.
    if (line.size() < text.size()) detachWithIME();
}

void TextFieldTTF::draw() {
    drawText(input_.empty() ? getOpacity() / 2 : getOpacity());
}

}  // namespace dugout
