/*
 * Parses a JSON data file and passes it to the caller's function, adding the file's name to a
 * JsonError from either step.
 */
#include "server/base/World.h"

#include <fmt/format.h>

#include "server/base/Text.h"

namespace server {

void World::readDataFile(const char* name, const std::function<void(const Json&)>& use) const {
    try {
        use(Json::parse(readFile(site_.assetDir / "data" / name)));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("data/{}: {}", name, error.what()));
    }
}

}  // namespace server
