#pragma once

#include <filesystem>
#include <map>
#include <typeindex>

#include "server/base/Random.h"
#include "server/base/Refusal.h"
#include "server/base/Store.h"
#include "server/base/Time.h"

namespace server {

/// What a server keeps from one transaction to the next, the saved game aside.
struct Site {
    std::filesystem::path assetDir;
    bool debug = false;
    Random random{0};
    int port = 0;
    std::string baseUrl;
    std::map<std::type_index, std::shared_ptr<void>> shared;
};

/// Everything that a rule may depend on, for one transaction: the saved game, the time, chance and the data files.
class World : public Store {
public:
    World(Database& database, Site& site, Time now) : Store(database), now(now), random(site.random), site_(site) {}

    /// Does not move during a transaction.
    const Time now;
    Random& random;

    const Site& site() const { return site_; }

    /// assets/data/<T::kFile>, read into a struct with FIELDS on first use.
    template <class T>
    const T& tuning() {
        std::shared_ptr<void>& slot = site_.shared[typeid(T)];
        if (!slot) {
            auto tuning = std::make_shared<T>();
            readDataFile(T::kFile, [&](const Json& json) { server::read(json, *tuning, UnknownKeys::Reject); });
            slot = tuning;
        }
        return *static_cast<const T*>(slot.get());
    }

    /// Stands in for the data file from now on, for tests that prepare a state.
    template <class T>
    void setTuning(const T& tuning) {
        site_.shared[typeid(T)] = std::make_shared<T>(tuning);
    }

    /// The server's one T, built by `T(World&)` on first use: for what is derived from the assets alone.
    template <class T>
    T& shared() {
        std::shared_ptr<void>& slot = site_.shared[typeid(T)];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }

private:
    void readDataFile(const char* name, const std::function<void(const Json&)>& use) const;

    Site& site_;
};

}  // namespace server
