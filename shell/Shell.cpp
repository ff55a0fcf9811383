/*
 * Keeps a non-owning pointer to the installed shell; without one, every caller shares a single
 * do-nothing Shell that is never destroyed.
 */
#include "shell/Shell.h"

namespace dugout {
namespace {

Shell* installed = nullptr;

}  // namespace

Shell& Shell::current() {
    static auto* none = new Shell;
    return installed ? *installed : *none;
}

void Shell::install(Shell* shell) {
    installed = shell;
}

Shell::~Shell() {
    if (installed == this) installed = nullptr;
}

std::string Shell::serverUrl() {
    std::string url = getString("serverUrl");
    while (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace dugout
