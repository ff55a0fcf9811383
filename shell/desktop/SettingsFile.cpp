/*
 * Keeps settings in a map that is read once, at construction, and written out by the methods that
 * change it. Reads are answered from memory. A file that fails to load is moved out of the way
 * first, so that the next save does not overwrite it.
 */
#include "shell/desktop/SettingsFile.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/file/FileUtils.h"
#include "engine/file/JSONNode.h"

namespace dugout {

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
    if (!std::filesystem::exists(path_) || load()) return;
    // load stops at the first member it cannot use, and those before it are already in the map.
    values_.clear();
    setAside();
}

void SettingsFile::set(const std::string& key, Value value) {
    const auto found = values_.find(key);
    // An equal value causes no write. The type counts as well: true and 1 are different values.
    if (found != values_.end() && found->second == value) return;
    values_[key] = std::move(value);
    save();
}

void SettingsFile::remove(const std::string& key) {
    if (values_.erase(key) > 0) save();
}

void SettingsFile::clear() {
    values_.clear();
    save();
}

bool SettingsFile::load() {
    const auto document = JSONNode::parse(FileUtils::read(path_).value_or(""));
    if (!document || !document->isObject()) return false;
    for (const JSONNode& member : *document) {
        // Value has no place for these, so a single one makes the whole file count as damaged.
        if (member.isObject() || member.isArray() || member.isNull()) return false;
        Value& value = values_[member.name()];
        if (member.isString()) {
            value = member.asString();
        } else if (member.isNumber()) {
            value = member.asInt();
        } else {
            value = member.asBool();
        }
    }
    return true;
}

void SettingsFile::setAside() const {
    std::string aside = path_ + ".damaged";
    // Earlier copies are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and so on.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged{}", path_, n);
    std::filesystem::rename(path_, aside);
    fmt::print(stderr, "dugout: the settings were damaged and have been set aside as {}\n", aside);
}

void SettingsFile::save() const {
    std::string members;
    for (const auto& [key, value] : values_) {
        const auto* text = std::get_if<std::string>(&value);
        const std::string json =
            text ? JSONNode::quote(*text) : std::visit([](const auto& plain) { return fmt::to_string(plain); }, value);
        // The comma goes before each member but the first, so none trails at the end. Keys are
        // quoted like texts, since they may hold characters that JSON escapes.
        members += fmt::format("{}\n  {}: {}", members.empty() ? "" : ",", JSONNode::quote(key), json);
    }
    // When writing fails, the new values still hold in memory until the program ends.
    if (!FileUtils::write(path_, "{" + members + "\n}\n")) fmt::print(stderr, "dugout: cannot write {}\n", path_);
}

}  // namespace dugout
