/*
 * Fills one card of the club chooser from a JSON block and passes the player's choice back to the
 * chooser. SetDataForClub stores the block, the login token and the chooser, then reads the keys
 * in a fixed order inside one try block, so the first bad key ends the filling in a single catch.
 * The player cards follow later: a delayed call runs SetTshirts, which reads the stored block
 * again. ClubSelected hands the stored token and user id to the chooser.
 */
#include "home/settings/ClubSelectionOverview.h"

#include "home/settings/SelectClub_ModalContent.h"

#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/Player.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PlayerCard2D_Poolable.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// Turns an absent key into a ParseError that names it, so the caller needs no null checks and its
// catch handles the failure. The result is a reference, not a copy, so the object passed in has to
// outlive its use.
const platform::Json& Required(const platform::Json& object, std::string_view key) {
    const platform::Json* value = JsonRead::Present(object, key);
    if (!value)
        throw ParseError(std::string("no \"") + std::string(key) + "\"");
    return *value;
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void ClubSelectionOverview::SetDataForClub(const platform::Json& dataToken,
                                           SelectClub_ModalContent* parentSlide, const std::string& token) {
    // Copied because SetTshirts reads it after the delay, when the caller's reply may already be
    // gone.
    savedData = dataToken;
    tokenForUser = token;
    parentModalSlide = parentSlide;
    try {
        userId = JsonRead::As<std::int64_t>(Required(dataToken, "user_id"), "user_id");
        if (selectThisClub)
            selectThisClub->Setup(LocalizeHelper::Get("Misc/Buttons/Select", std::string()),
                                  [this] { ClubSelected(); });
        const platform::Json& club = Required(dataToken, "club");
        if (!club.is_object())
            throw ParseError("\"club\" is no object");
        clubFromData = Club::ClubFromToken(club);
        if (!clubFromData)
            throw ParseError("\"club\" does not read");
        // Other players' names go into rich text.
        SetText(managerName, platform::RichText::Escape(clubFromData->ManagerName));
        SetText(clubName, platform::RichText::Escape(clubFromData->Name()));
        const auto created = JsonRead::As<std::int64_t>(Required(dataToken, "user_created"), "user_created");
        SetText(creationDate,
                LocalizeHelper::Get("Clubs/Founded") + ": <color=orange>" +
                    DateAndTimeHelper::TimeConverter(
                        created, DateAndTimeHelper::TimeConvertOptionsEnum::DateMonthAbbrYear, false) +
                    "</color=orange>");
        // Labels set before a failure keep their new text. If "credits" is missing, for example,
        // the manager, club name and date are already shown, while the badge and logo are not
        // touched.
        const auto credits = JsonRead::As<std::int64_t>(Required(dataToken, "credits"), "credits");
        SetText(creditsAmount,
                "<sprite=1> " +
                    platform::Localization::Instance().CurrentCulture().FormatNumber(credits, "n0"));
        if (leagueLevelBadge)
            leagueLevelBadge->Setup(clubFromData->LeagueType, clubFromData->league_division, false);
        if (logo)
            logo->Setup(JsonRead::As<int>(Required(club, "franchise_id"), "franchise_id"), false);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("Two-club chooser: a club card cannot be chosen: ") +
                               failure.what());
        if (selectThisClub)
            selectThisClub->GetSceneObject().SetActive(false);
    }
    // Scheduled after the catch as well, so a card that cannot be chosen still shows the players
    // its data holds.
    platform::Tweens::DelayedCall(
        PLAYER_CARDS_DELAY, [this] { SetTshirts(); }, WeakThis());
}

void ClubSelectionOverview::SetTshirts() {
    const platform::Json* players = JsonRead::Present(savedData, "players");
    if (!players || !players->is_array())
        return;
    // The shorter list sets the limit: five holders and three players fill at most the first three
    // holders. A skipped entry does not move later players forward, since both lists use the same
    // index.
    for (std::size_t i = 0; i < bestPlayerCardHolders.size() && i < players->size(); ++i) {
        const platform::Json& element = (*players)[i];
        if (!bestPlayerCardHolders[i] || !element.is_object() || element.empty())
            continue;
        if (auto player = Player::ClubFromToken(element))
            bestPlayerCardHolders[i]->Setup(player);
    }
}

void ClubSelectionOverview::ClubSelected() {
    if (parentModalSlide)
        parentModalSlide->SelectPlatformToken(tokenForUser, userId);
}

} // namespace Quorvela
