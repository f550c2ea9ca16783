/*
 * Loads the squad and tactics from the server and keeps the pitch, list, strength figure and
 * tutorial in step with them. OnEnable hides the holders and subscribes to card events, OnShow
 * posts the request, and OnTacticsReply parses the answer before OnData stores it, wires the
 * callbacks and starts the intro. From then on the pitch reports changes to OnFieldChange, which
 * rebuilds the values derived from _playersList: strength, formation and line-up ids. The first
 * such report only sets the baseline; later ones are compared with it for animation, sound and the
 * best line-up modal. Delayed work and server callbacks are tied to the slide by weak handles,
 * because they capture it as a raw pointer.
 */
#include "tactics/Tactics_Slide.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "home/assistant/PageAssistantButtonView.h"
#include "session/TutorialManager.h"
#include "tactics/TacticsLineupConfettiModal.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/TacticsSound.h"
#include "tactics/Tactics_Page.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardViewer.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Quorvela {

namespace {
using platform::Ease;
using platform::Tweens;

constexpr auto IS_NEW_CARD = Tactics_Page::IS_NEW_CARD;
constexpr auto ORIGINAL_CARD_BEFORE_UPGRADE = Tactics_Page::ORIGINAL_CARD_BEFORE_UPGRADE;

bool Done(PlayerPrefsEvent event) {
    return PlayerPrefsHelper::IsComplete(event);
}

// Passes null through, so callers can test the scene object alone and need no separate check of
// the fade group.
platform::SceneObject* ObjectOf(platform::FadeGroup* group) {
    return group ? &group->GetSceneObject() : nullptr;
}

void SetAlpha(platform::FadeGroup* group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

// Moves the group sideways only; y and z are read back and kept, so the layout's height and depth
// survive.
void SetLocalX(platform::FadeGroup* group, float x) {
    if (!group)
        return;
    auto& transform = group->GetTransform();
    const auto at = transform.LocalPosition();
    transform.SetLocalPosition({x, at.y, at.z});
}

// Rounds down, never up: a strength of 71.8 is shown as "71", so the label does not claim a point
// that has not been reached.
std::string StrengthText(float value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}
} // namespace

// One unfinished step is enough, so this stays true from before the first placement until the
// message of the second step has been closed and TACTICS_PRESET_SAVED is marked.
bool Tactics_Slide::TacticsTutorialPending() {
    return !TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP) ||
           !TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED);
}

// A running tutorial only postpones this: neither flag is touched here, so the answer can turn
// true once the tutorial ends.
bool Tactics_Slide::FirstBrutPlacementPending() {
    return Done(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT) &&
           !Done(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS) && !TutorialManager::TutorialInProgress;
}

bool Tactics_Slide::FirstProtPlacementPending() {
    return Done(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT) &&
           !Done(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS) && !TutorialManager::TutorialInProgress;
}

std::string Tactics_Slide::GetSlideName() {
    return LocalizeHelper::Get("Matches/Tactics/Tactics");
}

void Tactics_Slide::OnEnable() {
    Slide::OnEnable();
    // A placement implies the two earlier milestones, so they are filled in for a user whose flags
    // lack them. Otherwise code waiting for the DNA or the built player could still treat those
    // steps as open.
    if (Done(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_PROT_DNA_GOTTEN);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT);
    }
    if (Done(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_DNA_GOTTEN);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT);
    }
    // Keeps the new user on this slide while a tutorial step is open. Both blocks are static state
    // outside the slide: OnDisable lifts the sliding block, and TutorialChangeDone lifts the menu
    // block when its message is closed.
    if (TacticsTutorialPending()) {
        if (buttonRefreshPreset)
            buttonRefreshPreset->SetIsInteractable(false);
        PageManager::SetBlockSliding(true);
        TopBar::BlockMainMenuOpen = true;
    }
    // Start state of the intro: everything transparent, with pitch and list 100 units left of
    // their resting x of 0. IntroAnimation brings them in after the data has arrived, so no empty
    // pitch is seen meanwhile.
    for (auto* group : {strengthHolder, fieldHolder, playerListHolder})
        SetAlpha(group, 0);
    if (strength)
        strength->SetAlpha(0);
    SetLocalX(fieldHolder, -100);
    SetLocalX(playerListHolder, -100);
    // The subscriptions are held in members because dropping the returned handle would end them.
    // Both events lead to a full reload, since a changed or sold card can alter the squad and the
    // strength alike.
    cardUpdate_ = GameCardManager::OnPlayerCardUpdate().Subscribe([this](auto&&) { OnPlayerUpdated(); });
    cardSold_ = GameCardManager::OnPlayerSold().Subscribe([this](auto&&) { OnPlayerUpdated(); });
    // The assistant's advice is offered once a brutality or protection player has been placed and
    // the advice has not been taken yet. The top bar and its button are held as base types, hence
    // the casts; if a link of the chain is absent, the message is skipped.
    if (!Done(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED) &&
        (Done(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS) ||
         Done(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS)))
        if (auto* pages = PageManager::Instance())
            if (auto* bar = dynamic_cast<TopBar*>(pages->topBar))
                if (auto* button = dynamic_cast<PageAssistantButtonView*>(bar->pageAssistantButton))
                    button->ActivateAdviceMessage();
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::TACTICS, {});
}

