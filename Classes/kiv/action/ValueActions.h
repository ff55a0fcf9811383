#pragma once

#include <string>

#include "engine/action/Action.h"

// Actions that change what a node shows. A target of the wrong kind is left alone.
namespace dugout {

// Rolls a label through start..end `times` times and stops on `number`.
class ActChangeString : public ActionOf<ActChangeString, ActionInterval> {
public:
    enum class Mode { Round, Floor };

    ActChangeString(float duration, int start, int end, int times, int number, std::string format, Mode mode);
    void update(float progress) override;

private:
    int start_;
    int end_;
    int times_;
    int number_;
    std::string format_;
    Mode mode_;
};

// For a `NumberProtocol`.
class ActNumberTo : public ActionOf<ActNumberTo, ActionInterval> {
public:
    ActNumberTo(float duration, int to) : ActionOf(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    int from_ = 0;
    int to_;
};

// For a `WidthRatioProtocol`.
class WidthRatioTo : public ActionOf<WidthRatioTo, ActionInterval> {
public:
    WidthRatioTo(float duration, float to) : ActionOf(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float from_ = 0;
    float to_;
};

}  // namespace dugout
