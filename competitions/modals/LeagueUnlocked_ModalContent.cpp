/*
 * Builds and runs the modal that celebrates entering the league. The registered template creates
 * the parts and stores them in the modal's fields; Awake fills in the texts, starts the confetti
 * and schedules two sounds. The button leads to Close, which stops the confetti, hides the modal
 * and opens the next-match page.
 */
#include "competitions/modals/LeagueUnlocked_ModalContent.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// slot is a pointer to a member of SoundConfig, so one helper serves every sound in it. The sound
// manager is looked up when the delay ends, not when the call is scheduled, and nothing plays if
// there is none by then.
void PlayLater(float seconds, AudioContainerSound SoundConfig::*slot) {
    auto* modals = ModalManager::Instance();
    platform::Tweens::DelayedCall(
        seconds,
        [slot] {
            if (auto* sound = SoundManager::Instance())
                (sound->soundConfig.*slot).Play();
        },
        modals ? platform::Weak<void>(modals->WeakThis<ModalManager>()) : platform::Weak<void>{});
}

} // namespace

void LeagueUnlocked_ModalContent::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* object = &TemplateBlocks::Root(parent, "LeagueUnlocked_Modal", {900, 1000})->GetSceneObject();
        auto* modal = object->AddComponent<LeagueUnlocked_ModalContent>();
        modal->modalType = ModalType::LEAGUE_UNLOCKED;
        TemplateBlocks::Picture(object, "background", {900, 1000}, ShapeSprites::RoundedRect(900, 1000, 40),
                                {0.95f, 0.96f, 0.98f, 1});
        modal->confettiController = ConfettiController::Create(object, "confettiHolder", {900, 1000});
        modal->confettiHolder = &modal->confettiController->GetSceneObject();
        modal->leagueBadge = TemplateBlocks::Child(object, "leagueBadge", {160, 160}, {0, 200})
                                 ->GetSceneObject()
                                 .AddComponent<PPLeagueLevelBadge>();
        modal->header = TemplateBlocks::Caption(object, "header", {820, 140}, 44, {0, 380});
        modal->bodyText = TemplateBlocks::Caption(object, "bodyText", {800, 300}, 32, {0, -60});
        for (auto* text : {modal->header, modal->bodyText})
            text->SetColor({0.15f, 0.18f, 0.25f, 1});
        modal->closeModal = TemplateBlocks::Child(object, "closeModal", {460, 130}, {0, -380})
                                ->GetSceneObject()
                                .AddComponent<PPMainButton>();
        // Comes after all fields are set, because Awake uses the button, both texts and the
        // confetti controller without a null check.
        object->SetActive(true);
        return object;
    });
}

void LeagueUnlocked_ModalContent::Awake() {
    // The modal owns its button, which owns the callback.
    closeModal->Setup(LocalizeHelper::Get("Misc/Buttons/Awesome"), [this] { Close(); });
    // The translated text carries a [level] placeholder, which is replaced by an inline sprite tag
    // before the text is shown.
    header->SetText(Extensions::ReplaceAll(LocalizeHelper::Get("Staff/Postmatch/firstwin_enterleague"),
                                           "[level]", "<sprite=20>"));
    bodyText->SetText(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext2"));
    confettiController->StartEmission();
    // The delays decide the order, not the calls: the second sound starts at 0.6 s, before this
    // one at 0.8 s.
    PlayLater(CANISTER_SOUND_DELAY, &SoundConfig::rewardsCanisterReveal4);
    PlayLater(FLEXMAN_SOUND_DELAY, &SoundConfig::trainingFlexmanAppears);
}

void LeagueUnlocked_ModalContent::Close() {
    // After Hide the method works only with the page manager and no longer touches the modal's own
    // members, so the confetti has to be cleared first.
    confettiController->ClearEmission();
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_NEXTMATCH, true);
}

} // namespace Quorvela