void Tactics_Slide::OnDisable() {
    Slide::OnDisable();
    PageManager::SetBlockSliding(false);
    // Unsubscribes while the slide is disabled, so that a card updated or sold elsewhere does not
    // make it reload the current page. OnEnable subscribes again.
    cardUpdate_.Reset();
    cardSold_.Reset();
}

// Asks for a reload instead of patching _playersList, so squad, list and strength come from one
// fresh server reply.
void Tactics_Slide::OnPlayerUpdated() {
    if (auto* pages = PageManager::Instance())
        pages->ReloadPageAndSlide();
}

// Two guards make repeated calls harmless: loadRequested_ covers a request under way, isFirstLoad
// a load already applied. After a failed request or an unusable reply isFirstLoad is still true
// and loadRequested_ is cleared, so the next showing tries again.
void Tactics_Slide::OnShow() {
    Slide::OnShow();
    if (!isFirstLoad || loadRequested_)
        return;
    // Set before the post, so another OnShow arriving ahead of the reply cannot send a second
    // request.
    loadRequested_ = true;
    auto* pages = PageManager::Instance();
    const PageOptionsPtr options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    // Read by type: values of another type (texts from a push message) are no options of this page.
    if (options->Has(IS_NEW_CARD))
        hasNewPlayerCardShown = options->GetBool(IS_NEW_CARD);
    // An upgraded card carries its earlier stats in the options; a new card has none to compare
    // with, so it is left out.
    if (options->Has(ORIGINAL_CARD_BEFORE_UPGRADE) && !options->GetBool(IS_NEW_CARD)) {
        // Copied out of the options and captured by value, because the delayed call runs 1.2
        // seconds later, when the options may have changed. The open card is likewise looked up
        // only then.
        const platform::Json original = options->GetObject<platform::Json>(ORIGINAL_CARD_BEFORE_UPGRADE);
        if (original.is_object())
            Tweens::DelayedCall(
                1.2f,
                [original] {
                    if (auto* card = GameCardManager::CurrentPlayerCard())
                        card->UpdatePlayerStatsPriorToUgrade(original);
                },
                WeakThis<Tactics_Slide>());
    }
    ShowLoadingOverlay();
    APICallManager::Instance().Post(
        GET_TACTICS_CALL,
        APICallManager::SuccessCallback(WeakThis<Tactics_Slide>(),
                                        [this](const platform::Json& reply) { OnTacticsReply(reply); }),
        APICallManager::FailCallback(WeakThis<Tactics_Slide>(), [this](auto&&...) {
            loadRequested_ = false;
            HideLoadingOverlay();
        }));
}

void Tactics_Slide::OnTacticsReply(const platform::Json& reply) {
    // Cleared before any early return; a reply that ends in an error must not block later
    // attempts.
    loadRequested_ = false;
    const platform::Json* data = JsonRead::Present(reply, "data");
    if (JsonRead::Present(reply, "error") || !data) {
        platform::Log::Warning("tactics/get-tactics: no line-up in the reply; the tactics slide stays empty");
        HideLoadingOverlay();
        return;
    }
    std::vector<PlayerPtr> players;
    std::shared_ptr<TacticsStyle::Tactics> record;
    // Parsing fills locals only. If a token is malformed and throws, the slide's own squad and
    // record are still untouched, and isFirstLoad stays true for a retry. Missing parts are no
    // error: no "players" gives an empty squad, no "tactics" a default record.
    try {
        if (const platform::Json* list = JsonRead::Present(*data, "players"))
            players = MatchPlayer::PlayersFromToken(*list);
        const platform::Json* tacticsObject = JsonRead::Present(*data, "tactics");
        record = tacticsObject ? TacticsStyle::TacticsFromToken(*tacticsObject)
                               : std::make_shared<TacticsStyle::Tactics>();
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("tactics/get-tactics: the squad could not be read: ") +
                             failure.what());
        HideLoadingOverlay();
        return;
    }
    OnData(std::move(players), std::move(record));
    // Comes after OnData so the notice appears over a filled slide. During a tutorial the check is
    // skipped entirely, which also leaves the one-time flags unmarked for a later visit.
    const platform::Json* finals = JsonRead::Present(*data, "finals_info");
    if (!TutorialManager::TutorialInProgress && finals && JsonRead::HasContent(*finals))
        ShowFinalsNotice(*finals);
}

