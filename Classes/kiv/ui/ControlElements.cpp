/*
 * Decides which part of a layout stands in place of a control element. findControlFactory maps an
 * element name to a chooser; the chooser reads attributes through NodeFactoryUtils, so both sides
 * of a comparison may be context keys, and returns a pointer into the parsed tree or null. Nothing
 * is built or copied here.
 */
#include "kiv/ui/ControlElements.h"

#include <unordered_map>

#include "AppContext.h"

namespace dugout {

namespace {

int readInt(const NodeFactoryUtils& attributes, const char* name) {
    return attributes.getInt(name);
}

bool readBool(const NodeFactoryUtils& attributes, const char* name) {
    return attributes.getBool(name);
}

std::string readString(const NodeFactoryUtils& attributes, const char* name) {
    return attributes.getString(name);
}

// A stray child is only reported; the choosers then pass over it.
void checkBranches(const NodeFactoryUtils& control, std::string_view first, std::string_view second) {
    for (const Element& child : control.element.children) {
        if (child.tag != first && child.tag != second) control.report("<" + child.tag + "> is not one of its branches");
    }
}

// Both sides are read as one type by `read`. With a context int `level` of 3, lvalue="$level" and
// rvalue="3" choose csTrue. If the chosen branch is not written, the result is null.
template <auto read>
const Element* chooseByEquality(const NodeFactoryUtils& control) {
    checkBranches(control, "csTrue", "csFalse");
    return control.element.getChildByTagName(read(control, "lvalue") == read(control, "rvalue") ? "csTrue" : "csFalse");
}

// The first branch that qualifies wins, so a csDefault belongs last.
template <auto read>
const Element* chooseCase(const NodeFactoryUtils& control) {
    checkBranches(control, "csCase", "csDefault");
    auto value = read(control, "value");
    for (const Element& branch : control.element.children) {
        if (branch.tag == "csDefault") return &branch;
        // The branch is read with the control's own context, so a case value may be a key too.
        if (branch.tag == "csCase" && read({branch, control.ctx}, "value") == value) return &branch;
    }
    return nullptr;
}

// The element itself is the branch here, so its own children are used. Without a context it counts
// as no preview.
const Element* chooseInPreview(const NodeFactoryUtils& control) {
    return control.ctx && control.ctx->getIsUseTestSet() ? &control.element : nullptr;
}

const Element* chooseInDebug(const NodeFactoryUtils& control) {
    return AppContext::sharedContext()->isDebugEnabled() ? &control.element : nullptr;
}

}  // namespace

ControlFactory findControlFactory(const std::string& tag) {
    static const std::unordered_map<std::string, ControlFactory> kFactories{
        {"csEquals", &chooseByEquality<readInt>},
        {"csBoolEquals", &chooseByEquality<readBool>},
        {"csStrEquals", &chooseByEquality<readString>},
        {"csSwitch", &chooseCase<readInt>},
        {"csStrSwitch", &chooseCase<readString>},
        {"csTest", &chooseInPreview},
        {"csDebugEnabled", &chooseInDebug},
    };
    auto found = kFactories.find(tag);
    return found == kFactories.end() ? nullptr : found->second;
}

}  // namespace dugout
