#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/base/Fields.h"
#include "server/base/Key.h"

namespace server {

class Database;

/// What the store needs to know of a document type, so that its own code is not a template.
struct DocumentType {
    const char* kind;
    std::shared_ptr<void> (*read)(const Json&);
    Json (*write)(const void*);
    Keys (*keys)(const void*);
};

template <class T>
inline constexpr DocumentType kDocumentType{
    T::kKind,
    [](const Json& json) -> std::shared_ptr<void> {
        auto document = std::make_shared<T>();
        server::read(json, *document);
        return document;
    },
    [](const void* document) { return Json(*static_cast<const T*>(document)); },
    []([[maybe_unused]] const void* document) -> Keys {
        if constexpr (requires { &T::keys; }) {
            return static_cast<const T*>(document)->keys();
        } else {
            return {};
        }
    },
};

/// One transaction on the saved game. A document is a plain struct:
///
///     struct Auction {
///         static constexpr auto kKind = "auction";
///         int id = 0;
///         int sellerId = 0;
///         FIELDS(id, sellerId)
///         Keys keys() const { return {{"seller", sellerId}}; }  // only if it is looked up
///     };
///
/// Each is loaded once and stays at one address to the end of the transaction. There is no saving: `commit` writes
/// those that changed, and look-ups see changes at once. Without `commit`, nothing has happened.
class Store {
public:
    explicit Store(Database& database);
    ~Store();

    void commit();

    template <class T>
    T* find(int id) {
        return static_cast<T*>(load(kDocumentType<T>, id));
    }

    /// Refuses the request when there is none.
    template <class T>
    T& get(int id, std::string_view refusalCode = "NOT_FOUND") {
        return *static_cast<T*>(loadOrRefuse(kDocumentType<T>, id, refusalCode));
    }

    /// Made with its defaults on first use: an area's own state for the team with that id, or with no id its one
    /// document for everybody.
    template <class T>
    T& of(int id = 0) {
        T* document = find<T>(id);
        return document ? *document : insert(id, T{});
    }

    /// Stores the document under a new id.
    template <class T>
    T& add(T document) {
        return insert(nextId(T::kKind), std::move(document));
    }

    /// The object itself lives to the end of the transaction.
    template <class T>
    void remove(const T& document) {
        erase(kDocumentType<T>, document.id);
    }

    /// The first that has the key, or null: `findBy<Team>({"name", name})`.
    template <class T>
    T* findBy(const Key& key) {
        const std::vector<int> found = ids<T>(key);
        return found.empty() ? nullptr : find<T>(found.front());
    }

    /// By rising id, which for added documents is oldest first.
    template <class T>
    std::vector<T*> all() {
        return loadEach<T>(idsOf(kDocumentType<T>, nullptr));
    }
    template <class T>
    std::vector<T*> all(const Key& key) {
        return loadEach<T>(ids<T>(key));
    }
    /// As `all`, without loading them.
    template <class T>
    std::vector<int> ids(const Key& key) {
        return idsOf(kDocumentType<T>, &key);
    }

    /// The id and text of each key of that name, by rising id: `keyTexts<Team>("name")`.
    template <class T>
    std::vector<std::pair<int, std::string>> keyTexts(const std::string& keyName) {
        return keyTextsOf(kDocumentType<T>, keyName);
    }

    /// By rising id, at most `limit`: those whose key `keyName` holds the text `part` and that also have the key
    /// `with`.
    template <class T>
    std::vector<T*> containing(const std::string& keyName, const std::string& part, const Key& with, int limit) {
        return loadEach<T>(idsContaining(kDocumentType<T>, keyName, part, with, limit));
    }

    /// Those with the highest values of a key, best first.
    template <class T>
    std::vector<T*> highest(const std::string& keyName, int limit) {
        return loadEach<T>(highestIds(kDocumentType<T>, keyName, limit));
    }

private:
    template <class T>
    T& insert(int id, T document) {
        document.id = id;
        return *static_cast<T*>(adopt(kDocumentType<T>, id, std::make_shared<T>(std::move(document))));
    }

    template <class T>
    std::vector<T*> loadEach(const std::vector<int>& found) {
        std::vector<T*> documents;
        for (const int id : found) documents.push_back(find<T>(id));
        return documents;
    }

    void* load(const DocumentType& type, int id);
    void* loadOrRefuse(const DocumentType& type, int id, std::string_view refusalCode);
    void* adopt(const DocumentType& type, int id, std::shared_ptr<void> document);
    void erase(const DocumentType& type, int id);
    int nextId(const char* kind);
    std::vector<int> idsOf(const DocumentType& type, const Key* key);
    std::vector<int> highestIds(const DocumentType& type, const std::string& keyName, int limit);
    std::vector<int> idsContaining(const DocumentType& type, const std::string& keyName, const std::string& part,
                                   const Key& with, int limit);
    std::vector<std::pair<int, std::string>> keyTextsOf(const DocumentType& type, const std::string& keyName);
    void saveKeys(const DocumentType& type);

    struct Loaded;
    Database& database_;
    std::unique_ptr<Loaded> loaded_;
    bool committed_ = false;
};

}  // namespace server
