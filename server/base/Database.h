#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/base/Key.h"

namespace server {

/// The saved game: texts by kind and id in SQLite, and their look-up keys. All of the server's SQL is in here.
class Database {
public:
    /// Brings the documents of a game saved before `version` into the form that version reads, once, when the game is
    /// opened. Its transaction is the one that raises the version: what it begins and commits joins that.
    using Conversion = std::function<void(Database&, int version)>;

    /// Throws std::runtime_error when another server has the folder, or a later version wrote it.
    explicit Database(const std::filesystem::path& folder, const Conversion& convert = {});
    ~Database();

    void begin();
    void commit();
    void rollBack() noexcept;

    /// An id that the kind has never had.
    int nextId(const char* kind);
    std::optional<std::string> load(const char* kind, int id);
    void save(const char* kind, int id, const std::string& body);
    void saveKeys(const char* kind, int id, const Keys& keys);
    void remove(const char* kind, int id);

    /// In ascending order.
    std::vector<int> ids(const char* kind);
    std::vector<int> ids(const char* kind, const Key& key);
    /// The id and text of every key of that name, by id.
    std::vector<std::pair<int, std::string>> keyTexts(const char* kind, const std::string& keyName);
    /// By rising id, at most `limit`: those whose key `keyName` holds the text `part` and that have the key `with`.
    std::vector<int> idsContaining(const char* kind, const std::string& keyName, const std::string& part,
                                   const Key& with, int limit);
    /// By falling value of the key, then by id.
    std::vector<int> highestIds(const char* kind, const std::string& keyName, int limit);

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
    bool converting_ = false;
};

}  // namespace server
