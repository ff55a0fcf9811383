/*
 * Declares instant actions that own the strings they work with, so the element's attributes need
 * not outlive their creation.
 */
#pragma once

#include <string>

#include "engine/action/Action.h"

namespace dugout {

// Publishes its text as kActionText.
class ActMsg : public ActionOf<ActMsg, ActionInstant> {
public:
    explicit ActMsg(std::string text) : text_(std::move(text)) {}

private:
    void run() override;

    std::string text_;
};

class ActSound : public ActionOf<ActSound, ActionInstant> {
public:
    explicit ActSound(std::string effect) : effect_(std::move(effect)) {}

private:
    void run() override;

    std::string effect_;
};

class ActVibrate : public ActionOf<ActVibrate, ActionInstant> {
private:
    void run() override;
};

}  // namespace dugout
