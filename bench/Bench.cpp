/*
 * Runs the registered probes' work: it drives a real game session and turns timings into printed
 * figures. Probes add themselves to a shared map during static initialization and later receive a
 * Run, which creates its session on first use. A screen probe plays its steps, takes the longest
 * view build, then draws frames and reports percentiles of them. Drawing is switched on just for
 * the measurements and put back afterwards.
 */
#include "bench/Bench.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/resource.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "kiv/http/IOSHttpClient.h"
#include "kiv/ui/UIManager.h"
#include "tests/drive/Command.h"
#include "tests/drive/Journey.h"
#include "tests/drive/Session.h"

namespace dugout::bench {
namespace {

constexpr std::chrono::seconds kTransferLimit{120};
constexpr WindowSize kWindow{1136, 640};
// The first frames that are drawn send the textures to GL, as the game does when a view first shows.
constexpr int kWarmUpFrames = 3;

std::map<std::string, Probe::Body>& probes() {
    // A function's static is built on first call, so probes in other source files can register
    // whatever order their static objects are initialized in.
    static std::map<std::string, Probe::Body> registered;
    return registered;
}

double wallNowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Counts the calling thread's CPU time, so both readings of a difference must come from the same
// thread.
double cpuNowMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Run::Run(int frames) : frames_(frames) {}

// The header only declares Session, so its deletion has to be compiled here. Members go in reverse
// order, the session before the folder it works in.
Run::~Run() = default;

void Run::report(const std::string& name, double value, const std::string& unit) {
    std::cout << fmt::format("{} {:.3f} {}", name, value, unit) << std::endl;
}

drive::Session& Run::session() {
    if (session_) return *session_;
    drive::Session::Options options;
    // The folder belongs to the Run and outlives this call, as the session keeps using it.
    options.dataFolder = folder_.emplace().path();
    options.size = kWindow;
    session_ = std::make_unique<drive::Session>(options);
    // Set once the session is constructed, so builds during its construction are not counted.
    // Among equally long builds the first keeps its name.
    UIManager::sharedManager()->setBuildTimer([this](const std::string& name, double ms) {
        if (ms > longestBuild_.first) longestBuild_ = {ms, name};
    });
    return *session_;
}

void Run::play(const std::vector<std::string>& lines) {
    // Includes are expanded before the first line runs. Each line keeps its origin, which lets a
    // failure inside a common file name its place.
    std::vector<drive::JourneyLine> expanded;
    for (const std::string& line : lines) {
        if (!line.starts_with("include ")) {
            expanded.push_back({line, line});
            continue;
        }
        const std::string name = drive::Args(line.substr(line.find(' '))).word();
        drive::readJourney(std::string(DUGOUT_JOURNEYS) + "/common/" + name + ".steps", expanded);
    }
    for (const drive::JourneyLine& line : expanded) {
        if (line.text.starts_with("options ")) throw std::runtime_error(line.origin + ": options do not apply here");
        try {
            drive::Command::run(session(), line.text);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}: {}: {}", line.origin, line.text, failure.what()));
        }
    }
}

std::pair<double, std::string> Run::longestBuild() {
    // Reading resets the record to 0 and an empty name, so the next call covers only later builds.
    return std::exchange(longestBuild_, {});
}

double Run::fillMs() {
    if (fillMs_) return *fillMs_;
    session().openWindow();
    Renderer& renderer = Renderer::get();
    const Viewport& viewport = Director::sharedDirector()->viewport();
    const float scale = viewport.pixelsPerPoint();
    const Rect area = viewport.area();
    const Size frame = viewport.getFrameSize();
    // The whole window, borders included, in the points of the world.
    const Quad quad = makeQuad({-area.x / scale, -area.y / scale, frame.width / scale, frame.height / scale},
                               premultiplied({77, 163, 255}, 128));

    // A frame of many quads, less an empty one: what is left is the cost of the quads, without the clear.
    constexpr int kQuads = 16;
    // finish() comes before the clock is read, so the time includes GL's work and not just the
    // queuing of it.
    const auto drawnIn = [&](int quads) {
        const double start = wallNowMs();
        renderer.beginFrame(viewport);
        for (int i = 0; i < quads; ++i) {
            renderer.drawQuad(quad, {});
            // Each quad on its own, as between two changes of state.
            renderer.flush();
        }
        renderer.endFrame();
        renderer.finish();
        return wallNowMs() - start;
    };
    const bool wasDrawing = renderer.isDrawing();
    renderer.setDrawing(true);
    // An untimed round first, to keep one-time costs out of the samples.
    drawnIn(kQuads);
    std::vector<double> each;
    // If 16 quads take 20 ms and an empty frame 4 ms, one quad counts as 1 ms. The median of the
    // 15 samples resists a stray slow frame.
    for (int i = 0; i < 15; ++i) each.push_back((drawnIn(kQuads) - drawnIn(0)) / kQuads);
    renderer.setDrawing(wasDrawing);
    fillMs_ = percentile(each, 0.5);
    return *fillMs_;
}

Run::FrameTimes Run::drawFrames(const std::function<void(int)>& before) {
    session().openWindow();
    Renderer& renderer = Renderer::get();
    const bool wasDrawing = renderer.isDrawing();
    renderer.setDrawing(true);
    FrameTimes times;
    // Negative indices are the warm-up. before() sees them as 0, so its calls run 0, 0, 0, 0, 1, 2
    // and the first timed frame repeats the warm-up's position.
    for (int i = -kWarmUpFrames; i < frames_; ++i) {
        if (before) before(std::max(i, 0));
        if (i < 0) {
            session_->frame();
            // Nothing of it may be left to draw in the first frame timed.
            renderer.finish();
            continue;
        }
        // Waiting for transfers stays outside the timed stretch, as does before().
        IOSHttpClient::waitForTransfers(kTransferLimit);
        const double wall = wallNowMs();
        const double cpu = cpuNowMs();
        session_->frame();
        renderer.finish();
        times.wallMs.push_back(wallNowMs() - wall);
        times.cpuMs.push_back(cpuNowMs() - cpu);
        const Size window = Director::sharedDirector()->viewport().getFrameSize();
        // Painted pixels over the window's pixels: painting half the window twice gives 1.0.
        times.layers.push_back(renderer.stats().pixels / (window.width * window.height));
    }
    renderer.setDrawing(wasDrawing);
    return times;
}

Probe::Probe(std::string name, Body body) {
    // emplace keeps the first body if a name is registered twice.
    probes().emplace(std::move(name), std::move(body));
}

std::vector<Probe::Entry> Probe::all() {
    std::vector<Entry> entries;
    for (const auto& [name, body] : probes()) entries.push_back({name, body});
    return entries;
}

ScreenProbe::ScreenProbe(const std::string& screen, std::vector<std::string> steps)
    : probe_(screen, [screen, steps = std::move(steps)](Run& run) {
          run.session().settle();
          // Discards the builds of the session's start, so the figure covers just the steps.
          run.longestBuild();
          run.play(steps);
          // Taken before the frames are drawn, so builds during drawing do not count.
          const double buildMs = run.longestBuild().first;
          const Run::FrameTimes times = run.drawFrames();
          rusage usage{};
          getrusage(RUSAGE_SELF, &usage);
          run.report("frame_p99_ms." + screen, percentile(times.wallMs, 0.99), "ms");
          run.report("frame_cpu_p99_ms." + screen, percentile(times.cpuMs, 0.99), "ms");
          run.report("frame_layers_p99." + screen, percentile(times.layers, 0.99), "windows");
          run.report("view_build_max_ms." + screen, buildMs, "ms");
          // Linux gives ru_maxrss in kilobytes. The peak includes the frames just drawn.
          run.report("rss_peak_mb." + screen, static_cast<double>(usage.ru_maxrss) / 1024, "MB");
      }) {}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    // Nearest rank, counted from 1: 0.5 of 15 values gives 7.5, rounded up to rank 8, index 7.
    // With 50 values, 0.99 gives rank 50, the largest. The clamp turns a fraction of 0 into rank
    // 1.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    const size_t index = std::clamp<size_t>(rank, 1, values.size()) - 1;
    // Only the wanted element needs its sorted place. This reorders the values, which is why they
    // are taken by value.
    std::ranges::nth_element(values, values.begin() + static_cast<ptrdiff_t>(index));
    return values[index];
}

}  // namespace dugout::bench
