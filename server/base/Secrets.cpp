/*
 * Makes random secrets and seeds, and hashes secrets and passwords, through libsodium. Secrets get
 * a fast hash without salt, passwords a slow one with salt. Each public function starts the
 * library itself, so callers need no set-up.
 */
#include "server/base/Secrets.h"

#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace server {
namespace {

constexpr std::size_t kSecretBytes = 16;
// Requests run one at a time, so a password check may not take much longer than any other request.
constexpr std::size_t kPasswordMemory = 8 << 20;

void initSodium() {
    // Later calls return 1, which is no failure, so repeating this is harmless.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hex(std::span<const unsigned char> bytes) {
    // Two digits for each byte, so 5 becomes 05 and the length is fixed: 16 bytes give 32
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string newSecret() {
    initSodium();
    unsigned char bytes[kSecretBytes];
    randombytes_buf(bytes, sizeof bytes);
    return hex(bytes);
}

std::string hashSecret(std::string_view secret) {
    initSodium();
    unsigned char hash[crypto_generichash_BYTES];
    // No key is passed, so equal secrets give equal hashes.
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                       0);
    return hex(hash);
}

std::string hashPassword(std::string_view password) {
    initSodium();
    // Receives text that ends in a zero and includes the salt and the cost settings.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          kPasswordMemory) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash;
}

bool matchesPassword(const std::string& hash, std::string_view password) {
    initSodium();
    // Salt and cost are read from the hash, so hashes made before a change of `kPasswordMemory`
    // still match.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::uint64_t unpredictableSeed() {
    initSodium();
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return seed;
}

}  // namespace server
