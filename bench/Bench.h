#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/engine/TempFolder.h"

namespace dugout::drive {
class Session;
}

namespace dugout::bench {

// What a probe works with. Each probe runs in a process of its own, so its singletons, its GL context and its peak of
// memory are its own.
class Run {
public:
    // A probe measures this many frames where it measures frames.
    explicit Run(int frames);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    int frames() const { return frames_; }
    // Prints the figure as one line, `name value unit`.
    void report(const std::string& name, double value, const std::string& unit);

    // The real game and its local server, offscreen at 1136x640 on a stepped clock, started on first use.
    drive::Session& session();
    // Plays driver lines. `include NAME` plays the common steps of the journeys, tests/journeys/common/NAME.steps.
    void play(const std::vector<std::string>& lines);
    // The longest build of a view since the last call, in milliseconds, and its definition.
    std::pair<double, std::string> longestBuild();

    // The time of one blended full-screen quad, the yardstick of the run; measured on first use.
    double fillMs();

    struct FrameTimes {
        // Until GL has drawn the frame.
        std::vector<double> wallMs;
        // Of this thread alone.
        std::vector<double> cpuMs;
        // The pixels painted, in windows: how many times over the frame was painted where it changed.
        std::vector<double> layers;
    };
    // Draws `frames()` frames of the game as it stands, each after `before(i)` when given, after a few untimed ones
    // that send the textures to GL.
    FrameTimes drawFrames(const std::function<void(int)>& before = {});

private:
    int frames_;
    std::optional<TempFolder> folder_;
    std::unique_ptr<drive::Session> session_;
    std::pair<double, std::string> longestBuild_;
    std::optional<double> fillMs_;
};

// Adds a probe, from a static object:
//     const Probe kLaunch("launch", [](Run& run) { run.report("launch_ms", measureLaunch(run), "ms"); });
class Probe {
public:
    using Body = std::function<void(Run&)>;

    Probe(std::string name, Body body);

    struct Entry {
        std::string name;
        Body body;
    };
    // In the order of their names.
    static std::vector<Entry> all();
};

// Reaches a screen by driver lines and measures it there. Figures are named after the screen, `frame_p99_ms.NAME`:
//   frame_p99_ms       frames drawn on the screen, until GL has drawn each
//   frame_cpu_p99_ms   the same frames, the CPU time of the game's thread
//   view_build_max_ms  the longest build of a view on the way there
//   rss_peak_mb        the peak of resident memory of the process, which reached the screen and nothing else
//     const ScreenProbe kStandings("standings", {"include new_team", "tap leagueBtn", "wait standings"});
class ScreenProbe {
public:
    ScreenProbe(const std::string& screen, std::vector<std::string> steps);

private:
    Probe probe_;
};

// The value below which this fraction of the values lie, of the nearest rank. 0 for none.
double percentile(std::vector<double> values, double fraction);

}  // namespace dugout::bench
