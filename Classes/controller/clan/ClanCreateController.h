#pragma once

#include <memory>

#include "controller/clan/ClanController.h"
#include "controller/clan/ClanStadiumPopup.h"

namespace dugout {

struct ClanCreateInfo;

// Founding a clan: a name within the server's limits, a home stadium, and the price in AP.
class ClanCreateController : public ClanController, public ClanStadiumPopupDelegate {
public:
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;
    bool processError(const std::string& code, const JSONNode& params) override;
    void onStadiumSelected(std::shared_ptr<Stadium> stadium) override;

private:
    static constexpr int kTextFieldTag = 20358;
    static constexpr int kStadiumImgContainerTag = 20360;
    static constexpr int kStadiumNameTag = 20361;

    void onTextFieldClick();
    void onStadiumBtnClick();
    void onCreateBtnClick();
    void processCreateClan(const JSONNode& reply);

    std::shared_ptr<ClanCreateInfo> info_;
    std::string clanName_;
    std::shared_ptr<Stadium> selected_;
};

}  // namespace dugout
