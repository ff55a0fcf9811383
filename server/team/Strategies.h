#pragma once

#include <map>

#include "server/rules/Player.h"

namespace server {

struct Request;

/// The request's "strategy" for several players, "7=3,3,3,3,3,3,0|", by player id. Whose they are is not checked.
std::map<int, Strategy> readStrategies(const Request& request);

}  // namespace server
