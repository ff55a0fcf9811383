/*
 * Keeps documents, look-up keys and id counters in one SQLite file, and brings an older file up to
 * date when it is opened. The outer class holds the queries and hands them to the connection,
 * which prepares each once, binds the values in order and copies out the rows. Callers bracket
 * their changes with begin and commit or a rollback; during a conversion these do nothing, because
 * the migration's transaction is already open. Bodies and keys are saved by separate calls, and
 * look-ups by key see only the keys.
 */
#include "server/base/Database.h"

#include <functional>
#include <map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

namespace server {
namespace {

// The client uses ids as node tags, so they start above the tags that its layouts have.
constexpr int kFirstId = 100001;

// The saved game's version is the number of these that have run. Append; never edit one. A step without SQL changes
// documents only: the rules that read them convert those of earlier versions, as `Database::Conversion` says.
constexpr const char* kMigrations[] = {
    R"(CREATE TABLE documents (kind TEXT, id INTEGER, body TEXT NOT NULL, PRIMARY KEY (kind, id));
       CREATE TABLE keys (kind TEXT, name TEXT, value, id INTEGER, PRIMARY KEY (kind, name, value, id)) WITHOUT ROWID;
       CREATE INDEX keys_of_document ON keys (kind, id);
       CREATE TABLE counters (kind TEXT PRIMARY KEY, last INTEGER NOT NULL) WITHOUT ROWID;)",
    // 2: people's teams are looked up by when they were last seen.
    R"(INSERT OR IGNORE INTO keys SELECT 'team', 'seen', json_extract(body, '$.lastSeenAt'), id FROM documents
       WHERE kind = 'team' AND json_extract(body, '$.computer') = 0;)",
    // 3: tournaments run one after another; arenas' line-ups hold only the team's players.
    nullptr,
};

template <class T>
void bindValue(SQLite::Statement& statement, int index, const T& value) {
    statement.bind(index, value);
}

// Binds the alternative that the key holds, with its own type. The value column has no declared
// type, so SQLite converts nothing on comparing: the number 5 and the text '5' are different keys.
void bindValue(SQLite::Statement& statement, int index, const decltype(Key::value)& value) {
    std::visit([&](const auto& held) { statement.bind(index, held); }, value);
}

}  // namespace

