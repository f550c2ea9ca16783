#pragma once
#include "core/StaffType.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvela {

// The application-wide checks of every server reply, as a rule: the reply and the call's function in,
// what the application must do out. The application object carries the verdict out (popups, the shop,
// the session's values). Terms are handed over untranslated; a value of the wrong type is a ParseError.
class ReplyChecks {
public:
    // A reply that stops here never reaches the caller's success callback.
    enum class Stop { None, DeprecatedVersion, Maintenance };
    // What the reply's "error" key asks of the application itself.
    enum class ErrorAction { None, CreditsShopUnlessOpen, CreditsShop, TransferGone, SkipTutorial };

    struct StaffMessage {
        std::optional<std::string> term; // translated when shown
        std::string text;                // shown as it stands when there is no term
        std::optional<std::string> buttonTerm;
        StaffType staff = StaffType::SECRETARY;
    };

    struct Verdict {
        Stop stop = Stop::None;
        // Maintenance: the "backup_message" text, and whether the login itself failed with it.
        std::string maintenanceText;
        bool loginFailed = false;
        ErrorAction error = ErrorAction::None;
        // The "user" block: the credits, and its notifications' live matches and menu alerts (what a
        // block leaves out, the session forgets).
        bool hasUser = false;
        std::optional<std::int64_t> credits;
        std::optional<platform::Json> liveMatches;
        std::optional<platform::Json> menu;
        std::optional<StaffMessage> message;

        bool ReachesCaller() const { return stop == Stop::None; }
    };

    static Verdict Check(platform::JsonValue data, std::string_view apiFunction);
};

} // namespace Quorvela
