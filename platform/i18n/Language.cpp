/*
 * Keeps the supported languages in one constant table and looks entries up by a linear scan. What
 * it hands out points into that table, so it stays valid for the whole run, and two pointers to
 * the same language are equal; Localization compares them that way.
 */
#include "platform/i18n/Language.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The order is the one the server offers its languages in.
constexpr std::array<Language, 19> kLanguages{{
    {"English", "en", "en_GB", "English", false},
    {"Danish", "da", "da_DK", "Danish", false},
    {"Spanish", "es", "es_ES", "Spanish", false},
    {"French", "fr", "fr_FR", "French", false},
    {"German", "de", "de_DE", "German", false},
    {"Portuguese", "pt", "pt_PT", "Portuguese", false},
    {"Italian", "it", "it_IT", "Italian", false},
    {"Polish", "pl", "pl_PL", "Polish", false},
    {"Romanian", "ro", "ro_RO", "Romanian", false},
    {"Greek", "el", "el_GR", "Greek", false},
    {"Turkish", "tr", "tr_TR", "Turkish", false},
    {"Russian", "ru", "ru_RU", "Russian", false},
    {"Arabic", "ar", "ar_QA", "Arabic", true},
    {"Indonesian", "id", "id_ID", "Indonesian", false},
    {"Norwegian", "no", "nb_NO", "Norwegian", false},
    {"Dutch", "nl", "nl_NL", "Dutch", false},
    {"Portuguese/Brazil", "pt-BR", "pt_BR", "Portuguese-Brazil", false},
    {"Swedish", "sv", "sv_SE", "Swedish", false},
    {"Chinese", "zh-CN", "zh_CN", "Chinese", false},
}};

} // namespace

std::span<const Language> Language::All() {
    return kLanguages;
}

// The whole name has to match: "Portuguese" finds the pt entry and never "Portuguese/Brazil".
const Language* Language::ByName(std::string_view name) {
    auto it =
        std::find_if(kLanguages.begin(), kLanguages.end(), [&](const Language& l) { return l.name == name; });
    return it == kLanguages.end() ? nullptr : &*it;
}

// Matches the code field, not the locale: "no" finds Norwegian, whose locale is nb_NO, while "nb"
// gives null. Likewise "zh-CN" is found and "zh" is not.
const Language* Language::ByCode(std::string_view code) {
    auto it =
        std::find_if(kLanguages.begin(), kLanguages.end(), [&](const Language& l) { return l.code == code; });
    return it == kLanguages.end() ? nullptr : &*it;
}

} // namespace platform
