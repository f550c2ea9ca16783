#pragma once
#include "core/Config.h"
#include "tests/support/TestPaths.h"
#include "platform/engine/Json.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace model_test {

// A record fixture from tests/fixtures/.
inline platform::Json Fixture(const std::string& name) {
    std::ifstream file(std::string(testing_support::FixturesDir()) + "/" + name);
    if (!file)
        throw std::runtime_error("no fixture " + name);
    std::stringstream text;
    text << file.rdbuf();
    return platform::Json::parse(text.str());
}

inline platform::Json J(const char* text) {
    return platform::Json::parse(text);
}

// "#" followed by six upper-case hexadecimal digits.
inline bool IsHashColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#')
        return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'A' && text[i] <= 'F')))
            return false;
    return true;
}

// The number after a fixed prefix when the rest of the text is exactly `digits` decimal digits, else -1.
inline int NumberAfter(const std::string& text, const std::string& prefix, std::size_t digits) {
    if (text.size() != prefix.size() + digits || text.compare(0, prefix.size(), prefix) != 0)
        return -1;
    int number = 0;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// Loads the configuration with the debug switch forced on or off.
inline void SetDebug(bool on) {
    Quorvela::ConfigOverrides overrides;
    overrides.debug = on;
    Quorvela::Config::LoadSettings(overrides);
}

} // namespace model_test
