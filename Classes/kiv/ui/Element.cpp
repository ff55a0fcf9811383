/*
 * Turns layout XML into a tree of Element values that owns its strings. Element::parse lets
 * libxml2 read the text, reports damage, and has convert copy the elements recursively; the
 * libxml2 tree is freed on return. The lookup methods then search that tree in document order and
 * hand out pointers into it, which hold only while the tree lives unchanged.
 */
#include "kiv/ui/Element.h"

#include <memory>
#include <set>

#include <fmt/format.h>
#include <libxml/parser.h>

#include "engine/base/Diagnostics.h"

namespace dugout {

namespace {

// Null becomes the empty text, because a std::string must not be made from a null pointer.
std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Every element names its file, so the few names are kept for good rather than copied.
std::string_view intern(const std::string& fileName) {
    // A set does not move its entries when it grows and this one is never deleted, so the views
    // held by elements stay valid.
    static auto* names = new std::set<std::string>;
    return *names->insert(fileName).first;
}

Element convert(const xmlNode* node, std::string_view file) {
    Element element{.tag = toString(node->name), .file = file, .line = static_cast<int>(xmlGetLineNo(node))};
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        // libxml2 allocates this string, so it has to be released with xmlFree.
        std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlNodeListGetString(node->doc, attribute->children, 1), xmlFree);
        element.attributes.emplace_back(toString(attribute->name), toString(value.get()));
    }
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) element.children.push_back(convert(child, file));
    }
    return element;
}

}  // namespace

std::optional<Element> Element::parse(std::string_view xml, const std::string& fileName) {
    // RECOVER keeps what can be read of a damaged document, and NONET forbids network access.
    // libxml2's own messages are silenced because the failure is reported below; BIG_LINES allows
    // line numbers above 65535.
    constexpr int kOptions =
        XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), fileName.c_str(), "utf-8", kOptions),
        &xmlFreeDoc);

    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    // After recovery there can be a root although the document was not well formed. Such a
    // document is reported and still returned; only one without a root gives nullopt.
    if (!root || !parser->wellFormed) {
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        Diagnostics::report(fmt::format("{}:{}: malformed layout document", fileName, error ? error->line : 0));
    }
    if (!root) return std::nullopt;
    return convert(root, intern(fileName));
}

// If a name occurs twice, the first one counts.
const std::string* Element::attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Element* Element::getChildByTagName(std::string_view tagName) const {
    for (const Element& child : children) {
        if (child.tag == tagName) return &child;
    }
    return nullptr;
}

std::vector<const Element*> Element::getChildrenByTagName(std::string_view tagName) const {
    std::vector<const Element*> found;
    for (const Element& child : children) {
        if (child.tag == tagName) found.push_back(&child);
    }
    return found;
}

// Looks at direct children only; those without a `name` are passed over.
const Element* Element::getChildByName(std::string_view name) const {
    for (const Element& child : children) {
        const std::string* childName = child.attribute("name");
        if (childName && *childName == name) return &child;
    }
    return nullptr;
}

}  // namespace dugout
