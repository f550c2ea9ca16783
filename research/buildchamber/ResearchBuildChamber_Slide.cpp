/*
 * Loads the chamber's state from the server, lets the player fill free slots with strands, and
 * sends them off to build, upgrade or overclock a robot. Control runs from OnEnable through
 * LoadData, OnChamberReply and OnOwnedStrands to DecideMode, which sets the page up or shows an
 * error view. After that currentButtonDNAInfos holds the placed strands, and
 * CalculateStateOfButtons derives the filled count, the ID list and the picker's exclusions from
 * it. The buttons, the preview and the build request read those derived values, so a strand has to
 * go through UpdateDNAButton before they are refreshed. Server callbacks and tweens are tied to a
 * weak handle of the slide.
 */
#include "research/buildchamber/ResearchBuildChamber_Slide.h"

#include "research/buildchamber/BuildChamberAssistant_Modal.h"
#include "research/buildchamber/ResearchBuildChamberCanisters.h"
#include "research/buildchamber/ResearchBuildChamberSkillBar.h"
#include "research/buildchamber/ResearchBuildChamber_Page.h"
#include "research/chamber/BuildChamberPlayerComplete_Modal.h"
#include "research/dna/DNAPicker_Modal.h"

#include "client/services/DeltaDNAEngageHelper.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/RarityConfig.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/DNAInfo.h"
#include "model/DNAManager.h"
#include "model/Player.h"
#include "presentation/model/PlayerModel.h"
#include "session/TutorialManager.h"
#include "squad/PlayersSquad_Page.h"
#include "tactics/Tactics_Page.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/topbar/TopBar.h"
#include "ui/visuals/FloatWobble.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetSound.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Quorvela {
namespace {

// The width a widget draws: its own rect's, or its widest picture's where one reaches past it (a league
// badge's disc is wider than its place), in its parent's units.
float DrawnWidth(const platform::RectTransform& rect) {
    // Widths are compared in world units, as the pictures may sit under nodes of other scales.
    // Example: an own rect of 30, a disc of 40 and a parent scale of 0.5 give 40 / 0.5 = 80 in the
    // parent's units.
    float width = rect.WorldRect().width;
    std::vector<platform::Image*> images;
    rect.GetSceneObject().GetComponentsInChildren(images);
    for (auto* image : images)
        if (auto* own = platform::RectTransform::Of(&image->GetSceneObject()))
            width = std::max(width, own->WorldRect().width);
    // In the units of the rect's parent, where it is placed.
    const auto* parent = rect.GetSceneObject().Parent();
    // A widget without a parent counts as scale 1. A scale of 0 cannot be divided by, so the world
    // width is then returned unchanged.
    const float scale = parent ? parent->GetTransform().LossyScale().x : 1;
    return scale > 0 ? width / scale : width;
}

using platform::Json;

// Null objects are skipped, so callers can pass optional scene references straight through.
void SetShown(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// Gives the reply's "data" object, or null when the reply is no object, carries an "error" or has
// no object under "data". The pointer refers into the reply, so callers copy whatever has to
// outlive their callback.
const Json* DataOf(const Json& reply) {
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return nullptr;
    const Json* data = JsonRead::Present(reply, "data");
    return data && data->is_object() ? data : nullptr;
}

// A count of the chamber (robots, slots, a skill, a sum of skills): within a count's range, else 0 (a
// value outside is logged).
int IntOf(const Json& value) {
    // A number sent as a string, a bool or null does not count as a number here and gives 0.
    if (!value.is_number())
        return 0;
    return NumberInRange<int>(value, "build chamber", -kMostCount, kMostCount).value_or(0);
}

// def stands in for a field that is absent or no number; a number out of range goes through IntOf
// and gives 0, not def. OnChamberReply passes the current count as def, so a reply without
// "available_robots" leaves the old value in place.
int IntAt(const Json& object, const char* key, int def = 0) {
    const Json* value = JsonRead::Present(object, key);
    return value && value->is_number() ? IntOf(*value) : def;
}

} // namespace

std::string ResearchBuildChamber_Slide::GetSlideName() {
    return LocalizeHelper::Get("Players/Build Chamber");
}

// True until the tutorial's build step is marked complete, which OnBuildReply does. While it is
// true the slots are locked, the tutorial calls replace the normal ones, and ButtonBuildClick lets
// a click through even when too few strands are placed.
bool ResearchBuildChamber_Slide::TutorialBuildPending() {
    return TutorialManager::IsNotComplete(TutorialState::BUILD_PLAYER_PLAYER_BUILT);
}

// term is a localization key, not finished text. The secretary speaks for locked slots; the other
// messages sent through here come from the robot constructor.
void ResearchBuildChamber_Slide::ShowStaff(const std::string& term, bool secretary) {
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"), LocalizeHelper::Get(term),
                            secretary ? StaffType::SECRETARY : StaffType::ROBOT_CONSTRUCTOR, true);
}

// Puts the page into its loading look before the request goes out: the content is hidden, the
// error view and touch blocker are off, and the filter is new. What the player then sees is
// decided by the reply.
void ResearchBuildChamber_Slide::OnEnable() {
    Slide::OnEnable();
    // A visit raises the factory alert as long as the factory has not been built, though not
    // during the tutorial. The chamber's own alert is cleared by the visit itself.
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::FACTORY_HAS_BEEN_BUILT) &&
        !TutorialManager::TutorialInProgress)
        Alerts::ForcedAlertAdd(Alerts::AlertType::FACTORY);
    Alerts::ForcedAlertRemove(Alerts::AlertType::BUILD_CHAMBER);
    // Each pair ties a "first gotten" event to its "visited since" event. A visit made before the
    // strand was gotten leaves the second event open, so it is the first visit afterwards that
    // completes it.
    const std::pair<PlayerPrefsEvent, PlayerPrefsEvent> visits[] = {
        {PlayerPrefsEvent::FIRST_BRUT_DNA_GOTTEN,
         PlayerPrefsEvent::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA},
        {PlayerPrefsEvent::FIRST_PROT_DNA_GOTTEN,
         PlayerPrefsEvent::BUILD_CHAMBER_VISITED_AFTER_FIRST_PROT_DNA}};
    for (auto [gotten, visited] : visits)
        if (PlayerPrefsHelper::IsComplete(gotten) && PlayerPrefsHelper::IsNotComplete(visited))
            PlayerPrefsHelper::MarkAsComplete(visited);
    ShowLoadingOverlay();
    viewState = ViewState::LOADING;
    ToggleButtonResetColliders(true);
    // The content is both transparent and inactive until SetupPageElements activates it and fades
    // it in, so the widgets are not seen while they are being filled.
    if (fadeParentGroup)
        fadeParentGroup->SetAlpha(0);
    SetShown(fadeParent, false);
    SetShown(errorView, false);
    SetShown(buttonBlockerScreen, false);
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    // 0 stands for no robot. The ID is sent either way; it is the "player" object in the reply,
    // not this number, that puts the slide into upgrade mode.
    playerID = options ? options->GetLong(ResearchBuildChamber_Page::PLAYER_ID, 0) : 0;
    CurrentFilter = std::make_shared<DNAFilter::FilterOptions>();
    // Read once per showing and kept, because OnBuildReply may complete the event while the slide
    // is still open.
    isBuildFirstPlayerIntroFlow =
        !TutorialManager::TutorialInProgress &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_ON_OWN_FIRST_TIME);
    if (buttonError)
        buttonError->Setup("", [] {});
    // Cleared so that a new showing takes the full set-up path in DecideMode, even if the flag was
    // left on by a reload that did not finish.
    reloadingAfterLostBuild_ = false;
    LoadData();
}

// Cancels the two late steps of the build animation, so the completion modal does not open over
// another page once this one has been left.
void ResearchBuildChamber_Slide::OnDisable() {
    platform::Tweens::Cancel(playerAnimationTweenID1);
    platform::Tweens::Cancel(playerAnimationTweenID2);
    Slide::OnDisable();
}

// Serves the first load and the reload after a lost build reply alike. Which of the two is running
// is told by reloadingAfterLostBuild_, which the reply handlers read.
void ResearchBuildChamber_Slide::LoadData() {
    APICallManager::Instance().Post(
        platform::HttpFields{{ResearchBuildChamber_Page::PLAYER_ID, std::to_string(playerID)}},
        GET_CHAMBER_CALL,
        {WeakThis<ResearchBuildChamber_Slide>(), [this](const Json& reply) { OnChamberReply(reply); }},
        nullptr);
}

