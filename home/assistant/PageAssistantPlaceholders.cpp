/*
 * Finds and fills bracketed keys in advice texts. NeedsServerValues scans a content to tell
 * whether a fetch is due, TakeReply copies what the server answered into the caller's values, and
 * Replace then rewrites titles and advices in place. The functions keep no state between calls:
 * content and values belong to the caller, and TakeReply has to run before Replace for server
 * values to appear.
 */
#include "home/assistant/PageAssistantPlaceholders.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/helpers/SpriteHelper.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quorvela::PageAssistantPlaceholders {

namespace {

// These names serve both as the marks searched in texts and as the member names in the reply,
// brackets included. A key added here also needs a branch in Field, or its value lands in Day.
constexpr std::array<std::string_view, 5> kServerKeys = {"[sllow]", "[sllowplus1]", "[kickofftime]",
                                                         "[finalkickofftime]", "[day]"};

std::string* Field(WordReplacementBackendData& values, std::string_view key) {
    if (key == "[sllow]")
        return &values.SlLow;
    if (key == "[sllowplus1]")
        return &values.SlLowPlusOne;
    if (key == "[kickofftime]")
        return &values.KickOffTIme;
    if (key == "[finalkickofftime]")
        return &values.FinalKickOffTime;
    return &values.Day;
}

bool NamesServerValue(const std::string& text) {
    for (std::string_view key : kServerKeys)
        if (text.find(key) != std::string::npos)
            return true;
    return false;
}

// A league that has not arrived skips the lookup and gives an empty text.
std::string LeagueName(const std::string& abbreviation) {
    return abbreviation.empty() ? std::string()
                                : LocalizeHelper::GetFormattedLeagueNameFromAbbreviation(abbreviation);
}

} // namespace

bool NeedsServerValues(const PageAssistantContent& content) {
    for (const PageAssistantTopic& topic : content.Topics) {
        if (NamesServerValue(topic.Title))
            return true;
        for (const std::string& advice : topic.Advices)
            if (NamesServerValue(advice))
                return true;
    }
    return false;
}

void TakeReply(WordReplacementBackendData& values, const platform::Json& reply) {
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object())
        return;
    if (reply.contains("error") && !reply["error"].is_null())
        return;
    const platform::Json& data = reply["data"];
    if (!data.contains("replace") || !data["replace"].is_object())
        return;
    // A reply of {"data":{"replace":{"[day]":"Monday"}}} sets Day to "Monday" and leaves the other
    // four fields as they were.
    for (std::string_view key : kServerKeys) {
        const auto found = data["replace"].find(std::string(key));
        if (found != data["replace"].end() && found->is_string())
            *Field(values, key) = found->get<std::string>();
    }
}

void Replace(PageAssistantContent& content, const WordReplacementBackendData& values) {
    const std::string coin = SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE);
    // The closing bracket is part of each key, so "[sllow]" does not match inside "[sllowplus1]"
    // and the order of those two is free.
    const std::pair<std::string_view, std::string> replacements[] = {
        {"[sllow]", LeagueName(values.SlLow)},
        {"[sllowplus1]", LeagueName(values.SlLowPlusOne)},
        {"[kickofftime]", values.KickOffTIme},
        {"[finalkickofftime]", values.FinalKickOffTime},
        {"[day]", values.Day},
        {"[franchise]", DataManager::Instance().CLUBNAMEMED()},
        {"[credits]", coin},
        {"[ficon]", coin},
    };
    auto fill = [&](std::string& text) {
        for (const auto& [key, value] : replacements)
            text = Extensions::ReplaceAll(text, key, value);
    };
    for (PageAssistantTopic& topic : content.Topics) {
        fill(topic.Title);
        for (std::string& advice : topic.Advices)
            fill(advice);
    }
}

} // namespace Quorvela::PageAssistantPlaceholders
