/*
 * Makes a text label for a rating and colours it by the band in which the rating falls. Below the
 * lowest band the caller's colour stays.
 */
#include "node/StatLabel.h"

#include "kiv/ui/FactoryRegister.h"

namespace dugout {
namespace {

struct Band {
    int from;
    Color3 color;
};

// Must stay in rising order, because the last band reached wins: 85 passes 70 and 80 and keeps the
// colour of 80.
constexpr Band kBands[] = {
    {70, {249, 227, 113}}, {80, {255, 176, 51}}, {90, {253, 98, 99}}, {100, {186, 100, 255}}, {110, {238, 76, 206}},
};

const FactoryRegister kElement("statLabel", [](NodeArgs& args) -> Node* {
    const NodeFactoryUtils literal = args.noContext();
    LabelTTF* label = StatLabel::create(args.getInt("stat"), literal.getFontName(), literal.getLength("fontSize", 10),
                                        args.getColor());
    // Placed here because a label has no box of its own in `create`; none is placed if creation
    // failed.
    if (label) args.placeInBox(label, literal.getSize());
    return label;
});

}  // namespace

LabelTTF* StatLabel::create(int stat, const char* fontName, float fontSize, Color3 color) {
    for (const Band& band : kBands) {
        if (stat >= band.from) color = band.color;
    }
    LabelTTF* label = LabelTTF::create(std::to_string(stat), fontName, fontSize);
    if (label) label->setColor(color);
    return label;
}

}  // namespace dugout
