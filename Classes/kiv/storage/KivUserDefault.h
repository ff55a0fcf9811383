#pragma once

#include <string>

namespace dugout {

// Stored settings, which the host keeps. A key that was never stored reads as false, 0 or the empty text.
class KivUserDefault {
public:
    static KivUserDefault* sharedUserDefault();

    bool getBoolForKey(const std::string& key) const;
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key) const;
    void setIntegerForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key) const;
    void setStringForKey(const std::string& key, const std::string& value);
    void removeStringForKey(const std::string& key);
    void clear();
};

}  // namespace dugout