// Reads the player object first, because the robot limit, the strand minimum and the base figures
// all depend on whether a robot is being upgraded. The strands come last, since their callback
// leads on to DecideMode, which needs everything before them.
void ResearchBuildChamber_Slide::OnChamberReply(const Json& reply) {
    const Json* data = DataOf(reply);
    if (!data) {
        // std::exchange reads the flag and clears it in one step. On a reload the page is already
        // set up, so BuildFailed hands it back for editing; on a first load there is no page to
        // hand back.
        if (std::exchange(reloadingAfterLostBuild_, false))
            BuildFailed();
        HideLoadingOverlay();
        return;
    }
    // Stays null unless the player has a "dna" array, and OnOwnedStrands takes null as "no second
    // lookup". It is a copy captured by value below, so the strand callback does not depend on the
    // reply still existing.
    Json robotDna;
    if (const Json* player = JsonRead::Present(*data, "player"); player && player->is_object()) {
        isUpgradingPlayer = true;
        playerData = Player::PlayerFromToken(*player);
        if (const Json* dna = JsonRead::Present(*player, "dna"); dna && dna->is_array())
            robotDna = *dna;
    }
    availableBots = IntAt(*data, "available_robots", availableBots);
    // An upgrade needs no spare robot, so the count stops the page just for a new build: 0 robots
    // without a player shows the error view, 0 robots with a player goes on.
    if (availableBots <= 0 && !isUpgradingPlayer) {
        // On a reload the content is already showing and has to be hidden behind the error view;
        // on a first load it is still inactive from OnEnable.
        if (std::exchange(reloadingAfterLostBuild_, false))
            SetShown(fadeParent, false);
        ShowErrorViewNotEnoughPlayers();
        HideLoadingOverlay();
        return;
    }
    availableSlots = IntAt(*data, "slots_available", availableSlots);
    // One strand is enough for an upgrade, whatever the reply says. A new build takes the reply's
    // minimum, or 1 where that is missing.
    minDnaToBuild = isUpgradingPlayer ? 1 : IntAt(*data, "minimum_dnas", 1);
    // The names are looked up by slot index, so an entry that is no string is kept as an empty
    // one. Dropping it would move each later name one slot down; an empty name just means that the
    // slot gets no badge.
    if (const Json* names = JsonRead::Present(*data, "dna_slots"); names && names->is_array()) {
        dnaSlotNames.clear();
        for (const auto& name : *names)
            dnaSlotNames.push_back(name.is_string() ? name.get<std::string>() : "");
    }
    // Kept as JSON because it has more than one use: UpdateInfoViewDraw reads the base figures
    // from it, ButtonClearClick draws them again, and OnBuildReply passes it on as the card before
    // the upgrade.
    if (isUpgradingPlayer)
        if (const Json* base = JsonRead::Present(*data, "tmp_build"); base && base->is_object())
            isUpgradingPlayerBaseToken = *base;
    viewState = ViewState::WAITING_FOR_STRANDS;
    const Json* owned = JsonRead::Present(*data, "dna");
    try {
        // No strand list counts as no strands.
        DNAManager::GetDNAList(owned && owned->is_array() ? *owned : Json::array(),
                               {WeakThis<ResearchBuildChamber_Slide>(),
                                [this, robotDna](const std::vector<std::shared_ptr<DNAInfo>>& strands) {
                                    OnOwnedStrands(strands, robotDna);
                                }});
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("build chamber: the strands are unreadable: ") + failure.what());
    }
    HideLoadingOverlay();
}

// The robot's own strands need a lookup of their own, and DecideMode has to wait for it, because
// it tells an upgrade from an overclock by the size of playerDNAInfos. A new build, or a robot
// sent without a "dna" array, goes straight on.
void ResearchBuildChamber_Slide::OnOwnedStrands(const std::vector<std::shared_ptr<DNAInfo>>& strands,
                                                const Json& robotDna) {
    dnaList = strands;
    if (!isUpgradingPlayer || robotDna.is_null()) {
        DecideMode();
        return;
    }
    waitingForRobotStrands_ = true;
    try {
        DNAManager::GetDNAList(robotDna, {WeakThis<ResearchBuildChamber_Slide>(),
                                          [this](const std::vector<std::shared_ptr<DNAInfo>>& own) {
                                              playerDNAInfos = own;
                                              waitingForRobotStrands_ = false;
                                              DecideMode();
                                          }});
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("build chamber: the robot's strands are unreadable: ") +
                               failure.what());
    }
}

// Counts the owned strands by type, then picks set-up, refresh or error view. The two types are
// not added together: with a minimum of 3, two keeper and two outfield strands are not enough for
// a new build, though four are owned.
void ResearchBuildChamber_Slide::DecideMode() {
    playersAmountGK = playersAmountOutfielder = 0;
    for (const auto& strand : dnaList)
        if (strand)
            ++(strand->IsGoalKeeper ? playersAmountGK : playersAmountOutfielder);
    // Upgrades and the running tutorial pass whatever the counts are.
    if (playersAmountGK >= minDnaToBuild || playersAmountOutfielder >= minDnaToBuild || isUpgradingPlayer ||
        TutorialManager::TutorialInProgress) {
        // Has to be set before the page elements, which choose their slot layout, texts and energy
        // label by it. A robot with exactly MAX_UPGRADE_STRANDS strands of its own is still
        // upgraded, not overclocked.
        isOverclockingPlayer =
            isUpgradingPlayer && static_cast<int>(playerDNAInfos.size()) > MAX_UPGRADE_STRANDS;
        // After a lost build reply the page already exists. Setting it up a second time would add
        // another robot model and could open the assistant again, so it is just refreshed.
        if (reloadingAfterLostBuild_)
            RefreshPageElements();
        else
            SetupPageElements();
    } else {
        reloadingAfterLostBuild_ = false;
        ShowErrorViewNotEnoughDNA();
    }
}

// First set-up of the page, in an order that matters. The slots come before the start strand,
// because SetupSlotButtons empties currentButtonDNAInfos and would remove it again; the slot
// states come after both, because they depend on the filled count.
void ResearchBuildChamber_Slide::SetupPageElements() {
    viewState = ViewState::EDITING;
    SetupRobotChamber();
    SetShown(fadeParent, true);
    const Mode mode = CurrentMode();
    ToggleDefaultSlotsView(mode != Mode::OVERCLOCK);
    if (mode == Mode::BUILD)
        DeactivateGainLabels();
    SetShown(labelOverclockEnergy ? &labelOverclockEnergy->GetSceneObject() : nullptr, isOverclockingPlayer);
    if (isOverclockingPlayer)
        SetText(labelOverclockHeader, LocalizeHelper::Get("Players/Overclock"));
    if (infoBoxRect)
        infoBoxRect->SetSizeDelta({infoBoxRect->SizeDelta().x, mode == Mode::OVERCLOCK ? 260.0f : 200.0f});
    SetupSlotButtons();
    if (buttonClear)
        buttonClear->Setup("", [this] { ButtonClearClick(); });
    if (buttonBuild)
        buttonBuild->Setup("", [this] { ButtonBuildClick(); });
    // The button was set up with an empty label above; this call gives it its label, colour and
    // enabled state for the current number of strands.
    UpdateBuildButton();
    // Each mode has an introduction that is shown once, its event being marked complete right
    // after the message. The one for a new build also waits until the tutorial is no longer
    // running.
    if (mode == Mode::OVERCLOCK &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_OVERCLOCK)) {
        ShowStaff("Players/Overclock_text");
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_OVERCLOCK);
    } else if (mode == Mode::BUILD) {
        if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_VISIT) &&
            !TutorialManager::TutorialInProgress) {
            ShowStaff("Staff/Staff_modals/build_msg2");
            PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_VISIT);
        }
        SetText(labelStatViewEmpty, LocalizeHelper::Get("Players/buildplayer_txt1") + "\n\n" +
                                        LocalizeHelper::Get("Players/buildplayer_txt2"));
    } else if (mode == Mode::UPGRADE &&
               PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_UPGRADE)) {
        SetBuildButtonLabel("Players/Upgrade Player");
        ShowStaff("Players/upgradeplayer_txt1");
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_UPGRADE);
    }
    // A robot that already exists has figures to show at once, while a new build shows the empty
    // text until a strand is placed.
    ToggleInfoView(mode != Mode::BUILD);
    if (labelStatViewEmpty) {
        auto* rect = platform::RectTransform::Of(&labelStatViewEmpty->GetSceneObject());
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, mode == Mode::OVERCLOCK ? -115.0f : -145.0f});
    }
    if (skillCircleCenter)
        skillCircleCenter->Setup(SkillCircleType::PLAYER_ATTACK, 2, false);
    // A strand passed in the page options settles the player type by itself, so the assistant
    // stays closed. Just a new build without such a strand opens it, and the answer then sets the
    // type.
    if (CheckAndSetPageOptionsDNA()) {
        SetPlayerType(startDNAInfo->IsGoalKeeper);
    } else if (mode == Mode::BUILD) {
        OpenAssistantModal();
    }
    // Comes after the start strand, so that the robot's own type overrides the strand's. Drawing
    // with true also stores the base figures from which later gains are measured.
    if (mode != Mode::BUILD) {
        SetBuildButtonLabel("Players/Upgrade Player");
        if (!isUpgradingPlayerBaseToken.is_null())
            UpdateInfoViewDraw(true, isUpgradingPlayerBaseToken);
        SetPlayerType(playerData && playerData->isGoalkeeper);
    }
    // EmptyButtonsInteractivityController may open slots, and TutorialCheck locks them again while
    // the tutorial build is pending, so the two cannot change places.
    EmptyButtonsInteractivityController();
    TutorialCheck();
    LeanTweenHelper::FadeInContent(fadeParentGroup);
}

void ResearchBuildChamber_Slide::ToggleDefaultSlotsView(bool on) {
    SetShown(slotsDefault, on);
    SetShown(slotsOverclock, !on);
}

