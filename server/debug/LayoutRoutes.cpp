/*
 * Rewrites layout documents as they are served and hands out the files that they name. document
 * accepts one of a fixed set of names, and servedDocument then works on the text in order:
 * versions on the listed files, the storage address on the root, a designer's additions at the
 * end. That address leads the client back to file.
 */
#include <array>
#include <regex>

#include <fmt/format.h>

#include "server/base/Text.h"
#include "server/debug/Layouts.h"
#include "server/http/Routes.h"

namespace server {
namespace {

// The layout server of the game's developer screens: the built documents and the files that they list, each with a
// version made from its content. Only a server that allows debugging serves it.
constexpr std::array kDocuments{"qor", "qorLive", "qorTitle", "qorRegister"};
constexpr std::string_view kSuffix = "_v2";

const Response kNotHere{.status = 404, .contentType = "text/plain"};

std::filesystem::path packageFolder(World& world) {
    return world.site().assetDir / "package";
}

// A path from the request that stays within the package.
bool isInside(const std::string& path) {
    // Only a whole part named .. is refused, so a..b passes and a/../b does not. The text alone is
    // judged; the callers test whether the file exists.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::string versionOf(World& world, const std::string& attributes) {
    static const std::regex kValue(R"re(\w+="([^"]+)")re");
    uint64_t hash = 1469598103934665603ULL;
    for (std::sregex_iterator each(attributes.begin(), attributes.end(), kValue), end; each != end; ++each) {
        const std::string path = (*each)[1];
        // Attributes that name no file in the package, such as a number, are passed over. Without
        // one file the version comes from the starting value alone.
        if (!isInside(path) || !std::filesystem::is_regular_file(packageFolder(world) / path)) continue;
        // The cast keeps a byte above 127 from being sign-extended into the upper bits where char
        // is signed.
        for (const char byte : readFile(packageFolder(world) / path))
            hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211ULL;
    }
    // The lower 48 bits make exactly 12 hexadecimal digits.
    return fmt::format("{:012x}", hash & 0xffffffffffffULL);
}

// The built document, with the storage's address and a version on every listed file.
std::string servedDocument(World& world, const std::string& name) {
    std::string document = readFile(packageFolder(world) / fmt::format("ui_{}.xml", name));
    static const std::regex kListed(R"re(<(textureAtlas|imageFile|soundFile|bitmapFont)\b([^>]*?)(/?)>)re");
    std::string versioned;
    auto from = document.cbegin();
    // For an imageFile tag with path="a.png" the groups are the name, the attributes with their
    // leading space, and the closing slash; the version goes between the last two. The iterators
    // point into document, so the result is built apart.
    for (std::sregex_iterator each(document.begin(), document.end(), kListed), end; each != end; ++each) {
        const std::smatch& match = *each;
        versioned.append(from, match[0].first);
        versioned += match[0].str().find(" version=") != std::string::npos
                         ? match[0].str()
                         : fmt::format("<{}{} version=\"{}\"{}>", match[1].str(), match[2].str(),
                                       versionOf(world, match[2]), match[3].str());
        from = match[0].second;
    }
    versioned.append(from, document.cend());

    const auto root = versioned.find("<ui");
    if (root != std::string::npos) {
        versioned.insert(root + 3, fmt::format(" urlStorage=\"{}/uimng/storage\"", world.site().baseUrl));
    }
    const auto& added = world.of<LayoutEdits>().added;
    // This follows the versioning, so added text is served as it was written.
    if (const auto edit = added.find(name); edit != added.end()) {
        const auto close = versioned.rfind("</ui>");
        if (close != std::string::npos) versioned.insert(close, edit->second);
    }
    return versioned;
}

Response document(World& world, const Request& request) {
    std::string folder = request.text("folder");
    // qorLive_v2 and qorLive lead to the same document. The name must be in kDocuments before it
    // becomes part of a file name.
    if (folder.ends_with(kSuffix)) folder.resize(folder.size() - kSuffix.size());
    if (!world.site().debug || std::ranges::find(kDocuments, folder) == kDocuments.end()) return kNotHere;
    return {.body = servedDocument(world, folder), .contentType = "application/xml"};
}

Response file(World& world, const Request& request) {
    const std::string& path = request.text("path");
    if (!world.site().debug || !isInside(path) || !std::filesystem::is_regular_file(packageFolder(world) / path)) {
        return kNotHere;
    }
    return {.body = readFile(packageFolder(world) / path), .contentType = "application/octet-stream"};
}

const Routes routes{
    {GET, "/uimng/manager/{folder}/ui.xml", document, kRaw},
    {GET, "/uimng/storage/{*path}", file, kRaw},
};

}  // namespace
}  // namespace server
