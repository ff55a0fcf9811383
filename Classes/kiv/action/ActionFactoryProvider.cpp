#include "kiv/action/ActionFactoryProvider.h"

#include "engine/action/Actions.h"
#include "kiv/action/ActionSet.h"
#include "kiv/action/ExtAnimate.h"
#include "kiv/ui/UIManager.h"

namespace dugout {

namespace {

template <class T>
std::vector<T*> childrenOfType(const ActionArgs& args) {
    std::vector<T*> typed;
    for (Object* child : args.children) {
        if (auto* match = dynamic_cast<T*>(child)) typed.push_back(match);
    }
    if (typed.size() != args.children.size()) args.report("cannot hold one of its children");
    return typed;
}

Object* makeMoveTo(const ActionArgs& args) {
    return MoveTo::create(args.noContext().getDuration(), Vec2{args.getLength("x"), args.getLength("y")});
}

// Unlike in actMoveTo, y grows downward here, as it does in layout positions.
Object* makeMoveBy(const ActionArgs& args) {
    NodeFactoryUtils plain = args.noContext();
    return MoveBy::create(plain.getDuration(), Vec2{plain.getLength("x"), -plain.getLength("y")});
}

template <class Composite>
Object* makeComposite(const ActionArgs& args) {
    ActionList parts = childrenOfType<FiniteTimeAction>(args);
    return parts.empty() ? nullptr : Composite::create(parts);
}

Object* makeRepeat(const ActionArgs& args) {
    auto* inner = args.firstChild<ActionInterval>();
    if (!inner) return nullptr;
    int times = args.noContext().getInt("times");
    if (times > 0) return Repeat::create(inner, times);
    return RepeatForever::create(inner);
}

Object* makeDelayTime(const ActionArgs& args) {
    return DelayTime::create(args.getDuration());
}

Object* makeCallFunc(const ActionArgs& args) {
    CallFunc call = args.getCallFunc();
    return call ? Call::create(call) : nullptr;
}

template <class Instant>
Object* makeInstant(const ActionArgs& /*args*/) {
    return Instant::create();
}

template <class Fade>
Object* makeFade(const ActionArgs& args) {
    return Fade::create(args.noContext().getDuration());
}

Object* makeFadeTo(const ActionArgs& args) {
    return FadeTo::create(args.noContext().getDuration(), args.getOpacity("opacity", 0));
}

template <Curve curve>
Object* makeEase(const ActionArgs& args) {
    auto* inner = args.firstChild<ActionInterval>();
    float rate = args.getFloat("rate", 1);
    return inner ? Ease::create(inner, curve, rate > 0 ? rate : 1) : nullptr;
}

Object* makeAnimationFrame(const ActionArgs& args) {
    return ExtAnimate::makeFrame(args.getSpriteFrame(), args);
}

Object* makeAnimation(const ActionArgs& args) {
    return Animation::create(childrenOfType<AnimationFrame>(args), args.getDuration("delayPerUnit", 1));
}

template <class Scale>
Object* makeScale(const ActionArgs& args) {
    NodeFactoryUtils plain = args.noContext();
    return Scale::create(plain.getDuration(), plain.getFloat("x"), plain.getFloat("y"));
}

template <class Rotate>
Object* makeRotate(const ActionArgs& args) {
    NodeFactoryUtils plain = args.noContext();
    return Rotate::create(plain.getDuration(), plain.getFloat("angle"));
}

Object* makeRefAction(const ActionArgs& args) {
    std::string target = args.getString("target");
    if (target.empty()) return nullptr;
    ActionSet* set = ActionSet::node();
    set->addActions(UIManager::sharedManager()->getActions(target, args.ctx));
    return set;
}

constexpr std::pair<const char*, ActionFactory> kBuiltIns[] = {
    {"actMoveTo", &makeMoveTo},
    {"actMoveBy", &makeMoveBy},
    {"actSequence", &makeComposite<Sequence>},
    {"actSpawn", &makeComposite<Spawn>},
    {"actRepeat", &makeRepeat},
    {"actDelayTime", &makeDelayTime},
    {"actCallFunc", &makeCallFunc},
    {"actShow", &makeInstant<Show>},
    {"actHide", &makeInstant<Hide>},
    {"actFadeIn", &makeFade<FadeIn>},
    {"actFadeOut", &makeFade<FadeOut>},
    {"actFadeTo", &makeFadeTo},
    {"actEaseIn", &makeEase<Curve::In>},
    {"actEaseOut", &makeEase<Curve::Out>},
    {"actEaseInOut", &makeEase<Curve::InOut>},
    {"actEaseExponentialOut", &makeEase<Curve::ExponentialOut>},
    {"actEaseSineOut", &makeEase<Curve::SineOut>},
    {"animationFrame", &makeAnimationFrame},
    {"animation", &makeAnimation},
    {"actScaleTo", &makeScale<ScaleTo>},
    {"actScaleBy", &makeScale<ScaleBy>},
    {"actRotateTo", &makeRotate<RotateTo>},
    {"actRotateBy", &makeRotate<RotateBy>},
    {"refAction", &makeRefAction},
};

}  // namespace

void ActionFactoryProvider::init() {
    UIManager* ui = UIManager::sharedManager();
    for (const auto& [name, factory] : kBuiltIns) ui->addActionFactory(name, factory);
    for (const auto& [name, factory] : FactoryRegister::getMap<ActionFactory>()) ui->addActionFactory(name, factory);
}

}  // namespace dugout
