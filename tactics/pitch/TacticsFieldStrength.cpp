/*
 * Puts stars on the top starters and plays a short animation when the team's strength rises.
 * AnimateTeamStrength first clears what an earlier run left, then either tells the slide at once,
 * when there is no rise to show, or starts RaiseStrength. That runs three tween chains side by
 * side, on the label's holder, the badge and the flare, and the flare's chain ends by telling the
 * slide during one stretch of the tutorial. SetTopPlayers works apart from the animation.
 */
#include "tactics/pitch/TacticsField.h"

#include "session/TutorialManager.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/Tactics_Slide.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/PitchRows.h"
#include "ui/buttons/CustomButton.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace Quorvela {

namespace {
constexpr std::size_t kStars = 3;
constexpr float kLabelRise = 65;

bool IsCurrentPage(PageState state) {
    auto* pages = PageManager::Instance();
    return pages && pages->CurrentPageInfo().PageState == state;
}

// The shortest text that reads back as the same float: "3", "2.5".
std::string FloatText(float value) {
    // The buffer has room for the shortest form of a float, such as 2.5 or 1e+20; std::to_string
    // is the fallback if the conversion reports an error.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// An object without a graphic gives a tween that changes nothing. SetTarget ties the tween to the
// object, since the lambdas hold only a plain pointer to its graphic.
platform::TweenHandle FadeTo(platform::SceneObject* object, float to, float duration) {
    auto* graphic = object->GetComponent<platform::Graphic>();
    return platform::Tweens::To([graphic] { return graphic ? graphic->Alpha() : 0.0f; },
                                [graphic](float alpha) {
                                    if (graphic)
                                        graphic->SetAlpha(alpha);
                                },
                                to, duration)
        .SetTarget(object);
}

} // namespace

void TacticsField::SetTopPlayers() {
    if (brutTestMode && brutFieldOBJ)
        SetBrutFields();
    const std::vector<PlayerPtr> candidates = PitchRows::RankedStarters(fieldPositions);
    // The overlay button appears only when at least one starter has a personality other than NONE;
    // with no starters it is hidden.
    if (toggleBrutProtButton) {
        const bool overlayPlayers = std::any_of(candidates.begin(), candidates.end(), [](const PlayerPtr& p) {
            return p->Personality && p->Personality->type != Player::PersonalityType::NONE;
        });
        toggleBrutProtButton->GetSceneObject().SetActive(overlayPlayers);
    }
    const std::size_t stars = std::min(kStars, candidates.size());
    for (auto* slot : fieldPositions) {
        auto player = slot->Player();
        if (!player)
            continue;
        // Cleared on each occupied slot before the test, so a player who drops out of the first
        // three loses the star.
        slot->playerbox->DeactivateStar();
        for (std::size_t i = 0; i < stars; ++i)
            if (candidates[i]->id == player->id)
                slot->playerbox->ActivateStar();
    }
}

void TacticsField::ResetStrengthDisplay() {
    platform::SceneObject* label = strengthIntLabel ? &strengthIntLabel->GetSceneObject() : nullptr;
    // Tweens stop before the values are reset, or a running one would write over them on its next
    // step.
    for (auto* object : {label, strObj, strength, button_flareEffect})
        if (object)
            platform::Tweens::CancelAll(object);
    if (strength)
        strength->GetTransform().SetLocalScale({1, 1, 1});
    // The holder may have been cancelled half squeezed.
    if (strObj)
        strObj->GetTransform().SetLocalScale({1, 1, 1});
    if (strengthIntLabel) {
        auto& transform = strengthIntLabel->GetTransform();
        transform.SetLocalPosition({transform.LocalPosition().x, 0, 0});
        strengthIntLabel->SetAlpha(0);
        strengthIntLabel->SetText("");
    }
}

void TacticsField::AnimateTeamStrength(bool higherValue, float diff) {
    ResetStrengthDisplay();
    if (diff == 0 || !higherValue) {
        if (auto* slide = parentSlide.Get())
            slide->TutorialChangeDone();
        return;
    }
    RaiseStrength(diff);
}

void TacticsField::RaiseStrength(float diff) {
    using platform::Ease;
    using platform::Tweens;
    if (strengthIntLabel) {
        strengthIntLabel->SetText("+" + FloatText(diff));
        auto green = UIColorPresets::GetColorF(ColorPresets::GREEN);
        // Alpha starts at 0, so the text stays hidden until the holder's second scaling ends.
        green.a = 0;
        strengthIntLabel->SetColor(green);
    }
    // Every step is owned by the pitch: its callbacks run only while the pitch and its display exist.
    const platform::Weak<void> owner = WeakThis<TacticsField>();
    if (strObj) {
        // The holder shrinks to half by 0.1 s and swells to double by 0.2 s, where the label
        // appears and starts to rise. Unless stickyNumbers is set, it fades from about 3.0 s to
        // 3.3 s, as the 2.8 s delay counts from the label's appearance.
        Tweens::Scale(strObj, 0.5f, 0.1f).SetOwner(owner).OnComplete([this, owner] {
            Tweens::Scale(strObj, 2.0f, 0.1f).SetEase(Ease::InBounce).SetOwner(owner).OnComplete([this] {
                if (strengthIntLabel) {
                    auto* label = &strengthIntLabel->GetSceneObject();
                    strengthIntLabel->SetAlpha(1);
                    const float rise = IsCurrentPage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER)
                                           ? floatForLiveTacticsDiffStrenghtHeightEnd
                                           : kLabelRise;
                    Tweens::MoveLocalY(label, rise, 0.6f).SetEase(Ease::OutCirc);
                    if (!stickyNumbers)
                        FadeTo(label, 0, 0.3f).SetDelay(2.8f).SetEase(Ease::InCubic);
                }
                Tweens::Scale(strObj, 1.0f, 0.1f);
                // The flag serves one run: it is cleared here, so the next rise fades again unless
                // it is set anew.
                stickyNumbers = false;
            });
        });
    }
    if (strength)
        Tweens::Scale(strength, 1.2f, 0.2f).SetEase(Ease::InQuad).SetOwner(owner).OnComplete([this] {
            Tweens::Scale(strength, 1.0f, 0.1f).SetEase(Ease::OutQuad);
        });
    if (button_flareEffect) {
        FadeTo(button_flareEffect, 1, 0.1f).SetEase(Ease::InCirc);
        FadeTo(button_flareEffect, 0, 0.1f).SetDelay(0.4f).SetEase(Ease::InCirc);
        // The turn ends at 0.5 s, together with the fade-out. The zero-length turn back waits
        // another 0.4 s, so the angle jumps to 0 unseen, and the tutorial check runs at about 0.9
        // s.
        Tweens::RotateZ(button_flareEffect, 181, 0.5f)
            .SetEase(Ease::InQuad)
            .SetOwner(owner)
            .OnComplete([this, owner] {
                Tweens::RotateZ(button_flareEffect, 0, 0).SetDelay(0.4f).SetOwner(owner).OnComplete([this] {
                    if (IsCurrentPage(PageState::MATCHES_TACTICS) &&
                        TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP) &&
                        !TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED))
                        if (auto* slide = parentSlide.Get())
                            slide->TutorialChangeDone();
                });
            });
    }
}

} // namespace Quorvela
