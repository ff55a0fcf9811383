#pragma once

#include <memory>

#include "engine/scene/Application.h"

namespace dugout {

// The game that the library runs. Whoever links the library defines this.
std::unique_ptr<Application> createApplication();

}  // namespace dugout
