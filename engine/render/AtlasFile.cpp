/*
 * Reads a texture atlas from an XML property list into named frames and the name of their texture.
 * libxml2 parses the document; each <dict> then becomes a map from key text to the element that
 * follows the key, and the fields of a frame are looked up there. One frame without a readable
 * rectangle fails the whole atlas, as does a missing "frames" dictionary, and the public read
 * reports any failure in one place.
 */
#include "engine/render/AtlasFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include <libxml/parser.h>

#include "engine/base/Diagnostics.h"
#include "engine/file/FileUtils.h"

namespace dugout {
namespace {

using Dictionary = std::map<std::string, xmlNode*>;

// False for null, so a lookup that found nothing can be tested like any other element.
bool isNamed(const xmlNode* element, std::string_view name) {
    return element && reinterpret_cast<const char*>(element->name) == name;
}

// Empty for null, for an element without children, and for one whose first child is not plain
// text.
std::string textOf(const xmlNode* element) {
    const xmlNode* text = element ? element->children : nullptr;
    return text && text->type == XML_TEXT_NODE ? reinterpret_cast<const char*>(text->content) : "";
}

// Empty for anything but a <dict>.
Dictionary dictionaryOf(xmlNode* element) {
    Dictionary entries;
    if (!isNamed(element, "dict")) return entries;
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        // The value is the element after the key, or null when the key comes last. Of equal keys
        // the last one counts. The loop passes over the values too, which are not named "key".
        if (isNamed(child, "key")) entries[textOf(child)] = xmlNextElementSibling(child);
    }
    return entries;
}

// The first numbers of a text such as "{{0,0},{32,16}}".
template <size_t Count>
std::optional<std::array<float, Count>> numbersOf(const xmlNode* element) {
    // The pointers below run through this string, so it has to live until the last number is read.
    const std::string text = textOf(element);
    const char* at = text.data();
    const char* end = at + text.size();
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        // For "{{0,0},{32,16}}" this stops at 0, 0, 32 and 16 in turn. With a count of 2 the rest
        // of the text is not looked at.
        at = std::find_if(at, end, [](char c) { return c != '{' && c != '}' && c != ',' && c != ' '; });
        const auto result = std::from_chars(at, end, number);
        if (result.ec != std::errc()) return std::nullopt;
        at = result.ptr;
    }
    return numbers;
}

std::optional<FrameGeometry> parseFrame(xmlNode* element) {
    Dictionary entries = dictionaryOf(element);
    // A missing key is added as null by the map's operator[], and null reads as an empty text
    // without numbers.
    const auto rect = numbersOf<4>(entries["frame"]);
    if (!rect) return std::nullopt;
    auto frame = FrameGeometry::untrimmed({(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]});
    // Only the rectangle is required. Without the entries below, the frame stays unrotated, with
    // no offset and with the rectangle's size as its original size.
    frame.rotated = isNamed(entries["rotated"], "true");
    if (const auto offset = numbersOf<2>(entries["offset"])) frame.offset = {(*offset)[0], (*offset)[1]};
    if (const auto size = numbersOf<2>(entries["sourceSize"])) frame.originalSize = {(*size)[0], (*size)[1]};
    return frame;
}

std::optional<AtlasFile> parseAtlas(const std::string& xml) {
    // The dictionaries only point at nodes owned by this document, so it must outlive them. Names
    // and numbers are copied into the atlas before it is freed.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!document) return std::nullopt;
    Dictionary root = dictionaryOf(xmlFirstElementChild(xmlDocGetRootElement(document.get())));
    // An empty dictionary passes and gives an atlas without frames; an absent one is a failure.
    if (!isNamed(root["frames"], "dict")) return std::nullopt;

    AtlasFile atlas;
    // Without metadata the lookup runs through an empty dictionary and the name stays empty.
    atlas.textureFileName = textOf(dictionaryOf(root["metadata"])["textureFileName"]);
    for (const auto& [name, element] : dictionaryOf(root["frames"])) {
        const auto frame = parseFrame(element);
        if (!frame) return std::nullopt;
        atlas.frames[name] = *frame;
    }
    return atlas;
}

}  // namespace

std::optional<AtlasFile> AtlasFile::read(const std::string& path) {
    const auto xml = FileUtils::read(FileUtils::fullPath(path));
    auto atlas = xml ? parseAtlas(*xml) : std::nullopt;
    if (!atlas) Diagnostics::report("cannot load atlas " + path);
    return atlas;
}

}  // namespace dugout
