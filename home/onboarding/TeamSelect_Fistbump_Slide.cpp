/*
 * Runs the celebration as one timed sequence that starts when the slide is enabled. OnEnable shows
 * the footballer, sends the user refresh and schedules LoadingStep, which swaps the figure for a
 * loading bar and then opens the landing page. The bar follows time and not the request, so the
 * landing page is due 3.25 + 0.3 + 4 = 7.55 seconds after the enable. Scene pointers may be null;
 * the sequence then goes on without that part.
 */
#include "home/onboarding/TeamSelect_Fistbump_Slide.h"

#include "home/onboarding/FistbumpPlayerAppearance.h"

#include "core/APICallManager.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"
#include "presentation/model/PlayerModel.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/displays/FadeTween.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

using platform::Tweens;

std::shared_ptr<Player> TeamSelect_Fistbump_Slide::ShownPlayer() {
    auto player = std::make_shared<Player>();
    player->appearance = FistbumpPlayerAppearance::Parse();
    // The kit is read once and set on both the appearance and the club, so the two cannot
    // disagree.
    const auto kit = DataManager::Instance().CLUBKIT();
    player->appearance->kit = kit;
    player->club = std::make_shared<Club>();
    player->club->Kit = kit;
    player->Rarity = RarityConfig::Rarity::COMMON;
    return player;
}

void TeamSelect_Fistbump_Slide::OnEnable() {
    Slide::OnEnable();
    // The timeline runs from this enable, not from page data.
    UnsubscribePageUpdate();
    // The bar starts empty and its group transparent, so no loading shows until LoadingStep fades
    // it in.
    if (loadingProgress)
        loadingProgress->Setup(0, false);
    if (loadingObj)
        loadingObj->SetAlpha(0);
    ShowModel();
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.teamSelectConfirmSelectedTeamExplosion.PlayWithDelay(1.0f);
    // The delayed callback holds a raw this; the owner handed over with it is a weak reference,
    // which does not keep the slide alive.
    const auto owner = platform::Weak<void>(WeakThis<TeamSelect_Fistbump_Slide>());
    Tweens::DelayedCall(
        LOADING_STEP_DELAY, [this] { LoadingStep(); }, owner);
    // The reply only passes the application-wide checks, which refresh the user.
    APICallManager::Instance().Post({{"interview", DataManager::Instance().InterviewAnswers()}},
                                    "user/refresh", nullptr, nullptr);
}

void TeamSelect_Fistbump_Slide::ShowModel() {
    // Without the model's template (a build without 3D) the timeline runs on without the figure.
    if (!modelHolder || !PrefabResourceLoader::Load(PrefabResourceType::PLAYER_MODEL))
        return;
    // The anchor is preferred; without one the figure hangs directly under modelHolder and keeps
    // its own layers.
    playerObj = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL,
                                                  modelAnchor ? modelAnchor : modelHolder);
    playerModel = playerObj ? playerObj->GetComponentInChildren<PlayerModel>(true) : nullptr;
    if (!playerModel)
        return;
    auto& transform = playerObj->GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({MODEL_SCALE, MODEL_SCALE, MODEL_SCALE});
    transform.SetLocalEulerAngles({0, 180, 0});
    playerModel->ToggleBlobShadow(true);
    playerModel->SetPlayer(ShownPlayer(), PlayerModelViewModes::FULL, std::string(POSE), 0);
    playerModel->PlayerAnimPose(POSE, false);
    // A model on the canvas is drawn by no camera: only the celebration's own camera sees its layer.
    if (modelAnchor)
        UtilityFunctions::ChangeLayersRecursively(playerObj, RENDER_LAYER);
}

void TeamSelect_Fistbump_Slide::LoadingStep() {
    // modelAnchor lies under modelHolder, so this takes the footballer away too.
    if (modelHolder)
        modelHolder->SetActive(false);
    if (auto* sound = SoundManager::Instance()) {
        sound->soundConfig.generalMusicBackground.Play();
        sound->soundConfig.interviewFakeLoad.Play();
    }
    const auto owner = platform::Weak<void>(WeakThis<TeamSelect_Fistbump_Slide>());
    // Two paths end in this lambda: the finished fade, or a plain wait of the same 0.3 seconds
    // when there is no loadingObj, so the timing is equal either way. It copies owner because the
    // local is gone by the time it runs.
    auto fill = [this, owner] {
        Tweens::Value(0, 100, LOADING_FILL,
                      [this](float value) {
                          if (loadingProgress)
                              loadingProgress->Setup(value, false);
                      })
            .SetOwner(owner)
            .OnComplete([] {
                // The tutorial step is recorded before the page change is requested.
                TutorialManager::MarkComplete(TutorialState::TEAM_SELECT_TEAM_SELECTED);
                if (auto* pages = PageManager::Instance())
                    pages->ShowPage(PageState::WELCOME_LANDING_PAGE, true);
            });
    };
    if (loadingObj)
        FadeTween::To(loadingObj, 1, LOADING_FADE).SetOwner(owner).OnComplete(fill);
    else
        Tweens::DelayedCall(LOADING_FADE, fill, owner);
}

} // namespace Quorvela
