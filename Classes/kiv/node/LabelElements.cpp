/*
 * Registers builders that turn layout arguments into text nodes, one name for each kind. The
 * constants stand at namespace scope, so they are constructed during static initialization, and
 * each hands its name and a lambda to FactoryRegister. A builder reads its arguments, creates the
 * node, applies colours and options, and in many cases places the result in a box. Several give
 * null when a needed text is empty or the creation fails, so a caller has to expect that. Small
 * readers turn strings into enum values and fall back when a string is unknown.
 */
#include <map>

#include "kiv/node/AlphaNodes.h"
#include "kiv/node/CompositeLabel.h"
#include "kiv/node/ExtLabel.h"
#include "kiv/node/KivTextField.h"
#include "kiv/node/LabelTimer.h"
#include "kiv/node/MultilineLabel.h"
#include "kiv/node/NumberBMLabel.h"
#include "kiv/node/NumberLabel.h"
#include "kiv/node/RichLabel.h"
#include "kiv/node/SpriteNumLabel.h"
#include "kiv/node/Ticker.h"
#include "kiv/ui/FactoryRegister.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/LabelUtils.h"

namespace dugout {
namespace {

struct FontChoice {
    // A layout that gives no fontSize gets 10.
    explicit FontChoice(const NodeFactoryUtils& args)
        : name(args.getFontName()), size(args.getLength("fontSize", 10)) {}