void Tactics_Slide::OnData(std::vector<PlayerPtr> players, std::shared_ptr<TacticsStyle::Tactics> record) {
    _playersList = std::move(players);
    // The record is never null after this line; the slider below reads tactics->mentality without
    // a check.
    tactics = record ? std::move(record) : std::make_shared<TacticsStyle::Tactics>();
    // The pitch, the list and the overlay belong to this slide's layout: they own these callbacks.
    if (tacticsField) {
        // Assigned before InitField, so a change reported while the pitch is being filled already
        // reaches the handler.
        tacticsField->OnFieldChange = [this] { OnFieldChange(); };
        tacticsField->InitField(_playersList, false);
        tacticsField->OnPositionClickedOnField = [this](FieldPositionBox* slot) {
            // The second tap of a two-tap move: with a player in hand, the tapped slot is the
            // target, empty or not. Without one, only an occupied slot counts, and its player
            // becomes the pick.
            if (_clickPlayerPicked) {
                PlayerDropByClickOnField(slot);
            } else if (slot && slot->boxSet) {
                auto player = slot->Player();
                PlayerPickedByClick(player);
                tacticsField->ColorForPlayerPositions(player, slot);
            }
        };
    }
    if (tacticsList)
        tacticsList->OnPlayerClickedOnList = [this](PlayerPtr player) {
            // With a pick pending, a tap on another row is ignored, so the pick cannot be swapped
            // by accident. Taking the picked player off the pitch goes through the list overlay
            // below.
            if (_clickPlayerPicked)
                return;
            PlayerPickedByClick(player);
            if (tacticsField)
                tacticsField->ColorForPlayerPositions(player, nullptr);
        };
    if (tacticsListOverlay)
        tacticsListOverlay->OnButtonClick = [this] {
            if (_clickPlayerPicked)
                PlayerRemoveFromFieldByClick(_clickPlayerPicked);
        };
    if (tacticsSlider) {
        tacticsSlider->SetUpSlider(false);
        tacticsSlider->StartSliderValue(tactics->mentality);
        // Attached after the starting value is set, so a loaded mentality of 7 does not itself
        // bring up the advice on the first load. Only a change to 7 does, and the flag is marked
        // first so it happens once.
        tacticsSlider->OnChange = [](int value) {
            if (value != 7 || Done(PlayerPrefsEvent::TACTICS_FIRST_TIME_SET_FULL_ATTACK))
                return;
            PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::TACTICS_FIRST_TIME_SET_FULL_ATTACK);
            if (auto* feedback = FeedbackModal::Instance())
                feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                                    LocalizeHelper::Get("Staff/Staff_modals/alloutattackadvice"),
                                    StaffType::ASSISTANT_MANAGER, false);
        };
    }
    HidePositions();
    IntroAnimation();
    if (TacticsTutorialPending()) {
        PageManager::SetBlockSliding(true);
        StartTacticsTutorial();
    }
    // Marks the load as applied; from here on OnShow returns early for this slide object.
    isFirstLoad = false;
    HideLoadingOverlay();
}

