#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvela::DevServer {

// Name/value pairs in the order they arrived.
using Fields = std::vector<std::pair<std::string, std::string>>;

// Decodes %XX escapes, and "+" as a blank when plusIsBlank (form bodies and query strings). A broken
// escape is kept as it stands.
std::string DecodeUrlComponent(std::string_view text, bool plusIsBlank);
// "a=1&b=2" → {{"a","1"},{"b","2"}}; a piece without "=" gives an empty value; empty pieces are skipped.
Fields ParseFormFields(std::string_view text);
std::optional<std::string> FindField(const Fields& fields, std::string_view name);
// A field's value as a whole number (a sign allowed), or none when it is missing or is anything else.
std::optional<std::int64_t> WholeNumber(const std::optional<std::string>& text);
// Whether the text is well-formed UTF-8, as every text the server stores or answers must be.
bool IsUtf8(std::string_view text);
// Whether a field's value must never be written out (login tokens and other tokens).
bool IsSecretField(std::string_view name);
// The text with control characters and backslashes written as \xNN, so a log entry stays on one line.
std::string ForLog(std::string_view text);
// "name=value name=value" with secret values replaced by "***", for the request log.
std::string FieldsForLog(const Fields& fields);

} // namespace Quorvela::DevServer
