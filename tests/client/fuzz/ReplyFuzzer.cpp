// libFuzzer entry point for the reply path: any text read as a reply, as the API client reads it, then
// judged by the application's checks for a few kinds of call.
#include "client/ReplyChecks.h"
#include "platform/engine/JsonParse.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::Json reply = platform::ParseJson(text, /*allowExceptions=*/false);
    if (reply.is_discarded() || !reply.is_object())
        return 0;
    for (const char* function : {"public/connect", "club/get-club", "shop/get-offers", "user/get-user"}) {
        try {
            Quorvela::ReplyChecks::Check(reply, function);
        } catch (const std::exception&) {
            // A value of the wrong type is a refusal the caller reports; anything else escapes.
        }
    }
    return 0;
}
