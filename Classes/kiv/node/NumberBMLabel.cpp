/*
 * Keeps a number and writes it, with its postfix, into a child label that is placed again whenever
 * the node is resized.
 */
#include "kiv/node/NumberBMLabel.h"

#include "kiv/node/Alignment.h"
#include "kiv/util/KivUtils.h"

namespace dugout {

bool NumberBMLabel::init(int number, const std::string& fontFile, TextAlignment halign, float heightRatio,
                         bool useComma, const std::string& postfix) {
    number_ = number;
    useComma_ = useComma;
    postfix_ = postfix;
    // text() reads the three fields above, so they are set first.
    label_ = LabelBMFont::create(text(), fontFile);
    if (!label_) return false;
    label_->setAnchorPoint({alignmentRatio(halign), 0.5f});
    label_->setScale(heightRatio);
    addChild(label_);
    return true;
}

std::string NumberBMLabel::text() const {
    return (useComma_ ? KivUtils::addCommas(number_) : std::to_string(number_)) + postfix_;
}

void NumberBMLabel::setNumber(int number) {
    // An unchanged number leaves the label's text alone.
    if (std::exchange(number_, number) != number) label_->setString(text());
}

void NumberBMLabel::setContentSize(Size size) {
    Node::setContentSize(size);
    // Before init has made the label there is nothing to place. With an anchor of 1 and a width of
    // 200, the label's right edge lies at 200.
    if (label_) label_->setPosition({size.width * label_->getAnchorPoint().x, size.height / 2});
}

}  // namespace dugout