void ResearchBuildChamber_Slide::DeactivateGainLabels() {
    SetShown(labelBrutalityGainValue ? &labelBrutalityGainValue->GetSceneObject() : nullptr, false);
    SetShown(labelProtectionGainValue ? &labelProtectionGainValue->GetSceneObject() : nullptr, false);
}

// True when the page options carry a strand, which then sits in slot 0 and in startDNAInfo. The
// caller uses startDNAInfo without a null check, relying on this result.
bool ResearchBuildChamber_Slide::CheckAndSetPageOptionsDNA() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    auto start =
        options
            ? options->GetObject<std::shared_ptr<DNAInfo>>(ResearchBuildChamber_Page::DNA_ID_PLACED_AT_START)
            : nullptr;
    if (!start)
        return false;
    startDNAInfo = start;
    UpdateDNAButton(0, startDNAInfo);
    return true;
}

// Offers a build by hand or one suggested by the server. Both answers check the chosen type's own
// count again, because DecideMode passes when either type has enough. With a minimum of 3, four
// outfield strands and one keeper strand open the page, but choosing a keeper leads to the error
// view.
void ResearchBuildChamber_Slide::OpenAssistantModal() {
    auto* modals = ModalManager::Instance();
    auto* modal =
        modals
            ? dynamic_cast<BuildChamberAssistant_Modal*>(modals->SetModal(ModalType::BUILD_CHAMBER_ASSISTANT))
            : nullptr;
    if (!modal)
        return;
    // The callbacks are stored in the modal, so each checks the weak handle before it touches
    // this, in case the slide has gone by then.
    auto weak = WeakThis<ResearchBuildChamber_Slide>();
    modal->OnReturnManual = [this, weak](const std::vector<std::shared_ptr<DNAInfo>>*, bool isGK) {
        if (!weak.Get())
            return;
        SetPlayerType(isGK);
        if ((isGK ? playersAmountGK : playersAmountOutfielder) < minDnaToBuild)
            ShowErrorViewNotEnoughDNA();
    };
    modal->OnReturnSuggested = [this, weak](const std::string& position) {
        if (!weak.Get())
            return;
        // Read by OnBuildReply, which does not count a suggested build as one made on the player's
        // own. Clearing the slots resets it.
        suggestedBuiltChosen = true;
        // The position "g" means a goalkeeper; any other value is treated as an outfielder.
        SetPlayerType(position == "g");
        if ((position == "g" ? playersAmountGK : playersAmountOutfielder) < minDnaToBuild)
            ShowErrorViewNotEnoughDNA();
        else
            SuggestedBuildGetAndFill(position);
    };
    modals->Show();
}

// Sorts the slots by index into own strand, free and locked. With 5 slots available and a robot
// holding 3 strands, slots 0 to 2 show its own strands, 3 and 4 are free and any further ones are
// locked, so emptyButtons ends up as {3, 4}.
void ResearchBuildChamber_Slide::SetupSlotButtons() {
    // Empties the placed strands but not currentFilledSlots or currentSlotIDs. ButtonClearClick
    // and RefreshPageElements therefore reset those two before they call this.
    currentButtonDNAInfos = {};
    emptyButtons.clear();
    const int own = isUpgradingPlayer ? static_cast<int>(playerDNAInfos.size()) : 0;
    for (int i = 0; i < DNA_SLOTS_AMOUNT; ++i) {
        auto* button = skillButtons[i];
        // Undoes what an earlier pass or a placed strand left behind, since this also runs on
        // clear and reload: a shifted label, a rarity icon, a locked background or switched-off
        // graphics.
        SetLabelX(i, 0);
        SetShown(skillButtonRarityIcons[i] ? &skillButtonRarityIcons[i]->GetSceneObject() : nullptr, false);
        SetShown(lockedPlayerBackgrounds[i], false);
        if (button && button->buttonGraphics)
            button->buttonGraphics->SetEnabled(true);
        // A null entry among the robot's own strands fails this test and falls through to the next
        // case, so its slot is treated as free.
        if (i < availableSlots && i < own && playerDNAInfos[i]) {
            if (button) {
                // The name is escaped because the label reads rich text, where a "<" in a name
                // would start a tag.
                button->Setup(platform::RichText::Escape(
                                  playerDNAInfos[i]->GetName(DNAInfo::PlayerNames::NameType::SHORT)),
                              MainButtonColorPreset::WHITE_STANDARD, [] {});
                button->SetIsInteractable(false);
                button->UpdateLabelColor(ColorPresets::WHITE);
                // The robot's own strand sits on its locked background instead of the button.
                if (button->buttonGraphics)
                    button->buttonGraphics->SetEnabled(false);
            }
            SetLabelX(i, 30);
            ShowRarityIcon(i, playerDNAInfos[i]->Rarity);
            SetShown(lockedPlayerBackgrounds[i], true);
        } else if (i < availableSlots) {
            // The order of this list counts: EmptyButtonsInteractivityController opens the free
            // slots in it, one after the other.
            emptyButtons.push_back(i);
            if (button)
                button->Setup("", MainButtonColorPreset::GREY_DISABLED, [this, i] { ButtonDNASlotClick(i); });
        } else if (button) {
            // A locked slot's click explains the lock through a staff message instead of opening
            // the picker.
            button->Setup(LocalizeHelper::Get("Players/unlocks at LL"), MainButtonColorPreset::GREY_DISABLED,
                          [] { ShowStaff("Staff/Staff_modals/slotlocked", true); });
            button->UpdateLabelColor(ColorPresets::DARK_GREY);
            auto* badge = leagueLevelBadges[i];
            if (badge)
                badge->GetSceneObject().SetActive(false);
            // Without a badge or a name for this slot the text stays centred, as SetLabelX(i, 0)
            // left it, and the badge stays hidden.
            if (!badge || i >= static_cast<int>(dnaSlotNames.size()) || dnaSlotNames[i].empty())
                continue;
            badge->GetSceneObject().SetActive(true);
            badge->Setup(dnaSlotNames[i]);
            // The label moves left by half the badge, narrowed as it moves, and the badge sits just after
            // the label's text, which is centred on the label: the two together stay inside the slot
            // (placed after the label's whole width, the badge stood beside the slot, off the screen).
            auto* badgeRect = platform::RectTransform::Of(&badge->GetSceneObject());
            // Measured after the badge has been activated and set up, so that the width belongs to
            // the picture it now shows.
            const float badgeWidth = DrawnWidth(*badgeRect);
            // Example with a badge 40 wide and a text 100 wide: labelX is -(20 + 10) = -30, so the
            // text runs from -80 to 20. The badge's centre is then -30 + 50 + 10 + 20 = 50, and it
            // runs from 30 to 70, which leaves a gap of 10.
            const float labelX = -(badgeWidth * 0.5f + 10);
            SetLabelX(i, labelX);
            // Read after SetLabelX has narrowed the label: the text may have been sized down to
            // fit, and the badge has to follow the width that is drawn.
            const float textWidth = button->buttonLabel ? button->buttonLabel->RenderedWidth() : 0;
            badgeRect->SetAnchoredPosition(
                {labelX + textWidth * 0.5f + 10 + badgeWidth * 0.5f, badgeRect->AnchoredPosition().y});
        }
    }
}

// Places the 3D robot under robotSpawnPoint. Each call adds a model, so this belongs to the first
// set-up and not to a refresh. Without a spawn point or a loaded model the page simply goes on
// without a robot.
void ResearchBuildChamber_Slide::SetupRobotChamber() {
    if (!robotSpawnPoint || !PrefabResourceLoader::Load(PrefabResourceType::PLAYER_MODEL))
        return;
    auto* object = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, robotSpawnPoint);
    if (!object)
        return;
    object->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (auto* model = object->GetComponentInChildren<PlayerModel>(true)) {
        robotModel = model->WeakThis<PlayerModel>();
        // A robot being built is the bare chassis until it is made; an upgraded one is itself.
        if (CurrentMode() != Mode::BUILD && playerData)
            model->SetPlayer(playerData, PlayerModel::ViewModes::FULL, std::nullopt, 0);
        else
            model->SetPlayerEmptyRobot();
        if (model->anim)
            model->anim->Play("empty_robot_floating");
    }
    // Done last, so that the layer also reaches whatever setting the player or the bare chassis
    // has put under the object.
    platform::Layers::SetLayerRecursively(*object, ROBOT_RENDER_LAYER);
}

// The alignment number is shown without its sign, and the icon tells the side. With personality
// -5, brutality 3 and protection 8 the label reads 5 beside the protection icon. A personality of
// 0 hides the icon, and equal values choose the brutality picture.
void ResearchBuildChamber_Slide::PersonalityController(int personality, int brutality, int protection) {
    SetText(labelBrutalityValue,
            LocalizeHelper::Get("Players/Brutality") + "   " + std::to_string(brutality));
    SetText(labelProtectionValue,
            std::to_string(protection) + "   " + LocalizeHelper::Get("Players/Protection"));
    SetText(labelAlignmentValue, std::to_string(personality < 0 ? -personality : personality));
    if (!imageAlignment)
        return;
    imageAlignment->GetSceneObject().SetActive(personality != 0);
    imageAlignment->SetSprite(protection > brutality ? spritePesonalityProtection
                                                     : spritePesonalityBrutality);
}

