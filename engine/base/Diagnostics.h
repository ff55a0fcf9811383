#pragma once

#include <functional>
#include <string>

namespace dugout {

// Mistakes that the game passes over in silence, such as an unknown frame or a missing glyph. Nobody listens in a
// shipped game; under test each report is a failure.
class Diagnostics {
public:
    using Listener = std::function<void(const std::string& message)>;

    static void setListener(Listener listener);
    // Whether anybody listens, for checks that cost something.
    static bool enabled();
    static void report(const std::string& message);

    // What the game did, a line at a time: "view NAME", "controller CLASS", "request METHOD PATH".
    static void setTraceListener(Listener listener);
    static void trace(const char* kind, const std::string& what);
};

}  // namespace dugout
