#pragma once

#include "controller/ScreenController.h"

namespace dugout {

struct PlayerAlbum;
struct PlayerAlbumItem;
struct PlayerGet;

class PlayerAlbumItemPopupDelegate : public virtual Trackable {
public:
    // True lets the popup close itself.
    virtual bool onPlayerStatusChanged(const std::shared_ptr<PlayerAlbumItem>& item) = 0;
    virtual void onPlayerScouted(const std::shared_ptr<PlayerGet>& playerGet) = 0;
};

// The collection book: one club's cards of one season, which of them the team has, and a wish list.
class PlayerAlbumController : public ScreenController, public PlayerAlbumItemPopupDelegate {
public:
    static void changeView(const JSONNode& data);
    static void processAlbum(const JSONNode& data) { changeView(data); }
    // Opens the album on the club and season of the last search, or on the server's choice when none was saved.
    static void requestSavedAlbum();

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onExit() override;

    bool onPlayerStatusChanged(const std::shared_ptr<PlayerAlbumItem>& item) override;
    void onPlayerScouted(const std::shared_ptr<PlayerGet>& playerGet) override;

protected:
    virtual void onBackBtnClick();
    void showLists();
    void requestAlbum();

    std::shared_ptr<PlayerAlbum> album_;

private:
    void setPlayerCnt(NodeContext& ctx) const;
    void onSlotClick(Node* sender);
    void onSearchBtnClick();
    void onSearchConfirm();
};

// The wish list, whose cards leave it when they are no longer wished for.
class PlayerAlbumWishListController : public PlayerAlbumController {
public:
    bool onPlayerStatusChanged(const std::shared_ptr<PlayerAlbumItem>& item) override;

protected:
    void onBackBtnClick() override;
};

}  // namespace dugout
