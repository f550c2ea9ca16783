/*
 * Turns a claim reply into a LoginGiftReply without letting a malformed field throw: a refusal
 * comes back with the defaults.
 */
#include "home/rewards/LoginGiftReply.h"

#include "core/JsonRead.h"

#include "platform/engine/Log.h"

#include <exception>
#include <string>

namespace Quorvela {

LoginGiftReply LoginGiftReply::Read(const platform::Json& reply) {
    LoginGiftReply result;
    const platform::Json* data = reply.is_object() ? JsonRead::Member(reply, "data") : nullptr;
    if (!data || !data->is_object())
        return result;
    try {
        JsonRead::Field(*data, "success", result.granted);
    } catch (const std::exception&) {
        // Set again because a failed read gives no promise about what it left in the field.
        result.granted = false;
    }
    if (!result.granted)
        return result;
    if (const platform::Json* rewards = JsonRead::Member(*data, "rewards"); rewards && rewards->is_array())
        result.rewards = *rewards;
    // Read apart from the grant, so a bad countdown costs only the next reminder; the claim and
    // its rewards stand.
    try {
        std::int64_t seconds = 0;
        if (const platform::Json* gifts = JsonRead::Member(*data, "gifts");
            gifts && gifts->is_object() && JsonRead::Field(*gifts, "countdown", seconds))
            result.nextCountdown = seconds;
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("login gift: unreadable countdown: ") + error.what());
    }
    return result;
}

} // namespace Quorvela
