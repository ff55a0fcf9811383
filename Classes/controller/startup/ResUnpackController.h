#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "engine/scene/Node.h"

namespace dugout {

// Copies the resource pack that ships inside the application package into the writable folder, once for each
// resolution set, on a worker thread. Tells of its progress by `MsgId::kResUnpackProgress` each frame and of its end
// by `MsgId::kResUnpackFinished`. A build that ships a pack runs it before the resource update.
class ResUnpackController : public Node {
public:
    enum State { kNotStarted = 0, kUnpacking = 1, kFinished = 2 };

    static ResUnpackController* controller();
    ~ResUnpackController() override;

    // Whether the pack was unpacked whole before.
    static bool checkUnpack();
    static std::string getResPackFilename();

    int getUnpackState() const { return shared_.unpackState; }
    bool init();
    void update(float dt) override;

private:
    void start();
    void run();
    bool write(const std::string& name, std::string_view bytes) const;

    // All that the worker and the frame loop share.
    struct Shared {
        std::atomic<int> unpackState = kNotStarted;
        std::atomic<int> doneCount = 0;
        std::atomic<int> entryCount = 0;
        // The line that found an entry read short, for the assertion box.
        std::atomic<int> shortReadAt = 0;
    } shared_;
    std::string packPath_;
    std::string writablePath_;
    std::string packageFilePath_;
    // Joined before the node goes, so the worker never outlives what it writes to.
    std::jthread worker_;
};

}  // namespace dugout
