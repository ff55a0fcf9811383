/*
 * Passes messages to two independent listeners, one for reports and one for traces; a message
 * without a listener is dropped.
 */
#include "engine/base/Diagnostics.h"

namespace dugout {
namespace {

struct Listeners {
    Diagnostics::Listener report;
    Diagnostics::Listener trace;
};

Listeners& listeners() {
    static auto* instance = new Listeners;
    return *instance;
}

}  // namespace

void Diagnostics::setListener(Listener listener) {
    listeners().report = std::move(listener);
}

bool Diagnostics::enabled() {
    return static_cast<bool>(listeners().report);
}

void Diagnostics::report(const std::string& message) {
    if (enabled()) listeners().report(message);
}

void Diagnostics::setTraceListener(Listener listener) {
    listeners().trace = std::move(listener);
}

void Diagnostics::trace(const char* kind, const std::string& what) {
    // The brackets matter: kind + ' ' would move the pointer by 32 characters instead of joining
    // text.
    if (listeners().trace) listeners().trace(kind + (' ' + what));
}

}  // namespace dugout
