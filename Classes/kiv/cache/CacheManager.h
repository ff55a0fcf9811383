#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace dugout {

// Remembers which file holds which URL, across runs. When it is full the least recently used entry goes.
class CacheManager {
public:
    static constexpr size_t kCapacity = 100;

    static CacheManager* sharedManager();
    // Reads the index from the writable folder.
    CacheManager();
    CacheManager(const CacheManager&) = delete;

    // Empty when the key is absent or has expired.
    std::string get(const std::string& key);
    // `expiry` is the last second, since the epoch, in which the entry is served.
    void put(const std::string& key, const std::string& value, int64_t expiry);
    // Writes the index if something was put since it was last written.
    void flush();

private:
    struct Entry {
        std::string value;
        int64_t expiry;
        std::list<std::string>::iterator recency;
    };
    using Entries = std::map<std::string, Entry>;

    void append(const std::string& key, const std::string& value, int64_t expiry);
    void erase(Entries::iterator entry);
    void evict();
    void loadEntries();
    bool saveEntries() const;

    std::list<std::string> recency_;  // Least recently used first.
    Entries entries_;
    bool dirty_ = false;
};

}  // namespace dugout
