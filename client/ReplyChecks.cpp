/*
 * Reads a reply in a fixed order and collects what the application must do, without showing or
 * storing anything itself. A deprecated version or maintenance ends the check at once. The error,
 * user and message parts are independent, so one verdict can carry all three.
 */
#include "client/ReplyChecks.h"

#include "core/JsonRead.h"

namespace Quorvela {

using platform::JsonValue;

ReplyChecks::Verdict ReplyChecks::Check(JsonValue data, std::string_view apiFunction) {
    Verdict verdict;
    // A reply that is not an object, such as a list, gets the default verdict and so reaches the
    // caller.
    if (!data.is_object())
        return verdict;

    // A version that may no longer be used: nothing else of the reply matters.
    if (JsonRead::Present(data, "version_deprecated")) {
        verdict.stop = Stop::DeprecatedVersion;
        return verdict;
    }
    if (JsonRead::Present(data, "backup")) {
        verdict.stop = Stop::Maintenance;
        if (const auto text = JsonRead::Present(data, "backup_message"))
            verdict.maintenanceText = JsonRead::TextOf(*text);
        // Maintenance counts as a failed login only when the connect call itself received it.
        verdict.loginFailed = apiFunction == "public/connect";
        return verdict;
    }

    if (const auto error = JsonRead::Present(data, "error")) {
        const std::string key = JsonRead::TextOf(*error);
        // Error keys not listed here leave the action at None. No error key sets stop, so the
        // caller still sees the reply.
        if (key == "not_enough_credits")
            verdict.error = ErrorAction::CreditsShopUnlessOpen;
        else if (key == "not_enough_cash")
            verdict.error = ErrorAction::CreditsShop;
        else if (key == "transfer_not_found")
            verdict.error = ErrorAction::TransferGone;
        else if (key == "tut_mismatch")
            verdict.error = ErrorAction::SkipTutorial;
    }

    // hasUser is set even when the block is empty, which keeps "no block" apart from "a block
    // without credits".
    if (const auto user = JsonRead::Present(data, "user")) {
        verdict.hasUser = true;
        if (const auto credits = JsonRead::Present(*user, "credits"))
            verdict.credits = JsonRead::As<std::int64_t>(*credits, "credits");
        if (const auto notifications = JsonRead::Present(*user, "notifications")) {
            if (const auto liveMatches = JsonRead::Present(*notifications, "live_matches"))
                verdict.liveMatches = liveMatches->ToJson();
            if (const auto menu = JsonRead::Present(*notifications, "menu"))
                verdict.menu = menu->ToJson();
        }
    }

    if (const auto message = JsonRead::Present(data, "message")) {
        StaffMessage staff;
        if (message->is_object()) {
            // The term wins; the English text is read only when there is no term.
            if (const auto term = JsonRead::Present(*message, "message"))
                staff.term = JsonRead::TextOf(*term);
            else if (const auto english = JsonRead::Present(*message, "message_eng"))
                staff.text = JsonRead::TextOf(*english);
            // Without a type the message comes from the default, the secretary.
            if (const auto personnel = JsonRead::Present(*message, "personnel_type"))
                staff.staff = static_cast<StaffType>(JsonRead::As<int>(*personnel, "personnel_type"));
            if (const auto label = JsonRead::Present(*message, "button"))
                staff.buttonTerm = JsonRead::TextOf(*label);
        } else {
            // A message that is not an object is itself the text, with the default staff and no
            // button term.
            staff.text = JsonRead::TextOf(*message);
        }
        verdict.message = std::move(staff);
    }
    return verdict;
}

} // namespace Quorvela
