#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace dugout {

class HttpClient;
class HttpRequest;

class FileDownloadDelegate : public virtual Trackable {
public:
    virtual void fileDownloadComplete(const std::string& /*url*/, const std::string& /*path*/) {}
    // The status is 200 when the body had the wrong size or could not be written, and 0 when the path was refused.
    virtual void fileDownloadError(const std::string& /*url*/, const std::string& /*path*/, int /*statusCode*/) {}
};

// Downloads files into the writable folder. Outcomes are delivered from its update, so only while it is running.
class FileDownloadController : public Node {
public:
    static constexpr int kAnySize = -1;

    static FileDownloadController* controller(FileDownloadDelegate* delegate);
    FileDownloadController();
    ~FileDownloadController() override;
    bool init(FileDownloadDelegate* delegate);

    // Adds the time to each URL, to get past caches on the way.
    void setAppendTs(bool append) { appendTs_ = append; }
    // `path` is relative to the writable folder. A URL that is already on its way is not asked for again.
    void download(const std::string& url, const std::string& path, int expectedSize = kAnySize);
    // False when the path would leave the writable folder or the file cannot be written.
    static bool writeFile(const std::string& path, std::string_view bytes);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    struct Download {
        std::string path;
        int expectedSize = kAnySize;
        std::shared_ptr<HttpRequest> request;  // Null when the path was refused.
    };

    void finish(const std::shared_ptr<HttpRequest>& request);

    std::unique_ptr<HttpClient> client_;
    std::map<std::string, Download> pending_;  // By URL.
    Weak<FileDownloadDelegate> delegate_;
    bool appendTs_ = false;
};

}  // namespace dugout