// Leaves an empty slot as it is, since SetupSlotButtons and EmptyButtonsInteractivityController
// draw those. The label moves 30 off centre because the rarity icon now shares the slot with it.
void ResearchBuildChamber_Slide::DrawSlot(int index) {
    auto* button = skillButtons[index];
    const auto& strand = currentButtonDNAInfos[index];
    if (button && strand) {
        button->UpdateLabel(
            platform::RichText::Escape(strand->GetName(DNAInfo::PlayerNames::NameType::SHORT)));
        button->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
        SetLabelX(index, 30);
        ShowRarityIcon(index, strand->Rarity);
    }
}

// Sets both size and position from scratch, so repeated calls do not add up and x = 0 restores the
// centred label. With x = 30 each side gives up 30 more: the label becomes 60 narrower and its
// centre moves 30 to the right, so its right edge stays where it was.
void ResearchBuildChamber_Slide::SetLabelX(int index, float x) {
    auto* button = skillButtons[index];
    if (!button || !button->buttonLabel)
        return;
    auto* rect = platform::RectTransform::Of(&button->buttonLabel->GetSceneObject());
    // Narrowed by the shift on both sides, so that a moved name stays inside its slot; the label sizes
    // its text down to the room left.
    const float inset = WidgetTemplates::BUTTON_LABEL_INSET + std::abs(x);
    rect->SetSizeDelta({-2 * inset, rect->SizeDelta().y});
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void ResearchBuildChamber_Slide::ShowRarityIcon(int index, RarityConfig::Rarity rarity) {
    auto* icon = skillButtonRarityIcons[index];
    if (!icon)
        return;
    icon->SetSprite(RarityConfig::Instance().GetIconFramed(rarity));
    icon->GetSceneObject().SetActive(true);
}

// The way into a slot for page options, suggestions and the picker alike. It updates the slot, the
// derived counts and the build button, but neither the other slots' states nor the preview, which
// callers refresh afterwards.
void ResearchBuildChamber_Slide::UpdateDNAButton(int index, std::shared_ptr<DNAInfo> info) {
    // An index beyond the slots is ignored, so a suggestion with more strands than slots does not
    // write past the array.
    if (index < 0 || index >= DNA_SLOTS_AMOUNT)
        return;
    // Copied before the next line moves info away. UpdateInfoViewDraw later uses it to highlight
    // what the newest strand adds to the bars.
    newestAddedDNA = info;
    currentButtonDNAInfos[index] = std::move(info);
    DrawSlot(index);
    // Has to run before UpdateBuildButton, whose label and enabled state come from the filled
    // count.
    CalculateStateOfButtons();
    UpdateBuildButton();
}

// Rebuilds the derived values from the slots instead of adjusting them, so that replacing a strand
// also drops its old ID. With strands 12 and 15 placed the count is 2 and the ID list {12, 15}.
// The robot's own locked strands are not in currentButtonDNAInfos and do not count.
void ResearchBuildChamber_Slide::CalculateStateOfButtons() {
    if (!CurrentFilter)
        CurrentFilter = std::make_shared<DNAFilter::FilterOptions>();
    CurrentFilter->excludedDNAs.clear();
    currentSlotIDs.clear();
    currentFilledSlots = 0;
    for (const auto& strand : currentButtonDNAInfos) {
        if (!strand)
            continue;
        ++currentFilledSlots;
        currentSlotIDs.push_back(strand->ID);
        // Counted per ID rather than flagged: the same ID in two slots gives 2.
        ++CurrentFilter->excludedDNAs[strand->ID];
    }
    // Switched on again at each change, because ButtonClearClick hides the effect.
    if (robotEffectAnimator) {
        robotEffectAnimator->GetSceneObject().SetActive(true);
        // The animator keeps its parameters as numbers; a whole count is held exactly.
        robotEffectAnimator->SetFloat(BUILD_STATE_PARAMETER, static_cast<float>(currentFilledSlots));
    }
}

// Below the minimum the label counts down: with a minimum of 3 and one strand placed it starts
// with "2 ", followed by the translated text. Overclocking does not use the minimum; one strand is
// enough to change its label.
std::string ResearchBuildChamber_Slide::BuildButtonLabel() const {
    if (CurrentMode() == Mode::OVERCLOCK)
        return LocalizeHelper::Get(currentFilledSlots > 0 ? "Players/Overclock" : "Players/buildplayer_txt4");
    if (currentFilledSlots < minDnaToBuild)
        return std::to_string(minDnaToBuild - currentFilledSlots) + " " +
               LocalizeHelper::Get("Players/buildplayer_txt3");
    return LocalizeHelper::Get(CurrentMode() == Mode::UPGRADE ? "Players/Upgrade Player"
                                                              : "Players/Build Player");
}

// Uses the same limits as BuildButtonLabel, so the label names the action exactly when the button
// can be pressed. A change to one of the two has to be made in the other as well.
bool ResearchBuildChamber_Slide::BuildButtonEnabled() const {
    return CurrentMode() == Mode::OVERCLOCK ? currentFilledSlots > 0 : currentFilledSlots >= minDnaToBuild;
}

void ResearchBuildChamber_Slide::UpdateBuildButton() {
    if (!buttonBuild)
        return;
    const bool enabled = BuildButtonEnabled();
    buttonBuild->Setup(BuildButtonLabel(),
                       enabled ? MainButtonColorPreset::ORANGE_IMPORTANT
                               : MainButtonColorPreset::GREY_DISABLED,
                       [this] { ButtonBuildClick(); });
    if (auto* placed = buttonBuild->PlacedPrefab())
        placed->SetIsInteractable(enabled);
}

// Changes just the text of the placed button and leaves its colour and enabled state alone. The
// text lasts until the next UpdateBuildButton, which writes BuildButtonLabel's text over it.
void ResearchBuildChamber_Slide::SetBuildButtonLabel(const char* term) {
    if (auto* placed = buttonBuild ? buttonBuild->PlacedPrefab() : nullptr; placed && placed->buttonLabel)
        placed->buttonLabel->SetText(LocalizeHelper::Get(term));
}

// Opens the free slots one at a time. With emptyButtons {3, 4, 5} and one strand placed, slot 3 is
// white and can be clicked for a replacement, slot 4 is orange as the next to fill, and slot 5 is
// grey and closed. This compares list positions with the filled count, so it relies on slots being
// filled in list order.
void ResearchBuildChamber_Slide::EmptyButtonsInteractivityController() {
    const bool tutorial = TutorialBuildPending();
    for (int i = 0; i < static_cast<int>(emptyButtons.size()); ++i) {
        auto* button = skillButtons[emptyButtons[i]];
        if (!button)
            continue;
        // While the tutorial build is pending, the next slot is closed as well, so no strand can
        // be added by hand there.
        button->SetIsInteractable(i <= currentFilledSlots && !(tutorial && i == currentFilledSlots));
        if (i < currentFilledSlots) {
            button->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
        } else if (i == currentFilledSlots) {
            button->UpdateLabel(Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/Add DNA")));
            if (!tutorial)
                button->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
        } else {
            button->UpdateLabel(LocalizeHelper::Get("Players/Empty"));
            button->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
        }
    }
}

// IDs 12 and 15 become dna_ids[0] = 12 and dna_ids[1] = 15. The list has no gaps for empty slots,
// so the index is a place in the list and not a slot number.
platform::HttpFields ResearchBuildChamber_Slide::StrandFields() const {
    platform::HttpFields fields;
    for (std::size_t i = 0; i < currentSlotIDs.size(); ++i)
        fields.emplace_back("dna_ids[" + std::to_string(i) + "]", std::to_string(currentSlotIDs[i]));
    return fields;
}

// Asks the server for the figures of the current selection; none are worked out here. The stat
// view turns transparent at once and fades in when the reply has been drawn, so old figures are
// not shown beside a new selection.
void ResearchBuildChamber_Slide::UpdateInfoView() {
    // Numbers the requests so that just the newest reply is drawn. If a second strand is placed
    // while request 1 is still out, the total becomes 2; when reply 1 arrives it finds 1 against 2
    // and is dropped, whichever of the two comes first.
    const int number = ++updateInfoCallTotal;
    ToggleInfoView(currentFilledSlots > 0 || CurrentMode() == Mode::UPGRADE);
    if (fadeStatView)
        fadeStatView->SetAlpha(0);
    platform::HttpFields fields;
    if (CurrentMode() != Mode::BUILD)
        fields.emplace_back(ResearchBuildChamber_Page::PLAYER_ID, std::to_string(playerID));
    for (auto& field : StrandFields())
        fields.push_back(std::move(field));
    APICallManager::Instance().Post(std::move(fields), PREVIEW_CALL,
                                    {WeakThis<ResearchBuildChamber_Slide>(),
                                     [this, number](const Json& reply) {
                                         const Json* data = DataOf(reply);
                                         if (number != updateInfoCallTotal || !data)
                                             return;
                                         UpdateInfoViewDraw(false, *data);
                                         LeanTweenHelper::FadeInContent(fadeStatView);
                                     }},
                                    nullptr);
}

// The tutorial call is sent a version field and not the position. The position still travels on to
// OnSuggestion, where it picks the wording of some messages.
void ResearchBuildChamber_Slide::SuggestedBuildGetAndFill(const std::string& position) {
    ShowLoadingOverlay();
    viewState = ViewState::SUGGESTING;
    const bool tutorial = TutorialBuildPending();
    platform::HttpFields fields{tutorial ? std::pair<std::string, std::string>{"tut_version", "2"}
                                         : std::pair<std::string, std::string>{"position", position}};
    APICallManager::Instance().Post(std::move(fields), tutorial ? TUTORIAL_SUGGEST_CALL : SUGGEST_CALL,
                                    {WeakThis<ResearchBuildChamber_Slide>(),
                                     [this, position](const Json& reply) { OnSuggestion(reply, position); }},
                                    {WeakThis<ResearchBuildChamber_Slide>(), [this](const std::string&) {
                                         // The slots have not been touched yet, so after a failure
                                         // the player can simply go on by hand.
                                         viewState = ViewState::EDITING;
                                         HideLoadingOverlay();
                                     }});
}

// The verdict in "result" chooses the message and button text, while the "dna" list decides what
// goes into the slots. The two are read separately, so a shortage can still come with some strands
// to place.
void ResearchBuildChamber_Slide::OnSuggestion(const Json& reply, const std::string& position) {
    const Json* data = DataOf(reply);
    if (!data) {
        viewState = ViewState::EDITING;
        HideLoadingOverlay();
        return;
    }
    std::string message, button;
    bool perfect = false, notEnough = false;
    const Json* verdict = JsonRead::Present(*data, "result");
    const std::string result = verdict && verdict->is_string() ? verdict->get<std::string>() : "";
    if (result == "perfect") {
        message = LocalizeHelper::Get("Players/build_assdone1");
        button = LocalizeHelper::Get("Misc/Buttons/Thanks");
        perfect = true;
    } else if (result == "not_perfect") {
        // The placeholder is part of the translated text, so each language can put the position's
        // name where its grammar wants it.
        message = Extensions::ReplaceAll(LocalizeHelper::Get("Players/build_assdone3"), "[position]",
                                         LocalizeHelper::PlayerPosition(position));
        button = LocalizeHelper::Get("Misc/Buttons/Okay");
    } else if (result == "not_full") {
        message = LocalizeHelper::Get("Players/build_assdone5");
        button = LocalizeHelper::Get("Misc/Buttons/Thanks");
    } else if (result == "not_enough_dna") {
        message = LocalizeHelper::Get(position == "g" ? "Players/build_assdone2" : "Players/build_assdone4");
        button = LocalizeHelper::Get("Misc/Buttons/Okay");
        notEnough = true;
        // Shown right away, because a shortage without strands returns below and does not reach
        // the closing step.
        SuggestedBuildReturn(button, message, false);
    }
    const Json* dna = JsonRead::Present(*data, "dna");
    // Keeps whole numbers from 0 up to int's limit and drops the rest one by one, so a bad entry
    // does not cost the whole suggestion: 12, "x", -4, 15 gives {12, 15}.
    std::vector<int> ids;
    if (dna && dna->is_array())
        for (const auto& id : *dna)
            if (id.is_number_integer())
                if (const auto known = NumberInRange<int>(id, "dna", 0, std::numeric_limits<int>::max()))
                    ids.push_back(*known);
    // Without strands there is no row; a shortage has had its message, any other verdict gets its
    // closing step, so the chamber never stays behind the touch blocker.
    if (!dna || (notEnough && ids.empty())) {
        viewState = ViewState::EDITING;
        HideLoadingOverlay();
        return;
    }
    DNAManager::GetDNAList(
        ids, {WeakThis<ResearchBuildChamber_Slide>(),
              [this, button, message, perfect](const std::vector<std::shared_ptr<DNAInfo>>& got) {
                  PlaceSuggestion(got, button, message, perfect);
              }});
}

// Strand i goes into slot i. That fits because the assistant opens just for a new build, where no
// slot is taken by a robot's own strands and the free ones start at 0.
void ResearchBuildChamber_Slide::PlaceSuggestion(const std::vector<std::shared_ptr<DNAInfo>>& strands,
                                                 const std::string& button, const std::string& message,
                                                 bool perfect) {
    HideLoadingOverlay();
    // Blocks touches while the strands are on their way. SuggestionClosingStep lifts the block, so
    // each path through this method has to end there.
    SetShown(buttonBlockerScreen, true);
    if (strands.empty()) {
        SuggestionClosingStep(button, message, perfect);
        return;
    }
    const auto owner = platform::Weak<void>(WeakThis<ResearchBuildChamber_Slide>());
    const int last = static_cast<int>(strands.size()) - 1;
    // Runs once per strand, and the last index also tidies up and starts the closing step. It
    // holds copies of the strands and texts, because the flights land after this method has
    // returned.
    auto placed = [this, strands, last, owner, button, message, perfect](int i) {
        UpdateDNAButton(i, strands[i]);
        if (i != last)
            return;
        if (canisterController) {
            canisterController->RemoveBackdrop();
            canisterController->ClearList();
        }
        // Refreshed once, when the whole row is in and the filled count is final. The preview is
        // likewise requested in the closing step, so one request covers all the strands.
        EmptyButtonsInteractivityController();
        platform::Tweens::DelayedCall(
            0.25f, [this, button, message, perfect] { SuggestionClosingStep(button, message, perfect); },
            owner);
    };
    // Without the canister template there is no row to fly: the strands go in at once.
    if (!canisterController || !PrefabResourceLoader::Load(PrefabResourceType::CANISTER)) {
        for (int i = 0; i <= last; ++i)
            placed(i);
        return;
    }
    // The flights start 0.05 seconds apart, so four strands set off at 0, 0.05, 0.1 and 0.15
    // seconds. The last index sets off last, which is why its landing can stand for the end of the
    // row.
    canisterController->Setup(strands, [this, last, owner, placed] {
        for (int i = 0; i <= last; ++i)
            platform::Tweens::DelayedCall(
                i * 0.05f,
                [this, i, last, placed] {
                    canisterController->MoveCanister(
                        i,
                        [this, i, last] {
                            if (i == last)
                                canisterController->RemoveBackdrop();
                        },
                        [placed, i] { placed(i); });
                },
                owner);
    });
}

// Gives the controls back after a suggestion: the preview is requested and the message shown
// first, then the touch blocker goes and editing starts again.
void ResearchBuildChamber_Slide::SuggestionClosingStep(const std::string& button, const std::string& message,
                                                       bool perfect) {
    SuggestedBuildReturn(button, message, perfect);
    SetShown(buttonBlockerScreen, false);
    viewState = ViewState::EDITING;
    // In the tutorial, pointing at the build button is left to the moment the staff message is
    // hidden. The feedback window stores the callback, so it holds the slide weakly.
    if (TutorialManager::IsNotComplete(TutorialState::BUILD_PLAYER_DNA_FOUND))
        if (auto* feedback = FeedbackModal::Instance())
            feedback->OnHide = [weak = WeakThis<ResearchBuildChamber_Slide>()] {
                if (auto* slide = weak.Get())
                    slide->TutorialHandOver();
            };
}

void ResearchBuildChamber_Slide::TutorialHandOver() {
    TutorialManager::MarkComplete(TutorialState::BUILD_PLAYER_DNA_FOUND);
    // Points at the build button, wherever the layout puts it.
    EffectTutorialArrow::ShowAt(tutorialArrow, buttonBuild ? &buttonBuild->GetSceneObject() : nullptr, 130);
}

// Praise for a perfect build is shown the first time and skipped afterwards, while the preview is
// still refreshed. The other verdicts show their message each time.
void ResearchBuildChamber_Slide::SuggestedBuildReturn(const std::string& button, const std::string& message,
                                                      bool isPerfectBuild) {
    UpdateInfoView();
    HideLoadingOverlay();
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::BUILD_CHAMBER, nullptr);
    if (isPerfectBuild && PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::BUILD_CHAMBER_PERFECT_BUILD_SHOWN))
        return;
    if (isPerfectBuild)
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::BUILD_CHAMBER_PERFECT_BUILD_SHOWN);
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(button, message, StaffType::ROBOT_CONSTRUCTOR, true);
}