// Runs as one chain started by strengthHolder, so without that holder there is no intro. After the
// 0.5 second wait the pitch enters at once, the strength 0.1 and the list 0.2 seconds later; the
// list's 0.2 second move ends the sequence at about 0.9 seconds.
void Tactics_Slide::IntroAnimation() {
    if (!strengthHolder)
        return;
    const platform::Weak<void> owner = WeakThis<Tactics_Slide>();
    // The fade of an invisible holder serves as the wait before the intro.
    FadeTween::To(strengthHolder, 0, 0.5f).SetOwner(owner).OnComplete([this, owner] {
        if (auto* field = ObjectOf(fieldHolder))
            Tweens::MoveLocalX(field, 0, 0.2f).SetEase(Ease::OutCirc).SetOwner(owner);
        if (auto* list = ObjectOf(playerListHolder))
            Tweens::MoveLocalX(list, 0, 0.2f).SetDelay(0.2f).SetEase(Ease::OutCirc).SetOwner(owner);
        if (contentHolder)
            FadeTween::To(contentHolder, 1, 0.1f).SetOwner(owner);
        if (fieldHolder)
            FadeTween::To(fieldHolder, 1, 0.2f).SetOwner(owner);
        if (playerListHolder)
            FadeTween::To(playerListHolder, 1, 0.2f).SetDelay(0.2f).SetOwner(owner);
        FadeTween::To(strengthHolder, 1, 0.2f).SetDelay(0.1f).SetOwner(owner);
        // The strength text is not a FadeGroup, so its alpha is driven by a plain value tween
        // running from 0 to 1.
        if (strength)
            Tweens::Value(0.0f, 1.0f, 0.2f, [this](float alpha) { strength->SetAlpha(alpha); })
                .SetDelay(0.1f)
                .SetOwner(owner);
        if (tutorialArrow)
            FadeTween::To(tutorialArrow, 1, 0.2f).SetDelay(0.1f).SetOwner(owner);
    });
}

// Not a pure query: the returned notice is marked as given. At most one is returned per call, so
// if "c" and "cl" are both due, the first call yields the cup and the next one the other
// tournament.
std::optional<std::string> Tactics_Slide::FinalsNoticeTerm(const platform::Json& finalsInfo) {
    auto due = [&finalsInfo](const char* key) {
        const platform::Json* flag = JsonRead::Present(finalsInfo, key);
        return flag && JsonRead::Flag(*flag);
    };
    if (due("c") && !Done(PlayerPrefsEvent::TACTICS_C_FINALE_FIRST_ADVICE)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::TACTICS_C_FINALE_FIRST_ADVICE);
        return "Tournaments/TourneyNames/Cup";
    }
    if (due("cl") && !Done(PlayerPrefsEvent::TACTICS_CL_FINALE_FIRST_ADVICE)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::TACTICS_CL_FINALE_FIRST_ADVICE);
        return "Tournaments/TourneyNames/Champions League";
    }
    return std::nullopt;
}

void Tactics_Slide::ShowFinalsNotice(const platform::Json& finalsInfo) {
    const auto term = FinalsNoticeTerm(finalsInfo);
    if (!term)
        return;
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                            Extensions::ReplaceAll(LocalizeHelper::Get("Matches/Tactics/cupfinal_notice"),
                                                   "[tournament]", LocalizeHelper::Get(*term)),
                            StaffType::ASSISTANT_MANAGER, false);
}

// Substitutes, players off the pitch and null entries add nothing, so an empty squad gives 0. The
// circle that counts depends on the position held now, not on the player alone, so moving a
// starter to another line can change the total.
float Tactics_Slide::LineUpStrength(const std::vector<PlayerPtr>& players) {
    float total = 0;
    for (const auto& player : players)
        if (player && player->onField && !player->IsSub(false))
            total += static_cast<float>(TacticsPlayerBox::CircleValue(
                *player, TacticsPlayerBox::CircleFor(player->fieldPositionEnum)));
    return total;
}

