#pragma once

#include <type_traits>

#include "engine/scene/Node.h"
#include "kiv/node/ScrollPosition.h"

namespace dugout {

class NodeContext;

// One node per record, from `makeRow(record)` or `makeRow(record, index)`. Null rows are left out.
template <class Records, class MakeRow>
NodeList makeRows(const Records& records, MakeRow makeRow) {
    NodeList rows;
    int index = 0;
    for (const auto& record : records) {
        Node* row = nullptr;
        if constexpr (std::is_invocable_v<MakeRow&, decltype(record), int>) {
            row = makeRow(record, index++);
        } else {
            row = makeRow(record);
        }
        if (row) rows.push_back(row);
    }
    return rows;
}

// Replaces the rows of a list: a grid, flow or row layer, or a scroll view that has one as its content. The flow
// layers around it are laid out again, and the scroll view that it is in goes back to the top. Null does nothing.
void setRows(Node* list, const NodeList& rows);

// The node that holds the rows of a list, as `setRows` takes it. Null for null.
Node* listContent(Node* list);

template <class Records, class MakeRow>
void fillList(Node* list, const Records& records, MakeRow makeRow) {
    if (list) setRows(list, makeRows(records, makeRow));
}

// Replaces the children of a container with a build of the definition, and returns that. Null does nothing.
Node* fillContainer(Node* container, const std::string& definition, NodeContext* ctx = nullptr);

}  // namespace dugout
