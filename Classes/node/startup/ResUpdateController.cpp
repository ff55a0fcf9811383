/*
 * Works through a shared list of resource files. The server's answer is synced into the list, the
 * front file is downloaded, and each completion removes it and asks for the next until the list is
 * empty. A failure requests the same front file again, and after the third in a row a popup takes
 * over. A message then restarts the chain, or fetches the list again if it is not in sync.
 */
#include "node/startup/ResUpdateController.h"

#include "api/GameApi.h"
#include "core/ResPack.h"
#include "core/ResUpdateList.h"
#include "kiv/http/HttpResponse.h"
#include "popup/ServerErrorPopup.h"
#include "popup/UpdateInfoPopup.h"
#include "popup/startup/ResUpdatePopups.h"

namespace dugout {
namespace {

constexpr int kAttemptsPerFile = 3;

}  // namespace

bool ResUpdateController::init() {
    if (!FileDownloadController::init(this)) return false;
    MsgManager::getInstance()->subscribe({MsgId::kRetry, MsgId::kUpdateLater}, this, &ResUpdateController::onMsg);
    requestUpdateResources();
    return true;
}

void ResUpdateController::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    FileDownloadController::onExit();
}

void ResUpdateController::requestUpdateResources() {
    GameApi::getUpdateResources(ResUpdateList::sharedList()->getVersion(), {this, &ResUpdateController::processList})
        .send();
}

void ResUpdateController::processList(const JSONNode& data) {
    const auto updateInfo = data.getShared<UpdateInfo>("updateInfo");
    ResUpdateList* list = ResUpdateList::sharedList();
    list->sync(data["resList"]);
    listSynced_ = true;
    ordinal_ = 1;
    total_ = list->getTotalCnt();
    errorCount_ = 0;

    // With update info no download starts here. The list already counts as synced, so the next
    // message that reaches onMsg starts it.
    if (updateInfo) {
        UpdateInfoPopup::popup(*updateInfo);
    } else {
        requestInWaitList();
    }
}

void ResUpdateController::requestInWaitList() {
    ResUpdateList* list = ResUpdateList::sharedList();
    if (list->empty()) {
        list->flush(true);
        return MsgManager::getInstance()->publish(MsgId::kResUpdateFinished);
    }
    // The confirm's callback clears this flag and comes back here; while the flag is set no file
    // is requested.
    if (list->isFirst()) return showDownloadConfirm();

    const ResFile& file = list->front();
    download(list->frontUrl(), file.filename, file.filesize);
    MsgManager::getInstance()->publish(ResUpdateProgressMsg(ordinal_, total_, file.priority, file.filename));
}

void ResUpdateController::showDownloadConfirm() {
    ResDownloadConfirm::create({this, &ResUpdateController::onResDownloadConfirm});
}

void ResUpdateController::onResDownloadConfirm() {
    ResUpdateList::sharedList()->setFirst(false);
    ResUpdateList::sharedList()->flush(false);
    requestInWaitList();
}

void ResUpdateController::fileDownloadComplete(const std::string& url, const std::string& path) {
    // A pack that does not unpack is reported with kOk, which sends the last failure into the
    // branch that drops the list's version.
    if (ResPack::isPack(path) && !ResPack::unzipFile(path)) return fileDownloadError(url, path, HttpResponse::kOk);
    ++ordinal_;
    errorCount_ = 0;
    ResUpdateList::sharedList()->finishFront();
    ResUpdateList::sharedList()->flush(false);
    requestInWaitList();
}

void ResUpdateController::fileDownloadError(const std::string&, const std::string&, int statusCode) {
    // The first and second failures request the front file again with the same ordinal; the third
    // goes on to the popup.
    if (++errorCount_ < kAttemptsPerFile) return requestInWaitList();
    ResUpdateList* list = ResUpdateList::sharedList();
    // A file that arrives but not as the list describes it (its length, a pack that does not unpack) would fail on
    // every retry and at every launch: the retry asks for a whole new list instead, which brings again only the files
    // not yet downloaded at the version it names.
    if (statusCode == HttpResponse::kOk) {
        list->setVersion(ResUpdateList::kNoVersion);
        listSynced_ = false;
    }
    list->flush(true);
    ServerErrorPopup::create(true, false);
}

void ResUpdateController::onMsg(const Msg& msg) {
    // Either message gives the front file three new attempts once the list is synced. Before that
    // only kRetry does something.
    if (listSynced_) {
        errorCount_ = 0;
        requestInWaitList();
    } else if (msg.id == MsgId::kRetry) {
        requestUpdateResources();
    }
}

}  // namespace dugout
