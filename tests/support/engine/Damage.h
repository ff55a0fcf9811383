#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace dugout {

// Damaged copies of a file, for the readers that must survive them: cut short, bits flipped, bytes dropped or doubled,
// a stretch repeated, a number or a quoted value replaced by something odd. A test damages with each of `seeds()`: a
// fixed list, so that a run fails or passes the same every time, or the one seed that DUGOUT_DAMAGE_SEED names
// ("random" draws one by chance). Each seed is printed, so that a failure can be played again.
class Damage {
public:
    struct Copy {
        std::string how;
        std::string bytes;
    };

    Damage(const std::string& what, uint64_t seed) : seed_(seed), random_(seed_) {
        std::cout << "damage to " << what << ": DUGOUT_DAMAGE_SEED=" << seed_ << std::endl;
    }

    // Seeds that once found a fault stay on the list.
    static std::vector<uint64_t> seeds() {
        const char* given = std::getenv("DUGOUT_DAMAGE_SEED");
        if (!given || !*given) return {1, 2, 4155285798};
        if (std::string_view(given) == "random") return {std::random_device()()};
        return {std::strtoull(given, nullptr, 10)};
    }

    uint64_t seed() const { return seed_; }

    // Damaged that many times over.
    Copy next(const std::string& bytes, int times = 1) {
        Copy copy{"", bytes};
        for (; times > 0; --times) {
            Copy again = once(copy.bytes);
            copy.bytes = std::move(again.bytes);
            copy.how += (copy.how.empty() ? "" : "; ") + again.how;
        }
        return copy;
    }

private:
    Copy once(const std::string& bytes) {
        Copy copy{"", bytes};
        if (bytes.empty()) return {"empty", ""};
        const size_t at = below(bytes.size());
        switch (below(8)) {
            case 0:
                copy.how = fmt::format("cut at {}", at);
                copy.bytes.resize(at);
                break;
            case 1:
                for (int flips = 1 + static_cast<int>(below(3)); flips > 0; --flips) {
                    const size_t byte = below(bytes.size());
                    const int bit = static_cast<int>(below(8));
                    copy.how += fmt::format("{}bit {} of byte {} flipped", copy.how.empty() ? "" : ", ", bit, byte);
                    copy.bytes[byte] = static_cast<char>(copy.bytes[byte] ^ (1 << bit));
                }
                break;
            case 2:
                copy.how = fmt::format("byte {} dropped", at);
                copy.bytes.erase(at, 1);
                break;
            case 3:
                copy.how = fmt::format("byte {} doubled", at);
                copy.bytes.insert(at, 1, bytes[at]);
                break;
            case 4: {
                const size_t length = 1 + below(std::min<size_t>(bytes.size() - at, 200));
                copy.how = fmt::format("bytes {} to {} repeated", at, at + length);
                copy.bytes.insert(at + length, bytes.substr(at, length));
                break;
            }
            case 5: {
                const size_t from = below(bytes.size()), length = 1 + below(std::min<size_t>(bytes.size() - from, 200));
                copy.how = fmt::format("bytes {} to {} copied to {}", from, from + length, at);
                copy.bytes.insert(at, bytes.substr(from, length));
                break;
            }
            case 6: {
                // The digits at or after `at`, if any.
                const size_t start = bytes.find_first_of("0123456789", at);
                if (start == std::string::npos) return once(bytes);
                const size_t end = std::min(bytes.find_first_not_of("0123456789", start), bytes.size());
                const char* odd = pick(kNumbers);
                copy.how = fmt::format("number at {} made {}", start, odd);
                copy.bytes.replace(start, end - start, odd);
                break;
            }
            default: {
                const size_t open = bytes.find('"', at);
                const size_t close = open == std::string::npos ? open : bytes.find('"', open + 1);
                if (close == std::string::npos) return once(bytes);
                const char* odd = pick(kValues);
                copy.how = fmt::format("value at {} made \"{}\"", open, odd);
                copy.bytes.replace(open + 1, close - open - 1, odd);
                break;
            }
        }
        return copy;
    }

    static constexpr const char* kNumbers[] = {
        "0", "-1", "2147483647", "2147483648", "-2147483649", "99999999999999999999999", "1e308", "-0.5"};
    static constexpr const char* kValues[] = {"",    "-1",        "4294967296", "abc",  "$nothing", "${",
                                              "(1,", "nan",       "1e40",       "%",    "{}",       "[[[",
                                              "\\",  "@winWidth", "-99999999",  "true", ",,,",      "\xED\xA0\x80"};

    size_t below(size_t count) { return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(random_); }

    template <size_t N>
    const char* pick(const char* const (&choices)[N]) {
        return choices[below(N)];
    }

    uint64_t seed_;
    std::mt19937_64 random_;
};

}  // namespace dugout
