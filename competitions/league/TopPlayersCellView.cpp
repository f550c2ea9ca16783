/*
 * Builds and fills one recycled row that is either a player or the show-more button. Create makes
 * both variants under one root and activates it at the end, Awake connects the button and the tap,
 * and SetData then switches between the variants for each entry the row is given. Because a row is
 * reused, whatever one case hides or disables has to be restored by the others. The last entry is
 * kept in savedData so that RefreshCellView can draw it again.
 */
#include "competitions/league/TopPlayersCellView.h"

#include "competitions/league/TopPlayers_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/ClubKit.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using platform::SceneObject;

TopPlayersCellView* TopPlayersCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "TopPlayersCellView", {1040, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<TopPlayersCellView>();
    // The tap input sits on the root, which holds both variants, so SetData has to switch it off
    // for the show-more row.
    view->cellClick = TemplateBlocks::Input(object);

    auto* cell = &TemplateBlocks::Child(object, "playerCell", {1040, ROW_HEIGHT})->GetSceneObject();
    view->playerCell = cell;
    // Six units less than the row, centred, leaves 3 free above and below: 69 of 75.
    TemplateBlocks::Picture(cell, "rowBackground", {1030, ROW_HEIGHT - 6}, ShapeSprites::Plain(),
                            {0.13f, 0.19f, 0.33f, 0.9f});
    auto* face = TemplateBlocks::Child(cell, "photoForFace", {64, 64}, {-480, 0});
    view->photoForFace = face->GetSceneObject().AddComponent<PlayerProfileFrame>();
    view->photoForFace->frameImage =
        TemplateBlocks::Picture(&face->GetSceneObject(), "frameImage", {64, 64},
                                ShapeSprites::Circle(64, true), {0.35f, 0.4f, 0.55f, 1});
    auto* shirt = TemplateBlocks::Child(cell, "photoForShirt", {64, 64}, {-400, 0});
    shirt->GetSceneObject().AddComponent<platform::RawImage>();
    view->photoForShirt = shirt->GetSceneObject().AddComponent<PhotoShootRequester>();
    view->photoForShirt->photoType = PlayerModelViewModes::SHIRT;
    view->playerNameLabel = TemplateBlocks::Caption(cell, "playerNameLabel", {380, 34}, 26, {-150, 14},
                                                    platform::TextAlignment::Left);
    view->clubLogo = TemplateBlocks::Child(cell, "clubLogo", {60, 66}, {60, 0})
                         ->GetSceneObject()
                         .AddComponent<PPClubLogoFrame>();
    view->clubLogo->GetSceneObject().GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    view->clubNameLabel = TemplateBlocks::Caption(cell, "clubNameLabel", {380, 28}, 20, {-150, -18},
                                                  platform::TextAlignment::Left);
    view->managerIcon =
        &TemplateBlocks::Picture(cell, "managerIcon", {16, 16}, ShapeSprites::Circle(16, true),
                                 {0.92f, 0.94f, 0.98f, 1}, {110, -18})
             ->GetSceneObject();
    view->clubOwnerLabel = TemplateBlocks::Caption(cell, "clubOwnerLabel", {260, 28}, 20, {250, -18},
                                                   platform::TextAlignment::Left);
    view->amountLabel = TemplateBlocks::Caption(cell, "amountLabel", {140, 44}, 34, {440, 0});

    auto* more = &TemplateBlocks::Child(object, "showMore", {1040, SHOW_MORE_HEIGHT})->GetSceneObject();
    view->showMore = more;
    view->showMoreButton = TemplateBlocks::Child(more, "showMoreButton", {400, 90})
                               ->GetSceneObject()
                               .AddComponent<PPMainButton>();
    more->SetActive(false);
    // Awake uses showMoreButton and cellClick, so the root is activated only after these pointers
    // are set.
    object->SetActive(true);
    return view;
}

// slideParent is read when the button is pressed, not here, so it may be assigned after Create.
// Without one, the button does nothing.
void TopPlayersCellView::Awake() {
    // The row owns its button and its tap, which own the callbacks.
    showMoreButton->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"), [this] {
        if (slideParent)
            slideParent->LoadNextPage();
    });
    cellClick->OnButtonClick = [this] { SpawnPlayerCard(); };
}

void TopPlayersCellView::SetData(const TopPlayersData& row) {
    // On a refresh, row is savedData itself, so this assignment must stay harmless when source and
    // target are the same object.
    savedData = row;
    isAShowMoreButton = row.isShowMoreButton;
    // Returns before the player fields are touched, so playerID and the labels keep the values of
    // the row's previous entry. SpawnPlayerCard checks isAShowMoreButton for that reason.
    if (row.isShowMoreButton) {
        showMore->SetActive(true);
        playerCell->SetActive(false);
        cellClick->SetEnabled(false);
        return;
    }
    showMore->SetActive(false);
    playerCell->SetActive(true);
    // Switched on again here because the branch for a player without a club, at the end, hides it.
    managerIcon->SetActive(true);
    cellClick->SetEnabled(true);
    const Player* player = row.player.get();
    // An empty ID stands for a missing player and keeps SpawnPlayerCard from opening a card.
    playerID = player ? std::to_string(player->id) : std::string();
    // Escaped so that markup characters in a name appear as text instead of formatting the label.
    playerNameLabel->SetText(
        player ? platform::RichText::Escape(player->GetName(Player::Names::NameType::FULL)) : "");
    amountLabel->SetText(TopPlayersData::AmountText(row.amount, row.showDecimal));
    photoForFace->Setup(row.player, false);
    const Club* club = player ? player->club.get() : nullptr;
    // A club with ID 0 counts as no club. An entry without a player also ends up in the sold
    // display below, with an empty name.
    if (club && club->ID != 0) {
        // Club and manager names are other players' text.
        clubNameLabel->SetText(platform::RichText::Escape(club->Name()));
        clubOwnerLabel->SetText(platform::RichText::Escape(club->ManagerName));
        // A club without a kit gets the default one, so a recycled row does not keep the shirt of
        // its previous player.
        photoForShirt->SetTexture(club->Kit ? club->Kit : ClubKit::CreateDefault(), true);
        clubLogo->Setup(club->FranchiseID, false);
        clubLogo->GetSceneObject().SetActive(true);
        return;
    }
    // A sold player (or one without a club) has no club to show.
    photoForShirt->SetTexture(ClubKit::CreateDefault(), true);
    clubNameLabel->SetText(LocalizeHelper::Get("Players/Stamps/Sold"));
    clubOwnerLabel->SetText("");
    managerIcon->SetActive(false);
    clubLogo->GetSceneObject().SetActive(false);
}

void TopPlayersCellView::RefreshCellView() {
    SetData(savedData);
}

// Both conditions are needed: the flag guards against an ID left over from an earlier player, and
// the empty check covers an entry without a player.
void TopPlayersCellView::SpawnPlayerCard() {
    if (!isAShowMoreButton && !playerID.empty())
        GameCardManager::ShowPlayerCard(playerID);
}

} // namespace Quorvela
