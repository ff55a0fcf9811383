#pragma once

#include "engine/scene/Node.h"
#include "kiv/node/TimeProvider.h"

namespace dugout {

// A count-down that writes the remaining time into the label that is its parent.
//
// The mode names the numbers of the two formats, as in "HM-MS" or "DHM": the first format is used while at least an
// hour is left (a day, when the mode starts with D), the second after that.
class LabelTimer : public Node {
public:
    static LabelTimer* create(int64_t endTime, const std::string& format1, const std::string& format2,
                              TimeProvider* timeProvider, CallFunc onFinished, const std::string& mode);
    bool init(int64_t endTime, const std::string& format1, const std::string& format2, TimeProvider* timeProvider,
              CallFunc onFinished, const std::string& mode);

    std::string getRemainTimeStr(int64_t remainingMs) const;
    void refresh();

    void onEnter() override;
    void update(float dt) override;

private:
    int64_t timeLeft() const;

    int64_t endTime_ = 0;
    int64_t remaining_ = 0;
    std::string format1_;
    std::string format2_;
    std::string mode_;
    Weak<TimeProvider> timeProvider_;
    CallFunc onFinished_;
};

}  // namespace dugout
