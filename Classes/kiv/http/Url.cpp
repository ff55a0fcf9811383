/*
 * Encodes text for URLs and judges where a URL leads. The loopback and confidentiality checks work
 * on the parsed scheme and host, which are both empty when parsing fails, so such a URL is turned
 * down. The check for openable pages looks only at the raw text.
 */
#include "kiv/http/Url.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

namespace dugout {
namespace {

struct Origin {
    std::string scheme;
    std::string host;
};

// Parsed by the library that will make the transfer, so that both agree on where a tricky URL leads.
Origin originOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // Without flags, libcurl refuses a URL that has no scheme instead of guessing one.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        // The text stays null when the URL lacks that part. Otherwise libcurl allocated it, so it
        // is copied and then freed.
        std::string copy = text ? text : "";
        curl_free(text);
        return copy;
    };
    return {part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
}

}  // namespace

std::string Url::escape(std::string_view text, std::string_view keep) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos || keep.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: 0xE9
            // becomes `%E9`, and a space `%20`.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

bool Url::isLoopback(const std::string& url) {
    const auto [scheme, host] = originOf(url);
    if (scheme != "http" && scheme != "https") return false;
    in_addr address{};
    // The prefix counts only for a numeric IPv4 address, so a host name that merely begins with
    // "127." does not pass.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return host.starts_with("127.");
    // libcurl returns an IPv6 host with its brackets.
    return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
}

bool Url::isConfidential(const std::string& url) {
    return originOf(url).scheme == "https" || isLoopback(url);
}

bool Url::isOpenable(std::string_view url) {
    constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "market://", "itms-apps://"};
    // Taken as unsigned, because `iscntrl` is undefined for most negative values.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c); })) return false;
    return std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    });
}

}  // namespace dugout