    std::string name;
    float size;
};

// The match is exact, so a missing value and one such as "Left" both give the caller's fallback.
TextAlignment readAlignment(const NodeArgs& args, TextAlignment fallback) {
    const std::string halign = args.getString("halign");
    if (halign == "left") return TextAlignment::Left;
    if (halign == "center") return TextAlignment::Center;
    return halign == "right" ? TextAlignment::Right : fallback;
}

Counting readCounting(const NodeArgs& args) {
    static const std::map<std::string, Curve> kCurves{{"in", Curve::In},
                                                      {"out", Curve::Out},
                                                      {"inout", Curve::InOut},
                                                      {"expIn", Curve::ExponentialIn},
                                                      {"expOut", Curve::ExponentialOut}};
    // Easing starts out unset and stays so when the name is not in the map, as with "expin" for
    // "expIn"; the rate is 1 unless given.
    Counting counting{args.getFloat("speed"), std::nullopt, args.getFloat("easeRate", 1)};
    if (const auto curve = kCurves.find(args.getString("ease")); curve != kCurves.end()) counting.ease = curve->second;
    return counting;
}

// A label keeps the size of its text; `width` and `height` are only the box that it is placed by.
Node* placed(Node* label, NodeArgs& args) {
    // The box comes from the arguments and not from the label, so the label's own size is left
    // alone.
    args.placeInBox(label, args.noContext().getSize());
    return label;
}

const FactoryRegister kAlphaLabel("alphaLabel", [](NodeArgs& args) -> Node* {
    const std::string text = args.getString("string");
    const FontChoice font(args.noContext());
    AlphaLabel* label = text.empty() ? nullptr : AlphaLabel::create(text, font.name, font.size);
    if (!label) return nullptr;
    const Color4 color = args.getColor4B("color4");
    // The colour's alpha is applied apart from the rest, as the opacity of the node.
    label->setColor(color.rgb());
    label->setOpacity(color.a);
    return placed(label, args);
});

const FactoryRegister kCompositeLabel("compositeLabel", [](NodeArgs& args) -> Node* {
    // No box is applied here, and the children are lined up only as they are added to the finished
    // node.
    return CompositeLabel::node(readAlignment(args, TextAlignment::Center));
});

const FactoryRegister kExtLabel("extLabel", [](NodeArgs& args) -> Node* {
    const std::string text = args.getString("string");
    if (text.empty()) return nullptr;
    const FontChoice font(args);
    ExtLabel* label = ExtLabel::create(text, font.name, font.size, args.getColor("color1"), args.getColor("color2"));
    if (!label) return nullptr;
    // An index other than 0 or 1 is ignored by the label, which then keeps color1.
    label->setColorIndex(args.getInt("colorIndex"));
    args.placeInBox(label, args.getSize());
    return label;
});

const FactoryRegister kMultilineLabel("multilineLabel", [](NodeArgs& args) -> Node* {
    const FontChoice font(args.noContext());
    NodeList lines;
    for (const std::string& line : KivUtils::getLines(args.getString("string"))) {
        // The lines are created at the zero position, and their order in the list is that of the
        // text. The alignment and gap go to the node that holds them.
        lines.push_back(LabelUtils::labelWithPosition(line, font.name, font.size, {}, args.getColor()));
    }
    if (lines.empty()) return nullptr;
    return placed(MultilineLabel::node(lines, readAlignment(args, TextAlignment::Center), args.getLength("gapY")),
                  args);
});

const FactoryRegister kRichLabel("richLabel", [](NodeArgs& args) -> Node* {
    const FontChoice font(args.noContext());
    const RichLabelStyle style{font.name, font.size, args.getColor4B("color4"), args.getLength("lineHeight"),
                               args.getLength("lineSpacing")};
    // The width goes into the creation of the label, so the box below is the size that the
    // finished label reports and not one read from the layout. Text is aligned left by default,
    // unlike the centred default of multilineLabel.
    RichLabel* label =
        RichLabel::create(args.getString("string"), args.getLength("width"), style,
                          readAlignment(args, TextAlignment::Left), args.getString("mode") == "fixedColor");
    args.placeInBox(label, label->getContentSize());
    return label;
});

const FactoryRegister kTextField("textField", [](NodeArgs& args) -> Node* {
    const FontChoice font(args.noContext());
    // The string of the layout becomes the placeholder, which getText returns until the field is
    // edited; a single blank there counts as no text.
    auto* field = KivTextField::textFieldWithPlaceHolder(args.getString("string"), font.name, font.size,
                                                         args.noContext().getSize());
    if (!field) return nullptr;
    field->setColor(args.getColor());
    field->setTitle(args.getString("title"));
    field->setMessage(args.getString("message"));
    // The field's own limit serves as the default, so a layout without maxLength keeps 10
    // characters.
    field->setMaxLength(args.getInt("maxLength", field->getMaxLength()));
    return placed(field, args);
});

const FactoryRegister kNumberLabel("numberLabel", [](NodeArgs& args) -> Node* {
    const FontChoice font(args.noContext());
    NumberLabel* label = NumberLabel::create(args.getInt("number"), font.name, font.size, readCounting(args));
    if (!label) return nullptr;
    label->setColor(args.getColor());
    // With "fit" the width has a second use: besides placing the label it becomes the limit handed
    // to setMaxWidth.
    if (args.noContext().getBool("fit")) label->setMaxWidth(args.noContext().getLength("width"));
    return placed(label, args);
});

const FactoryRegister kExtNumberLabel("extNumberLabel", [](NodeArgs& args) -> Node* {
    auto* label = ExtNumberLabel::create(args.getInt("number"), args.getFontPath("filename"), readCounting(args),
                                         args.getInt("maxNumber"));
    if (!label) return nullptr;
    label->setColor(args.getColor());
    // The ratio is applied as the scale of the whole node, while numberBMLabel passes its ratio to
    // create.
    label->setScale(args.getFloat("heightRatio", 1));
    return placed(label, args);
});

const FactoryRegister kNumberBMLabel("numberBMLabel", [](NodeArgs& args) -> Node* {
    // Commas are on unless the layout turns them off. The label is returned without being placed
    // in a box.
    auto* label = NumberBMLabel::create(args.getInt("number"), args.getFontPath("filename"),
                                        readAlignment(args, TextAlignment::Center), args.getFloat("heightRatio", 1),
                                        args.getBool("useComma", true), args.getString("postfix"));
    if (label) label->setColor(args.getColor());
    return label;
});

const FactoryRegister kSpriteNumLabel("spriteNumLabel", [](NodeArgs& args) -> Node* {
    const std::string prefix = args.getString("filenamePrefix");
    const std::string postfix = args.getString("filenamePostfix");
    // Both parts of the file name are required, and with either one empty there is no node.
    return prefix.empty() || postfix.empty() ? nullptr : SpriteNumLabel::create(prefix, postfix, args.getInt("value"));
});

const FactoryRegister kLabelTimer("labelTimer", [](NodeArgs& args) -> Node* {
    args.skipDefaults = true;
    const std::string mode = args.getString("mode");
    // An empty mode, as when the layout leaves it out, is replaced by "HM-MS" before the timer
    // sees it.
    return LabelTimer::create(args.getLong("endTime"), args.getString("format1"), args.getString("format2"),
                              args.getPtr<TimeProvider>("timeProvider"), args.getCallFunc(),
                              mode.empty() ? "HM-MS" : mode);
});

const FactoryRegister kTicker("ticker", [](NodeArgs& args) -> Node* {
    // Only the exact word "FULL" selects the full mode; an absent or misspelt one gives UntilEnd.
    return Ticker::create(args.getLength("speed"), args.getFloat("stopDelay"),
                          args.getString("mode") == "FULL" ? Ticker::Mode::Full : Ticker::Mode::UntilEnd);
});

}  // namespace
}  // namespace dugout
