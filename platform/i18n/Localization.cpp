/*
 * Finds which languages have a table file, reads a table when its language is chosen and answers
 * term lookups from the current one. The constructor fills the list of available languages first,
 * because choosing a language checks against it. Tables that were read stay in a map for the
 * object's lifetime, and the current language is a pointer into that map, or to an empty English
 * placeholder when nothing could be read. A switch replaces that pointer and the culture together,
 * then raises the event.
 */
#include "platform/i18n/Localization.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Singleton.h"
#include "platform/i18n/RightToLeft.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace platform {

// The first call creates the object. The callback destroys it, so a reference kept across a reset
// dangles, and the next call looks through the folder again.
Localization& Localization::Instance() {
    auto& instance = Singleton<std::unique_ptr<Localization>>(
        [](std::unique_ptr<Localization>& instance) { instance.reset(); });
    if (!instance)
        instance = std::make_unique<Localization>(Resources::Folder());
    return *instance;
}

namespace {

// Built from fileName because the '/' in "Portuguese/Brazil" would be taken as a folder.
std::filesystem::path TablePath(const std::filesystem::path& folder, const Language& language) {
    return folder / (std::string(language.fileName) + ".json");
}

} // namespace

Localization::Localization(std::filesystem::path resourcesDir, std::string_view language)
    : folder_(std::move(resourcesDir) / "i18n") {
    for (const auto& l : Language::All()) {
        // With an error code, a missing or inaccessible folder counts as having no table instead
        // of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(TablePath(folder_, l), error))
            available_.emplace_back(l.name);
    }

    // The placeholder has a language too, so the accessors can follow current_->language without a
    // null check. This relies on "English" being in the language table.
    none_.language = Language::ByName("English");
    none_.name = none_.language->name;
    current_ = &none_;

    // With tables only for German and Polish and "English" requested, both first candidates are
    // passed over and German is loaded, as it comes first in available_.
    std::vector<std::string_view> candidates{language, "English"};
    candidates.insert(candidates.end(), available_.begin(), available_.end());
    for (auto name : candidates) {
        const Language* l = Language::ByName(name);
        if (!l || !HasLanguage(name))
            continue;
        if (const Loaded* loaded = Load(*l)) {
            current_ = loaded;
            break;
        }
    }
    if (current_ == &none_)
        Log::Warning("Localization: no readable table in " + folder_.string());
    culture_ = Culture(current_->language->locale);
}

bool Localization::HasLanguage(std::string_view name) const {
    return std::find(available_.begin(), available_.end(), name) != available_.end();
}

// The returned pointer stays valid while more languages are loaded, since a std::map doesn't move
// its elements. A failure isn't remembered, so the next request reads the file again.
const Localization::Loaded* Localization::Load(const Language& language) {
    if (auto it = loaded_.find(language.name); it != loaded_.end())
        return &it->second;

    const auto path = TablePath(folder_, language);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    if (!file) {
        Log::Error("Localization: cannot read " + path.string());
        return nullptr;
    }
    // An empty file gets this far and is rejected here as invalid JSON.
    Json json = Json::parse(content.str(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Localization: " + path.string() + " is not a JSON object of terms");
        return nullptr;
    }

    Loaded loaded;
    loaded.language = &language;
    loaded.name = language.name;
    std::size_t skipped = 0;
    for (const auto& [term, text] : json.items()) {
        if (text.is_string())
            loaded.table.insert_or_assign(term, text.get<std::string>());
        else
            ++skipped;
    }
    if (skipped > 0)
        Log::Warning("Localization: " + path.string() + ": " + std::to_string(skipped) +
                     " terms without a text were left out");
    return &loaded_.emplace(std::string(language.name), std::move(loaded)).first->second;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    const Language* language = Language::ByName(name);
    if (!language || !HasLanguage(name)) {
        Log::Warning("Localization: no table for the language \"" + std::string(name) + "\"");
        return false;
    }
    // The placeholder also says English, so without the second test an English table that failed
    // at startup could never be tried again. Returning here leaves a culture set through
    // SetCulture() in place.
    if (current_->language == language && current_ != &none_)
        return true;
    const Loaded* loaded = Load(*language);
    if (!loaded)
        return false;
    // Nothing is changed until the table has loaded, and the event comes last so that its handlers
    // already see the new texts and culture.
    current_ = loaded;
    culture_ = Culture(language->locale);
    LanguageChanged(current_->name);
    return true;
}

bool Localization::SetCurrentLanguageByCode(std::string_view code) {
    const Language* language = Language::ByCode(code);
    if (!language) {
        Log::Warning("Localization: unknown language code \"" + std::string(code) + "\"");
        return false;
    }
    return SetCurrentLanguage(language->name);
}

std::optional<std::string> Localization::Translate(std::string_view term, bool fixRightToLeft) const {
    auto it = current_->table.find(term);
    // Load() keeps empty texts in the table; they become missing terms here.
    if (it == current_->table.end() || it->second.empty())
        return std::nullopt;
    return fixRightToLeft ? FixRightToLeft(it->second) : it->second;
}

std::string Localization::TranslateOrEmpty(std::string_view term, bool fixRightToLeft) const {
    return Translate(term, fixRightToLeft).value_or(std::string());
}

std::string Localization::FixRightToLeft(std::string_view text) const {
    return IsRightToLeft() ? RightToLeft::Fix(text) : std::string(text);
}

} // namespace platform
