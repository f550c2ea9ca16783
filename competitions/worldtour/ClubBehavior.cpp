/*
 * Drives one match marker through its states. SetData binds it to the shared tour data and an
 * index, an Activate method opens it, with a kick-off button if there is no result yet, and
 * CloseClub shrinks it and counts its points into the slide's total. The match is looked up again
 * on each use, so a result written into the shared data shows at the next call. Before SetData
 * there is no match, and the marker behaves as unplayed.
 */
#include "competitions/worldtour/ClubBehavior.h"

#include "competitions/worldtour/WarpAnimationScript.h"
#include "competitions/worldtour/WorldTour_Slide.h"
#include "core/config/ClubLogoConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// An axis passed as nullopt keeps its value: (0, nullopt) on a label at (30, 150) gives (0, 150).
void MoveLocal(platform::Text* label, std::optional<float> x, std::optional<float> y) {
    if (!label)
        return;
    auto& transform = label->GetSceneObject().GetTransform();
    auto at = transform.LocalPosition();
    transform.SetLocalPosition({x.value_or(at.x), y.value_or(at.y), at.z});
}

void ScaleY(PPMainButton* button, float y) {
    if (!button)
        return;
    auto& transform = button->GetSceneObject().GetTransform();
    auto scale = transform.LocalScale();
    transform.SetLocalScale({scale.x, y, scale.z});
}

} // namespace

void ClubBehavior::OnEnable() {
    // The marker owns its button, which owns the callback.
    if (kickOffButton)
        kickOffButton->Setup(LocalizeHelper::Get("Matches/Kick-off"), MainButtonColorPreset::ORANGE_IMPORTANT,
                             [this] {
                                 if (worldTourScript)
                                     worldTourScript->PlayMatch(matchID);
                             });
}

// With five matches, indexes 0 to 4 are valid; anything else gives null. The pointer leads into
// the vector, so don't keep it across changes to the list.
const WorldTourData::WorldTourFranchise* ClubBehavior::Match() const {
    if (!dataForClub || ownClubNumber < 0 ||
        ownClubNumber >= static_cast<int>(dataForClub->tourFranchises.size()))
        return nullptr;
    return &dataForClub->tourFranchises[static_cast<std::size_t>(ownClubNumber)];
}

void ClubBehavior::SetData(std::shared_ptr<WorldTourData> data, int clubNumber, int currentActiveClub,
                           int logoID) {
    dataForClub = std::move(data);
    ownClubNumber = clubNumber;
    if (logo)
        logo->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(logoID));
    const auto* match = Match();
    if (scoreLabel)
        scoreLabel->SetText(match ? match->resultOfMatch : WorldTourData::NOT_PLAYED);
    // The active marker is left out, as the Activate methods set its look. An unplayed match
    // leaves matchID untouched here; WatchCheck fills it in later.
    if (match && clubNumber != currentActiveClub && match->Played()) {
        matchID = match->match_id;
        SetPointsVisual();
    }
}

void ClubBehavior::ColourScore() {
    const auto* match = Match();
    if (!scoreLabel || !match)
        return;
    scoreLabel->SetText(match->resultOfMatch);
    // Zero points alone doesn't mean a loss, because an unplayed match has them too, hence the
    // Played() test. So 0 played is red, 3 is green, and 1 or an unplayed match is white.
    if (match->points == 0 && match->Played())
        scoreLabel->SetColor({1, 0, 0, 1});
    else if (match->points == 3)
        scoreLabel->SetColor({0, 1, 0, 1});
    else
        scoreLabel->SetColor({1, 1, 1, 1});
}

void ClubBehavior::SetPointsVisual() {
    if (!scoreLabel)
        return;
    scoreLabel->GetSceneObject().SetActive(true);
    MoveLocal(scoreLabel, 0, std::nullopt);
    ColourScore();
}

// Adds to the slide's running total on each call, so call it once per match to be counted;
// SetPointsVisual gives the same look without counting.
void ClubBehavior::SetPoints() {
    MoveLocal(scoreLabel, 0, std::nullopt);
    ColourScore();
    if (const auto* match = Match(); match && worldTourScript)
        worldTourScript->pointsGained += match->points;
}

void ClubBehavior::WatchCheck() {
    const auto* match = Match();
    // An id of 0 means no match has been made yet, so the button keeps its kick-off label and
    // matchID stays as it is.
    if (!match || match->match_id == 0 || match->Played())
        return;
    // A match was made and has no result yet: it can be watched.
    matchID = match->match_id;
    if (auto* button = kickOffButton ? kickOffButton->PlacedPrefab() : nullptr)
        button->UpdateLabel(LocalizeHelper::Get("Matches/NextMatch/Watch"));
}

