/*
 * Maps year keys to option flags, and keeps those flags in the user defaults under prefixed keys.
 */
#include "model/YearGroups.h"

#include <utility>

#include "kiv/storage/KivUserDefault.h"
#include "model/Parsing.h"

namespace dugout {

int* YearGroups::findOption(std::string_view key) {
    // The order must match kYearKeys, since the index links key and flag.
    const std::array flags{&year90, &year95, &year00, &year05, &year10};
    for (size_t i = 0; i < flags.size(); ++i) {
        if (key == kYearKeys[i]) return flags[i];
    }
    return nullptr;
}

int YearGroups::getSelectedYearCount() const {
    int count = 0;
    for (const char* key : kYearKeys) count += getOption(key) == 1;
    return count;
}

int YearGroups::getOption(std::string_view key) const {
    // The cast only reuses the lookup; the flag is read, not written.
    const int* option = const_cast<YearGroups*>(this)->findOption(key);
    return option ? *option : 0;
}

bool YearGroups::setOption(std::string_view key, int flag) {
    int* option = findOption(key);
    if (!option) return false;
    const int previous = std::exchange(*option, flag);
    // An unchanged flag skips validate; a refused change is rolled back.
    if (previous == flag || validate()) return true;
    *option = previous;
    return false;
}

// Stored inverted: true loads as 0 and false as 1, and saveFlag mirrors this. The key must be one
// that findOption knows, because its result is dereferenced.
void YearGroups::loadFlag(std::string_view prefix, std::string_view key) {
    *findOption(key) = KivUserDefault::sharedUserDefault()->getBoolForKey(prefixedKey(prefix, key)) ? 0 : 1;
}

void YearGroups::saveFlag(std::string_view prefix, std::string_view key) const {
    KivUserDefault::sharedUserDefault()->setBoolForKey(prefixedKey(prefix, key), getOption(key) != 1);
}

void YearGroups::loadYears(std::string_view prefix) {
    for (const char* key : kYearKeys) loadFlag(prefix, key);
}

void YearGroups::saveYears(std::string_view prefix) const {
    for (const char* key : kYearKeys) saveFlag(prefix, key);
}

}  // namespace dugout
