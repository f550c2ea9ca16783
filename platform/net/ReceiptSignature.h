#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The signature that the local sandbox store puts on what it issues and the local game server checks:
// HMAC-SHA-256 under a key the two share from the setting QUORVELA_SANDBOX_KEY (an environment value;
// there is no built-in key), written as 64 lower-case hex digits.
class ReceiptSignature {
public:
    static constexpr char KEY_SETTING[] = "QUORVELA_SANDBOX_KEY";
    // The shared key; none when the setting is absent or empty.
    static std::optional<std::string> Key();
    static std::string Sign(std::string_view key, std::string_view text);
    // Whether signature is text's under key, compared in constant time.
    static bool Verify(std::string_view key, std::string_view text, std::string_view signature);
};

} // namespace platform
