#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace dugout::drive {

// What a player sees and can touch at this moment. Rectangles and points are in world space.
class Screen {
public:
    struct Text {
        Node* node;
        std::string text;
        // The part that is not clipped away.
        Rect box;
    };

    struct Button {
        Node* node;
        // The node's name; for a nameless row or card, that of the nearest named thing in or around it.
        std::string id;
        std::string text;
        Rect box;
        // Where a touch reaches it.
        Vec2 point;
    };

    Screen();

    // Both in drawing order.
    const std::vector<Text>& texts() const { return texts_; }
    const std::vector<Button>& buttons() const { return buttons_; }

    bool showsText(const std::string& part) const;
    // Whether a visible node has that name, with or without a document in front.
    static bool showsNode(const std::string& name);
    // The boxes of the visible nodes with that name, in drawing order.
    static std::vector<Rect> boxesOfNode(const std::string& name);
    // The points at which a touch reaches buttons of this id, or buttons under this text. Whole texts go before parts.
    std::vector<Vec2> pointsOfId(const std::string& id) const;
    std::vector<Vec2> pointsOfText(const std::string& text) const;

    // Texts that run into one another or out of the window, and buttons too small for a finger.
    std::vector<std::string> flaws() const;

    static std::string viewName();
    // From the bottom up, the host's dialogs last.
    static std::vector<std::string> popupNames();
    static bool isBusy();
    // One line of JSON, in window pixels from the top left.
    std::string dump() const;
    // What the player sees, a line for the view, each popup, text and button, as `dump` has them; without whether
    // a transfer is under way, which depends on when the server's thread answers.
    std::string reading() const;

private:
    // A picture or a coloured layer, as the reading names it.
    struct Image {
        std::string what;
        Rect box;
    };

    void collect(Node* node, Rect clip);
    void addText(Text text);
    void addIfReachable(Node* node, const Rect& box);

    std::vector<Text> texts_;
    std::vector<Button> buttons_;
    std::vector<Image> images_;
};

}  // namespace dugout::drive