// Sends the build and holds the page under the loading overlay until a reply, a failure or a
// reload releases it. The enabled state is checked here too, so the rule does not rest on the
// button's look alone.
void ResearchBuildChamber_Slide::ButtonBuildClick() {
    if (!BuildButtonEnabled() && !TutorialBuildPending())
        return;
    ShowLoadingOverlay();
    viewState = ViewState::BUILDING;
    auto onReply = APICallManager::SuccessCallback(WeakThis<ResearchBuildChamber_Slide>(),
                                                   [this](const Json& reply) { OnBuildReply(reply); });
    // The tutorial call sends no strand IDs, so the slots have no influence on this request. That
    // is what allows the check above to let a tutorial click through with too few strands.
    if (TutorialBuildPending()) {
        SetShown(buttonBlockerScreen, true);
        TopBar::BlockMainMenuOpen = true;
        APICallManager::Instance()
            .AfterLostReply({WeakThis<ResearchBuildChamber_Slide>(), [this] { ReloadAfterLostBuild(); }})
            .Post(platform::HttpFields{{"tut_version", "2"}}, TUTORIAL_BUILD_CALL, std::move(onReply),
                  {WeakThis<ResearchBuildChamber_Slide>(), [this](const std::string&) { BuildFailed(); }});
        return;
    }
    // A new build and an upgrade share one call and differ in the player ID, which is 0 when the
    // page was opened without a robot. Overclocking has a call of its own.
    auto fields = StrandFields();
    fields.emplace_back(ResearchBuildChamber_Page::PLAYER_ID, std::to_string(playerID));
    // A lost reply and a failure are handled apart. After a failure the strands stay placed for
    // another try; after a lost reply they may already be used up, so the chamber is loaded again
    // before anything else can be sent.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ResearchBuildChamber_Slide>(), [this] { ReloadAfterLostBuild(); }})
        .Post(std::move(fields), CurrentMode() == Mode::OVERCLOCK ? OVERCLOCK_CALL : BUILD_CALL,
              std::move(onReply),
              {WeakThis<ResearchBuildChamber_Slide>(), [this](const std::string&) { BuildFailed(); }});
}

