#pragma once

#include <string>
#include <vector>

namespace dugout {

class Node;

// The replay text of a game as a scrolling list over a layer, for the developers.
namespace ReplayTextList {

// The text cut at its line feeds; what follows the last one is a line too.
std::vector<std::string> lines(const std::string& text);
// The same, easier to read: a blank line before each inning, and a line longer than 100 characters broken once at the
// first blank from there, the rest indented.
std::vector<std::string> readableLines(const std::string& text);
// Shows the lines over the layer, or takes them away when they are shown.
void toggle(Node* layer, const std::vector<std::string>& lines);

}  // namespace ReplayTextList
}  // namespace dugout
