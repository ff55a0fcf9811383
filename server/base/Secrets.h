#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// 128 unpredictable bits in hex, for a token or key.
std::string newSecret();

/// What is stored of a secret made by `newSecret`. Always the same for a secret, so it can be a look-up key.
std::string hashSecret(std::string_view secret);

/// What is stored of a password that a person chose: salted, and slow to guess.
std::string hashPassword(std::string_view password);
bool matchesPassword(const std::string& hash, std::string_view password);

std::uint64_t unpredictableSeed();

}  // namespace server
