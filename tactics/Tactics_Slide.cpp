#include "tactics/Tactics_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/displays/FadeTween.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

#include <algorithm>

namespace Quorvela {

namespace {
platform::FadeGroup* FadeOf(platform::SceneObject* object) {
    if (!object)
        return nullptr;
    auto* group = object->GetComponent<platform::FadeGroup>();
    return group ? group : object->AddComponent<platform::FadeGroup>();
}
} // namespace

int Tactics_Slide::LineUpStrength(const std::vector<std::shared_ptr<MatchPlayer>>& players) {
    int strength = 0;
    for (const auto& player : players)
        if (player && player->onField && !player->IsSub(false))
            strength += TacticsPlayerBox::GroupSkill(*player, player->fieldPositionEnum);
    return strength;
}

void Tactics_Slide::OnFieldChanged() {
    std::vector<std::shared_ptr<MatchPlayer>> onPitch;
    for (const auto& player : _playersList)
        if (player && player->onField)
            onPitch.push_back(player);
    std::stable_sort(onPitch.begin(), onPitch.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->fieldPositionEnum) < static_cast<int>(b->fieldPositionEnum);
    });
    currentFormation.clear();
    currentPLayerLineUp.clear();
    for (const auto& player : onPitch) {
        if (!player->IsSub(false))
            currentFormation.push_back(player->fieldPositionEnum);
        currentPLayerLineUp.push_back(player->id);
    }
    const int strength = LineUpStrength(_playersList);
    if (lastStrength_ && tacticsField)
        tacticsField->AnimateTeamStrength(strength > *lastStrength_,
                                          static_cast<float>(strength - *lastStrength_));
    lastStrength_ = strength;
}

void Tactics_Slide::AutosetImgAnimationIn() {
    if (!autosetImg)
        return;
    autosetImg->SetActive(true);
    platform::Tweens::MoveLocalX(autosetImg, 200, 0.3f).SetEase(platform::Ease::OutCirc);
    FadeTween::To(FadeOf(autosetImg), 1, 0.1f);
}

void Tactics_Slide::AutosetImgAnimationOut() {
    if (!autosetImg)
        return;
    platform::Tweens::MoveLocalX(autosetImg, 100, 0.2f).SetEase(platform::Ease::OutCirc);
    // The banner belongs to this slide's layout, so it lives as long as the tween's callback can run.
    FadeTween::To(FadeOf(autosetImg), 0, 0.2f).OnComplete([banner = autosetImg->WeakThis()] {
        if (auto* object = banner.Get())
            object->SetActive(false);
    });
}

void Tactics_Slide::ShowPositions(bool alreadyOnfield) {
    if (!tacticsField)
        return;
    auto* list = tacticsField->tacticsPlayerList.Get();
    const int starters = list ? list->GetOnFieldCount() : 0;
    tacticsField->ShowPositions(starters, alreadyOnfield);
    tacticsField->SetMidAndDefSpacing(true);
}

void Tactics_Slide::HidePositions() {
    if (!tacticsField)
        return;
    tacticsField->HideUnusedFieldPositionsBoxes();
    tacticsField->SetProtLines();
}

void Tactics_Slide::TutorialChangeDone() {
    if (!TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP) ||
        TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED))
        return;
    platform::Tweens::DelayedCall(
        1.0f,
        [] {
            auto* feedback = FeedbackModal::Instance();
            if (!feedback)
                return;
            feedback->OnHide = [] { TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED); };
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                LocalizeHelper::Get("Staff/Staff_modals/tuttactics_set"),
                                StaffType::CLUB_PRESIDENT, false);
        },
        WeakThis<Tactics_Slide>());
}

} // namespace Quorvela
