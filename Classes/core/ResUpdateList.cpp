#include "core/ResUpdateList.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "AppContext.h"
#include "core/ResPack.h"
#include "engine/base/Diagnostics.h"
#include "engine/file/FileUtils.h"
#include "engine/file/JSONNode.h"
#include "kiv/http/Url.h"
#include "kiv/util/KivUtils.h"

namespace dugout {
namespace {

constexpr const char* kWaitMarker = "[wait]";
constexpr const char* kFailMarker = "[fail]";
constexpr const char* kHeldMarker = "[held]";
constexpr size_t kHeaderLines = 3;
constexpr size_t kEntryLines = 4;
constexpr int kChangesPerWrite = 5;

std::string listPath() {
    return fmt::format("{}resUpdateList_{}_v2.dat", FileUtils::writablePath(),
                       AppContext::sharedContext()->getResTypeName());
}

int toInt(const std::string& text) {
    return static_cast<int>(KivUtils::leadingInteger(text));
}

// A line break would forge entries of the list file.
std::string readLine(const JSONNode& node, const char* key) {
    std::string text = node[key].asString();
    if (text.find_first_of("\r\n") != std::string::npos) throw JSONError(fmt::format("line break in {}", key));
    return text;
}

ResFile readFile(const JSONNode& node) {
    ResFile file{node["priority"].asInt(), node["filename"].asString(), node["filesize"].asInt(),
                 readLine(node, "ver")};
    if (!ResPack::isSafeName(file.filename)) throw JSONError("unsafe filename");
    return file;
}

std::string entry(const ResFile& file) {
    return fmt::format("{}\n{}\n{}\n{}\n", file.priority, file.filename, file.filesize, file.ver);
}

std::string section(const char* marker, const std::deque<ResFile>& files) {
    std::string text = fmt::format("{}\n", marker);
    for (const ResFile& file : files) text += entry(file);
    return text;
}

// Written only when something is held, so that the list of a client that never downloaded keeps its two sections.
std::string section(const char* marker, const std::map<std::string, ResFile>& files) {
    if (files.empty()) return {};
    std::string text = fmt::format("{}\n", marker);
    for (const auto& [name, file] : files) text += entry(file);
    return text;
}

}  // namespace

const char* ResFile::getMsg(int kind) {
    switch (kind) {
        case kLayout: return "UI 리소스 다운로드";
        case kPhoto: return "선수 사진 다운로드";
        case kImage: return "이미지 다운로드";
        case kScript: return "스크립트 다운로드";
        default: return "리소스 다운로드";
    }
}

ResUpdateList* ResUpdateList::sharedList() {
    static auto* list = new ResUpdateList;
    return list;
}

void ResUpdateList::load() {
    version_ = kNoVersion;
    first_ = !FileUtils::exists(listPath());
    const std::vector<std::string> lines = KivUtils::split(FileUtils::read(listPath()).value_or(""), '\n');
    if (lines.size() < kHeaderLines) return;
    first_ = toInt(lines[2]) != 0;
    // Without a version the server names its storage and files anew.
    if (!Url::isConfidential(lines[1])) return;
    version_ = lines[0];
    urlStorage_ = lines[1];

    const char* section = kWaitMarker;
    for (size_t i = kHeaderLines; i < lines.size(); ++i) {
        if (lines[i] == kWaitMarker || lines[i] == kFailMarker || lines[i] == kHeldMarker) {
            section = lines[i] == kWaitMarker ? kWaitMarker : lines[i] == kFailMarker ? kFailMarker : kHeldMarker;
        } else if (!lines[i].empty()) {
            if (i + kEntryLines > lines.size()) break;
            ResFile file{toInt(lines[i]), lines[i + 1], toInt(lines[i + 2]), lines[i + 3]};
            i += kEntryLines - 1;
            // A damaged file may name what no download can be saved as: that entry is left out.
            if (!ResPack::isSafeName(file.filename)) continue;
            if (section == kHeldMarker) {
                held_[file.filename] = std::move(file);
            } else {
                (section == kWaitMarker ? waiting_ : failed_).push_back(std::move(file));
            }
        }
    }
    AppContext::sharedContext()->setUrlStorage(urlStorage_);
}

void ResUpdateList::sync(const JSONNode& resList) {
    const bool overwrite = resList.getBool("overwrite");
    const std::string version = readLine(resList, "version");
    if (overwrite || version != version_) {
        const std::string urlStorage = readLine(resList, "urlStorage");
        // It delivers scripts.
        if (!Url::isConfidential(urlStorage)) throw JSONError("the storage is neither https nor on this machine");
        std::deque<ResFile> files;
        for (const JSONNode& node : resList.find("files").value_or(JSONNode())) files.push_back(readFile(node));

        version_ = version;
        urlStorage_ = urlStorage;
        failed_.insert(failed_.end(), waiting_.begin(), waiting_.end());
        if (overwrite) {
            failed_.clear();
            held_.clear();
        }
        waiting_ = std::move(files);
    }
    mergeFailed();
    dropHeld();
    std::ranges::stable_sort(waiting_, {}, [](const ResFile& file) { return std::tie(file.priority, file.filename); });
    AppContext::sharedContext()->setUrlStorage(urlStorage_);
    flush(true);
}

// Of two entries for one file the later version stays. Versions are compared as texts.
void ResUpdateList::mergeFailed() {
    for (ResFile& file : failed_) {
        const auto waiting = std::ranges::find(waiting_, file.filename, &ResFile::filename);
        if (waiting == waiting_.end()) {
            waiting_.push_back(std::move(file));
        } else if (waiting->ver < file.ver) {
            *waiting = std::move(file);
        }
    }
    failed_.clear();
}

// A list that starts again from nothing names the files already downloaded too: those come down again only in a
// later version.
void ResUpdateList::dropHeld() {
    std::erase_if(waiting_, [&](const ResFile& file) {
        const auto held = held_.find(file.filename);
        return held != held_.end() && held->second.ver >= file.ver;
    });
}

void ResUpdateList::flush(bool force) {
    if (!force && ++changeCount_ < kChangesPerWrite) return;
    changeCount_ = 0;
    const std::string text =
        fmt::format("{}\n{}\n{:d}\n{}{}{}", version_, urlStorage_, first_, section(kWaitMarker, waiting_),
                    section(kFailMarker, failed_), section(kHeldMarker, held_));
    if (!FileUtils::write(listPath(), text)) Diagnostics::report("cannot write the resource list");
}

int ResUpdateList::getTotalMegaBytes() const {
    constexpr int64_t kMegaByte = 1 << 20;
    int64_t bytes = 0;
    for (const ResFile& file : waiting_) bytes += file.filesize;
    return static_cast<int>(bytes / kMegaByte);
}

std::string ResUpdateList::frontUrl() const {
    return fmt::format("{}/{}/{}", urlStorage_, Url::escape(front().ver), Url::escape(front().filename, "/@"));
}

void ResUpdateList::finishFront() {
    held_[front().filename] = front();
    popFront();
}

void ResUpdateList::failFront() {
    failed_.push_back(front());
    popFront();
}

}  // namespace dugout
