/*
 * Holds the vibration switch in one shared instance, so that settings and callers of play agree.
 */
#pragma once

namespace dugout {

class VibrationPlayerUtils {
public:
    static VibrationPlayerUtils* getInstance();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void play() const;

private:
    VibrationPlayerUtils();

    bool enabled_;
};

}  // namespace dugout
