/*
 * Shows one notice: a click on its image opens the notice's link, if it has one, and OK goes on to
 * the main scene.
 */
#include "controller/ScreenController.h"
#include "kiv/util/KivUtils.h"
#include "model/startup/Notice.h"
#include "scene/MainScene.h"

namespace dugout {
namespace {

class NoticeController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        notice_ = ctx->getSmartPtr<Notice>("notice");
        ctx->putHandler("touchHandler", {this, &NoticeController::onImageClick});
        putBtnHandler("mbOkBtn", {this, &MainScene::open});
        blockBack();
        useRightButton("bigOkBtn");
        // Without a notice init fails, which is why onImageClick uses notice_ unchecked.
        return notice_ != nullptr;
    }

private:
    void onImageClick() {
        if (!notice_->linkUrl.empty()) KivUtils::openURL(notice_->linkUrl);
    }

    std::shared_ptr<Notice> notice_;
};

const ControllerRegister<NoticeController> kRegister("NoticeController");

}  // namespace
}  // namespace dugout
