#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kiv/msg/MsgManager.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {

class ViewBuilder;

// The layout engine: keeps the layout documents, builds views from their definitions and loads their atlases.
//
// A definition is named "layout.definition", or by its bare name within the current layout (the scene name).
class UIManager : public MsgListenerProtocol {
public:
    using NodeCallback = Callback<void(Node* node)>;

    struct FileInfo {
        std::string file;
        std::string version;

        bool operator==(const FileInfo&) const = default;
    };

    struct TextureAtlas {
        std::string plist;
        std::string nameSpace;
        bool mandatory = true;
        bool useMipmap = false;
        bool loaded = false;
        int refCount = 0;
    };

    static UIManager* sharedManager();

    // The layout and the rest of "layout.rest"; a name without a dot belongs to `defaultLayout`.
    static std::pair<std::string, std::string> splitName(const std::string& name, const std::string& defaultLayout);

    // Documents. A downloaded file wins over the packaged one.
    void loadXML(const std::string& name, const std::string& file);
    void loadXMLFromText(const std::string& name, std::string_view xml, const std::string& file);
    // Forgets the document and unloads its atlases.
    void unloadXML(const std::string& name);
    // A step a frame: the document, which becomes the current one, then its mandatory atlases with kAtlasProgress,
    // then kAtlasesLoaded.
    void load(const std::string& name, const std::string& file);
    // The document and its mandatory atlases at once.
    void loadSync(const std::string& name, const std::string& file);
    const std::string& getSceneName() const { return sceneName_; }
    void setSceneName(std::string name) { sceneName_ = std::move(name); }
    // Valid until the document is loaded again.
    const Element* getRootNode(const std::string& layout) const;
    std::string getUrlStorage(const std::string& layout) const;
    // The definitions of the current document.
    std::vector<std::string> getNames() const;
    // The images, sounds and fonts, and the atlas files, that a document lists for the current resolution.
    std::vector<FileInfo> getFileInfos(const std::string& layout) const;
    std::vector<FileInfo> getTextureAtlases(const std::string& layout) const;

    // Views. The definition's value set is put into `ctx` first. `parent` is only the reference for the root's
    // position. The result is null when there is no such definition or its root builds nothing.
    Node* getNode(const std::string& name, NodeContext* ctx = nullptr, Node* parent = nullptr);
    // Builds into `target`, which takes the place of the root.
    void apply(Node* target, const std::string& name, NodeContext* ctx = nullptr, Node* parent = nullptr);
    // Builds only the definition's direct child of that name.
    Node* getNodeFromParent(const std::string& name, const std::string& childName, NodeContext* ctx = nullptr);
    // Decodes now the pictures that the definition's `image` elements name, so that its build need not: for the view
    // that follows one that shows a while. With a context, only those of the cases that it chooses.
    void decodeImagesAhead(const std::string& name, NodeContext* ctx = nullptr);
    // Loads the definition's optional atlases first, one a frame, with the game busy meanwhile.
    void getNodeAsync(const std::string& name, NodeCallback callback, std::shared_ptr<NodeContext> ctx = nullptr,
                      Node* parent = nullptr);
    // Hears of an asynchronous build that was given up because a controller could not read its JSON.
    void setBadDataHandler(Callback<void(const std::string& why)> handler) { badDataHandler_ = std::move(handler); }
    bool isBuildingAsync() const { return async_.has_value(); }
    // Hears of each view built from a definition, with the milliseconds that took; not of those built inside it.
    void setBuildTimer(std::function<void(const std::string& name, double ms)> timer) {
        buildTimer_ = std::move(timer);
    }
    // Fresh actions from an actionSet definition; none when it is something else.
    std::vector<Action*> getActions(const std::string& name, NodeContext* ctx = nullptr);
    void applyActions(Node* target, const std::string& name, NodeContext* ctx = nullptr);

    // Each replaces an earlier entry of that name.
    void addNodeFactory(const std::string& name, NodeFactory factory);
    void addChildrenHandler(const std::string& name, ChildrenHandler handler);
    void addActionFactory(const std::string& name, ActionFactory factory);

    // Mandatory atlases.
    std::vector<TextureAtlas> getTextureAtlasesFromXML(const std::string& layout) const;
    // Starts loading them, one a frame. Returns the number of all atlases, the optional ones too.
    int loadTextureAtlases(const std::string& layout);
    // The same, after dropping the textures that nothing uses.
    int loadTextureAtlasesWithClean(const std::string& layout);
    void loadTextureAtlasesSync(const std::string& layout);
    int countMandatoryTextureAtlas(const std::string& layout) const;
    // The index, among the mandatory ones, of the atlas that it loaded; -1 when none was left.
    int loadNextTextureAtlas(const std::string& layout);
    void unloadAllTextureAtlases(const std::string& layout);

    // Optional atlases are counted. One that nobody holds stays until `removeAllOptionalTextureAtlases`.
    void loadOptionalTextureAtlas(const std::string& layout, const std::string& nameSpace);
    void unloadOptionalTextureAtlas(const std::string& layout, const std::string& nameSpace);
    void removeAllOptionalTextureAtlases();

private:
    struct Document;
    struct Definition;

    struct AsyncBuild {
        std::string name;
        NodeCallback callback;
        std::shared_ptr<NodeContext> context;
        Ref<Node> parent;
    };

    UIManager();
    ~UIManager() override;

    void onMsg(const Msg& msg);
    std::shared_ptr<const Document> findDocument(const std::string& layout) const;
    std::optional<Definition> findDefinition(const std::string& name) const;
    Node* build(const Definition& definition, const Element& root, NodeContext* ctx, Node* existing, Node* parent);
    void finishAsyncBuild();
    void stepMandatoryAtlases(const std::string& layout);
    void prepareLoadingWaitList(const std::string& layout, const Element& definition);
    bool loadNextOptionalTextureAtlas();

    std::string sceneName_;
    std::map<std::string, std::shared_ptr<const Document>> documents_;
    std::map<std::string, std::vector<TextureAtlas>> atlases_;
    std::unique_ptr<ViewBuilder> builder_;
    int buildDepth_ = 0;
    bool buildTooDeep_ = false;
    std::optional<AsyncBuild> async_;
    Callback<void(const std::string&)> badDataHandler_;
    std::function<void(const std::string&, double)> buildTimer_;
    // The layout and name space of each atlas that the asynchronous build still waits for.
    std::vector<std::pair<std::string, std::string>> waitList_;
};

}  // namespace dugout
