/*
 * Builds one list row out of two mirrored halves and fills it again each time the list reuses it.
 * SetData stores both players, clears the marks of the previous use and passes each half through
 * SetPlayer, which sets the name, badge, battery, marks, personality and tap action. The same
 * SetPlayer serves a refresh and the start or end of a card effect, then without loading the
 * portrait again. Full time arrives either through the slide's event or as a flag in the row data,
 * and both lead to EndOfMatch. The scramble flag, the player and the widgets live in each Side, so
 * the two halves change independently.
 */
#include "match/page/Match_PlayersSlide_RowCellView.h"

#include "match/controller/MatchController.h"
#include "match/page/FavPos.h"
#include "match/page/Match_Players_Slide.h"
#include "tactics/TacticsTemplateParts.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using Position = MatchPlayer::FieldPositions;
using RunningType = MatchControllerData::MatchRunningType;

namespace {

// The battery levels share this one shape and differ only in tint, so changing level is just a
// change of sprite on the image.
platform::SpritePtr Battery(platform::Color color) {
    return TemplateBlocks::Tinted(ShapeSprites::RoundedRect(24, 40, 4), color);
}

// One side's parts, mirrored for the away side (sign -1).
void BuildSide(platform::SceneObject* row, Match_PlayersSlide_RowCellView::Side& side, const char* suffix,
               float sign) {
    // The suffix keeps the names of the two halves apart under the same row, for example
    // "playerFaceHome" and "playerFaceAway".
    const std::string s(suffix);
    // Home passes sign 1 and away -1, so a portrait placed at -480 for home lands at 480 for away.
    // Offsets inside the icon strip go through it too, which makes the away marks run in the
    // opposite direction.
    auto x = [sign](float at) { return sign * at; };
    // The robot's face in its frame, as the tactics lists show it.
    side.playerFace = TacticsTemplateParts::Portrait(row, "playerFace" + s, 60, {x(-480), 0});
    // The text aligns to the outer edge on both sides, left for home and right for away, so short
    // names stay next to their portrait.
    side.namePlayer =
        TemplateBlocks::Caption(row, "namePlayer" + s, {190, 40}, 24, {x(-340), 10},
                                sign > 0 ? platform::TextAlignment::Left : platform::TextAlignment::Right);
    side.favPos = FavPos::Build(row, "favPos" + s);
    side.favPos->GetSceneObject().GetTransform().SetLocalPosition({x(-200), 0, 0});
    // This strip has to exist before the first call of the icon lambda below, which uses it as the
    // parent. Hiding it also hides the marks and the count inside it in one go.
    side.icons = &TemplateBlocks::Child(row, "icons" + s, {190, 24}, {x(-340), -18})->GetSceneObject();
    auto icon = [&side, &s, x](const char* name, float at, platform::Color color) {
        auto* object = &TemplateBlocks::Picture(side.icons, std::string(name) + s, {20, 20},
                                                TemplateBlocks::Disc(20), color, {x(at), 0})
                            ->GetSceneObject();
        // Marks start hidden; AddIcon turns on those the player has earned.
        object->SetActive(false);
        return object;
    };
    // The eight marks are 20 wide and stand 24 apart, from -90 to 78, leaving a gap of 4. Each
    // type has a fixed slot, so a missing mark leaves a hole and the others don't move up.
    side.mom = icon("mom", -90, platform::Color::FromBytes(250, 180, 20));
    side.goal = icon("goal", -66, platform::Color::FromBytes(255, 255, 255));
    side.red = icon("red", -42, platform::Color::FromBytes(220, 30, 30));
    side.yellow = icon("yellow", -18, platform::Color::FromBytes(245, 210, 30));
    side.yellowAndRed = icon("yellowAndRed", 6, platform::Color::FromBytes(240, 120, 30));
    side.injury = icon("injury", 30, platform::Color::FromBytes(230, 80, 150));
    side.subIn = icon("subIn", 54, platform::Color::FromBytes(60, 190, 80));
    side.subOut = icon("subOut", 78, platform::Color::FromBytes(200, 60, 60));
    side.goalCount = TemplateBlocks::Caption(side.icons, "goalCount" + s, {40, 24}, 18, {x(110), 0});
    side.bat = TemplateBlocks::Picture(row, "bat" + s, {24, 40}, nullptr, {1, 1, 1, 1}, {x(-130), 0});
    // The rating takes the same spot as the battery, so just one of the two may be visible. It
    // stays hidden until EndOfMatch swaps them.
    side.rating = TemplateBlocks::Caption(row, "rating" + s, {70, 40}, 26, {x(-130), 0});
    side.rating->GetSceneObject().SetActive(false);
    side.personality =
        TemplateBlocks::Picture(row, "personality" + s, {36, 36}, nullptr, {1, 1, 1, 1}, {x(-70), 0});
    side.personalityLabel =
        TemplateBlocks::Caption(&side.personality->GetSceneObject(), "personalityLabel" + s, {36, 36}, 18);
    auto* tap = TemplateBlocks::Child(row, "button" + s, {500, 70}, {x(-290), 0});
    side.buttonComponent = TemplateBlocks::Input(&tap->GetSceneObject());
}

} // namespace

