// libFuzzer entry point for the rich-text parser, which takes any text, and for escaping: escaped text
// must read back exactly as given.
#include "platform/text/RichText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::RichText::Parse(text).PlainText();
    // Without line breaks, which the parser may normalise, escaped text reads as it was written.
    if (text.find_first_of("\r\n") == std::string_view::npos) {
        const std::string back = platform::RichText::Plain(platform::RichText::Escape(text));
        if (back != text) {
            std::fprintf(stderr, "escaped text reads back differently\n");
            std::abort();
        }
    }
    return 0;
}
