#pragma once
#include "platform/engine/Log.h"

#include <charconv>
#include <memory>
#include <optional>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvela {

// The game's debug logger. Lines reach the device log only while the build's debug switch is on; with
// it off nothing is turned into text. A line is each value's text followed by one blank (a null value,
// pointer or empty optional as "null "), so every line ends with a blank.
//
// Text forms: texts as they are, bool as "true"/"false", numbers in decimal (floats in their shortest
// exact form), enumerations as their number, smart pointers and pointers as what they point to, JSON as
// compact JSON, and any other type through its ToString() or operator<<.
class DebugLog {
public:
    // Follows the build's debug switch (Config::DEBUG).
    static bool DEBUG();
    // Prefixes each line with "<b>" + the calling type + ":</b> ". Off unless a developer turns it on.
    static inline bool DEBUG_SHOW_CALLER = false;

    // One value of a line, held by reference until the line is built. The first value of a call also
    // records where the call was made, for DEBUG_SHOW_CALLER.
    class Value {
    public:
        template <class T>
        Value(const T& value, std::source_location where = std::source_location::current())
            : value_(std::addressof(value)), append_(&AppendErased<T>), where_(where) {}
        void AppendTo(std::string& out) const { append_(out, value_); }
        const std::source_location& Where() const { return where_; }

    private:
        template <class T> static void AppendErased(std::string& out, const void* value) {
            DebugLog::AppendText(out, *static_cast<const T*>(value));
        }
        const void* value_;
        void (*append_)(std::string&, const void*);
        std::source_location where_;
    };

    // The colour of LogWithColor; records where the call was made.
    class Color {
    public:
        template <class S>
        requires std::is_convertible_v<const S&, std::string_view>
        Color(const S& color, std::source_location where = std::source_location::current())
            : color_(color), where_(where) {}
        std::string_view Text() const { return color_; }
        const std::source_location& Where() const { return where_; }

    private:
        std::string_view color_;
        std::source_location where_;
    };

    static void Log(std::source_location where = std::source_location::current()) {
        Write(platform::LogLevel::Info, where);
    }
    template <class... Rest> static void Log(Value first, const Rest&... rest) {
        Write(platform::LogLevel::Info, first, rest...);
    }

    static void LogWarning(std::source_location where = std::source_location::current()) {
        Write(platform::LogLevel::Warning, where);
    }
    template <class... Rest> static void LogWarning(Value first, const Rest&... rest) {
        Write(platform::LogLevel::Warning, first, rest...);
    }

    static void LogError(std::source_location where = std::source_location::current()) {
        Write(platform::LogLevel::Error, where);
    }
    template <class... Rest> static void LogError(Value first, const Rest&... rest) {
        Write(platform::LogLevel::Error, first, rest...);
    }

    // "<color=" + color + ">" + the joined values + "</color>", at info level.
    template <class... Values> static void LogWithColor(Color color, const Values&... values) {
        if (!DEBUG())
            return;
        std::string line = CallerPrefix(color.Where());
        line += "<color=";
        line += color.Text();
        line += ">";
        (AppendValue(line, values), ...);
        line += "</color>";
        platform::Log::Info(WithoutSecrets(line));
    }

    // The joined text of the values, with the caller prefix when DEBUG_SHOW_CALLER is on.
    static std::string GetLogString(std::source_location where = std::source_location::current()) {
        return CallerPrefix(where);
    }
    template <class... Rest> static std::string GetLogString(Value first, const Rest&... rest) {
        std::string line = CallerPrefix(first.Where());
        first.AppendTo(line);
        line += ' ';
        (AppendValue(line, rest), ...);
        return line;
    }

    // The text form of one value, without the trailing blank.
    template <class T> static void AppendText(std::string& out, const T& value);

private:
    // The line with the login token and every value named like a token masked: a server may echo one
    // in any reply, and lines are written before the login as well as after it.
    static std::string WithoutSecrets(std::string_view line);
    // "<b>Some::Type:</b> " when DEBUG_SHOW_CALLER is on, else the empty text.
    static std::string CallerPrefix(const std::source_location& where);

    static void Write(platform::LogLevel level, const std::source_location& where) {
        if (!DEBUG())
            return;
        platform::Log::Write(level, CallerPrefix(where));
    }
    template <class... Rest>
    static void Write(platform::LogLevel level, const Value& first, const Rest&... rest) {
        if (!DEBUG())
            return;
        platform::Log::Write(level, WithoutSecrets(GetLogString(first, rest...)));
    }

    template <class T> static void AppendValue(std::string& out, const T& value) {
        AppendText(out, value);
        out += ' ';
    }

    template <class T> struct IsOptional : std::false_type {};
    template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T> struct IsSmartPointer : std::false_type {};
    template <class T> struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
    template <class T, class D> struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
    template <class T> static constexpr bool kAlwaysFalse = false;
};

template <class T> void DebugLog::AppendText(std::string& out, const T& value) {
    using Char = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        out += "null";
    } else if constexpr (std::is_pointer_v<T>) {
        if (!value) {
            out += "null";
        } else if constexpr (std::is_same_v<Char, char>) {
            out += value;
        } else {
            AppendText(out, *value);
        }
    } else if constexpr (IsSmartPointer<T>::value || IsOptional<T>::value) {
        if (!value)
            out += "null";
        else
            AppendText(out, *value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        out += value;
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    } else if constexpr (std::is_enum_v<T>) {
        out += std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (requires { value.dump(); }) {
        out += value.dump();
    } else if constexpr (requires { value.ToString(); }) {
        out += value.ToString();
    } else if constexpr (requires(std::ostream & s) { s << value; }) {
        std::ostringstream text;
        text << value;
        out += text.str();
    } else {
        static_assert(kAlwaysFalse<T>, "DebugLog has no text form for this type");
    }
}

} // namespace Quorvela
