/*
 * Shows the help list and opens a page when an entry is touched. The entries are HelpSlot nodes,
 * which a factory registered by name builds from a title, a filename and a priority. HelpPopup
 * itself only supplies the priorities and the OK handler to its layout.
 */
#include "popup/main/HelpPopup.h"

#include "kiv/ui/UIManager.h"
#include "popup/TutorialPopup.h"

namespace dugout {
namespace {

constexpr int kDefaultSlotPriority = -128;

// An entry of the list. The list steps aside while the entry's page is open.
class HelpSlot : public Node {
public:
    static HelpSlot* create(const std::string& title, std::string filename, int priority) {
        return make<HelpSlot>(title, std::move(filename), priority);
    }

    bool init(const std::string& title, std::string filename, int priority) {
        filename_ = std::move(filename);
        NodeContext ctx;
        ctx.putStr("title", title);
        ctx.putInt("priority", priority);
        ctx.putHandler("touchHandler", {this, &HelpSlot::onTouch});
        UIManager::sharedManager()->apply(this, "helpSlot", &ctx);
        return true;
    }

private:
    void onTouch() {
        // The slot holds no pointer to its popup and takes the topmost one at the time of the
        // touch. An entry without a filename does nothing.
        const Weak<Popup> list = Popup::getTopMost();
        if (filename_.empty() || !list) return;
        list->setVisible(false);
        // The callback is bound to the list it shows again, and holds it weakly so that it does
        // not keep it alive.
        TutorialPopup::create({}, filename_, false, {list.get(), [list] { list->setVisible(true); }});
    }

    std::string filename_;
};

// Registration happens during static initialization, so no call is needed to make the name known.
// An entry that gives no priority gets kDefaultSlotPriority.
const FactoryRegister kRegister("qorHelpSlot", [](NodeArgs& args) -> Node* {
    return HelpSlot::create(args.getString("string"), args.getString("filename"),
                            args.getInt("priority", kDefaultSlotPriority));
});

}  // namespace

bool HelpPopup::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    ctx.putInt("slotPriority", getPriorityForMenu() - 1);
    ctx.putInt("scrollPriority", getPriorityForMenu() - 2);
    ctx.putHandler("okBtnHandler", {this, &HelpPopup::hide});
    applyLayout("helpPopup", &ctx);
    return true;
}

}  // namespace dugout
