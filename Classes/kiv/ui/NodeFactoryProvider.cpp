/*
 * Supplies the built-in node elements of layouts. init hands each factory to the UIManager under
 * its element name, followed by those collected by FactoryRegister. A factory reads its attributes
 * from NodeArgs and returns a node, or null to build nothing. Attributes read through args may be
 * context keys, while those read through noContext must be written out. Factories whose width and
 * height describe a box rather than the node call placeInBox themselves.
 */
#include "kiv/ui/NodeFactoryProvider.h"

#include "AppContext.h"
#include "engine/node/LabelBMFont.h"
#include "engine/node/LabelTTF.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/MenuUtils.h"

namespace dugout {

namespace {

Node* makeRefNode(NodeArgs& args) {
    std::string target = args.getString("target");
    // The referenced definition is built with the same context, so it sees the same keys as the
    // layout that refers to it.
    Node* node = target.empty() ? nullptr : UIManager::sharedManager()->getNode(target, args.ctx);
    // Set after building, so this attribute, or true when it is absent, replaces the visibility
    // the definition gave its root.
    if (node) node->setVisible(args.getBool("visible", true));
    return node;
}

Node* makePlainNode(NodeArgs& args) {
    Node* node = args.existing ? args.existing : Node::create();
    // A key is not resolved here: visible="$shown" is reported, compares unequal to "true" and
    // hides the node.
    node->setVisible(args.noContext().getBool("visible", true));
    return node;
}

Node* makeLayer(NodeArgs& args) {
    return args.existing ? args.existing : Layer::create();
}

Node* makeSprite(NodeArgs& args) {
    Sprite* sprite = Sprite::createWithSpriteFrame(args.getSpriteFrame());
    // Without a sprite there is nothing to apply the attributes to, so the element is left out.
    if (!sprite) return nullptr;
    NodeFactoryUtils plain = args.noContext();
    sprite->setOpacity(args.getOpacity());
    sprite->setVisible(plain.getBool("visible", true));
    sprite->setFlipX(plain.getBool("flipX"));
    sprite->setFlipY(plain.getBool("flipY"));
    sprite->setColor(args.getColor());
    // An absent or unknown blend mode keeps the one the sprite was created with.
    sprite->setBlendFunc(args.getBlendFunc("blend", sprite->getBlendFunc()));
    return sprite;
}

template <class T>
Node* createFromFile(const NodeArgs& args, const char* folder) {
    std::string filename = args.getString("filename");
    // filename="bg.png" on an image element is looked up as "image/bg.png"; spriteBatch looks in
    // "pack/" instead.
    return filename.empty() ? nullptr : T::create(AppContext::sharedContext()->findResFile(folder + filename));
}

Node* makeImage(NodeArgs& args) {
    return createFromFile<Sprite>(args, "image/");
}

Node* makeSpriteBatch(NodeArgs& args) {
    return createFromFile<SpriteBatchNode>(args, "pack/");
}

void addBatchChildren(Node* batch, const NodeList& children, NodeContext* /*ctx*/) {
    for (Node* child : children) batch->addChild(child, 0, 0);
}

Node* makeMenu(NodeArgs& args) {
    Menu* menu = MenuUtils::menu();
    menu->setVisible(args.getBool("visible", true));
    return menu;
}

Node* makeMenuItemImage(NodeArgs& args) {
    // The three frame names must be literal, while the handler and `enabled` below may come from
    // the context.
    auto image = [&](const char* name) { return Sprite::createWithSpriteFrame(args.noContext().getSpriteFrame(name)); };
    auto* item =
        MenuItemSprite::create(image("filename"), image("selFilename"), image("disableFilename"), args.getHandler());
    item->setEnabled(args.getBool("enabled", true));
    return item;
}

// Text and color are read from `args`, the font attributes from `font`. That lets a label take its
// font size from a key, while a menu item label cannot. Empty text gives null, and the callers
// then build nothing.
LabelTTF* createLabel(const NodeArgs& args, const NodeFactoryUtils& font) {
    constexpr float kDefaultFontSize = 10;
    std::string text = args.getString("string");
    if (text.empty()) return nullptr;
    LabelTTF* label = LabelTTF::create(text, font.getFontName(), font.getLength("fontSize", kDefaultFontSize));
    if (label) label->setColor(args.getColor());
    return label;
}

Node* makeMenuItemLabel(NodeArgs& args) {
    LabelTTF* label = createLabel(args, args.noContext());
    return label ? MenuItemLabel::create(label, args.getHandler()) : nullptr;
}

Node* makeLabel(NodeArgs& args) {
    LabelTTF* label = createLabel(args, args);
    // The label keeps the size of its text; width and height only give the box it is aligned by.
    // placeInBox also stops the builder from applying the default size afterwards.
    if (label) args.placeInBox(label, args.getSize());
    return label;
}

Node* makeBitmapLabel(NodeArgs& args) {
    std::string text = args.getString("string");
    LabelBMFont* label = text.empty() ? nullptr : LabelBMFont::create(text, args.getFontPath("filename"));
    if (!label) return nullptr;
    args.placeInBox(label, args.getSize());
    // The scale plays no part in the placement above, which works from the box alone.
    label->setScale(args.getFloat("heightRatio", 1));
    label->setColor(args.getColor());
    return label;
}

Node* makeRectangle(NodeArgs& args) {
    Size size = args.getSize();
    LayerColor* rectangle = LayerColor::create({}, size.width, size.height);
    // placeInBox computes where the anchor point goes, so the layer must take its position as that
    // point. Otherwise a rectangle 100 wide with anchorX 0.5 would be 50 off.
    rectangle->setIgnoreAnchorPointForPosition(false);
    rectangle->setColor(args.getColor());
    rectangle->setOpacity(args.getOpacity());
    rectangle->setVisible(args.getBool("visible", true));
    rectangle->setBlendFunc(args.getBlendFunc("blend", rectangle->getBlendFunc()));
    args.placeInBox(rectangle, size);
    return rectangle;
}

}  // namespace

void NodeFactoryProvider::init() {
    UIManager* ui = UIManager::sharedManager();
    ui->addNodeFactory("refNode", &makeRefNode);
    ui->addNodeFactory("node", &makePlainNode);
    ui->addNodeFactory("layer", &makeLayer);
    ui->addNodeFactory("sprite", &makeSprite);
    ui->addNodeFactory("image", &makeImage);
    ui->addNodeFactory("menu", &makeMenu);
    ui->addNodeFactory("menuItemImage", &makeMenuItemImage);
    ui->addNodeFactory("menuItemLabel", &makeMenuItemLabel);
    ui->addNodeFactory("label", &makeLabel);
    ui->addNodeFactory("rectangle", &makeRectangle);
    ui->addNodeFactory("spriteBatch", &makeSpriteBatch);
    // The batch needs both entries: the factory makes the node, the handler attaches its children.
    ui->addChildrenHandler("spriteBatch", &addBatchChildren);
    ui->addNodeFactory("sbkLabelBM", &makeBitmapLabel);

    // The registered maps are copied from here once, so a FactoryRegister constructed after this
    // call is not seen by the UIManager. Running after the built-ins lets an entry of the same
    // name come later.
    for (const auto& [name, factory] : FactoryRegister::getMap<NodeFactory>()) ui->addNodeFactory(name, factory);
    for (const auto& [name, handler] : FactoryRegister::getMap<ChildrenHandler>())
        ui->addChildrenHandler(name, handler);
}

}  // namespace dugout
