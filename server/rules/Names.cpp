/*
 * Builds invented names by joining parts that are picked at random from the lists.
 */
#include "server/rules/Names.h"

#include "server/base/Random.h"

namespace server {

std::string Names::person(Random& random) const {
    const std::string& surname = random.pick(surnames);
    while (true) {
        const std::string& first = random.pick(givenFirst);
        const std::string& second = random.pick(givenSecond);
        // The surname stays while both given parts are drawn again, so some pair must pass for
        // each surname or the loop never ends.
        if (first != second && first != surname) return surname + first + second;
    }
}

std::string Names::team(Random& random) const {
    const std::string& place = random.pick(teamPlaces);
    return place + " " + random.pick(teamNicknames);
}

}  // namespace server
