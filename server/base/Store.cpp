/*
 * Keeps the documents of one transaction in memory and brings the database into line with them.
 * `load` reads a document on first use and remembers its saved text and keys; `commit` compares
 * these with the present state and writes the differences. Look-ups by key run in the database, so
 * they first write changed keys with `saveKeys`. The transaction begins in the constructor, and
 * the destructor rolls it back unless `commit` got to its end.
 */
#include "server/base/Store.h"

#include <map>

#include <fmt/format.h>

#include "server/base/Database.h"
#include "server/base/Refusal.h"

namespace server {

// Documents are held as shared_ptr<void>, which still destroys them as their real type.
struct Store::Loaded {
    struct Entry {
        std::shared_ptr<void> document;
        std::string savedBody;
        Keys savedKeys;
    };

    // Identifies a type by the address of its DocumentType. A second struct of the same kind would
    // share the first one's rows, so it is refused.
    std::map<int, Entry>& entriesOf(const DocumentType& type) {
        const auto [owner, isNew] = types.try_emplace(type.kind, &type);
        if (owner->second != &type) throw std::logic_error(fmt::format("two structs are of kind \"{}\"", type.kind));
        return entries[&type];
    }

    std::map<std::string_view, const DocumentType*> types;
    std::map<const DocumentType*, std::map<int, Entry>> entries;
    // Keeps erased documents alive, so that references to them stay valid until the store is gone.
    std::vector<std::shared_ptr<void>> removed;
};

Store::Store(Database& database) : database_(database), loaded_(std::make_unique<Loaded>()) {
    database_.begin();
}

Store::~Store() {
    if (!committed_) database_.rollBack();
}

void Store::commit() {
    for (auto& [type, entries] : loaded_->entries) {
        saveKeys(*type);
        for (auto& [id, entry] : entries) {
            // Changes are found by comparing text, so a document that was altered and then set
            // back is not written.
            const std::string body = type->write(entry.document.get()).dump();
            if (body != entry.savedBody) database_.save(type->kind, id, body);
        }
    }
    database_.commit();
    // Set last: if anything above throws, the destructor still rolls back.
    committed_ = true;
}

void* Store::load(const DocumentType& type, int id) {
    auto& entries = loaded_->entriesOf(type);
    if (const auto found = entries.find(id); found != entries.end()) return found->second.document.get();

    std::optional<std::string> body = database_.load(type.kind, id);
    // A missing document is not remembered, so it is looked for again next time.
    if (!body) return nullptr;
    // The caller's pointer stays good while the entry maps grow, because the document has its own
    // allocation.
    const std::shared_ptr<void> document = type.read(Json::parse(*body));
    entries[id] = {document, std::move(*body), type.keys(document.get())};
    return document.get();
}

void* Store::loadOrRefuse(const DocumentType& type, int id, std::string_view refusalCode) {
    void* document = load(type, id);
    require(document != nullptr, refusalCode);
    return document;
}

void* Store::adopt(const DocumentType& type, int id, std::shared_ptr<void> document) {
    // The row is there for look-ups from now on; its body follows at the commit.
    database_.save(type.kind, id, "");
    return (loaded_->entriesOf(type)[id].document = std::move(document)).get();
}

void Store::erase(const DocumentType& type, int id) {
    // With its entry gone, `commit` cannot write the document again. One that was never loaded has
    // no entry, and just its row is removed.
    if (auto entry = loaded_->entriesOf(type).extract(id)) loaded_->removed.push_back(entry.mapped().document);
    database_.remove(type.kind, id);
}

int Store::nextId(const char* kind) {
    return database_.nextId(kind);
}

std::vector<int> Store::idsOf(const DocumentType& type, const Key* key) {
    // Needs no `saveKeys`: rows are added and removed at once, and keys play no part.
    if (!key) return database_.ids(type.kind);
    // If a loaded auction's seller has changed from 3 to 4, the database must learn this before it
    // is asked for seller 4.
    saveKeys(type);
    return database_.ids(type.kind, *key);
}

std::vector<int> Store::highestIds(const DocumentType& type, const std::string& keyName, int limit) {
    saveKeys(type);
    return database_.highestIds(type.kind, keyName, limit);
}

std::vector<int> Store::idsContaining(const DocumentType& type, const std::string& keyName, const std::string& part,
                                      const Key& with, int limit) {
    saveKeys(type);
    return database_.idsContaining(type.kind, keyName, part, with, limit);
}

std::vector<std::pair<int, std::string>> Store::keyTextsOf(const DocumentType& type, const std::string& keyName) {
    saveKeys(type);
    return database_.keyTexts(type.kind, keyName);
}

// Goes through the loaded documents of one type; those not loaded cannot have changed. A new entry
// has no saved keys, so its first ones are written here.
void Store::saveKeys(const DocumentType& type) {
    for (auto& [id, entry] : loaded_->entriesOf(type)) {
        Keys keys = type.keys(entry.document.get());
        if (keys == entry.savedKeys) continue;
        database_.saveKeys(type.kind, id, keys);
        // Updated after the write, so a failed write is not taken for a saved one.
        entry.savedKeys = std::move(keys);
    }
}

}  // namespace server
