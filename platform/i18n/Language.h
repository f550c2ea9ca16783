#pragma once
#include <span>
#include <string_view>

namespace platform {

// One language the client can be shown in.
//  name        the name the game and the server use for it ("English", "Portuguese/Brazil")
//  code        its language code ("en", "pt-BR")
//  locale      the ICU locale of its culture: number separators, casing and sort order ("en_GB", "pt_BR")
//  fileName    the file of its table under resources/i18n, without ".json": the name with every '/'
//              replaced by '-' ("English", "Portuguese-Brazil")
//  rightToLeft its texts are written right to left and need the right-to-left fix before display
struct Language {
    std::string_view name;
    std::string_view code;
    std::string_view locale;
    std::string_view fileName;
    bool rightToLeft = false;

    // Every language the client knows, in the order the language list shows them.
    static std::span<const Language> All();
    // The language of that name or code (exact, case-sensitive), or null.
    static const Language* ByName(std::string_view name);
    static const Language* ByCode(std::string_view code);
};

} // namespace platform
