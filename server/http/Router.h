#pragma once

#include "server/base/Time.h"
#include "server/http/Request.h"

namespace server {

class Database;
struct Site;

/// Runs the request's route as one transaction and wraps the outcome, whatever it is.
Response route(const Request& request, Database& database, Site& site, Time now);

}  // namespace server
