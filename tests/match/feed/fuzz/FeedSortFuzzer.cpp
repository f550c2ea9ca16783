// libFuzzer entry point for the live feed's message sorter, checked against the full JSON reader: the
// sorter must call exactly the texts an object that the reader reads as one, with the same keys.
#include "match/feed/FeedMessageSort.h"
#include "platform/engine/JsonParse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto sort = Quorvela::VornicConnection::FeedMessageSort::Of(text);
    const platform::Json value = platform::ParseJson(text, /*allowExceptions=*/false);
    const bool object = !value.is_discarded() && value.is_object();
    const bool agrees = sort.isObject == object &&
                        (!object || (sort.hasSubscribed == value.contains("subscribed") &&
                                     sort.hasUnsubscribed == value.contains("unsubscribed")));
    if (!agrees) {
        std::fprintf(stderr, "the sorter and the reader disagree: object %d/%d subscribed %d unsubscribed %d\n",
                     sort.isObject, object, sort.hasSubscribed, sort.hasUnsubscribed);
        std::abort();
    }
    return 0;
}
