#pragma once

#include <optional>
#include <string>

namespace dugout {

// The hook for a server that wants the bodies of secure posts encrypted over and above TLS.
class EncryptUtils {
public:
    struct Encrypted {
        std::string key;
        std::string body;
    };
    using Cipher = Encrypted (*)(const std::string& text);

    static EncryptUtils* getInstance() {
        static auto* instance = new EncryptUtils;
        return instance;
    }

    // Set it before the first client starts: it runs on the clients' threads.
    void setCipher(Cipher cipher) { cipher_ = cipher; }
    // Nothing while there is no cipher, in which case a body is sent as it is.
    std::optional<Encrypted> encrypt(const std::string& text) const {
        return cipher_ ? std::optional(cipher_(text)) : std::nullopt;
    }

private:
    Cipher cipher_ = nullptr;
};

}  // namespace dugout
