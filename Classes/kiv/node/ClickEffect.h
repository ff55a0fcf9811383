#pragma once

#include <string>

namespace dugout {

// The sound of something that can be tapped. An empty name means none.
class ClickEffect {
public:
    const std::string& getClickEffect() const { return clickEffect_; }
    void setClickEffect(std::string name) { clickEffect_ = std::move(name); }

protected:
    void playClickEffect() const;

private:
    std::string clickEffect_;
};

}  // namespace dugout
