#include "server/rules/Words.h"

#include <algorithm>

#include "server/base/Refusal.h"
#include "server/base/Text.h"
#include "server/http/Request.h"

namespace server {
namespace {

struct Words {
    static constexpr auto kFile = "words.json";
    /// Found however they are spelt: in any case, with blanks or punctuation between their letters, and so on.
    std::vector<std::string> forbidden;
    FIELDS(forbidden)
};

bool hasForbiddenWord(World& world, std::string_view text) {
    const std::string plain = folded(text);
    const auto& words = world.tuning<Words>().forbidden;
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        const std::string key = folded(word);
        return !key.empty() && plain.find(key) != std::string::npos;
    });
}

}  // namespace

std::string readPublicText(World& world, const Request& request, const std::string& field, int min, int max,
                           std::string_view lengthCode) {
    std::string text = withPlainBlanks(request.publicText(field));
    const auto length = static_cast<int>(characterCount(text).value_or(0));
    if (length < min || length > max) throw Refusal{std::string(lengthCode), {{field, text}}};
    require(!hasForbiddenWord(world, text), "FORBIDDEN_WORD");
    return text;
}

std::string nameKey(std::string_view name) {
    // A name of nothing but signs is compared as it is written.
    std::string key = folded(name);
    return key.empty() ? std::string(name) : key;
}

}  // namespace server