class Database::Connection {
public:
    explicit Connection(const std::filesystem::path& file)
        : sqlite_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
        // The exclusive lock lasts as long as the connection, which keeps a second server out. A commit to the log
        // outlives a killed process without waiting for the disk.
        sqlite_.exec("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    }

    /// Every step, the conversions among them, in one transaction, which the conversions' own joins.
    void migrate(bool& joined, const std::function<void(int)>& convert) {
        // Rolls back when an exception leaves this method. The version is part of the transaction,
        // so the next opening starts again from the same step.
        SQLite::Transaction transaction(sqlite_);
        // A new file has version 0 and runs every step. A game at version 2 runs only the step at
        // index 2, which converts it to version 3.
        const std::size_t version = sqlite_.execAndGet("PRAGMA user_version").getUInt();
        if (version > std::size(kMigrations)) throw std::runtime_error("the saved game is of a later version");
        for (std::size_t step = version; step < std::size(kMigrations); ++step) {
            if (kMigrations[step]) {
                sqlite_.exec(kMigrations[step]);
            } else {
                // Set only around the call, and cleared on a throw too. SQLite refuses a BEGIN
                // within a transaction, so the conversion's own begin and commit must do nothing
                // meanwhile.
                joined = true;
                try {
                    convert(static_cast<int>(step + 1));
                } catch (...) {
                    joined = false;
                    throw;
                }
                joined = false;
            }
        }
        sqlite_.exec(fmt::format("PRAGMA user_version = {}", std::size(kMigrations)));
        transaction.commit();
    }

    template <class... Values>
    void execute(const char* sql, const Values&... values) {
        prepare(sql, values...).exec();
    }

    /// The first column of every row.
    template <class Result, class... Values>
    std::vector<Result> query(const char* sql, const Values&... values) {
        SQLite::Statement& statement = prepare(sql, values...);
        std::vector<Result> results;
        // All rows are copied out before returning. The statement is shared by later calls with
        // the same literal, so callers may run further queries while they go through the results.
        while (statement.executeStep()) {
            Result result = statement.getColumn(0);
            results.push_back(std::move(result));
        }
        return results;
    }

    /// The first two columns of every row.
    template <class First, class Second, class... Values>
    std::vector<std::pair<First, Second>> queryPairs(const char* sql, const Values&... values) {
        SQLite::Statement& statement = prepare(sql, values...);
        std::vector<std::pair<First, Second>> results;
        while (statement.executeStep()) {
            First first = statement.getColumn(0);
            Second second = statement.getColumn(1);
            results.emplace_back(std::move(first), std::move(second));
        }
        return results;
    }

    // tryExec returns an error code where exec would throw, and a throw out of a noexcept function
    // ends the program.
    void rollBack() noexcept { sqlite_.tryExec("ROLLBACK"); }

private:
    // Statements are cached by pointer, not by text, so `sql` must be a literal. A buffer refilled
    // with other SQL would get the statement of its earlier contents.
    template <class... Values>
    SQLite::Statement& prepare(const char* sql, const Values&... values) {
        SQLite::Statement& statement = statements_.try_emplace(sql, sqlite_, sql).first->second;
        // A statement that has run must be reset before it takes new values. The reset comes first
        // here, so an earlier failure does not block its reuse.
        statement.tryReset();
        // SQLite counts parameters from 1, hence the increment before each use.
        [[maybe_unused]] int index = 0;
        (bindValue(statement, ++index, values), ...);
        return statement;
    }

    // Declared before the statements, so that they are destroyed first, while the database is
    // still open.
    SQLite::Database sqlite_;
    // By the address of the literal.
    std::map<const char*, SQLite::Statement> statements_;
};

Database::Database(const std::filesystem::path& folder, const Conversion& convert) {
    // True only when the folder was made just now; the permissions of an existing one stay as they
    // are.
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    try {
        connection_ = std::make_unique<Connection>(folder / "server.db");
        // The connection is already in place by now, because a conversion calls back into this
        // object's load and save.
        connection_->migrate(converting_, [&](int version) {
            if (convert) convert(*this, version);
        });
    } catch (const SQLite::Exception& error) {
        // The exclusive lock of a running server shows up as SQLITE_BUSY. The error for a later
        // version is not an SQLite::Exception and passes by this handler unchanged.
        const char* reason = error.getErrorCode() == SQLITE_BUSY ? "another server is using it" : error.what();
        throw std::runtime_error(fmt::format("cannot open the saved game in {}: {}", folder.string(), reason));
    }
}

Database::~Database() = default;

void Database::begin() {
    if (!converting_) connection_->execute("BEGIN");
}

void Database::commit() {
    if (!converting_) connection_->execute("COMMIT");
}

void Database::rollBack() noexcept {
    if (!converting_) connection_->rollBack();
}

int Database::nextId(const char* kind) {
    // The first call for a kind inserts 100001, and the next ones return 100002, 100003 and so on.
    // The counter is separate from the documents, so removing the newest document does not free
    // its id.
    constexpr auto kSql = "INSERT INTO counters VALUES (?, ?) ON CONFLICT DO UPDATE SET last = last + 1 RETURNING last";
    return connection_->query<int>(kSql, kind, kFirstId).front();
}

std::optional<std::string> Database::load(const char* kind, int id) {
    auto bodies = connection_->query<std::string>("SELECT body FROM documents WHERE kind = ? AND id = ?", kind, id);
    if (bodies.empty()) return std::nullopt;
    return std::move(bodies.front());
}

void Database::save(const char* kind, int id, const std::string& body) {
    connection_->execute("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body", kind,
                         id, body);
}

// Replaces the whole set: a key that is not in `keys` is gone afterwards.
void Database::saveKeys(const char* kind, int id, const Keys& keys) {
    // INDEXED BY makes the statement fail, rather than get slow, if that index cannot be used.
    connection_->execute("DELETE FROM keys INDEXED BY keys_of_document WHERE kind = ? AND id = ?", kind, id);
    for (const Key& key : keys) {
        // The four columns are the primary key, so a key listed twice is stored once.
        connection_->execute("INSERT OR IGNORE INTO keys VALUES (?, ?, ?, ?)", kind, key.name, key.value, id);
    }
}

void Database::remove(const char* kind, int id) {
    connection_->execute("DELETE FROM documents WHERE kind = ? AND id = ?", kind, id);
    // An empty list only deletes, which keeps look-ups from finding a document that is gone.
    saveKeys(kind, id, {});
}

std::vector<int> Database::ids(const char* kind) {
    return connection_->query<int>("SELECT id FROM documents WHERE kind = ? ORDER BY id", kind);
}

std::vector<int> Database::ids(const char* kind, const Key& key) {
    return connection_->query<int>("SELECT id FROM keys WHERE kind = ? AND name = ? AND value = ? ORDER BY id", kind,
                                   key.name, key.value);
}

std::vector<std::pair<int, std::string>> Database::keyTexts(const char* kind, const std::string& keyName) {
    return connection_->queryPairs<int, std::string>(
        "SELECT id, value FROM keys WHERE kind = ? AND name = ? ORDER BY id", kind, keyName);
}

// The outer row is the key searched for the text; the inner select asks whether the same document
// also has `with`. Both are checked before the limit counts. instr gives a position from 1, and 0
// when the part is not found.
std::vector<int> Database::idsContaining(const char* kind, const std::string& keyName, const std::string& part,
                                         const Key& with, int limit) {
    // Compared as bytes, as std::string::find would.
    return connection_->query<int>(
        "SELECT id FROM keys AS held WHERE kind = ? AND name = ? AND instr(CAST(value AS BLOB), CAST(? AS BLOB)) > 0 "
        "AND EXISTS (SELECT 1 FROM keys WHERE kind = held.kind AND name = ? AND value = ? AND id = held.id) "
        "ORDER BY id LIMIT ?",
        kind, keyName, part, with.name, with.value, limit);
}

std::vector<int> Database::highestIds(const char* kind, const std::string& keyName, int limit) {
    // Values 5, 9 and 9 for ids 1, 2 and 3 give 2, 3, 1.
    return connection_->query<int>("SELECT id FROM keys WHERE kind = ? AND name = ? ORDER BY value DESC, id LIMIT ?",
                                   kind, keyName, limit);
}

}  // namespace server