void Tactics_Slide::OnFieldChange() {
    if (tacticsList) {
        // The new-card mark is handed over once and then cleared, so later field changes do not
        // present the card as new again.
        tacticsList->SetPlayerList(_playersList, hasNewPlayerCardShown);
        hasNewPlayerCardShown = false;
        tacticsList->RefreshListData();
    }
    const float newStrength = LineUpStrength(_playersList);

    std::vector<PlayerPtr> onPitch;
    for (const auto& player : _playersList)
        if (player && player->onField)
            onPitch.push_back(player);
    // Ascending position order is what currentFormation and currentPLayerLineUp promise. The sort
    // works on a copy, leaving _playersList in its own order, and being stable it keeps squad
    // order if two players share a position.
    std::stable_sort(onPitch.begin(), onPitch.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->fieldPositionEnum) < static_cast<int>(b->fieldPositionEnum);
    });
    currentFormation.clear();
    currentPLayerLineUp.clear();
    for (const auto& player : onPitch) {
        // Starters enter both lists, substitutes the id list only. With 11 starters and 3
        // substitutes that makes 11 positions and 14 ids, so the two cannot be paired by index
        // beyond the starters.
        if (!player->IsSub(false))
            currentFormation.push_back(player->fieldPositionEnum);
        currentPLayerLineUp.push_back(player->id);
    }

    // Must run before currentTeamStrength is overwritten, since both calls need the old value.
    // Going from 70 to 74 animates a rise of 4; the modal check gets the two figures cut to whole
    // numbers.
    if (!ignoreFirstFieldChangeSound) {
        if (tacticsField)
            tacticsField->AnimateTeamStrength(newStrength > currentTeamStrength,
                                              newStrength - currentTeamStrength);
        LineupStrengthModalCheck(static_cast<int>(currentTeamStrength), static_cast<int>(newStrength));
    }
    if (strength)
        strength->SetText(StrengthText(newStrength));
    currentTeamStrength = newStrength;
    // The first report is the loaded line-up, not a move by the manager. It becomes the baseline
    // without sound, animation or modal.
    if (ignoreFirstFieldChangeSound) {
        teamStrHolder = newStrength;
        ignoreFirstFieldChangeSound = false;
        return;
    }
    // The rising sound needs a non-zero previous strength and a real gain. An equal or lower
    // strength, or a start from 0, plays the other one.
    PlayTacticsSound(teamStrHolder != 0 && teamStrHolder < newStrength
                         ? &SoundConfig::tacticsPlayerLineupStrengthIncreased
                         : &SoundConfig::tacticsPresetTacticsClickedNotBetter);
    teamStrHolder = newStrength;
}

// Celebrates a line-up that beats the best so far by a clear step. The best is kept in the
// settings, so it outlasts the slide, while strengthLineUpShownOnce limits the modal to one per
// slide object.
void Tactics_Slide::LineupStrengthModalCheck(int oldStrength, int newStrength) {
    const int stored = platform::Settings::GetInt(LAST_BEST_STRENGTH_KEY, 0);
    int best = stored;
    // The strength before this change may itself be a record that was too small a step to
    // celebrate. It is saved even when one of the later checks suppresses the modal.
    if (oldStrength != 0 && oldStrength > stored) {
        platform::Settings::SetInt(LAST_BEST_STRENGTH_KEY, oldStrength);
        best = oldStrength;
    }
    // While the assistant's advice after a first brutality or protection placement is still open,
    // the celebration gives way to it.
    const bool adviceAfterPlacementPending = (Done(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT) &&
                                              Done(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS) &&
                                              !Done(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED)) ||
                                             (Done(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT) &&
                                              Done(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS) &&
                                              !Done(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_PLACED));
    if (adviceAfterPlacementPending)
        return;
    auto* modals = ModalManager::Instance();
    const bool modalVisible = modals && modals->ModalIsVisible();
    // The gain is measured against the value stored on entry, not the one just raised. With 100
    // stored, an old strength of 103 and a new one of 106, best becomes 103, the gain is 6 and the
    // modal is due. A new strength of 104 gains only 4 and shows nothing. A best of 0 means there
    // is no earlier line-up to beat.
    if (newStrength - stored < 5 || strengthLineUpShownOnce || modalVisible || best == 0 ||
        TutorialManager::TutorialInProgress || newStrength <= best)
        return;
    strengthLineUpShownOnce = true;
    platform::Settings::SetInt(LAST_BEST_STRENGTH_KEY, newStrength);
    Tweens::DelayedCall(
        0.9f,
        [newStrength] {
            // Looked up again when the delay ends instead of keeping the earlier pointer, as the
            // manager may have changed in those 0.9 seconds.
            auto* manager = ModalManager::Instance();
            if (!manager)
                return;
            if (auto* modal = dynamic_cast<TacticsLineupConfettiModal*>(
                    manager->SetModal(ModalType::TACTICS_LINEUP_CONFETTI))) {
                modal->Set(newStrength);
                manager->Show();
            }
        },
        WeakThis<Tactics_Slide>());
}

