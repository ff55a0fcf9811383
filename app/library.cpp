/*
 * Supplies the game's own application object to the library's entry point.
 */
#include "GameApplication.h"
#include "shell/jni/LibraryEntry.h"

namespace dugout {

std::unique_ptr<Application> createApplication() {
    return std::make_unique<GameApplication>();
}

}  // namespace dugout
