/*
 * Loads a club's squad once, passes the reply to the list controller and draws the best players'
 * cards. OnShow starts LoadData, whose reply reaches OnDataSuccess; there the controller fills
 * both the rows and this slide's four card players, and SpawnPlayerCards then hands those to the
 * card widgets. The card holder stays transparent from OnEnable until that point.
 */
#include "club/page/ClubPlayers_Slide.h"

#include "club/page/ClubPlayersScrollerController.h"
#include "club/page/Club_Page.h"

#include "core/APICallManager.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/scroll/MagicScroll.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RecyclingListView.h"

namespace Quorvela {

std::string ClubPlayers_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Club") + " - " + LocalizeHelper::Get("Players/Players");
}

void ClubPlayers_Slide::OnEnable() {
    Slide::OnEnable();
    if (descriptionBar)
        descriptionBar->SetActive(false);
    if (cardHolder)
        cardHolder->SetAlpha(0);
}

void ClubPlayers_Slide::OnShow() {
    // Later showings keep the squad already loaded and send no second request.
    if (onShowAlreadyRun)
        return;
    onShowAlreadyRun = true;
    PageManager::ShowLoadingOverlay();
    LoadData();
}

void ClubPlayers_Slide::LoadData() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    const std::int64_t named = options->GetLong(Club_Page::OPTS_CLUB_ID, 0);
    // A club id of 0 in the page options means none was named, so the own club is loaded.
    const std::int64_t club = named != 0 ? named : DataManager::Instance().CLUBID();
    APICallManager::Instance().Post(
        platform::HttpFields{{"club_id", std::to_string(club)}}, GET_PLAYERS_CALL,
        {WeakThis<ClubPlayers_Slide>(), [this](const platform::Json& reply) { OnDataSuccess(reply); }},
        nullptr);
}

void ClubPlayers_Slide::OnDataSuccess(const platform::Json& reply) {
    if (controller)
        controller->FillData(reply);
    if (descriptionBar)
        descriptionBar->SetActive(true);
    // Has to follow FillData, which sets the card players read here.
    SpawnPlayerCards();
    for (auto* follower : {headerFollower, contentFollower})
        if (follower)
            follower->Set();
    PageManager::HideLoadingOverlay();
}

void ClubPlayers_Slide::SpawnPlayerCards() {
    if (playersContent && scroller) {
        playersContent->SetParent(&scroller->GetSceneObject(), false);
        playersContent->SetAsLastSibling();
    }
    const std::pair<PPPlayerCard2D*, std::shared_ptr<Player>> cards[] = {{placerGoalKeeper, cardGoalKeeper},
                                                                         {placerDefence, cardDefence},
                                                                         {placerMidfield, cardMidfield},
                                                                         {placerAttacker, cardAttacker}};
    // A position for which the squad has no player leaves its card without a Setup call.
    for (const auto& [placer, player] : cards)
        if (placer && player)
            placer->Setup(player);
    // Raised after playersContent, so that it ends up last if both share a parent.
    if (maskFix)
        maskFix->SetAsLastSibling();
    if (cardHolder)
        cardHolder->SetAlpha(1);
}

} // namespace Quorvela