// The object is inactive while its parts are made, so OnEnable does not run until activation at
// the end, when both halves and the sprites are in place.
Match_PlayersSlide_RowCellView* Match_PlayersSlide_RowCellView::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Child(parent, "Match_PlayersSlide_RowCellView", {1060, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    object->SetActive(false);
    auto* view = object->AddComponent<Match_PlayersSlide_RowCellView>();
    BuildSide(object, view->home, "Home", 1);
    BuildSide(object, view->away, "Away", -1);
    view->personalityBrut =
        TemplateBlocks::Tinted(TemplateBlocks::Disc(36), platform::Color::FromBytes(200, 50, 40));
    view->personalityProt =
        TemplateBlocks::Tinted(TemplateBlocks::Disc(36), platform::Color::FromBytes(40, 120, 200));
    view->batGreen = Battery(platform::Color::FromBytes(40, 200, 70));
    view->batYellowGreen = Battery(platform::Color::FromBytes(150, 210, 50));
    view->batYellow = Battery(platform::Color::FromBytes(240, 210, 40));
    view->batOrange = Battery(platform::Color::FromBytes(240, 140, 30));
    view->batRed = Battery(platform::Color::FromBytes(220, 40, 40));
    view->batEmpty = Battery(platform::Color::FromBytes(70, 70, 80));
    object->SetActive(true);
    return view;
}

// Null is accepted and ignored, so callers can pass a part that was never made without checking it
// first.
void Match_PlayersSlide_RowCellView::Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Just the full-time event is subscribed here, since it belongs to the slide and needs no
// controller. The card-effect events belong to a controller and are subscribed in SetData.
void Match_PlayersSlide_RowCellView::OnEnable() {
    matchEnded_ = Match_Players_Slide::OnMatchEnded().Subscribe(platform::OwnedCallback<MatchController*>(
        WeakThis<Match_PlayersSlide_RowCellView>(),
        [this](MatchController* controller) { EndOfMatch(controller); }));
}

// All three subscriptions are dropped, so a disabled row doesn't react to events. Enabling brings
// back the full-time one; the two for card effects return with the next SetData.
void Match_PlayersSlide_RowCellView::OnDisable() {
    matchEnded_.Reset();
    effectStart_.Reset();
    effectEnd_.Reset();
}

// Needed before a reused row is filled, because AddIcon can only turn marks on: without it the
// previous player's cards and goals would stay visible.
void Match_PlayersSlide_RowCellView::ResetCell() {
    for (Side* side : {&home, &away}) {
        for (auto* icon : {side->mom, side->goal, side->red, side->yellow, side->yellowAndRed, side->injury,
                           side->subIn, side->subOut})
            Show(icon, false);
        // An empty half and EndOfMatch both hide the battery, and SetPlayer never shows it again
        // for a present player, so it is brought back here.
        if (side->bat)
            Show(&side->bat->GetSceneObject());
    }
}

void Match_PlayersSlide_RowCellView::SetData(const PlayerSlideCellData& data, MatchController* controller) {
    ResetCell();
    _matchController =
        controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
    // The players and the row index are stored before the halves are drawn: AddIcon reads the
    // side's stored player, and the scrambled badge is picked by the row index.
    home.player = data.homePlayer;
    away.player = data.awayPlayer;
    cellRowIndex = data.cellIndex;
    SetPlayerHome(home.player, true, false);
    SetPlayerAway(away.player, true, false);
    // A row bound after full time has missed the event, so the end state is applied here. It comes
    // after SetPlayer because it replaces the match-position badge and the battery that were just
    // drawn.
    if (data.matchEndStatus)
        EndOfMatch(controller);
    if (!controller)
        return;
    // One subscription each, however often the list reuses this row.
    const auto owner = WeakThis<Match_PlayersSlide_RowCellView>();
    // Assigning to the member replaces the subscription from the row's previous use. Without that,
    // one card effect would redraw a reused row several times.
    effectStart_ =
        controller->OnMatchCardEffectStart.Subscribe(platform::OwnedCallback<MatchCardType, MatchBarTeam>(
            owner, [this](MatchCardType type, MatchBarTeam team) { ScramblePlayerList(type, team); }));
    effectEnd_ =
        controller->OnMatchCardEffectEnd.Subscribe(platform::OwnedCallback<MatchCardType, MatchBarTeam>(
            owner, [this](MatchCardType type, MatchBarTeam team) { UnscramblePlayerList(type, team); }));
}

// Redraws the stored players with their current data but leaves the portraits alone. Marks are not
// reset first, so a refresh can add new ones but doesn't take any away.
void Match_PlayersSlide_RowCellView::RefreshCellView() {
    SetPlayerHome(home.player, false, false);
    SetPlayerAway(away.player, false, false);
}

void Match_PlayersSlide_RowCellView::SetPlayerHome(const std::shared_ptr<MatchPlayer>& player,
                                                   bool requestPlayerPicture, bool endMatch) {
    SetPlayer(home, player, requestPlayerPicture, endMatch);
}

void Match_PlayersSlide_RowCellView::SetPlayerAway(const std::shared_ptr<MatchPlayer>& player,
                                                   bool requestPlayerPicture, bool endMatch) {
    SetPlayer(away, player, requestPlayerPicture, endMatch);
}

// Common to both halves. The endMatch flag affects only which position the badge shows; the swap
// of battery and rating is done in EndOfMatch.
void Match_PlayersSlide_RowCellView::SetPlayer(Side& side, const std::shared_ptr<MatchPlayer>& player,
                                               bool requestPlayerPicture, bool endMatch) {
    const bool present = static_cast<bool>(player);
    for (auto* part : {side.namePlayer ? &side.namePlayer->GetSceneObject() : nullptr,
                       side.playerFace ? &side.playerFace->GetSceneObject() : nullptr, side.icons})
        Show(part, present);
    if (!present) {
        // No player of that side at this position: an empty half row.
        if (side.favPos)
            Show(&side.favPos->GetSceneObject(), false);
        if (side.bat)
            Show(&side.bat->GetSceneObject(), false);
        if (side.personality)
            Show(&side.personality->GetSceneObject(), false);
        // A reused row may still hold the callback of its previous player, so an empty half must
        // clear it or a tap would open that player's card.
        if (side.buttonComponent)
            side.buttonComponent->OnButtonClick = nullptr;
        return;
    }
    // The name is escaped because the label reads rich text; markup characters in a name would
    // otherwise be taken as formatting.
    if (side.namePlayer)
        side.namePlayer->SetText(platform::RichText::Escape(player->GetName(Player::Names::NameType::SHORT)));
    SetFavoritePosition(endMatch, *player, side.favPos, side.scramblePositions);
    SetBatteryIndicator(side.bat, *player);
    if (requestPlayerPicture && side.playerFace)
        side.playerFace->Setup(player, true);
    // An event that occurs twice simply shows its mark again, so two goals still light one goal
    // mark.
    if (player->matchEvents)
        for (MatchIcon icon : *player->matchEvents)
            AddIcon(side, icon);
    // A player without a personality counts as NONE. The badge is therefore shown only when
    // Personality is set, which is what allows its value to be read for the label further down.
    const auto type = player->Personality ? player->Personality->type : Player::PersonalityType::NONE;
    if (side.personality) {
        const bool shown =
            type == Player::PersonalityType::BRUTAL || type == Player::PersonalityType::PROTECTIVE;
        Show(&side.personality->GetSceneObject(), shown);
        if (shown)
            side.personality->SetSprite(type == Player::PersonalityType::BRUTAL ? personalityBrut
                                                                                : personalityProt);
        if (side.personalityLabel)
            side.personalityLabel->SetText(shown ? std::to_string(player->Personality->value) : "");
    }
    if (side.buttonComponent) {
        // An empty bot has no card to open, so its tap action is cleared, which also removes one
        // left by an earlier player. For others the callback holds a shared pointer and keeps the
        // player alive as long as it is set.
        if (player->isEmptyBot)
            side.buttonComponent->OnButtonClick = nullptr;
        else
            // The row owns its button, which owns this callback.
            side.buttonComponent->OnButtonClick = [player] { GameCardManager::ShowPlayerCard(player); };
    }
}

// Batteries and ratings are swapped on both sides even where a player is missing; only the rating
// text and the badge need a player. The badge is drawn unscrambled, whatever card effect was still
// running.
void Match_PlayersSlide_RowCellView::EndOfMatch(MatchController* controller) {
    for (Side* side : {&home, &away}) {
        if (side->bat)
            Show(&side->bat->GetSceneObject(), false);
        if (side->rating)
            Show(&side->rating->GetSceneObject());
        if (!side->player)
            continue;
        SetRating(*side->player, side->rating, controller);
        SetFavoritePosition(true, *side->player, side->favPos, false);
    }
}

void Match_PlayersSlide_RowCellView::SetFavoritePosition(bool endmatch, const MatchPlayer& player,
                                                         FavPos* badge, bool scramblePosition) {
    if (!badge)
        return;
    if (scramblePosition) {
        // Row 1 takes the first entry of the table (OMR) and row 10 the last (MC). Row 0 and rows
        // from 11 up lie outside the table and keep the real match position, so the bounds also
        // guard the index.
        const bool confused = cellRowIndex >= 1 && cellRowIndex <= 10;
        badge->SetFavPos(confused ? kScrambled[cellRowIndex - 1] : player.matchPositionEnum);
        return;
    }
    // At full time the badge shows the player's field position instead of the position held in the
    // match. NONE hides the badge, and a later call with a real position shows it again.
    const Position position = endmatch ? player.fieldPositionEnum : player.matchPositionEnum;
    if (position == Position::NONE) {
        Show(&badge->GetSceneObject(), false);
        return;
    }
    Show(&badge->GetSceneObject());
    badge->SetFavPos(position);
}

// The limits are exclusive and tested from the top down, so the order matters: 85 gives green,
// exactly 84 yellow-green, 30 orange, 29 red, and 0 or less the empty battery. The result refers
// to a member sprite and is valid only as long as the row.
const platform::SpritePtr& Match_PlayersSlide_RowCellView::BatteryOf(double condition) const {
    if (condition > 84)
        return batGreen;
    if (condition > 69)
        return batYellowGreen;
    if (condition > 49)
        return batYellow;
    if (condition > 29)
        return batOrange;
    if (condition > 0)
        return batRed;
    return batEmpty;
}

void Match_PlayersSlide_RowCellView::SetBatteryIndicator(platform::Image* image, const MatchPlayer& player) {
    // A player without a status is treated as having condition 0 and gets the empty battery.
    if (image)
        image->SetSprite(BatteryOf(player.status ? player.status->condition : 0));
}

// Only turns marks on, and kinds without a mark of their own are ignored. ResetCell is the
// counterpart that turns them off.
void Match_PlayersSlide_RowCellView::AddIcon(Side& side, MatchIcon icon) {
    switch (icon) {
    case MatchIcon::MOM:
        Show(side.mom);
        break;
    case MatchIcon::GOAL:
        Show(side.goal);
        break;
    case MatchIcon::RED:
        Show(side.red);
        break;
    case MatchIcon::YELLOW:
        Show(side.yellow);
        break;
    case MatchIcon::YELLOWRED:
        Show(side.yellowAndRed);
        break;
    case MatchIcon::INJURY:
        Show(side.injury);
        break;
    case MatchIcon::SUBIN:
        Show(side.subIn);
        break;
    case MatchIcon::SUBOUT:
        Show(side.subOut);
        break;
    default:
        break;
    }
    if (side.player)
        UpdateGoalCount(side.numberOfGoals, side.goalCount, *side.player);
}

void Match_PlayersSlide_RowCellView::UpdateGoalCount(int, platform::Text* label, const MatchPlayer& player) {
    if (label)
        label->SetText("x" + std::to_string(player.matchEvents ? player.matchEvents->size() : 0));
}

// Looks the player up in up to two sets of post-match data, writes the rating into the label and
// lights the man-of-the-match mark on the player's side.
void Match_PlayersSlide_RowCellView::SetRating(const MatchPlayer& player, platform::Text* label,
                                               MatchController* controller) {
    if (!label || !controller)
        return;
    // The rating tables are keyed by the id as text, so the number is converted once for both
    // lookups.
    const std::string id = std::to_string(player.id);
    auto write = [&](const auto& ratings, std::int64_t mom) {
        if (!ratings)
            return;
        // The caller doesn't say which side the player is on, so the home ratings are searched
        // first and the away ratings only if nothing was found.
        const float* rating = nullptr;
        if (ratings->home)
            rating = ratings->home->Find(id);
        if (!rating && ratings->away)
            rating = ratings->away->Find(id);
        if (rating)
            label->SetText(platform::Localization::Instance().CurrentCulture().FormatNumber(
                static_cast<double>(*rating), "N1"));
        // The side is found by looking for the id among the home club's players. Anyone not found
        // there is marked as away, which also happens when there is no home club.
        if (mom == player.id) {
            const auto home = controller->HomeClub();
            const bool homeSide =
                home && std::any_of(home->players.begin(), home->players.end(),
                                    [&player](const auto& each) { return each && each->id == player.id; });
            homeSide ? SetMOMHome() : SetMOMAway();
        }
    };
    // The feed's data are skipped for a RELIVE match, which leaves the match record as the only
    // source. In other cases the feed is written first, so that a rating from the record can
    // overwrite it.
    if (controller->matchRunningType != RunningType::RELIVE && controller->postMatchData)
        write(controller->postMatchData->ratings, controller->postMatchData->mom);
    // The match record's own post-match data win over the feed's.
    if (controller->match && controller->match->data && controller->match->data->postMatch)
        write(controller->match->data->postMatch->ratings, controller->match->data->postMatch->manOfMatch);
}

// The card works against the opponent: with an away owner the home badges change, otherwise the
// away badges. The flag stays in the Side, so refreshes during the effect keep the wrong
// positions, and the call at its end clears the flag and redraws the real ones.
void Match_PlayersSlide_RowCellView::AlterPlayerListFavoritePositions(MatchCardType type, MatchBarTeam owner,
                                                                      bool doScramble) {
    if (type != MatchCardType::QUANTUM_CONFUSER)
        return;
    if (owner == MatchBarTeam::AWAY) {
        home.scramblePositions = doScramble;
        SetPlayerHome(home.player, false, false);
    } else {
        away.scramblePositions = doScramble;
        SetPlayerAway(away.player, false, false);
    }
}

} // namespace Quorvela
