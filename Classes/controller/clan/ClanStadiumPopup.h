#pragma once

#include <memory>

#include "kiv/popup/Popup.h"
#include "model/clan/ClanRecords.h"
#include "node/SelectableSlot.h"

namespace dugout {

class ClanStadiumPopupDelegate {
public:
    virtual ~ClanStadiumPopupDelegate() = default;
    // May be given null, when nothing was chosen.
    virtual void onStadiumSelected(std::shared_ptr<Stadium> stadium) = 0;
};

class ClanStadiumPopupSlot : public SelectableSlot {
public:
    static ClanStadiumPopupSlot* create(std::shared_ptr<Stadium> stadium, bool selected) {
        return make<ClanStadiumPopupSlot>(std::move(stadium), selected);
    }
    bool init(std::shared_ptr<Stadium> stadium, bool selected);

    const std::shared_ptr<Stadium>& getStadium() const { return stadium_; }

protected:
    std::string describe(NodeContext& ctx) const override;

private:
    std::shared_ptr<Stadium> stadium_;
};

// The stadiums with their region and member limit, one of them chosen at a time.
class ClanStadiumPopup : public Popup {
public:
    // `isOtherSelect`: the stadium is one to look at, not the clan's own.
    static ClanStadiumPopup* create(StadiumList stadiums, int selectedId, ClanStadiumPopupDelegate* delegate,
                                    bool isOtherSelect) {
        return make<ClanStadiumPopup>(std::move(stadiums), selectedId, delegate, isOtherSelect);
    }
    bool init(StadiumList stadiums, int selectedId, ClanStadiumPopupDelegate* delegate, bool isOtherSelect);

protected:
    static constexpr int kListTag = 20357;

    virtual void initContext(NodeContext& ctx);
    virtual const char* getPopupName() const { return "clanStadiumSelectPopup"; }
    virtual void onOkBtnClick();

    // Closes and tells the delegate.
    void choose();
    const std::shared_ptr<Stadium>& selected() const { return selected_; }

private:
    void initList(int selectedId);
    void onSlotClick(Node* sender);

    StadiumList stadiums_;
    std::shared_ptr<Stadium> selected_;
    ClanStadiumPopupDelegate* delegate_ = nullptr;
};

// The move of a clan to another stadium, for a price in cash.
class ClanStadiumChangePopup : public ClanStadiumPopup {
public:
    static ClanStadiumChangePopup* create(StadiumList stadiums, int currentStadiumId, int price,
                                          ClanStadiumPopupDelegate* delegate) {
        return make<ClanStadiumChangePopup>(std::move(stadiums), currentStadiumId, price, delegate);
    }
    bool init(StadiumList stadiums, int currentStadiumId, int price, ClanStadiumPopupDelegate* delegate);

protected:
    void initContext(NodeContext& ctx) override;
    const char* getPopupName() const override { return "clanStadiumMovePopup"; }
    void onOkBtnClick() override;

private:
    void onChangeConfirm();

    int currentStadiumId_ = 0;
    int price_ = 0;
};

}  // namespace dugout
