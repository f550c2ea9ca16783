#pragma once
#include "platform/engine/Event.h"
#include "platform/i18n/Culture.h"
#include "platform/i18n/Language.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The localisation tables and the current language.
//
// A table is a flat JSON object, term to text, in <resources>/i18n/<file>.json, where <file> is the
// language's Language::fileName: its name with '/' replaced by '-' ("English.json",
// "Portuguese-Brazil.json"). Only the languages of Language::All() are looked for. A table is read the
// first time its language is chosen. A term whose text is empty or not a string counts as untranslated.
//
// The culture (number format, casing, sort order) follows the current language; SetCulture() sets it
// directly until the language changes again. Used from the main thread only.
class Localization {
public:
    // Looks for the tables below resourcesDir and starts in `language` when it has a table, else in
    // English, else in the first language that has one. With no table at all the language is English
    // and every term is missing.
    explicit Localization(std::filesystem::path resourcesDir, std::string_view language = "English");
    Localization(const Localization&) = delete;

    // The program's localisation package, over the built-in resources folder, starting in English.
    // Reset between tests through platform::Singletons.
    static Localization& Instance();
    Localization& operator=(const Localization&) = delete;

    // Names of the languages that have a table, in the order of Language::All().
    const std::vector<std::string>& Languages() const { return available_; }
    bool HasLanguage(std::string_view name) const;

    const std::string& CurrentLanguage() const { return current_->name; }
    std::string_view CurrentLanguageCode() const { return current_->language->code; }
    bool IsRightToLeft() const { return current_->language->rightToLeft; }

    // Switches to a language that has a table. Returns false and changes nothing when the name (or code)
    // is not known, has no table or its table cannot be read. LanguageChanged is raised, with the new
    // name, after the switch to a different language.
    bool SetCurrentLanguage(std::string_view name);
    bool SetCurrentLanguageByCode(std::string_view code);

    // The text of a term in the current language, or none when the table has no text for it.
    // With fixRightToLeft the text is passed through FixRightToLeft().
    std::optional<std::string> Translate(std::string_view term, bool fixRightToLeft = false) const;
    // The same, with the empty text for a missing term.
    std::string TranslateOrEmpty(std::string_view term, bool fixRightToLeft = false) const;

    // RightToLeft::Fix() when the current language is written right to left; otherwise the text as it is.
    std::string FixRightToLeft(std::string_view text) const;

    const Culture& CurrentCulture() const { return culture_; }
    // Sets the culture by ICU locale id ("tr_TR") or language tag ("tr-TR"), whatever the language.
    void SetCulture(std::string_view localeId) { culture_ = Culture(localeId); }

    Event<const std::string&> LanguageChanged;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    struct Loaded {
        const Language* language = nullptr;
        std::string name;
        Table table;
    };

    const Loaded* Load(const Language& language);

    std::filesystem::path folder_;
    std::vector<std::string> available_;
    std::map<std::string, Loaded, std::less<>> loaded_;
    Loaded none_;
    const Loaded* current_ = nullptr;
    Culture culture_;
};

} // namespace platform