void ResearchBuildChamber_Slide::ReloadAfterLostBuild() {
    // The server may have built the robot: load what it holds now, on the page already set up.
    reloadingAfterLostBuild_ = true;
    // The overlay raised by ButtonBuildClick stays up until this load ends.
    LoadData();
}

// The counterpart of SetupPageElements for a page that is already on screen. It empties the slots
// and redraws them, but adds no robot model, shows no introduction and does not open the
// assistant.
void ResearchBuildChamber_Slide::RefreshPageElements() {
    reloadingAfterLostBuild_ = false;
    viewState = ViewState::EDITING;
    SetShown(buttonBlockerScreen, false);
    SetShown(errorView, false);
    SetShown(fadeParent, true);
    ToggleButtonResetColliders(true);
    CurrentFilter = std::make_shared<DNAFilter::FilterOptions>();
    // Reset before the slots and buttons are redrawn below, since their labels and states are
    // worked out from the filled count.
    currentSlotIDs.clear();
    currentFilledSlots = 0;
    suggestedBuiltChosen = false;
    ToggleInfoView(CurrentMode() != Mode::BUILD);
    SetupSlotButtons();
    UpdateBuildButton();
    if (CurrentMode() != Mode::BUILD)
        SetBuildButtonLabel("Players/Upgrade Player");
    EmptyButtonsInteractivityController();
    TutorialCheck();
}

void ResearchBuildChamber_Slide::BuildFailed() {
    // A failed build leaves the strands in place, so it can be tried again.
    viewState = ViewState::EDITING;
    SetShown(buttonBlockerScreen, false);
    HideLoadingOverlay();
}

void ResearchBuildChamber_Slide::OnBuildReply(const Json& reply) {
    const Json* data = DataOf(reply);
    const Json* success = data ? JsonRead::Present(*data, "success") : nullptr;
    const Json* player = data ? JsonRead::Present(*data, "player") : nullptr;
    // A missing "success" counts as success; an explicit false does not. Without a player object
    // there is nothing to present, so that also ends as a failed build.
    if (!data || (success && success->is_boolean() && !success->get<bool>()) || !player ||
        !player->is_object()) {
        BuildFailed();
        return;
    }
    std::shared_ptr<Player> built;
    // Parsed before anything is marked complete or shown, so that an unreadable robot still ends
    // in BuildFailed with the tutorial step open and the page editable.
    try {
        built = Player::PlayerFromToken(*player);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("build chamber: the built robot is unreadable: ") +
                               failure.what());
    }
    if (!built) {
        BuildFailed();
        return;
    }
    viewState = ViewState::BUILT;
    SetShown(buttonBlockerScreen, false);
    EffectTutorialArrow::HideIn(tutorialArrow);
    TutorialManager::MarkComplete(TutorialState::BUILD_PLAYER_PLAYER_BUILT);
    // A suggested build leaves this event open, so the step-by-step messages for building on one's
    // own come up again at a later showing.
    if (isBuildFirstPlayerIntroFlow && !suggestedBuiltChosen)
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_ON_OWN_FIRST_TIME);
    // Filled before the two paths part: an upgrade hands it to the next page at once, while a new
    // build passes it to the completion modal at the end of the animation.
    redirectPageOptions = PageOptions::GetInstance();
    redirectPageOptions->Add(std::string(Tactics_Page::IS_NEW_CARD), CurrentMode() == Mode::BUILD);
    if (!isUpgradingPlayerBaseToken.is_null())
        redirectPageOptions->Add(std::string(Tactics_Page::ORIGINAL_CARD_BEFORE_UPGRADE),
                                 isUpgradingPlayerBaseToken);
    // Just a new robot gets the animation and the completion modal. An upgraded or overclocked one
    // goes straight to its card and the tactics page.
    if (CurrentMode() == Mode::BUILD) {
        StartPlayerAnimation(built);
        HideLoadingOverlay();
        return;
    }
    GameCardManager::ShowPlayerCard(built, true, nullptr);
    HideLoadingOverlay();
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_TACTICS, redirectPageOptions, true);
}

// Schedules the whole sequence at once; the steps do not wait for one another but keep time by
// their delays. The slots and page are gone after about 1.3 seconds, the cylinder stretches from
// 1.5 to 4.5, and the robot moves from 3 to 5. If one delay or length changes, the steps meant to
// match it have to be changed by hand.
void ResearchBuildChamber_Slide::StartPlayerAnimation(std::shared_ptr<Player> p) {
    using platform::Ease;
    using platform::Tweens;
    const auto owner = platform::Weak<void>(WeakThis<ResearchBuildChamber_Slide>());
    // Starts from the present alpha and not from 1, because UpdateInfoView may have left the view
    // transparent while its reply was on the way.
    if (fadeStatView)
        Tweens::Value(fadeStatView->Alpha(), 0.0f, 0.5f, [this](float a) { fadeStatView->SetAlpha(a); })
            .SetOwner(owner)
            .OnComplete([this] {
                if (infoBoxRect)
                    infoBoxRect->GetSceneObject().SetActive(false);
            });
    if (auto* pages = PageManager::Instance(); pages && pages->topBar)
        pages->topBar->ToggleVisibility(false, true);
    for (int i = 0; i < DNA_SLOTS_AMOUNT; ++i) {
        auto* button = skillButtons[i] ? &skillButtons[i]->GetSceneObject() : nullptr;
        if (!button)
            continue;
        // Slot index and filled count can be compared directly because this runs for new builds
        // alone, whose strands fill the slots from 0. The sounds follow at 0.3, 0.4, 0.5 seconds
        // and so on, one for each filled slot; unfilled slots just shrink away.
        if (i < currentFilledSlots) {
            Tweens::DelayedCall(
                i * 0.1f + 0.3f, [] { WidgetSound::Play(&SoundConfig::buildChamberAddUpgrade); }, owner);
            Tweens::MoveLocal(button, {620, -150, 0}, 0.7f).SetDelay(0.2f).SetOwner(owner);
            Tweens::Scale(button, 0.0f, 0.6f).SetDelay(0.4f).SetOwner(owner);
        } else {
            Tweens::Scale(button, 0.0f, 0.3f).SetOwner(owner);
        }
    }
    if (fadeParentGroup)
        Tweens::Value(1.0f, 0.0f, 0.3f, [this](float a) { fadeParentGroup->SetAlpha(a); })
            .SetDelay(1)
            .SetOwner(owner);
    SetShown(buildPlayerParticleObj, true);
    SetShown(idleParticleObj, false);
    SetShown(robotEffectAnimator ? &robotEffectAnimator->GetSceneObject() : nullptr, false);
    Tweens::Value(1.0f, 3.5f, 2, [this](float speed) {
        for (auto* whirlwind : {whirlwindCrosses, whirlwindHexagon})
            if (whirlwind)
                whirlwind->simulationSpeed = speed;
    }).SetOwner(owner);
    Tweens::DelayedCall(
        1.2f, [] { WidgetSound::Play(&SoundConfig::rewardsCanisterBuildUp); }, owner);
    // Switched off so that the floating motion does not work against the move of the same object
    // below.
    if (robotSpawnPoint)
        if (auto* wobble = robotSpawnPoint->GetComponent<FloatWobble>())
            wobble->SetEnabled(false);
    // Tweens z alone and reads x and y anew at each step, so the cylinder is stretched without
    // being widened.
    if (cylinderHolder)
        Tweens::To([this] { return cylinderHolder->GetTransform().LocalScale().z; },
                   [this](float z) {
                       auto scale = cylinderHolder->GetTransform().LocalScale();
                       cylinderHolder->GetTransform().SetLocalScale({scale.x, scale.y, z});
                   },
                   500, 3)
            .SetDelay(1.5f)
            .SetEase(Ease::OutExpo)
            .SetOwner(owner);
    if (robotSpawnPoint)
        Tweens::MoveLocal(robotSpawnPoint, {-195, -175, 950}, 2)
            .SetDelay(3)
            .SetEase(Ease::InOutCubic)
            .SetOwner(owner);
    // Has the same delay, length and easing as the robot's move, so that the particles travel with
    // it.
    if (buildPlayerParticleObj)
        Tweens::MoveLocal(buildPlayerParticleObj, {-174.0115f, -158, 816.3925f}, 2)
            .SetDelay(3)
            .SetEase(Ease::InOutCubic)
            .SetOwner(owner);
    // The IDs of this step and the next are kept so that OnDisable can cancel them if the page is
    // left during the animation.
    playerAnimationTweenID1 = Tweens::DelayedCall(
                                  SEQUENCE_WHIRLWIND_STEP,
                                  [this] {
                                      for (auto* whirlwind : {whirlwindCrosses, whirlwindHexagon})
                                          if (whirlwind) {
                                              whirlwind->startSize = 0.3f;
                                              whirlwind->emissionRate = 250;
                                          }
                                  },
                                  owner)
                                  .Id();
    // p is captured by value, so the shared pointer keeps the built robot alive until the modal
    // has been given it.
    playerAnimationTweenID2 = Tweens::DelayedCall(
                                  SEQUENCE_MODAL_STEP, [this, p] { PresentBuiltRobot(p); }, owner)
                                  .Id();
}

