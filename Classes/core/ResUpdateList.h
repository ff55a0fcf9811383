#pragma once

#include <deque>
#include <map>
#include <string>

namespace dugout {

class JSONNode;

// One file of the storage server.
struct ResFile {
    // A file's priority also says what kind it is.
    static constexpr int kLayout = 1, kPhoto = 2, kImage = 3, kScript = 4;

    // What the player reads while a file of that kind comes down.
    static const char* getMsg(int kind);

    int priority = 0;
    std::string filename;
    int filesize = 0;
    std::string ver;
};

// The files still to download. The list is kept in the writable folder, so that an interrupted update resumes.
class ResUpdateList {
public:
    // The version of a list that knows nothing: the server answers it with every file.
    static constexpr const char* kNoVersion = "0";

    static ResUpdateList* sharedList();
    // Reads the list file.
    ResUpdateList() { load(); }

    const std::string& getVersion() const { return version_; }
    void setVersion(const std::string& version) { version_ = version; }
    const std::string& getUrlStorage() const { return urlStorage_; }
    // Whether the player has yet to agree to a download.
    bool isFirst() const { return first_; }
    void setFirst(bool first) { first_ = first; }

    // Merges the server's "resList". Throws JSONError, with nothing changed, when that is unreadable, names a file
    // outside the writable folder or a storage that anybody on the way could impersonate.
    void sync(const JSONNode& resList);
    // Unless forced, only every fifth call writes.
    void flush(bool force);

    bool empty() const { return waiting_.empty(); }
    int getTotalCnt() const { return static_cast<int>(waiting_.size()); }
    int getTotalMegaBytes() const;

    // These need a waiting file.
    const ResFile& front() const { return waiting_.front(); }
    std::string frontUrl() const;
    void popFront() { waiting_.pop_front(); }
    // Drops the front file as downloaded: a later list that names it at this version or an earlier one leaves it out.
    void finishFront();
    // Sets the file aside until the next sync.
    void failFront();

private:
    void load();
    void mergeFailed();
    void dropHeld();

    std::string version_;
    std::string urlStorage_;
    bool first_ = false;
    std::deque<ResFile> waiting_;
    std::deque<ResFile> failed_;
    // The files downloaded, each at the last version that came, by name.
    std::map<std::string, ResFile> held_;
    int changeCount_ = 0;
};

}  // namespace dugout
