/*
 * Shows a number by means of a child label: the node holds the number and its formatting, and the
 * label does the drawing. Colour and opacity are not stored here but passed on to the label, so
 * they can be used only after a successful init.
 */
#pragma once

#include "engine/node/LabelBMFont.h"
#include "engine/text/TextLayout.h"
#include "kiv/node/NumberProtocol.h"

namespace dugout {

// A number and a postfix in a bitmap font, aligned within the node's own box.
class NumberBMLabel : public Node, public NumberProtocol, public ColorProtocol {
public:
    static NumberBMLabel* create(int number, const std::string& fontFile, TextAlignment halign, float heightRatio,
                                 bool useComma, const std::string& postfix) {
        return make<NumberBMLabel>(number, fontFile, halign, heightRatio, useComma, postfix);
    }
    bool init(int number, const std::string& fontFile, TextAlignment halign, float heightRatio, bool useComma,
              const std::string& postfix);

    int getNumber() const override { return number_; }
    void setNumber(int number) override;
    // Also moves the label, whose place depends on the size.
    void setContentSize(Size size) override;

    Color3 getColor() const override { return label_->getColor(); }
    void setColor(Color3 color) override { label_->setColor(color); }
    uint8_t getOpacity() const override { return label_->getOpacity(); }
    void setOpacity(uint8_t opacity) override { label_->setOpacity(opacity); }

private:
    // Joins the number, with or without commas, and the postfix, for init and setNumber alike.
    std::string text() const;

    // Empty until init, which is why setContentSize checks it.
    Ref<LabelBMFont> label_;
    std::string postfix_;
    int number_ = 0;
    bool useComma_ = true;
};

}  // namespace dugout