// The animated opening: the logo jumps up and then grows, while the score label rises and the
// button unfolds, all over 0.2 seconds. A played match gets no button activation.
void ClubBehavior::ActivateTheChosenClub() {
    const auto* match = Match();
    if (!match || !match->Played()) {
        if (kickOffButton)
            kickOffButton->GetSceneObject().SetActive(true);
        WatchCheck();
    }
    const auto owner = WeakThis<ClubBehavior>();
    if (logo) {
        auto* object = &logo->GetSceneObject();
        auto at = object->GetTransform().LocalPosition();
        object->GetTransform().SetLocalPosition({at.x, 40, at.z});
        platform::Tweens::Scale(object, 1.8f, 0.2f).SetEase(platform::Ease::InCirc).SetOwner(owner);
    }
    // Flattened before the tween starts, so the button doesn't flash at full height before
    // unfolding from 0 to 1.
    ScaleY(kickOffButton, 0);
    if (layout)
        layout->SetMinWidth(200);
    if (scoreLabel)
        platform::Tweens::MoveLocalY(&scoreLabel->GetSceneObject(), 150, 0.2f)
            .SetEase(platform::Ease::InOutCirc)
            .SetOwner(owner);
    if (kickOffButton) {
        auto* button = &kickOffButton->GetSceneObject();
        platform::Tweens::Value(0.0f, 1.0f, 0.2f, [this](float y) { ScaleY(kickOffButton, y); })
            .SetEase(platform::Ease::InOutCirc)
            .SetTarget(button)
            .SetOwner(owner);
    }
    if (warpScript)
        warpScript->ActivateWarp();
}

// Reaches the opened layout without tweens, setting directly the end values that the animated
// version moves towards, such as logo scale 1.8 and label height 150.
void ClubBehavior::ActivateTheChosenClubInstantly(bool pointsGotten) {
    const auto* match = Match();
    if (!match || !match->Played()) {
        MoveLocal(scoreLabel, std::nullopt, 150);
        if (kickOffButton)
            kickOffButton->GetSceneObject().SetActive(true);
        if (scoreLabel)
            scoreLabel->GetSceneObject().SetActive(true);
        WatchCheck();
    }
    if (logo) {
        auto& transform = logo->GetSceneObject().GetTransform();
        auto at = transform.LocalPosition();
        transform.SetLocalPosition({at.x, 40, at.z});
        transform.SetLocalScale({1.8f, 1.8f, 1.8f});
    }
    if (layout)
        layout->SetMinWidth(200);
    // Has the last word on the score label: true colours it and adds the points to the total,
    // false hides it whatever the block above did.
    if (pointsGotten)
        SetPoints();
    else if (scoreLabel)
        scoreLabel->GetSceneObject().SetActive(false);
    // Restores full height in case an animated opening had flattened the button.
    ScaleY(kickOffButton, 1);
}

void ClubBehavior::CloseClub() {
    if (kickOffButton)
        kickOffButton->GetSceneObject().SetActive(false);
    if (scoreLabel)
        scoreLabel->GetSceneObject().SetActive(true);
    MoveLocal(scoreLabel, 0, std::nullopt);
    if (layout)
        layout->SetMinWidth(50);
    if (logo) {
        auto* object = &logo->GetSceneObject();
        auto at = object->GetTransform().LocalPosition();
        object->GetTransform().SetLocalPosition({at.x, 0, at.z});
        // Depends on the scene object's name: the marker called this snaps to normal size, the
        // others shrink over 0.2 seconds. Renaming the object changes which path it takes.
        if (GetSceneObject().Name() == "ClubPrefab 6")
            object->GetTransform().SetLocalScale({1, 1, 1});
        else
            platform::Tweens::Scale(object, 1.0f, 0.2f)
                .SetEase(platform::Ease::InCirc)
                .SetOwner(WeakThis<ClubBehavior>());
    }
    if (divider)
        divider->SetActive(false);
    FinishedMatch();
}

// The total changes at once, but the visible counter is refreshed 0.3 seconds later. The callback
// uses this marker, which is why its weak handle goes along as owner.
void ClubBehavior::FinishedMatch() {
    SetPoints();
    platform::Tweens::DelayedCall(
        0.3f,
        [this] {
            if (worldTourScript)
                worldTourScript->UpdatePointsCounter(false);
        },
        WeakThis<ClubBehavior>());
}

// Resets only the text and horizontal position; the colour and bound data stay, so the next
// ColourScore shows the stored result again.
void ClubBehavior::ResetClub() {
    if (scoreLabel)
        scoreLabel->SetText(WorldTourData::NOT_PLAYED);
    MoveLocal(scoreLabel, 0, std::nullopt);
}

} // namespace Quorvela
