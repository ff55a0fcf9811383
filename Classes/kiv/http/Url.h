#pragma once

#include <string>
#include <string_view>

namespace dugout {

class Url {
public:
    // Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
    static std::string escape(std::string_view text, std::string_view keep = {});
    // Whether it is an http or https URL whose host is this machine.
    static bool isLoopback(const std::string& url);
    // Whether secrets and code may travel to and from it: it is https, or http on this machine.
    static bool isConfidential(const std::string& url);
    // Whether it is a web or store page, the only kinds that the host is asked to open.
    static bool isOpenable(std::string_view url);
};

}  // namespace dugout
