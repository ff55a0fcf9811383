/*
 * Keeps a map of entries beside a list of their keys in order of use, and each entry holds an
 * iterator to its place in that list. append() and erase() change both together, so the two hold
 * the same keys. A put() only marks the index as changed; nothing reaches the disk until flush().
 */
#include "kiv/cache/CacheManager.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/file/FileUtils.h"

namespace dugout {
namespace {

// Three lines an entry: key, value, expiry.
std::string indexPath() {
    return FileUtils::writablePath() + "cacheEntries.dat";
}

bool fitsOnALine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

CacheManager* CacheManager::sharedManager() {
    // Never deleted, so whatever was put must be flushed before the program ends.
    static auto* instance = new CacheManager;
    return instance;
}

CacheManager::CacheManager() {
    loadEntries();
}

std::string CacheManager::get(const std::string& key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return {};
    // Whole seconds: an expiry of 100 still serves at 100.999.
    if (Clock::nowMs() / 1000 > entry->second.expiry) {
        erase(entry);
        return {};
    }
    // Moves the list node without copying it, so the stored iterator stays valid.
    recency_.splice(recency_.end(), recency_, entry->second.recency);
    return entry->second.value;
}

void CacheManager::put(const std::string& key, const std::string& value, int64_t expiry) {
    // Such an entry would make every later one of the index unreadable.
    if (key.empty() || !fitsOnALine(key) || !fitsOnALine(value)) return;
    if (const auto entry = entries_.find(key); entry != entries_.end()) {
        erase(entry);
    } else if (entries_.size() >= kCapacity) {
        evict();
    }
    append(key, value, expiry);
    dirty_ = true;
}

void CacheManager::flush() {
    // A failed write leaves dirty_ set, so the next flush tries again.
    if (dirty_) dirty_ = !saveEntries();
}

void CacheManager::append(const std::string& key, const std::string& value, int64_t expiry) {
    // The key must be new: insert() runs even if emplace() finds it taken, and would leave a stray
    // node.
    entries_.emplace(key, Entry{value, expiry, recency_.insert(recency_.end(), key)});
}

void CacheManager::erase(Entries::iterator entry) {
    // Goes first, as the iterator lives in the entry that the next line destroys.
    recency_.erase(entry->second.recency);
    entries_.erase(entry);
}

void CacheManager::evict() {
    erase(entries_.find(recency_.front()));
}

void CacheManager::loadEntries() {
    std::istringstream lines(FileUtils::read(indexPath()).value_or(""));
    std::string key, value, expiry;
    while (std::getline(lines, key) && !key.empty() && std::getline(lines, value) && std::getline(lines, expiry)) {
        if (!entries_.contains(key)) append(key, value, std::strtoll(expiry.c_str(), nullptr, 10));
    }
}

bool CacheManager::saveEntries() const {
    std::string text;
    for (const auto& [key, entry] : entries_) text += fmt::format("{}\n{}\n{}\n", key, entry.value, entry.expiry);
    return FileUtils::write(indexPath(), text);
}

}  // namespace dugout
