#include "core/Extensions.h"

#include <algorithm>
#include <charconv>

namespace Quorvela {

std::string Extensions::DecimalText(double value) {
    char buffer[512];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return std::to_string(value);
    return std::string(buffer, end);
}

std::string Extensions::ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    std::size_t from = 0;
    while (true) {
        auto at = text.find(what, from);
        if (at == std::string_view::npos)
            break;
        result.append(text.substr(from, at - from));
        result.append(with);
        from = at + what.size();
    }
    result.append(text.substr(from));
    return result;
}

namespace {
char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

std::string Extensions::AllCapsWordCorrector(std::string_view text) {
    std::string result = ReplaceAll(text, "DNA", "<uppercase>DNA</uppercase>");
    result = ReplaceAll(result, " I ", " <uppercase>I</uppercase> ");
    return ReplaceAll(result, "AI", "<uppercase>AI</uppercase>");
}

bool Extensions::Contains(std::string_view source, std::string_view toCheck, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal)
        return source.find(toCheck) != std::string_view::npos;
    auto it = std::search(source.begin(), source.end(), toCheck.begin(), toCheck.end(),
                          [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
    return it != source.end() || toCheck.empty();
}

} // namespace Quorvela
