#pragma once
#include "home/assistant/PageAssistantContent.h"

#include "platform/engine/Json.h"

#include <string>

namespace Quorvela {

// The five advice values the game server sends ("user/get-page-assistant"): empty until a reply carries
// them; a later reply overwrites only the keys it carries.
struct WordReplacementBackendData {
    std::string SlLow;
    std::string SlLowPlusOne;
    std::string KickOffTIme;
    std::string FinalKickOffTime;
    std::string Day;
};

// Filling in the placeholders of advice texts just before they are shown: "[sllow]", "[sllowplus1]",
// "[kickofftime]", "[finalkickofftime]" and "[day]" from the server's values, "[franchise]" with the
// own club's medium name and "[credits]" and "[ficon]" with the purple coin icon.
namespace PageAssistantPlaceholders {

// Whether any title or advice names one of the five server placeholders, so the values must be fetched.
bool NeedsServerValues(const PageAssistantContent& content);
// Copies the values of a "user/get-page-assistant" reply that carries "data"."replace" (and no
// "error"); anything else keeps the values so far. Texts only: a value of another kind is skipped.
void TakeReply(WordReplacementBackendData& values, const platform::Json& reply);
// Replaces every placeholder in every title and advice; a value that has not arrived becomes empty.
void Replace(PageAssistantContent& content, const WordReplacementBackendData& values);

} // namespace PageAssistantPlaceholders
} // namespace Quorvela
