/*
 * Gives the scenes shared names for their layout documents, a common stacking order and helpers
 * for adding common nodes.
 */
#pragma once

// What the game's scenes have in common.
namespace dugout {

class Node;

struct LayoutDocument {
    const char* name;
    const char* file;
};

inline constexpr LayoutDocument kTitleDocument{"qorTitle", "ui_qorTitle.xml"};
inline constexpr LayoutDocument kMainDocument{"qor", "ui_qor.xml"};
inline constexpr LayoutDocument kLiveDocument{"qorLive", "ui_qorLive.xml"};
inline constexpr LayoutDocument kRegisterDocument{"qorRegister", "ui_qorRegister.xml"};

// The status bar at 10 lies below the menu bar at 20.
inline constexpr int kStatusBarZ = 10;
inline constexpr int kMenuBarZ = 20;

void addMenuBar(Node* scene, int zOrder = kMenuBarZ);
void addBusyIndicator(Node* scene);

}  // namespace dugout
