/*
 * Passes every read and write straight to the Shell that is current at the moment of the call. The
 * object holds no values and no Shell of its own, so there is no copy here that could go stale.
 */
#include "kiv/storage/KivUserDefault.h"

#include "shell/Shell.h"

namespace dugout {

KivUserDefault* KivUserDefault::sharedUserDefault() {
    // Made on first use and never deleted, so the pointer stays good even for code that runs while
    // static objects are destroyed.
    static auto* instance = new KivUserDefault;
    return instance;
}

bool KivUserDefault::getBoolForKey(const std::string& key) const {
    return Shell::current().getBool(key);
}

void KivUserDefault::setBoolForKey(const std::string& key, bool value) {
    Shell::current().setBool(key, value);
}

int KivUserDefault::getIntegerForKey(const std::string& key) const {
    return Shell::current().getInteger(key);
}

void KivUserDefault::setIntegerForKey(const std::string& key, int value) {
    Shell::current().setInteger(key, value);
}

std::string KivUserDefault::getStringForKey(const std::string& key) const {
    return Shell::current().getString(key);
}

void KivUserDefault::setStringForKey(const std::string& key, const std::string& value) {
    Shell::current().setString(key, value);
}

void KivUserDefault::removeStringForKey(const std::string& key) {
    Shell::current().removeString(key);
}

void KivUserDefault::clear() {
    Shell::current().clearSettings();
}

}  // namespace dugout
