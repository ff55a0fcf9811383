#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Holds optional atlases from its creation until it leaves the scene, or dies without ever having entered.
class TextureAtlasLoader : public Node {
public:
    // A list with commas of "namespace", in the current layout, or "layout.namespace".
    static TextureAtlasLoader* create(const std::string& namespaces) { return make<TextureAtlasLoader>(namespaces); }
    ~TextureAtlasLoader() override { release(); }
    bool init(const std::string& namespaces);

    void onExit() override;

private:
    struct Item {
        std::string layout;
        std::string nameSpace;
    };

    void release();

    std::vector<Item> items_;
};

}  // namespace dugout
