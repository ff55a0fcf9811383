/*
 * Parses layout documents, indexes their named definitions and turns a definition into a tree of
 * nodes through a shared ViewBuilder. The synchronous calls look the definition up and, apart from
 * the one that only decodes images, go through `build`, which fills the context from the value set
 * before it makes nodes. Loading over several frames and asynchronous builds run as chains of
 * delayed messages through `onMsg`, each step publishing the next. The current scene name resolves
 * names without a layout, so it has to be set before bare names are used.
 */
#include "kiv/ui/UIManager.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include <fmt/format.h>

#include "AppContext.h"
#include "engine/base/Diagnostics.h"
#include "engine/file/FileUtils.h"
#include "engine/file/JSONNode.h"
#include "engine/render/Texture.h"
#include "kiv/action/ActionSet.h"
#include "kiv/controller/KivController.h"
#include "kiv/ui/ControlElements.h"
#include "kiv/ui/ViewBuilder.h"
#include "kiv/util/AssertionBox.h"

namespace dugout {

// One parsed document with an index of the root's direct children that have a name. When two share
// a name, `emplace` keeps the first, so the later one cannot be found by name.
struct UIManager::Document {
    explicit Document(Element parsed) : root(std::move(parsed)) {
        for (const Element& child : root.children) {
            if (const std::string* name = child.attribute("name")) definitions.emplace(*name, &child);
        }
    }

