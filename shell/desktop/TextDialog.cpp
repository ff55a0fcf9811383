/*
 * Edits one line of text held as a list of characters with a caret, plus the part that an input
 * method is still composing. Text that comes in is split and cut to the limit by fitting, then
 * stored, and refresh redraws label, caret and counter from the result. What has been composed
 * stays apart from the stored characters until insert replaces it, yet it is shown, counted and
 * returned by getText.
 */
#include "shell/desktop/TextDialog.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include <fmt/format.h>

#include "engine/node/LayerColor.h"
#include "engine/text/Utf8.h"
#include "fonts/Coverage.h"

namespace dugout {
namespace {

constexpr float kWidth = 560;
constexpr float kMessageFontSize = 19;
constexpr float kFieldHeight = 60;
constexpr float kFieldPadding = 18;
constexpr float kFieldFontSize = 24;
constexpr float kCaretHeight = 30;
constexpr float kCounterHeight = 26;
// Keeps a careless paste into an unlimited field from stalling the game.
constexpr int kLengthCeiling = 1000;

// Called both for the size of the body and for the place of the field, so the two agree. It
// measures the message with the width and font size used to draw it.
float fieldTop(const std::string& message) {
    return message.empty() ? 4 : Dialog::makeText(message, kWidth, kMessageFontSize, Dialog::kMuted)->getHeight() + 16;
}

// Leaves out bytes that are not UTF-8 and every character that the game's fonts do not draw, control characters
// and emoji among them: what is typed is what will show.
std::vector<std::string> splitCharacters(const std::string& text) {
    // A UTF-8 continuation byte has the form 10xxxxxx, with exactly one leading 1 bit.
    const auto continues = [](unsigned char byte) { return std::countl_one(byte) == 1; };
    std::vector<std::string> characters;
    for (auto start = text.begin(); start != text.end();) {
        // The search starts one past the first byte, so even a stray continuation byte moves the
        // loop on. The bytes EA B0 80 form one piece.
        const auto end = std::find_if_not(start + 1, text.end(), continues);
        const std::u32string codes = decodeUtf8(std::string_view(start, end));
        if (codes.size() == 1 && codes[0] != kReplacementCharacter && fonts::draws(codes[0])) {
            characters.emplace_back(start, end);
        }
        start = end;
    }
    return characters;
}

// Takes the characters from first up to but not including last.
std::string join(const std::vector<std::string>& characters, int first, int last) {
    return std::accumulate(characters.begin() + first, characters.begin() + last, std::string());
}

}  // namespace

TextDialog::TextDialog(const std::string& name, const Prompt& prompt, Callback<void(const std::string&)> onEntered)
    : Dialog(name, prompt.title.empty() ? "입력" : prompt.title,
             {kWidth, fieldTop(prompt.message) + kFieldHeight + kCounterHeight}),
      maxLength_(prompt.maxLength > 0 ? prompt.maxLength : kLengthCeiling),
      caretBar_(LayerColor::create({kGold.r, kGold.g, kGold.b}, 2, kCaretHeight)),
      label_(makeText("", 0, kFieldFontSize, kText)),
      ruler_(makeText("", 0, kFieldFontSize, kText)),
      counter_(makeText("", 0, 15, kMuted)) {
    if (!prompt.message.empty()) addText(prompt.message, {0, 0, kWidth, 0}, kMessageFontSize, kMuted);
    field_ = addBox({0, fieldTop(prompt.message), kWidth, kFieldHeight}, kInk, kLine);
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition({kFieldPadding, kFieldHeight / 2});
    counter_->setAnchorPoint({1, 1});
    // The top right corner of the counter sits 8 below the field's bottom edge, in the strip that
    // kCounterHeight adds to the body.
    counter_->setPosition({kWidth - 4, -8});
    counter_->setVisible(prompt.maxLength > 0);
    field_->addChild(label_);
    field_->addChild(caretBar_);
    field_->addChild(counter_);

    const CallFunc answer{this, [this, onEntered = std::move(onEntered)] { onEntered(getText()); }};
    // The cancel action is looked up at the press, not here, because the owner sets it after
    // construction.
    const CallFunc giveUp{this, [this] { getCancelAction()(); }};
    setButtons({{"inputCancelBtn", "취소", Style::Plain, giveUp}, {"inputOkBtn", "확인", Style::Primary, answer}});
    setText(prompt.text);
}

std::string TextDialog::getText() const {
    const Characters all = shown();
    return join(all, 0, static_cast<int>(all.size()));
}

void TextDialog::setText(const std::string& text) {
    characters_.clear();
    caret_ = 0;
    insert(text);
}

void TextDialog::insert(const std::string& text) {
    // With a limit of 12 and 10 characters stored, a paste of 5 adds its first 2, and the caret
    // moves by 2. The composition takes no room here, as it is dropped below.
    const Characters added = fitting(text);
    characters_.insert(characters_.begin() + caret_, added.begin(), added.end());
    caret_ += static_cast<int>(added.size());
    composition_.clear();
    refresh();
}

void TextDialog::setComposition(const std::string& text) {
    composition_ = fitting(text);
    refresh();
}

void TextDialog::press(Key key) {
    // While it composes, the input method has the keys.
    if (!composition_.empty()) return;
    const int length = static_cast<int>(characters_.size());
    switch (key) {
        case Key::Backspace:
            // The caret steps back first, so it points at the character to erase and then stays in
            // its place.
            if (caret_ > 0) characters_.erase(characters_.begin() + --caret_);
            break;
        case Key::Delete:
            if (caret_ < length) characters_.erase(characters_.begin() + caret_);
            break;
        case Key::Left: caret_ = std::max(0, caret_ - 1); break;
        case Key::Right: caret_ = std::min(length, caret_ + 1); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = length; break;
    }
    refresh();
}

TextDialog::Characters TextDialog::fitting(const std::string& text) const {
    Characters characters = splitCharacters(text);
    // The subtraction is unsigned and relies on characters_ never being longer than maxLength_.
    // That holds because insert is the one place where it grows, and insert takes only what this
    // returns.
    characters.resize(std::min(characters.size(), maxLength_ - characters_.size()));
    return characters;
}

TextDialog::Characters TextDialog::shown() const {
    Characters all = characters_;
    // The composition appears at the caret: "ab" with the caret at 1 and "X" being composed reads
    // "aXb".
    all.insert(all.begin() + caret_, composition_.begin(), composition_.end());
    return all;
}

// A text wider than the field shows the part around the caret.
void TextDialog::refresh() {
    const Characters all = shown();
    const int length = static_cast<int>(all.size());
    // The caret is drawn behind the composition, while caret_ stays in front of it.
    const int caret = caret_ + static_cast<int>(composition_.size());
    // The closing bar makes blanks at the end count.
    const auto width = [&](int first, int last) {
        ruler_->setString("|");
        const float bar = ruler_->getWidth();
        ruler_->setString(join(all, first, last) + "|");
        return ruler_->getWidth() - bar;
    };
    constexpr float kRoom = kWidth - 2 * kFieldPadding;
    // The visible part starts empty at the caret and grows to the left, then to the right with the
    // room left over. Room is 560 - 36 = 524. With 30 characters each 24 wide, 21 fit: the last 21
    // for a caret at the end, the first 21 for a caret at 5.
    int first = caret;
    int last = caret;
    while (first > 0 && width(first - 1, last) <= kRoom) --first;
    while (last < length && width(first, last + 1) <= kRoom) ++last;

    label_->setString(join(all, first, last));
    caretBar_->setPosition({kFieldPadding + width(first, caret), (kFieldHeight - kCaretHeight) / 2});
    counter_->setString(fmt::format("{} / {}", length, maxLength_));
}

}  // namespace dugout
