/*
 * Puts off building a row until visit finds it in view, by comparing its box, in the coordinates
 * of the scroll view, with the view's size.
 */
#include "kiv/node/LazyListRow.h"

#include "kiv/ui/UIManager.h"

namespace dugout {

bool LazyListRow::init(const std::string& layoutName) {
    built_ = false;
    UIManager::sharedManager()->apply(this, layoutName);
    return true;
}

void LazyListRow::build() {
    // The flag is set before lazyInit runs, so a nested call does nothing.
    if (!std::exchange(built_, true)) lazyInit();
}

bool LazyListRow::isInView() const {
    const Node* view = getParent() ? getParent()->getParent() : nullptr;
    // A row without a grandparent counts as visible.
    if (!view) return true;
    const Rect row = getParent()->nodeToParentTransform().apply(boundingBox());
    return row.maxY() >= 0 && row.y <= view->getHeight() && row.maxX() >= 0 && row.x <= view->getWidth();
}

void LazyListRow::visit() {
    if (!isInView()) return;
    build();
    Node::visit();
}

}  // namespace dugout
