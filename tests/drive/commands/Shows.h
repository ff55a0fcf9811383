#pragma once

// What `shows agree` hands each reading of a part of the screen, and how an area adds readings of its own.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/Node.h"
#include "server/base/World.h"
#include "server/rules/Player.h"
#include "server/rules/Team.h"

namespace dugout::drive {

using Texts = std::vector<std::string>;

// One part of the screen: a view, a row or a tile, and what it shows.
struct Part {
    std::string name;
    Texts texts;
    // The node built from the definition; null for the whole screen.
    Node* node = nullptr;

    bool shows(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    // The number of a text such as "3경기"; 0 when none has that ending.
    int numberBefore(const std::string& ending) const {
        for (const std::string& text : texts) {
            if (!text.ends_with(ending) || text.size() == ending.size()) continue;
            const std::string number = text.substr(0, text.size() - ending.size());
            if (number.find_first_not_of("0123456789") == std::string::npos) return std::stoi(number);
        }
        return 0;
    }
};

inline std::string withCommas(int number) {
    std::string digits = std::to_string(std::abs(number));
    for (auto at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return (number < 0 ? "-" : "") + digits;
}

// Outs as innings and the outs over them: 20 outs are "6.2", 21 are "7".
inline std::string innings(int outs) {
    return outs % 3 == 0 ? std::to_string(outs / 3) : fmt::format("{}.{}", outs / 3, outs % 3);
}

inline std::string record(int win, int draw, int lose) {
    return fmt::format("{}승 {}무 {}패", win, draw, lose);
}

// Games behind the leader, by halves.
inline std::string behind(double games) {
    return games == std::floor(games) ? fmt::format("{:.0f}", games) : fmt::format("{:.1f}", games);
}

// Every ancestor that clips lets the whole node through.
inline bool whollyShown(const Node* node) {
    const Rect box = node->worldBounds();
    for (const Node* up = node->getParent(); up; up = up->getParent()) {
        if (const std::optional<Rect> clip = up->clipRect(); clip && !(clip->intersection(box) == box)) return false;
    }
    return true;
}

using PartsByName = std::map<std::string, std::vector<Part>>;

class Check {
public:
    Check(server::World& world, server::Team& me, Part screen, const PartsByName& parts)
        : world(world), me(me), screen(std::move(screen)), parts_(parts) {}

    // The texts run, one after another, somewhere in the part.
    void expect(const Part& part, const Texts& wanted) {
        if (std::search(part.texts.begin(), part.texts.end(), wanted.begin(), wanted.end()) != part.texts.end()) return;
        note(part, fmt::format("[{}] is not among [{}]", fmt::join(wanted, " "), fmt::join(part.texts, " ")));
    }

    void note(const Part& part, const std::string& what) { found_.push_back(part.name + ": " + what); }

    // The team of these whose name the part shows.
    const server::Team* teamShown(const Part& part, const std::vector<int>& ids) const {
        for (const std::string& text : part.texts) {
            for (const int id : ids) {
                const server::Team& team = server::teamOf(world, id);
                if (team.name == text) return &team;
            }
        }
        return nullptr;
    }

    // The visible parts of another definition on the same screen, in the order of the tree.
    const std::vector<Part>& partsOf(const std::string& name) const {
        static const std::vector<Part> kNone;
        const auto found = parts_.find(name);
        return found == parts_.end() ? kNone : found->second;
    }

    const std::vector<std::string>& found() const { return found_; }

    server::World& world;
    server::Team& me;
    // Everything on screen, for a row that needs its surroundings.
    const Part screen;

private:
    const PartsByName& parts_;
    std::vector<std::string> found_;
};

// The player of the team whose card or profile is on screen, by his year and name: "`09 한도윤", or the two apart.
const server::Player* playerShown(Check& check);

using Reading = std::function<void(Check& check, const Part& part)>;

// Readings of an area's screens, from a static object, by the name of the definition that a part is built from:
//     const Readings kReadings{{"albumMain", albumCounts}};
class Readings {
public:
    Readings(std::initializer_list<std::pair<std::string, Reading>> readings);

    static const std::vector<std::pair<std::string, Reading>>& all();
};

}  // namespace dugout::drive