    // The index holds views of the name strings and pointers to the elements in this tree, so the
    // tree must neither change nor move once the index is built.
    const Element root;
    std::unordered_map<std::string_view, const Element*> definitions;
};

struct UIManager::Definition {
    std::string layout;
    std::string name;
    // Points into the tree that `document` keeps alive, so the two must be handed on together.
    const Element* element;
    // A controller may load the document anew in the middle of a build.
    std::shared_ptr<const Document> document;
};

namespace {

// Definitions that refer to one another more deeply than this are taken for a cycle.
constexpr int kMaxBuildDepth = 32;

void brokenContract(const char* function, int line) {
    assertionBox("Classes/kiv/ui/UIManager", function, line);
}

MsgManager& bus() {
    return *MsgManager::getInstance();
}

// Puts one entry of a value set into the context, the tag choosing the type. An entry without a
// key is passed over before its tag is looked at, so an unknown tag is reported only when it has a
// key.
void putValue(const Element& element, NodeContext& ctx) {
    NodeFactoryUtils entry(element, nullptr);
    std::string key = entry.getString("key");
    if (key.empty()) return;
    if (element.tag == "strValue") {
        // An empty string is not stored, whereas a number or flag without a value is stored as
        // zero or false.
        if (std::string value = entry.getString("value"); !value.empty()) ctx.putStr(key, value);
    } else if (element.tag == "intValue") {
        ctx.putInt(key, entry.getInt("value"));
    } else if (element.tag == "floatValue") {
        ctx.putFloat(key, entry.getFloat("value"));
    } else if (element.tag == "boolValue") {
        ctx.putBool(key, entry.getBool("value"));
    } else if (element.tag == "ptrValue") {
        ctx.aliasPtr(key, entry.getString("value"));
    } else {
        entry.report("unknown element");
    }
}

// The context's flag picks one set or the other. With the test set chosen, a definition that has
// only a valueSet puts nothing.
void putValueSet(const Element& definition, NodeContext& ctx) {
    if (const Element* set = definition.getChildByTagName(ctx.getIsUseTestSet() ? "testSet" : "valueSet")) {
        for (const Element& value : set->children) putValue(value, ctx);
    }
}

// Factory for the `controller` element: finds the creator by class name and lets the controller's
// `init` build the node. The skip flags are set before the first return, so they hold for failures
// too.
Node* makeController(NodeArgs& args) {
    args.skipDefaults = args.skipChildren = true;
    std::string className = args.noContext().getString("className");
    auto creator = ControllerFactory::getMap().find(className);
    if (creator == ControllerFactory::getMap().end()) {
        args.report("unknown controller " + className);
        return nullptr;
    }
    // Comes after the lookup, so a build with test values still reports an unknown class name, but
    // creates no controller.
    if (args.ctx && args.ctx->getIsUseTestSet()) return nullptr;

    Diagnostics::trace("controller", className);
    KivController* controller = creator->second();
    // Stands in for a missing context and ends with this call, so a controller must not keep the
    // pointer that `init` receives.
    NodeContext empty;
    return controller->init(args.ctx ? args.ctx : &empty) ? controller : nullptr;
}

// An action list is returned as a node so that it can go through the same build as a view;
// `getActions` casts it back.
Node* makeActionSet(NodeArgs& args) {
    args.skipDefaults = args.skipChildren = true;
    return ActionSet::node();
}

}  // namespace

UIManager* UIManager::sharedManager() {
    // Created on the first call and never deleted, so the `this` given to the message bus below
    // stays valid.
    static auto* instance = new UIManager;
    return instance;
}

UIManager::UIManager() : builder_(std::make_unique<ViewBuilder>()) {
    addNodeFactory("controller", &makeController);
    addNodeFactory("actionSet", &makeActionSet);
    // `onMsg` is subscribed to just these ids; a new step needs its id here as well as a case
    // there.
    bus().subscribe({MsgId::kLoadDocument, MsgId::kLoadAtlases, MsgId::kLoadNextAtlas, MsgId::kFinishAtlases,
                     MsgId::kLoadNextOptionalAtlas, MsgId::kFinishAsyncBuild},
                    this, &UIManager::onMsg);
}

// Defined here, where ViewBuilder is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
UIManager::~UIManager() = default;

void UIManager::addNodeFactory(const std::string& name, NodeFactory factory) {
    builder_->nodeFactories[name] = factory;
}

void UIManager::addChildrenHandler(const std::string& name, ChildrenHandler handler) {
    builder_->childrenHandlers[name] = handler;
}

void UIManager::addActionFactory(const std::string& name, ActionFactory factory) {
    builder_->actionFactories[name] = factory;
}

// Each of these steps is a delayed message, and so has a frame to itself.
void UIManager::onMsg(const Msg& msg) {
    switch (msg.id) {
        case MsgId::kLoadDocument: {
            const auto& request = msg.as<UIManagerMsg>();
            loadXML(request.name, request.file);
            // The next message carries no name, and its handler reads this field, so it must be
            // set before that message is handled.
            sceneName_ = request.name;
            bus().publishDelayMsg(MsgId::kLoadAtlases);
            break;
        }
        case MsgId::kLoadAtlases: loadTextureAtlases(sceneName_); break;
        case MsgId::kLoadNextAtlas: stepMandatoryAtlases(msg.as<UIManagerMsg>().name); break;
        case MsgId::kFinishAtlases: bus().publishDelayMsg(MsgId::kAtlasesLoaded); break;
        case MsgId::kLoadNextOptionalAtlas:
            // While the loader returns true the message sends itself again; the first false moves
            // the chain on to the build.
            bus().publishDelayMsg(loadNextOptionalTextureAtlas() ? msg.id : MsgId::kFinishAsyncBuild);
            break;
        case MsgId::kFinishAsyncBuild: finishAsyncBuild(); break;
        default: break;
    }
}

// Leaves the scene name alone; the kLoadDocument step sets it itself. When the file cannot be
// read, the document held under that name is dropped rather than left out of date.
void UIManager::loadXML(const std::string& name, const std::string& file) {
    if (name.empty()) brokenContract("loadXML", 322);
    if (file.empty()) brokenContract("loadXML", 323);
    if (std::optional<std::string> xml = FileUtils::read(AppContext::findFile(file))) {
        loadXMLFromText(name, *xml, file);
    } else {
        Diagnostics::report("cannot read the layout document " + file);
        documents_.erase(name);
    }
}

void UIManager::unloadXML(const std::string& name) {
    unloadAllTextureAtlases(name);
    documents_.erase(name);
}

void UIManager::loadXMLFromText(const std::string& name, std::string_view xml, const std::string& file) {
    // The old document goes before the new text is parsed, so text that fails to parse leaves none
    // under this name. A build already under way keeps its own share of the old one.
    documents_.erase(name);
    if (auto root = Element::parse(xml, file)) documents_[name] = std::make_shared<Document>(std::move(*root));
}

void UIManager::load(const std::string& name, const std::string& file) {
    if (documents_.contains(name)) {
        bus().publishDelayMsg(MsgId::kLoadAtlases);
    } else {
        bus().publishDelayMsg(UIManagerMsg(MsgId::kLoadDocument, name, file));
    }
}

void UIManager::loadSync(const std::string& name, const std::string& file) {
    loadXML(name, file);
    loadTextureAtlasesSync(name);
}

std::shared_ptr<const UIManager::Document> UIManager::findDocument(const std::string& layout) const {
    if (auto found = documents_.find(layout); found != documents_.end()) return found->second;
    brokenContract("getRootNode", 1206);
    return nullptr;
}

const Element* UIManager::getRootNode(const std::string& layout) const {
    // This share ends on return; the pointer stays good because the map still owns the document.
    auto document = findDocument(layout);
    return document ? &document->root : nullptr;
}

std::string UIManager::getUrlStorage(const std::string& layout) const {
    const Element* root = getRootNode(layout);
    return root ? NodeFactoryUtils(*root, nullptr).getString("urlStorage") : "";
}

std::vector<std::string> UIManager::getNames() const {
    static const std::set<std::string_view> kNotDefinitions{
        "testSet", "textureAtlasSet", "textureAtlas", "soundFileSet", "soundFile", "imageFileSet", "imageFile"};
    std::vector<std::string> names;
    const Element* root = getRootNode(sceneName_);
    if (!root) return names;
    for (const Element& child : root->children) {
        const std::string* name = child.attribute("name");
        if (name && !kNotDefinitions.contains(child.tag)) names.push_back(*name);
    }
    return names;
}

// Splits at the first dot: "shop.buy.button" gives "shop" and "buy.button", while "button" with
// the default "main" gives "main" and "button".
std::pair<std::string, std::string> UIManager::splitName(const std::string& name, const std::string& defaultLayout) {
    size_t dot = name.find('.');
    if (dot == std::string::npos) return {defaultLayout, name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Looks in the current scene's document when the name has no layout. A missing document and an
// unknown name both give nullopt, so callers must test the result.
std::optional<UIManager::Definition> UIManager::findDefinition(const std::string& name) const {
    auto [layout, bareName] = splitName(name, sceneName_);
    auto document = findDocument(layout);
    if (!document) return std::nullopt;
    auto found = document->definitions.find(bareName);
    if (found == document->definitions.end()) {
        Diagnostics::report(fmt::format("unknown definition {}.{}", layout, bareName));
        return std::nullopt;
    }
    return Definition{layout, bareName, found->second, document};
}

Node* UIManager::build(const Definition& definition, const Element& root, NodeContext* ctx, Node* existing,
                       Node* parent) {
    // Only an outermost build clears the refusal, so builds nested in a refused one cannot start
    // the cycle again.
    if (buildDepth_ == 0) buildTooDeep_ = false;
    // The refusal lasts for the whole build: a cycle that branches would otherwise take exponential time.
    if (buildDepth_ == kMaxBuildDepth && !std::exchange(buildTooDeep_, true)) {
        Diagnostics::report(fmt::format("definition {} is part of a cycle", definition.name));
    }
    // The depth is compared before it is raised: 32 nested builds run and the 33rd gets null. The
    // builds around it still finish, without that part.
    if (buildTooDeep_) return nullptr;

    // Lowers the depth on every way out, also when a JSONError passes through; otherwise later
    // builds would start too deep and the refusal would never be cleared.
    struct Level {
        int& depth;
        ~Level() { --depth; }
    } level{++buildDepth_};

    Diagnostics::trace("view", definition.name);
    // The depth is already raised here, so 1 means the outermost build.
    const bool timed = buildTimer_ && buildDepth_ == 1;
    const auto start = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    // Must come before `makeNode`, whose elements may refer to these values as `$key`. Without a
    // context the value set is skipped.
    if (ctx) putValueSet(*definition.element, *ctx);
    Node* node = builder_->makeNode(root, ctx, existing, parent);
    // Skipped when only a child of the definition is built, since the definition's name belongs to
    // its root.
    if (node && &root == definition.element) node->setName(definition.name);
    if (timed) {
        buildTimer_(definition.name,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return node;
}

Node* UIManager::getNode(const std::string& name, NodeContext* ctx, Node* parent) {
    auto definition = findDefinition(name);
    if (!definition) return nullptr;
    // Gives the value set somewhere to go when the caller has no context. It lasts only for this
    // build.
    NodeContext empty;
    return build(*definition, *definition->element, ctx ? ctx : &empty, nullptr, parent);
}

// Walks the definition's elements without building nodes. The value set is not put into `ctx`
// here, so the conditions of control elements see only what the caller has put there.
void UIManager::decodeImagesAhead(const std::string& name, NodeContext* ctx) {
    const auto definition = findDefinition(name);
    if (!definition) return;
    const std::function<bool(const Element&)> showsImage = [&showsImage](const Element& element) {
        return element.tag == "image" || std::ranges::any_of(element.children, showsImage);
    };
    const std::function<void(const Element&)> visit = [&](const Element& element) {
        const std::string* file = element.tag == "image" ? element.attribute("filename") : nullptr;
        // Those named by a value of the context are known only when the view is built.
        if (file && !file->empty() && !file->starts_with('$')) {
            const std::string path = AppContext::sharedContext()->findResFile("image/" + *file);
            if (Texture* texture = TextureCache::sharedTextureCache()->addImage(path)) texture->decodeAhead();
        }
        const Element* branch = &element;
        if (const ControlFactory choose = findControlFactory(element.tag); choose && ctx) {
            // A control element with no image below it is left before its condition is evaluated.
            if (!showsImage(element)) return;
            branch = choose({element, ctx});
        }
        // Null means that no case was chosen. Without a context nothing is chosen, and the
        // children of all cases are walked.
        if (branch) std::ranges::for_each(branch->children, visit);
    };
    visit(*definition->element);
}

void UIManager::apply(Node* target, const std::string& name, NodeContext* ctx, Node* parent) {
    if (!target) {
        brokenContract("apply", 898);
        return;
    }
    auto definition = findDefinition(name);
    if (!definition) return;
    Node* built = build(*definition, *definition->element, ctx, target, parent);
    // A different node means that the root's factory made its own instead of using the target. A
    // null result is not reported here.
    if (built && built != target) {
        NodeFactoryUtils(*definition->element, ctx).report("cannot be built into an existing node");
    }
}

Node* UIManager::getNodeFromParent(const std::string& name, const std::string& childName, NodeContext* ctx) {
    auto definition = findDefinition(name);
    if (!definition) return nullptr;
    const Element* child = definition->element->getChildByName(childName);
    if (!child) {
        Diagnostics::report(fmt::format("definition {} has no child named {}", name, childName));
        return nullptr;
    }
    // The whole definition goes along with the child, so its value set is still applied although
    // only the child is built.
    return build(*definition, *child, ctx, nullptr, nullptr);
}

void UIManager::getNodeAsync(const std::string& name, NodeCallback callback, std::shared_ptr<NodeContext> ctx,
                             Node* parent) {
    // Has to be read before `async_` is assigned below. The ousted build's callback is dropped
    // without being called.
    bool replacing = isBuildingAsync();
    if (replacing) brokenContract("getNodeAsync", 840);
    auto definition = findDefinition(name);
    // An unknown name returns before anything is changed: the callback is not called, and a build
    // already waiting goes on.
    if (!definition) return;

    async_ = AsyncBuild{name, std::move(callback), std::move(ctx), parent};
    prepareLoadingWaitList(definition->layout, *definition->element);
    // A replacement takes over the busy count and the chain of steps of the build that it ousts.
    if (replacing) return;
    // Published at once, while the first step waits for a delayed message, so the game is busy
    // from this call on. `finishAsyncBuild` publishes the matching end.
    bus().publish(MsgId::kBusyBegin);
    bus().publishDelayMsg(MsgId::kLoadNextOptionalAtlas);
}

void UIManager::finishAsyncBuild() {
    // Emptied before the build, so a `getNodeAsync` called by a controller or by the callback
    // counts as a new build and not as a replacement.
    std::optional<AsyncBuild> pending = std::exchange(async_, std::nullopt);
    if (!pending) return;
    Node* node = nullptr;
    try {
        node = getNode(pending->name, pending->context.get(), pending->parent);
    } catch (const JSONError& error) {
        if (!badDataHandler_) throw;
        // The node stays null, so the callback is not called, but the busy state still ends and
        // kAsyncBuildFinished is still sent.
        badDataHandler_(fmt::format("view {}: {}", pending->name, error.what()));
    }
    bus().publish(MsgId::kBusyEnd);
    if (node) pending->callback(node);
    // Follows the callback because optional atlases that nobody holds are dropped here, and the
    // build and callback may still need them.
    removeAllOptionalTextureAtlases();
    bus().publish(MsgId::kAsyncBuildFinished);
}

std::vector<Action*> UIManager::getActions(const std::string& name, NodeContext* ctx) {
    Node* node = getNode(name, ctx);
    // The cast of a null node gives null too, so a failed build yields an empty list without a
    // second diagnostic.
    if (auto* set = dynamic_cast<ActionSet*>(node)) return set->getActions();
    if (node) Diagnostics::report(fmt::format("definition {} is not an actionSet", name));
    return {};
}

void UIManager::applyActions(Node* target, const std::string& name, NodeContext* ctx) {
    // Tested first, so a null target costs no build.
    if (!target) return;
    for (Action* action : getActions(name, ctx)) target->runAction(action);
}

}  // namespace dugout
