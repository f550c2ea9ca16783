/*
 * Reads the shared key from the environment and makes and checks the hex signatures; Verify signs
 * the text again and compares, so both sides depend on Sign's exact output form.
 */
#include "platform/net/ReceiptSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdlib>

namespace platform {

std::optional<std::string> ReceiptSignature::Key() {
    const char* key = std::getenv(KEY_SETTING);
    if (!key || !*key)
        return std::nullopt;
    return std::string(key);
}

std::string ReceiptSignature::Sign(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    // High half first: the byte 0xA7 becomes "a7". The 32 bytes of SHA-256 give 64 digits.
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

bool ReceiptSignature::Verify(std::string_view key, std::string_view text, std::string_view signature) {
    const std::string expected = Sign(key, text);
    // The length must match first, because CRYPTO_memcmp reads expected.size() bytes from both
    // sides. Upper-case digits do not match.
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

} // namespace platform