void ResearchBuildChamber_Slide::PresentBuiltRobot(const std::shared_ptr<Player>& p) {
    auto* modals = ModalManager::Instance();
    auto* modal = modals ? dynamic_cast<BuildChamberPlayerComplete_Modal*>(
                               modals->SetModal(ModalType::BUILD_CHAMBER_PLAYER_COMPLETE))
                         : nullptr;
    if (!modal)
        return;
    // Assigned before Show, so that the modal has its robot and page options by the time it
    // appears. The chamber's particles are moved away and calmed in the same step.
    modals->OnBeforeShow =
        platform::OwnedCallback<>(modal->WeakThis<BuildChamberPlayerComplete_Modal>(), [this, modal, p] {
            modal->Setup(p);
            modal->pageOptions = redirectPageOptions;
            if (buildPlayerParticleObj)
                buildPlayerParticleObj->GetTransform().SetLocalPosition({-2149, 829, 1890});
            for (auto* whirlwind : {whirlwindCrosses, whirlwindHexagon})
                if (whirlwind) {
                    // With looping off the whirlwinds run out behind the modal, thinner and
                    // smaller than before: the rate drops from 250 to 10 and the size from 0.3 to
                    // 0.15.
                    whirlwind->looping = false;
                    whirlwind->emissionRate = 10;
                    whirlwind->startSize = 0.15f;
                }
        });
    modals->Show();
}

// Removes the placed strands and nothing else. A robot's own strands stay, because
// SetupSlotButtons draws them again from playerDNAInfos.
void ResearchBuildChamber_Slide::ButtonClearClick() {
    if (currentFilledSlots == 0)
        return;
    // A new filter drops the choices made in the picker together with the exclusions. The player
    // type is not lost, as OpenDNAFilter sets it again from isBuildingGoalkeeper.
    CurrentFilter = std::make_shared<DNAFilter::FilterOptions>();
    currentSlotIDs.clear();
    currentFilledSlots = 0;
    suggestedBuiltChosen = false;
    SetShown(robotEffectAnimator ? &robotEffectAnimator->GetSceneObject() : nullptr, false);
    // In a new build the base skills keep their initial values, since UpdateInfoViewDraw writes
    // them just for an existing robot.
    playerSkills = playerBaseSkills;
    playerSkillGains = {};
    ResetBarHighlights();
    ToggleInfoView(CurrentMode() != Mode::BUILD);
    // Redraws the stored base figures without asking the server. The filled count has to be 0 by
    // now, or the drawing would highlight the newest strand again.
    if (CurrentMode() != Mode::BUILD && !isUpgradingPlayerBaseToken.is_null())
        UpdateInfoViewDraw(true, isUpgradingPlayerBaseToken);
    SetupSlotButtons();
    UpdateBuildButton();
    EmptyButtonsInteractivityController();
}

void ResearchBuildChamber_Slide::ToggleButtonResetColliders(bool on) {
    for (auto* catcher : buttonResetColliders)
        SetShown(catcher, on);
}

// Leaves fadeParent alone: on a first load it is still inactive, and on a reload OnChamberReply
// has already hidden it.
void ResearchBuildChamber_Slide::ShowErrorViewNotEnoughPlayers() {
    ToggleButtonResetColliders(false);
    viewState = ViewState::NO_ROBOTS;
    SetShown(errorView, true);
    SetText(labelErrorHeader, LocalizeHelper::Get("Players/no_bots_header"));
    SetText(labelErrorDescription, LocalizeHelper::Get("Players/no_bots_text"));
    if (buttonError)
        buttonError->Setup(LocalizeHelper::Get("Players/Go to squad"), [] {
            auto options = PageOptions::GetInstance();
            // The first click opens the squad page with its introduction to dismantling. The event
            // is completed at the click, so later ones open the plain page.
            if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE)) {
                PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE);
                options->Add(std::string(PlayersSquad_Page::IS_DISMANTLE_INTRO_FLOW), true);
            }
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::PLAYERS_SQUAD, options, true);
        });
}

// Reached from DecideMode before the page is set up and from the assistant's answers when it is
// already showing, so it hides the content itself.
void ResearchBuildChamber_Slide::ShowErrorViewNotEnoughDNA() {
    ToggleButtonResetColliders(false);
    viewState = ViewState::NOT_ENOUGH_DNA;
    SetShown(errorView, true);
    SetShown(fadeParent, false);
    SetText(labelErrorHeader, LocalizeHelper::Get("Players/not_enough_dna"));
    SetText(labelErrorDescription, "");
    if (buttonError)
        buttonError->Setup(Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/Go to DNA Market")),
                           [] {
                               if (auto* pages = PageManager::Instance())
                                   pages->ShowPage(PageState::RESEARCH_DNA_MARKET, true);
                           });
}

// Shows one message for each filled count from 1 to 5. Filling the second slot asks for the text
// ending in 2; replacing a strand leaves the count at 2, whose flag is already set, so nothing is
// repeated. Counts start at 1 and the flags at 0, hence the - 1.
void ResearchBuildChamber_Slide::IntroFlowController() {
    if (!isBuildFirstPlayerIntroFlow || CurrentMode() != Mode::BUILD)
        return;
    if (currentFilledSlots < 1 || currentFilledSlots > 5 || introFlowStepShown[currentFilledSlots - 1])
        return;
    introFlowStepShown[currentFilledSlots - 1] = true;
    ShowStaff("Staff/Staff_modals/first_ownbuild" + std::to_string(currentFilledSlots));
}

// Both callers run this last, because the slot and button set-up before it makes buttons clickable
// again.
void ResearchBuildChamber_Slide::TutorialCheck() {
    if (!TutorialBuildPending())
        return;
    TopBar::BlockMainMenuOpen = true;
    if (buttonClear)
        buttonClear->SetIsInteractable(false);
    for (auto* button : skillButtons)
        if (button)
            button->SetIsInteractable(false);
}

// Skills are numbered from 1 and the labels from 0, so label 0 shows skill 1. The flag also
// decides which strands OpenDNAFilter offers.
void ResearchBuildChamber_Slide::SetPlayerType(bool isGK) {
    isBuildingGoalkeeper = isGK;
    for (int i = 0; i < 8; ++i)
        SetText(labelSkillNames[i], LocalizeHelper::Skills(i + 1, isGK));
}

// Goalkeeping of 1 or more wins over the field skills, however high they are. Ties among those go
// to attack first, then midfield: attack 20, midfield 20, defence 15 shows attack, and 10, 20, 20
// shows midfield.
void ResearchBuildChamber_Slide::SkillCircleController(int attack, int midfield, int defence,
                                                       int goalkeeping) {
    if (goalkeeping >= 1) {
        centerCircleType = SkillCircleType::PLAYER_GOALKEEPER;
        centerCircleValue = goalkeeping;
    } else if (attack >= midfield && attack >= defence) {
        centerCircleType = SkillCircleType::PLAYER_ATTACK;
        centerCircleValue = attack;
    } else if (midfield >= defence) {
        centerCircleType = SkillCircleType::PLAYER_MIDFIELD;
        centerCircleValue = midfield;
    } else {
        centerCircleType = SkillCircleType::PLAYER_DEFENSE;
        centerCircleValue = defence;
    }
    if (skillCircleCenter)
        skillCircleCenter->Setup(centerCircleType, centerCircleValue, true, false);
    const bool describe = SkillCircleDefinitions::ShouldShowSkillDescription();
    if (labelNewUserSkillDescription) {
        labelNewUserSkillDescription->GetSceneObject().SetActive(describe);
        if (describe)
            SkillCircleDefinitions::ColorAndTranslateSkillLabel(labelNewUserSkillDescription,
                                                                centerCircleType);
    }
    if (describe && skillCircleCenter)
        skillCircleCenter->GetSceneObject().GetTransform().SetLocalPosition({0, 20, 0});
}

// Takes the ID as text because the strands are keys of the "skills_pct_diff" object; callers
// convert theirs. An ID that is not listed, such as a strand whose preview has not arrived, leaves
// the bars as they are.
void ResearchBuildChamber_Slide::SetBarHighlights(const std::string& dnaID) {
    for (const auto& entry : skillDifferencesList) {
        if (entry.ID != dnaID)
            continue;
        for (int i = 0; i < 8; ++i)
            if (skillBars[i])
                skillBars[i]->SetHighlight(static_cast<float>(entry.skills[i]), SKILL_BAR_MAX_VALUE);
        return;
    }
}

