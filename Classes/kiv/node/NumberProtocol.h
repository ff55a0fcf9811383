#pragma once

namespace dugout {

// A node that shows a number.
class NumberProtocol {
public:
    virtual ~NumberProtocol() = default;
    virtual int getNumber() const = 0;
    virtual void setNumber(int number) = 0;
};

}  // namespace dugout
