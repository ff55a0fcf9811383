#pragma once

#include <optional>

#include "engine/action/Actions.h"
#include "engine/node/LabelBMFont.h"
#include "engine/node/LabelTTF.h"
#include "kiv/node/NumberProtocol.h"

namespace dugout {

// How a label goes from one number to the next.
struct Counting {
    float speed = 0;  // The seconds that it takes; with 0 the label changes at once.
    std::optional<Curve> ease;
    float easeRate = 1;
};

// Makes a kind of label show a number, with its digits grouped, and count to each new one.
template <class Label>
class CountingLabel : public Label, public NumberProtocol {
public:
    // The number on screen, also in the middle of a count.
    int getNumber() const override { return number_; }
    void setNumber(int number) override;
    void update(float progress) override;
    // Above 0, a number wider than this is shown smaller, so that a long one keeps to its box.
    void setMaxWidth(float width);

protected:
    // A `maxNumber` above 0 caps what is shown.
    void initCounting(int number, const Counting& counting, int maxNumber);

private:
    int capped(int number) const { return maxNumber_ > 0 && number > maxNumber_ ? maxNumber_ : number; }
    void show(int number);

    Counting counting_;
    int maxNumber_ = 0;
    float maxWidth_ = 0;
    int number_ = 0;
    int from_ = 0;
    int to_ = 0;
};

extern template class CountingLabel<LabelTTF>;
extern template class CountingLabel<LabelBMFont>;

class NumberLabel : public CountingLabel<LabelTTF> {
public:
    static NumberLabel* create(int number, const std::string& font, float fontSize, const Counting& counting = {}) {
        return make<NumberLabel>(number, font, fontSize, counting);
    }
    bool init(int number, const std::string& font, float fontSize, const Counting& counting);
};

// The same in a bitmap font.
class ExtNumberLabel : public CountingLabel<LabelBMFont> {
public:
    static ExtNumberLabel* create(int number, const std::string& fontFile, const Counting& counting = {},
                                  int maxNumber = 0) {
        return make<ExtNumberLabel>(number, fontFile, counting, maxNumber);
    }
    bool init(int number, const std::string& fontFile, const Counting& counting, int maxNumber);
};

}  // namespace dugout
