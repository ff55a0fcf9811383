#include "server/rules/Words.h"

#include <algorithm>
#include <cctype>

#include "server/base/Text.h"
#include "server/base/World.h"
#include "server/http/Request.h"

namespace server {
namespace {

struct Words {
    static constexpr auto kFile = "words.json";
    /// In lower case, without blanks.
    std::vector<std::string> forbidden;
    FIELDS(forbidden)
};

bool hasForbiddenWord(World& world, std::string text) {
    std::erase(text, ' ');
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto& words = world.tuning<Words>().forbidden;
    return std::any_of(words.begin(), words.end(), [&](const auto& word) { return text.find(word) != text.npos; });
}

}  // namespace

std::string readPublicText(World& world, const Request& request, const std::string& field, int min, int max,
                           std::string_view lengthCode) {
    std::string text = request.publicText(field);
    text.erase(text.find_last_not_of(' ') + 1).erase(0, text.find_first_not_of(' '));
    const auto length = static_cast<int>(characterCount(text).value_or(0));
    require(length >= min && length <= max, lengthCode);
    require(!hasForbiddenWord(world, text), "FORBIDDEN_WORD");
    return text;
}

}  // namespace server
