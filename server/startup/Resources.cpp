#include "server/startup/Resources.h"

#include <charconv>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "server/base/Text.h"
#include "server/http/Routes.h"

namespace server {
namespace {

// The client orders downloads by these, and names the kind of file in its progress text.
constexpr int kPhotos = 2, kImages = 3, kScripts = 4;

struct IndexEntry {
    std::string filename;
    /// A hash of the content.
    std::string ver;
    std::optional<int> priority;
    FIELDS(filename, ver, priority)
};

// By resource type.
using Index = std::map<std::string, std::vector<IndexEntry>>;

struct Release {
    std::string hash;
    Time revision = 0;
    FIELDS(hash, revision)
};

// Turns the build's hashes into revisions, which have an order. A revision is the time when the content was first
// seen, so it also keeps rising for a client that outlives the saved game.
struct Releases {
    static constexpr auto kKind = "releases";
    int id = 0;
    Time latest = 0;
    std::map<std::string, Release> files;
    FIELDS(id, latest, files)
};

std::filesystem::path storageFolder(World& world) {
    return world.site().assetDir / "storage";
}

// Read anew each time, so that a rebuild reaches a running game.
Index readIndex(World& world) {
    Index index;
    read(Json::parse(readFile(storageFolder(world) / "index.json")), index);
    return index;
}

const Releases& noteReleases(World& world, const Index& index) {
    Releases& releases = world.of<Releases>();
    const Time revision = std::max(world.now, releases.latest + 1);
    for (const auto& [type, entries] : index) {
        for (const IndexEntry& entry : entries) {
            Release& release = releases.files[entry.filename];
            if (release.hash == entry.ver) continue;
            release = {entry.ver, revision};
            releases.latest = revision;
        }
    }
    return releases;
}

// The client compares versions as texts.
std::string padded(Time revision) {
    return fmt::format("{:014}", revision);
}

Time revisionOf(std::string_view listVersion) {
    Time revision = 0;
    std::from_chars(listVersion.data(), listVersion.data() + listVersion.size(), revision);
    return revision;
}

int priorityOf(const IndexEntry& entry) {
    const auto named = [&](const char* word) { return entry.filename.find(word) != std::string::npos; };
    return entry.priority.value_or(named("script")                       ? kScripts
                                   : named("photo") || named("portrait") ? kPhotos
                                                                         : kImages);
}

Json listResources(World& world, const Request& request) {
    const Index index = readIndex(world);
    const auto entries = index.find(request.text("type"));
    require(entries != index.end());
    const Releases& releases = noteReleases(world, index);
    const Time known = revisionOf(request.text("listVersion"));
    // A revision that this server never gave says nothing about what the client has.
    const bool startOver = known > releases.latest;

    Json files = Json::array();
    for (const IndexEntry& entry : entries->second) {
        const Time revision = releases.files.at(entry.filename).revision;
        if (revision <= known && !startOver) continue;
        files.push({{"priority", priorityOf(entry)},
                    {"filename", entry.filename},
                    {"filesize", std::filesystem::file_size(storageFolder(world) / entry.filename)},
                    {"ver", padded(revision)}});
    }
    // The client takes the storage's address only with a new version, so the port is part of the version: a download
    // that was interrupted resumes when the server has moved.
    const Json list{{"version", fmt::format("{}-{}", padded(releases.latest), world.site().port)},
                    {"urlStorage", world.site().baseUrl + "/storage"},
                    {"overwrite", startOver},
                    {"files", files}};
    return {{"resList", list}};
}

// The broadcast's debug panel of a debug build asks for the packaged scripts by their names alone.
std::optional<std::filesystem::path> packagedScript(World& world, const Request& request) {
    static const std::set<std::string> kScripts{"live.lua", "ment.lua"};
    if (!world.site().debug || request.text("ver") != "script" || !kScripts.contains(request.text("filename"))) {
        return std::nullopt;
    }
    return world.site().assetDir / "package/script" / request.text("filename");
}

// Only what the index names is served, so no path leads out of the folder.
Response download(World& world, const Request& request) {
    for (const auto& [type, entries] : readIndex(world)) {
        for (const IndexEntry& entry : entries) {
            if (entry.filename != request.text("filename")) continue;
            return {.body = readFile(storageFolder(world) / entry.filename), .contentType = "application/octet-stream"};
        }
    }
    if (const auto script = packagedScript(world, request)) {
        return {.body = readFile(*script), .contentType = "application/octet-stream"};
    }
    return {.status = 404};
}

const Routes routes{
    {GET, "/resources/{type}/{listVersion}", listResources, kPublic},
    {GET, "/storage/{ver}/{*filename}", download, kRaw},
};

}  // namespace

bool hasNewResources(World& world, std::string_view listVersion) {
    return noteReleases(world, readIndex(world)).latest != revisionOf(listVersion);
}

}  // namespace server
