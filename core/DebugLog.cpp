#include "core/DebugLog.h"

#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/SecretMask.h"

namespace Quorvela {
namespace {
// The type that declares a function, from the compiler's name for it: "void Quorvela::DataManager::
// SetLanguage(std::string)" gives "Quorvela::DataManager". Template arguments and parameter lists are
// skipped by bracket depth; a free function gives its namespace, or its own name outside any.
std::string DeclaringType(std::string_view function) {
    int depth = 0;
    std::size_t nameStart = 0;
    std::size_t lastScope = std::string_view::npos;
    for (std::size_t i = 0; i < function.size(); ++i) {
        char c = function[i];
        if (c == '<' || c == '[') {
            ++depth;
        } else if (c == '>' || c == ']') {
            if (depth > 0)
                --depth;
        } else if (depth == 0 && c == '(') {
            // "(anonymous namespace)" is part of a name, not a parameter list.
            if (function.substr(i).starts_with("(anonymous namespace)")) {
                i += std::string_view("(anonymous namespace)").size() - 1;
                continue;
            }
            break;
        } else if (depth == 0 && c == ' ') {
            nameStart = i + 1;
            lastScope = std::string_view::npos;
        } else if (depth == 0 && c == ':' && i + 1 < function.size() && function[i + 1] == ':') {
            lastScope = i;
            ++i;
        }
    }
    if (lastScope == std::string_view::npos || lastScope < nameStart) {
        auto end = function.find('(', nameStart);
        return std::string(function.substr(nameStart, end == std::string_view::npos ? end : end - nameStart));
    }
    return std::string(function.substr(nameStart, lastScope - nameStart));
}
} // namespace

bool DebugLog::DEBUG() {
    return Config::DEBUG();
}

std::string DebugLog::WithoutSecrets(std::string_view line) {
    return SecretMask::Mask(line, APICallManager::LoginToken());
}

std::string DebugLog::CallerPrefix(const std::source_location& where) {
    if (!DEBUG_SHOW_CALLER)
        return {};
    return "<b>" + DeclaringType(where.function_name()) + ":</b> ";
}

} // namespace Quorvela
