#pragma once

#include "engine/base/Object.h"

namespace dugout {

class Node;

// Something that happens to a node over time.
class Action : public Object {
public:
    // An autoreleased action with the same parameters.
    virtual Action* copy() const = 0;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Set when the action was stopped, so that a composite does not go on after one of its steps stopped it.
    virtual void setStopped(bool stopped) { stopped_ = stopped; }
    bool isStopped() const { return stopped_; }

private:
    Node* target_ = nullptr;
    int tag_ = -1;
    bool stopped_ = false;
};

// An action with an end. It is driven by its progress, which is what lets sequences and eases wrap it.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}

    FiniteTimeAction* copy() const override = 0;
    // The action that undoes this one, or null when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    // `progress` runs from 0 to 1.
    virtual void update(float progress) = 0;

    float getDuration() const { return duration_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    float duration_;
    float elapsed_ = 0;
    bool firstStep_ = true;
    bool done_ = false;
};

// An action that takes time.
class ActionInterval : public FiniteTimeAction {
public:
    using FiniteTimeAction::FiniteTimeAction;
    ActionInterval* copy() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }
};

// An action that happens at once.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant() : FiniteTimeAction(0) {}
    FiniteTimeAction* reverse() const override { return copy(); }
    void startWithTarget(Node* target) override;
    void update(float progress) final;

protected:
    virtual void run() = 0;

private:
    bool ran_ = false;
};

// Gives an action `create`, which takes its constructor's arguments, and `copy`:
//     class Blink : public ActionOf<Blink, ActionInterval> { ... };
template <class Self, class Base>
class ActionOf : public Base {
public:
    using Base::Base;

    template <class... Args>
    static Self* create(Args&&... args) {
        return construct<Self>(std::forward<Args>(args)...);
    }
    Base* copy() const override { return construct<Self>(static_cast<const Self&>(*this)); }
};

// An action inside another. Copying the outer action copies it too.
template <class T>
class InnerAction : public Ref<T> {
public:
    InnerAction(T* action) : Ref<T>(action) {}
    InnerAction(const InnerAction& other) : Ref<T>(other->copy()) {}
    InnerAction(InnerAction&&) noexcept = default;
};

}  // namespace dugout
