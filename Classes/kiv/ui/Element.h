#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dugout {

// An element of a parsed layout document. Text and comments are not kept.
struct Element {
    // The root of as much of the document as can be read. What is malformed is reported, under `fileName`.
    static std::optional<Element> parse(std::string_view xml, const std::string& fileName);

    // Null when absent.
    const std::string* attribute(std::string_view key) const;
    const Element* getChildByTagName(std::string_view tagName) const;
    std::vector<const Element*> getChildrenByTagName(std::string_view tagName) const;
    // By the attribute `name`.
    const Element* getChildByName(std::string_view name) const;

    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    // Where the element was written, for diagnostics.
    std::string_view file;
    int line = 0;
};

}  // namespace dugout
