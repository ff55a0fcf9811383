#pragma once

#include <string>

namespace dugout {

class Node;
class NodeContext;
struct ResUpdateProgressMsg;

}  // namespace dugout

// The text and the progress bar that the loading view and the update popup share.
namespace dugout::LoadingStatus {

void putKeys(NodeContext& ctx);
void show(Node* view, const std::string& text, float ratio);
void show(Node* view, const ResUpdateProgressMsg& download);

}  // namespace dugout::LoadingStatus
