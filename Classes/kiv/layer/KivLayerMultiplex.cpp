/*
 * Swaps the one child on show for another from a map, which holds a reference to each layer and so
 * keeps the hidden ones alive.
 */
#include "kiv/layer/KivLayerMultiplex.h"

#include "kiv/util/AssertionBox.h"

namespace dugout {
namespace {

constexpr const char* kSource = "jni/../../Classes/layer/KivLayerMultiplex";

}  // namespace

void KivLayerMultiplex::putLayer(int key, Node* layer) {
    if (key == 0) assertionBox(kSource, "putLayer", 50);
    layers_[key] = layer;
}

void KivLayerMultiplex::switchTo(int key) {
    const auto found = layers_.find(key);
    // The test of shown_ matters before the first switch, when currentKey_ does not yet stand for
    // a layer on show.
    if (found == layers_.end() || (shown_ && key == currentKey_)) return;
    removeChild(shown_, false);
    currentKey_ = key;
    shown_ = found->second;
    addChild(shown_);
}

void KivLayerMultiplex::switchTo(Node* layer) {
    if (!layer) return assertionBox(kSource, "switchTo", 76);
    for (const auto& [key, stored] : layers_) {
        if (stored.get() == layer) return switchTo(key);
    }
}

}  // namespace dugout
