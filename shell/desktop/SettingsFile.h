#pragma once

#include <map>
#include <string>
#include <variant>

namespace dugout {

// Flags, numbers and texts by key, in a private JSON file that is replaced whole at every change.
class SettingsFile {
public:
    using Value = std::variant<bool, int, std::string>;

    // A file that cannot be understood is renamed to "<path>.damaged", and the settings start empty.
    explicit SettingsFile(std::string path);

    // False, 0 or empty when the key holds no T.
    template <class T>
    T get(const std::string& key) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T();
    }
    void set(const std::string& key, Value value);
    void remove(const std::string& key);
    void clear();

private:
    bool load();
    void setAside() const;
    void save() const;

    std::string path_;
    std::map<std::string, Value> values_;
};

}  // namespace dugout