// First tutorial step: the president names the new player to add, and closing his message unlocks
// the refresh button and points the arrow at it. Until then the button is disabled, so the step
// cannot be started before it is explained.
void Tactics_Slide::StartTacticsTutorial() {
    if (buttonRefreshPreset)
        buttonRefreshPreset->SetIsInteractable(false);
    PageManager::SetBlockSliding(true);
    TopBar::BlockMainMenuOpen = true;
    Tweens::DelayedCall(
        1.0f,
        [this] {
            std::string lastName = "MISSING";
            // The first squad member flagged is_new is the one named. The name is escaped further
            // down because the message is rich text, where markup characters in a name would be
            // taken as tags.
            for (const auto& player : _playersList)
                if (player && player->is_new) {
                    lastName = player->GetName(Player::Names::NameType::LAST);
                    break;
                }
            auto* feedback = FeedbackModal::Instance();
            if (!feedback)
                return;
            feedback->ShowStaff(
                LocalizeHelper::Get("Misc/Buttons/Okay"),
                Extensions::ReplaceAll(LocalizeHelper::Get("Staff/Staff_modals/first_tacticsadd"),
                                       "[player_lastname]", platform::RichText::Escape(lastName)),
                StaffType::CLUB_PRESIDENT, false);
            // The feedback modal is shared and may outlive this slide, so its OnHide gets a
            // callback owned through a weak handle instead of a bare lambda on this.
            const platform::OwnedCallback<> closed(WeakThis<Tactics_Slide>(), [this] {
                PageManager::SetBlockSliding(true);
                if (buttonRefreshPreset)
                    buttonRefreshPreset->SetIsInteractable(true);
                ShowArrow(buttonRefreshPreset ? &buttonRefreshPreset->GetSceneObject() : nullptr, -135);
            });
            feedback->OnHide = [closed] { closed(); };
        },
        WeakThis<Tactics_Slide>());
}

// Second tutorial step, acting only between the two: the player must have been added and the saved
// step still be open. Calls before or after that do nothing.
void Tactics_Slide::TutorialChangeDone() {
    if (!TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP) ||
        TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED))
        return;
    Tweens::DelayedCall(
        1.0f,
        [this] {
            auto* feedback = FeedbackModal::Instance();
            if (!feedback)
                return;
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                LocalizeHelper::Get("Staff/Staff_modals/tuttactics_set"),
                                StaffType::CLUB_PRESIDENT, false);
            // The step is completed when the message closes, not when it opens, so a user who
            // leaves in between still has it to do. Closing it also frees the main menu, at which
            // the arrow then points.
            const platform::OwnedCallback<> closed(WeakThis<Tactics_Slide>(), [this] {
                TopBar::BlockMainMenuOpen = false;
                TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
                auto* bar = TopBar::Current();
                ShowArrow(bar && bar->buttonMainMenu ? &bar->buttonMainMenu->GetSceneObject() : nullptr, 135);
                // Opening the menu fulfils the hint, so the arrow goes. The subscription is kept
                // in a member to stay alive after this callback returns.
                menuOpen_ = TopBar::OnMainMenuOpen().Subscribe([this] { HideArrow(); });
            });
            feedback->OnHide = [closed] { closed(); };
        },
        WeakThis<Tactics_Slide>());
}

void Tactics_Slide::ShowArrow(platform::SceneObject* control, float zRotation) {
    EffectTutorialArrow::ShowAt(effect, control, zRotation);
}

void Tactics_Slide::HideArrow() {
    EffectTutorialArrow::HideIn(effect);
}

// Activates the badge before starting the tweens, because AutosetImgAnimationOut leaves it
// inactive. It slides to x 200 while fading in; the way out goes back to 100.
void Tactics_Slide::AutosetImgAnimationIn() {
    if (!autosetImg)
        return;
    autosetImg->SetActive(true);
    Tweens::MoveLocalX(autosetImg, 200, 0.3f).SetEase(Ease::OutCirc);
    if (auto* group = autosetImg->GetComponent<platform::FadeGroup>())
        FadeTween::To(group, 1, 0.1f);
}

void Tactics_Slide::AutosetImgAnimationOut() {
    if (!autosetImg)
        return;
    Tweens::MoveLocalX(autosetImg, 100, 0.2f).SetEase(Ease::OutCirc);
    auto* group = autosetImg->GetComponent<platform::FadeGroup>();
    // With no fade group there is no fade whose end could switch the badge off, so it is switched
    // off at once.
    if (!group) {
        autosetImg->SetActive(false);
        return;
    }
    // The badge belongs to this slide's layout, so it lives as long as the tween's callback can run.
    FadeTween::To(group, 0, 0.2f).OnComplete([badge = autosetImg->WeakThis()] {
        if (auto* object = badge.Get())
            object->SetActive(false);
    });
}

// Opens no modal itself: it clears the arrow and the blocking image by deactivating their objects,
// so a fade still running on them cannot bring them back into view.
void Tactics_Slide::ActivateLastStaffModal() {
    if (auto* arrow = ObjectOf(tutorialArrow))
        arrow->SetActive(false);
    if (auto* blocker = ObjectOf(imageBlocker))
        blocker->SetActive(false);
}

} // namespace Quorvela
