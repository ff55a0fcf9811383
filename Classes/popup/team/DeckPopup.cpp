/*
 * Lists the decks that the roster can use, and those it still lacks something for, and asks the
 * server to change to the chosen one. init tries each usable deck on the roster to learn the
 * overall it would give, sorts both lists and fills the rows. A click on a row passes through
 * updateInfo, which records the choice and shows its details; OK sends it, and process opens the
 * roster from the reply.
 */
#include "popup/team/DeckPopup.h"

#include <algorithm>
#include <tuple>

#include "api/GameApi.h"
#include "core/DeckScriptEngine.h"
#include "core/GameContext.h"
#include "model/TeamRoster.h"
#include "node/SelectableSlot.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

constexpr int kListTag = 20294;
constexpr int kInfoContainerTag = 20295;

class DeckSlot : public SelectableSlot {
public:
    bool init(const Deck& deck, bool selected, bool lack) {
        deck_ = deck;
        lack_ = lack;
        return SelectableSlot::init(selected);
    }

    const Deck& getDeck() const { return deck_; }
    bool isLack() const { return lack_; }

private:
    // Returns the name of the row's layout. The condition text is put in for lacking decks alone,
    // whose layout differs.
    std::string describe(NodeContext& ctx) const override {
        ctx.putStr("deckGrade", deck_.grade);
        ctx.putStr("deckName", deck_.name);
        ctx.putIntAsStr("deckStat", deck_.stat);
        if (lack_) ctx.putStr("condStr", DeckScriptEngine::sharedEngine()->getDeckCondStr(deck_));
        return lack_ ? "deckSlot_lack" : "deckSlot";
    }

    Deck deck_;
    bool lack_ = false;
};

// The team's overall under that deck. The roster gets its own back at once, however the popup ends.
int simulateDeck(TeamRoster& roster, const Deck& deck) {
    const Deck own = std::exchange(roster.deck, deck);
    roster.setDeckStatToFirstPlayers();
    const int overall = roster.getOverall();
    roster.deck = own;
    // Putting the own deck back is not enough: the first players were given the trial deck's stat
    // above and need their own again.
    roster.setDeckStatToFirstPlayers();
    return overall;
}

// Higher overall first, then higher stat, then higher type; the name operands are swapped, so
// names ascend. With overall 80 on both sides, stat 5 comes before stat 3.
bool availableDeckComparator(const Deck& a, const Deck& b) {
    return std::tuple(b.overall, b.stat, b.getType(), a.name) < std::tuple(a.overall, a.stat, a.getType(), b.name);
}

}  // namespace

bool DeckPopup::init(PlayerCategory category) {
    const auto roster = GameContext::getInstance()->getRoster();
    if (!roster || !Popup::init(true, 0, kCloseOnBack)) return false;
    category_ = category;
    current_ = roster->deck;
    // An empty deck gives the overall without a deck, which updateInfo shows beside the overall
    // with one.
    overallWithoutDeck_ = simulateDeck(*roster, {});

    auto [usable, lacking] = DeckScriptEngine::sharedEngine()->getAvailableDecks(*roster, current_);
    for (Deck& deck : usable) deck.overall = simulateDeck(*roster, deck);
    std::stable_sort(usable.begin(), usable.end(), availableDeckComparator);
    std::stable_sort(lacking.begin(), lacking.end(), availableDeckComparator);

    NodeContext ctx;
    ctx.putInt("listTag", kListTag);
    ctx.putInt("infoContainerTag", kInfoContainerTag);
    ctx.putInt("scrollPriority", getPriorityForMenu() - 2);
    ctx.putInt("touchPriority", getPriorityForMenu() - 1);
    ctx.putBool("isEmpty", usable.empty() && lacking.empty());
    ctx.putHandler("touchHandler", {this, &DeckPopup::onSlotClick});
    ctx.putHandler("okBtnHandler", {this, &DeckPopup::onOkClick});
    ctx.putHandler("cancelBtnHandler", {this, &Popup::onCloseClick});
    applyLayout("deckPopup", &ctx);

    NodeList slots;
    for (const Deck& deck : usable) {
        slots.push_back(make<DeckSlot>(deck, deck == current_, false));
        // Starts with the current deck as the choice, so pressing OK straight away just closes the
        // popup.
        if (deck == current_) updateInfo(deck);
    }
    for (const Deck& deck : lacking) slots.push_back(make<DeckSlot>(deck, false, true));
    setRows(findNode(kListTag), slots);
    return true;
}

void DeckPopup::onSlotClick(Node* sender) {
    auto* slot = dynamic_cast<DeckSlot*>(sender);
    // Decks that lack something cannot be chosen, and a click on the selected row changes nothing.
    if (!slot || slot->isLack() || slot->isSelected()) return;
    slot->selectAlone();
    updateInfo(slot->getDeck());
}

// Also makes the deck the choice that OK will send, so call it for a deck that is really selected,
// not for a mere preview.
void DeckPopup::updateInfo(const Deck& deck) {
    selected_ = deck;
    NodeContext ctx;
    ctx.putStr("deckGrade", deck.grade);
    ctx.putStr("deckName", deck.name);
    ctx.putStr("condStr", DeckScriptEngine::sharedEngine()->getDeckCondStr(deck));
    ctx.putIntAsStr("deckStat", deck.stat);
    ctx.putIntAsStr("overall", overallWithoutDeck_);
    ctx.putIntAsStr("deckOverall", deck.overall);
    fillContainer(findNode(kInfoContainerTag), "deckInfo", &ctx);
}

void DeckPopup::onOkClick() {
    // An unchanged choice needs no request.
    if (selected_ == current_) return hide();
    GameApi::changeDeck(selected_.year, selected_.teamCode, selected_.grade, {this}).send();
}

void DeckPopup::process(const JSONNode& data) {
    openPlace(RosterReplyPlace{data, category_});
    hide();
}

}  // namespace dugout
