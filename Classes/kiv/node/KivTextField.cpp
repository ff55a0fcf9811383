/*
 * Holds an editable text to characters that the game's fonts can draw. Text from the dialog is
 * filtered and trimmed, while text typed in place is judged as a whole. The field is its own
 * delegate, so the attach and detach hooks run on the same object: attaching starts the updates
 * that move the cursor, and detaching stops them. Both ways of editing set the edited flag, which
 * is not cleared here and decides what getText reads.
 */
#include "kiv/node/KivTextField.h"

#include "engine/text/Utf8.h"
#include "fonts/Coverage.h"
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

// Each character a whole UTF-8 sequence, malformed ones included.
template <class Visit>
void forEachCharacter(const std::string& text, Visit visit) {
    for (size_t start = 0; start < text.size();) {
        // Bytes of the form 10xxxxxx continue a sequence, so C3 A9 is visited as one character of
        // two bytes. The end starts one past the start, so even a stray continuation byte moves
        // the loop on.
        size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        const std::string_view character(text.data() + start, end - start);
        const std::u32string codes = decodeUtf8(character);
        // A malformed sequence decodes to the replacement character or to several codes, and so
        // counts as not drawn.
        visit(character, codes.size() == 1 && codes[0] != kReplacementCharacter && fonts::draws(codes[0]));
        start = end;
    }
}

// What a field takes of a text: only what the game's fonts draw, so that the text shows as it was typed.
std::string drawable(const std::string& text) {
    std::string kept;
    forEachCharacter(text, [&](std::string_view character, bool drawn) {
        if (drawn) kept += character;
    });
    return kept;
}

bool allDrawable(const std::string& text) {
    bool all = true;
    forEachCharacter(text, [&](std::string_view, bool drawn) { all = all && drawn; });
    return all;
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
    // Once the field is edited its string counts even when empty, so clearing the field gives an
    // empty text and not the placeholder again.
    return edited_ || getPlaceHolder().empty() ? getString() : blankAsEmpty(getPlaceHolder());
}

void KivTextField::attachWithIMEAndSelfDelegate(const std::string& defaultText) {
    const std::string text = blankAsEmpty(getString());
    InputDialog::show(title_, message_, text.empty() ? defaultText : text, maxLength_, this);
}

void KivTextField::onInputDialogFinished(const std::string& text) {
    edited_ = true;
    // Filtering comes before trimming because it can expose a space: if the last character of "Bob
    // ?" were not drawn, "Bob " would remain and be trimmed to "Bob".
    setString(withoutTrailingSpace(drawable(text)));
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
    // Measuring the text creates a label, so this is done only when the text has changed since the
    // cursor was last placed.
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
    return !allDrawable(text) || KivUtils::strlen(withoutTrailingSpace(text)) > maxLength_;
}

}  // namespace dugout
