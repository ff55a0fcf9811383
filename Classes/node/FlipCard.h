#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// A picture that turns over once, to reveal what is on its back.
class FlipCard : public Node {
public:
    static FlipCard* card(const std::string& imageFile) { return make<FlipCard>(imageFile); }
    bool init(const std::string& imageFile);

    void setBack(Node* back);
    bool getIsFront() const { return front_; }
    void setIsFront(bool front);
    void flip();
    bool isRotating() const { return rotating_; }

    void visit() override;

private:
    bool front_ = true;
    bool rotating_ = false;
};

}  // namespace dugout