// Puts the bars back to the base skills with no gain, then takes the highlight off, so nothing of
// the removed strands stays visible.
void ResearchBuildChamber_Slide::ResetBarHighlights() {
    const bool locked = CurrentMode() != Mode::BUILD;
    for (int i = 0; i < 8; ++i)
        if (auto* bar = skillBars[i]) {
            bar->Setup(playerBaseSkills[i], SKILL_BAR_MAX_VALUE, locked, 0);
            bar->SetHighlight(0, SKILL_BAR_MAX_VALUE);
        }
}

void ResearchBuildChamber_Slide::ToggleInfoView(bool on) {
    SetShown(statView, on);
    SetShown(labelStatViewEmpty ? &labelStatViewEmpty->GetSceneObject() : nullptr, !on);
}

// A filled slot takes two clicks, an empty one opens the picker at once. With slot 3 filled and
// nothing pending (-1), the first click offers the replacement and sets the index to 3; the second
// finds index equal to pending, opens the picker and goes back to -1. Clicking another filled slot
// instead moves the offer there.
void ResearchBuildChamber_Slide::ButtonDNASlotClick(int index) {
    const int pending = buttonSlotConfirmIndex;
    // Done before a new slot is marked, because there is room for one remembered name: it has to
    // be written back to its button before the next one overwrites it.
    ToggleConfirmHighlight(pending, false);
    if (index != pending && index >= 0 && index < DNA_SLOTS_AMOUNT && currentButtonDNAInfos[index]) {
        auto* button = skillButtons[index];
        buttonSlotConfirmPreviousName = button && button->buttonLabel ? button->buttonLabel->GetText() : "";
        ToggleConfirmHighlight(index, true);
        buttonSlotConfirmIndex = index;
        SetBarHighlights(std::to_string(currentButtonDNAInfos[index]->ID));
        return;
    }
    OpenDNAFilter(index);
    buttonSlotConfirmIndex = -1;
}

// Switching off writes the remembered name back, so it may be called with false just for the slot
// that is pending. The range check lets callers pass -1 when none is.
void ResearchBuildChamber_Slide::ToggleConfirmHighlight(int slotIndex, bool toggle) {
    if (slotIndex < 0 || slotIndex >= DNA_SLOTS_AMOUNT || !skillButtons[slotIndex])
        return;
    auto* button = skillButtons[slotIndex];
    button->UpdateLabel(toggle ? LocalizeHelper::Get("Misc/Replace") : buttonSlotConfirmPreviousName);
    button->UpdateButtonColor(toggle ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                     : MainButtonColorPreset::WHITE_STANDARD);
}

void ResearchBuildChamber_Slide::ResetPendingSlot() {
    ToggleConfirmHighlight(buttonSlotConfirmIndex, false);
    buttonSlotConfirmIndex = -1;
}

void ResearchBuildChamber_Slide::OpenDNAFilter(int index) {
    auto* modals = ModalManager::Instance();
    auto* modal = modals ? dynamic_cast<DNAPicker_Modal*>(modals->SetModal(ModalType::DNA_PICKER)) : nullptr;
    if (!modal)
        return;
    // The filter lives on between openings with the player's choices and the exclusions; the type
    // is set each time, as the robot or the assistant decides it.
    CurrentFilter->playerType =
        isBuildingGoalkeeper ? DNAFilter::PlayerType::GOALKEEPER : DNAFilter::PlayerType::OUTFIELDER;
    modals->OnBeforeShow =
        platform::OwnedCallback<>(modal->WeakThis<DNAPicker_Modal>(), [this, modal, index] {
            modal->Setup(dnaList, CurrentFilter);
            modal->OnFilterUpdate = [this](const DNAFilter::Options& options) {
                // Keeps the picker's choices for the next opening. Null is ignored, because
                // OpenDNAFilter dereferences CurrentFilter without a check.
                if (options)
                    CurrentFilter = options;
            };
            modal->OnReturn = [this, index](std::shared_ptr<DNAInfo> strand) {
                if (!strand)
                    return;
                // Comes first, since the three calls after it read the filled count and ID list
                // that it renews. A null strand has already returned, leaving the slot as it was.
                UpdateDNAButton(index, strand);
                EmptyButtonsInteractivityController();
                UpdateInfoView();
                IntroFlowController();
                WidgetSound::Play(&SoundConfig::buildChamberAddUpgrade);
            };
        });
    modals->Show();
}

// Draws either the robot's stored base figures (isPlayerBase) or a preview reply. For an existing
// robot the base has to be drawn first, because that pass stores the values later previews are
// measured against. Each part is skipped when its fields are absent.
void ResearchBuildChamber_Slide::UpdateInfoViewDraw(bool isPlayerBase, const Json& token) {
    if (!token.is_object())
        return;
    ++previewsDrawn;
    skillDifferencesList.clear();
    if (const Json* diffs = JsonRead::Present(token, "skills_pct_diff"); diffs && diffs->is_object())
        for (const auto& [id, value] : diffs->items()) {
            SkillDifferencePct entry{id, {}};
            // A strand's differences may come as an object with keys "0" to "7" or as an array;
            // both end up in the same eight places, and missing ones stay 0.
            for (int k = 0; k < 8; ++k) {
                if (value.is_object())
                    entry.skills[k] = IntAt(value, std::to_string(k).c_str());
                else if (value.is_array() && k < static_cast<int>(value.size()))
                    entry.skills[k] = IntOf(value[k]);
            }
            skillDifferencesList.push_back(entry);
        }
    const bool locked = CurrentMode() != Mode::BUILD;
    if (const Json* skills = JsonRead::Present(token, "skills_pct"); skills && skills->is_array())
        for (int i = 0; i < 8 && i < static_cast<int>(skills->size()); ++i) {
            const float v = static_cast<float>(IntOf((*skills)[i]));
            // Stored before the gain is worked out, so the base pass gives a gain of 0. A later
            // preview of 47 over a base of 40 draws the bar at 47 with a gain of 7. A new build
            // has no base to compare with, and its gains stay 0.
            if (locked && isPlayerBase)
                playerBaseSkills[i] = v;
            playerSkills[i] = v;
            playerSkillGains[i] = locked ? v - playerBaseSkills[i] : 0;
            if (auto* bar = skillBars[i])
                bar->Setup(v, SKILL_BAR_MAX_VALUE, locked, playerSkillGains[i]);
        }
    // Looks the strand up in the list filled above, so it has to follow it. After a clear the
    // filled count is 0 and no highlight is drawn.
    if (currentFilledSlots > 0 && newestAddedDNA)
        SetBarHighlights(std::to_string(newestAddedDNA->ID));
    if (const Json* sums = JsonRead::Present(token, "skill_sums"); sums && sums->is_object())
        SkillCircleController(IntAt(*sums, "a"), IntAt(*sums, "m"), IntAt(*sums, "d"), IntAt(*sums, "g"));
    // These four are taken together or not at all. A missing one would read as 0 and show a false
    // loss or gain, so the labels keep what they had; the bars and the circle have been drawn by
    // then.
    for (const char* key : {"personality", "protection", "brutality", "charge"})
        if (!JsonRead::Present(token, key))
            return;
    const int personality = IntAt(token, "personality"), protection = IntAt(token, "protection"),
              brutality = IntAt(token, "brutality"), charge = IntAt(token, "charge");
    // The base pass compares the figures with themselves and gets 0, which hides the gain labels.
    // A preview with protection 15 over a base of 12 then shows "+3".
    if (locked) {
        if (isPlayerBase) {
            playerBaseProtection = protection;
            playerBaseBrutality = brutality;
            playerBaseEnergy = charge;
        }
        playerProtectionGain = protection - playerBaseProtection;
        playerBrutalityGain = brutality - playerBaseBrutality;
        playerEnergyGain = charge - playerBaseEnergy;
    }
    // Gains show only in upgrade and overclock mode, and only when they are above 0.
    auto gain = [](platform::Text* label, int value, bool shown) {
        if (!label)
            return;
        label->GetSceneObject().SetActive(shown && value > 0);
        if (shown && value > 0)
            label->SetText("+" + std::to_string(value));
    };
    gain(labelProtectionGainValue, playerProtectionGain, locked);
    gain(labelBrutalityGainValue, playerBrutalityGain, locked);
    PersonalityController(personality, brutality, protection);
    if (CurrentMode() == Mode::OVERCLOCK) {
        std::string energy = LocalizeHelper::Get("Players/Energy") + " " + std::to_string(charge);
        // Just a loss of energy is added: a charge of 80 against a base of 85 gives 80 followed by
        // a red -5, whose minus sign comes from the number itself.
        if (playerEnergyGain < 0)
            energy += " " + UIColorPresets::ColorTextTMP(ColorPresets::RED, std::to_string(playerEnergyGain));
        SetText(labelOverclockEnergy,
                energy + SpriteHelper::GetSprite(RichTextSpriteType::ENERGY_SYMBOL_COIN));
    }
}

} // namespace Quorvela
