/*
 * Runs three guided moments on the tactics pitch: a scripted substitution, the placement of a
 * first robot and a pointer at a weak player for the transfer tutorial. The placement road locks
 * sliding, menus and slots, then a frame later opens one chosen slot under an arrow. That arrow
 * can be hidden and shown again until the unlock reverses the switches and opens staff advice. The
 * advice advances through one confirm button, whose handler reads the next step from the pitch.
 * tutBrutProtActivated, foundPlayerBox and effectTutorialArrow carry the placement between calls,
 * while the substitution keeps two flags of its own.
 */
#include "tactics/pitch/TacticsField.h"

#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "home/assistant/PageAssistantButtonView.h"
#include "match/tutorial/MatchTutorialOverlay.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/Tactics_Sidebar.h"
#include "tactics/Tactics_Slide.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <map>

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;

namespace {
constexpr float kArrowRaise = 0.34f;
constexpr float kArrowTurn = 180;
constexpr float kTransferArrowY = 100;

// The second interview answer chooses the substitution of the scripted match.
char SecondInterviewLetter() {
    // Answers are read by position, one character each: "ba" gives 'a', while "b" or an empty text
    // gives '\0'. The two slot choosers below test only for 'a', so '\0' leads them to SUB3 and
    // OMCL.
    const std::string answers = DataManager::Instance().InterviewAnswers();
    return answers.size() >= 2 ? answers[1] : '\0';
}

// A control's click behaviour and click control, and with withPicture its picture too.
void SwitchControl(platform::SceneObject* object, bool on, bool withPicture) {
    if (!object)
        return;
    // Each component is optional, so one helper serves objects that carry only some of them. The
    // components are disabled rather than the object deactivated, which keeps the control in its
    // place.
    if (auto* behaviour = object->GetComponent<ButtonClickBehaviour>())
        behaviour->SetEnabled(on);
    if (auto* button = object->GetComponent<platform::Button>())
        button->SetEnabled(on);
    if (withPicture)
        if (auto* picture = object->GetComponent<platform::Image>())
            picture->SetEnabled(on);
}
void SwitchButton(CustomButton* button, bool on, bool withPicture) {
    if (!button)
        return;
    SwitchControl(&button->GetSceneObject(), on, withPicture);
    // The click behaviour may sit on another object than the button, so that object is switched as
    // well. When both are the same object, the second call only repeats the same values.
    if (button->clickBehaviour)
        SwitchControl(&button->clickBehaviour->GetSceneObject(), on, withPicture);
}
// A slot's touch area and click control.
void SwitchSlot(FieldPositionBox& slot, bool on) {
    if (auto* area = slot.GetSceneObject().GetComponent<platform::Image>())
        area->SetEnabled(on);
    if (auto* button = slot.GetSceneObject().GetComponent<platform::Button>())
        button->SetEnabled(on);
}

// The tactics page's player panel buttons.
std::vector<CustomButton*> PanelButtons(Tactics_Slide* slide) {
    // Null buttons are left out, and a missing slide or sidebar gives an empty list, so callers
    // can loop over the result without checks.
    std::vector<CustomButton*> found;
    if (!slide || !slide->sidebar)
        return found;
    for (auto* button : {slide->sidebar->closeButton, slide->sidebar->playerFaceButton})
        if (button)
            found.push_back(button);
    return found;
}

TopBar* TheTopBar() {
    // Null both without a page manager and when its bar is of another type; callers must test the
    // result.
    auto* pages = PageManager::Instance();
    return pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr;
}

bool IsCentral(FieldPositions position) {
    using P = FieldPositions;
    // Wide positions such as OML are absent, so the placement search turns to them only in its
    // last fallback.
    static const std::vector<P> central = {P::DCL, P::DC,   P::DCR,  P::DMCL, P::DMCR, P::MCL, P::MC,
                                           P::MCR, P::OMCL, P::OMCR, P::FCL,  P::FC,   P::FCR};
    return std::find(central.begin(), central.end(), position) != central.end();
}

bool ArrowShown(const platform::Weak<EffectTutorialArrow>& arrow) {
    // An arrow already being destroyed counts as gone although the weak reference may still reach
    // it. Without that test, a new arrow could be refused while the old one is on its way out.
    auto* shown = arrow.Get();
    return shown && !shown->GetSceneObject().BeingDestroyed();
}
} // namespace

// --- The substitution step of the scripted match ---

FieldPositions TacticsField::TutorialBenchSlot() {
    // Must branch on the same letter as TutorialPitchSlot, since the two slots form one swap: 'a'
    // pairs SUB4 with OML, and other letters pair SUB3 with OMCL.
    return SecondInterviewLetter() == 'a' ? FieldPositions::SUB4 : FieldPositions::SUB3;
}

FieldPositions TacticsField::TutorialPitchSlot() {
    return SecondInterviewLetter() == 'a' ? FieldPositions::OML : FieldPositions::OMCL;
}

// Not a pure query: an accepted click also advances the step. With the letter 'a', a first click
// on OML is refused, SUB4 is accepted and sets subClickedFirst, then OML is accepted and sets
// subSubstituted, after which further clicks are refused. SUB4 may be clicked repeatedly before
// OML. Call it once per click.
bool TacticsField::SlotClickAllowed(FieldPositionBox& slot) {
    const FieldPositions position = slot.GetBoxPosition();
    const FieldPositions bench = TutorialBenchSlot();
    const FieldPositions pitch = TutorialPitchSlot();
    if (subSubstituted)
        return false;
    if (!subClickedFirst && position != bench)
        return false;
    if (subClickedFirst && position != bench && position != pitch)
        return false;
    if (position == bench)
        subClickedFirst = true;
    else if (position == pitch)
        subSubstituted = true;
    return true;
}

bool TacticsField::SelectedHighlightAllowed(FieldPositionBox& slot) {
    // The restriction holds only between two tutorial marks, after the kick-off click and before
    // the substitution is complete. Outside that span, slots highlight freely and the tutorial
    // event is not raised.
    if (!TutorialManager::IsComplete(TutorialState::MATCH_KICKOFF_CLICKED) ||
        TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION))
        return true;
    // The player's own fieldPositionEnum is compared, not the slot's position. An empty slot skips
    // the check and goes on to raise the event.
    if (auto player = slot.Player()) {
        const char letter = SecondInterviewLetter();
        if (letter == 'a' && player->fieldPositionEnum != FieldPositions::SUB4)
            return false;
        if (letter == 'b' && player->fieldPositionEnum != FieldPositions::SUB3)
            return false;
    }
    MatchTutorialOverlay::tacticsSubTutorial().Invoke();
    return true;
}

// --- The placement of the first brutal or protective robot ---

void TacticsField::LockTacticsForPlacement() {
    // What is switched off here is switched back on by UnlockTacticsForPlacement, so a control
    // added to one must be added to the other. The panel buttons are the exception: they are
    // switched off later, in HideTutorialBrutProtWait.
    PageManager::forceBlockSliding = true;
    PageManager::SetBlockSliding(true);
    TopBar::BlockMainMenuOpen = true;
    TopBar::blockShopMenu = true;
    if (auto* bar = TheTopBar(); bar && bar->buttonBack)
        SwitchControl(&bar->buttonBack->GetSceneObject(), false, false);
    SwitchButton(button_Refresh, false, false);
    if (tutorialPlaceBrutProtObj)
        tutorialPlaceBrutProtObj->SetActive(true);
    for (auto* slot : fieldPositions)
        SwitchSlot(*slot, false);
}

void TacticsField::HideTutorialPlaceBrutProtObj(std::shared_ptr<Player> playerToSet) {
    // The first call stores the robot and starts the search for a slot. Later calls, until the
    // unlock clears the flag, only bring the arrow back and ignore the player passed in.
    if (tutBrutProtActivated) {
        StartTask(ShowArrowBrutProt());
        return;
    }
    brutProtTutPlayer = std::move(playerToSet);
    StartTask(HideTutorialBrutProtWait());
    tutBrutProtActivated = true;
}

platform::Task TacticsField::HideTutorialBrutProtWait() {
    // Waits out the current frame before touching the panel buttons and reading the slots.
    co_await platform::EndOfFrame();
    for (auto* button : PanelButtons(parentSlide.Get()))
        SwitchButton(button, false, true);
    if (tutorialPlaceBrutProtObj)
        tutorialPlaceBrutProtObj->SetActive(false);

    std::vector<FieldPositionBox*> ranked;
    for (auto* slot : fieldPositions)
        if (slot->boxSet && slot->Player())
            ranked.push_back(slot);
    // Strongest first, with equal values kept in slot order. The searches below walk from the
    // back, so they find the weakest match: with 80, 70 and 70, the later of the two 70s is taken.
    std::stable_sort(ranked.begin(), ranked.end(), [](FieldPositionBox* a, FieldPositionBox* b) {
        return a->Player()->topSkillValue > b->Player()->topSkillValue;
    });
    std::vector<FieldPositionBox*> central;
    std::copy_if(ranked.begin(), ranked.end(), std::back_inserter(central),
                 [](FieldPositionBox* slot) { return IsCentral(slot->GetBoxPosition()); });
    // Skips bench slots and dereferences Player() without a check, so it may only be given lists
    // built from ranked, where each slot had a player.
    auto lastOf = [](const std::vector<FieldPositionBox*>& slots, auto&& test) -> FieldPositionBox* {
        for (auto it = slots.rbegin(); it != slots.rend(); ++it)
            if (!(*it)->bench && test(*(*it)->Player()))
                return *it;
        return nullptr;
    };
    auto outfield = [](const MatchPlayer& player) {
        return player.type_simplified != Player::PlayerTypeSimplified::goalkeeper;
    };
    const auto robot = brutProtTutPlayer;
    // First choice: the weakest central starter sharing the robot's top skill circle type. Without
    // a stored robot the test fails for each slot, and the search moves on to the wider choices.
    foundPlayerBox = lastOf(central, [&robot](const MatchPlayer& player) {
        return robot && player.TopSkillSkillCircleType == robot->TopSkillSkillCircleType;
    });
    // The choice widens in two steps, first to the weakest central outfield player, then to the
    // weakest outfield starter in whatever position. Goalkeepers are excluded from both.
    if (!foundPlayerBox)
        foundPlayerBox = lastOf(central, outfield);
    if (!foundPlayerBox)
        foundPlayerBox = lastOf(ranked, outfield);

    if (!foundPlayerBox) {
        // With no outfield starter there is nothing to point at; every slot opens, so the robot can
        // still be dropped and the drop lifts the lock.
        platform::Log::Warning("TacticsField: no slot to point the placement tutorial at; every slot opens");
        for (auto* slot : fieldPositions)
            SwitchSlot(*slot, true);
        co_return;
    }
    // The lock closed the slots, so this makes the chosen one the only slot this routine reopens.
    // It comes before the arrow, which may fail to show without closing the slot again.
    SwitchSlot(*foundPlayerBox, true);
    ShowPlacementArrow();
}

void TacticsField::ShowPlacementArrow() {
    auto* effects = EffectManager::Instance();
    if (!effects || !foundPlayerBox)
        return;
    auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW);
    if (!arrow)
        return;
    // Kept weakly, so the pitch does not own the effect; ArrowShown tests this reference before it
    // is used again.
    effectTutorialArrow = arrow->WeakThis<EffectTutorialArrow>();
    // The arrow is aimed at the highlight circle where the slot has one, otherwise at the slot
    // itself. The raise is added to the world height: a circle at y 1.00 puts the arrow at 1.34.
    platform::SceneObject* circle = foundPlayerBox->positionHighlight
                                        ? &foundPlayerBox->positionHighlight->GetSceneObject()
                                        : &foundPlayerBox->GetSceneObject();
    const platform::Vec3 at = circle->GetTransform().Position();
    arrow->Setup({at.x, at.y + kArrowRaise}, kArrowTurn, true);
}

platform::Task TacticsField::ShowArrowBrutProt() {
    co_await platform::EndOfFrame();
    // Tested after the wait, not before, so that an arrow raised or an unlock made during the same
    // frame is noticed. Otherwise a second arrow could appear, or one could point at a finished
    // placement.
    if (ArrowShown(effectTutorialArrow) || !tutBrutProtActivated)
        co_return;
    if (tutorialPlaceBrutProtObj)
        tutorialPlaceBrutProtObj->SetActive(false);
    ShowPlacementArrow();
}

// The counterpart of ShowArrowBrutProt: the placement object returns when the arrow goes.
// foundPlayerBox is kept, so the arrow can come back to the same slot without a new search.
void TacticsField::HideArrowBrutProt() {
    if (!ArrowShown(effectTutorialArrow) || !tutBrutProtActivated)
        return;
    if (auto* effects = EffectManager::Instance())
        effects->HideEffect(effectTutorialArrow.Get());
    if (tutorialPlaceBrutProtObj)
        tutorialPlaceBrutProtObj->SetActive(true);
}

void TacticsField::UnlockTacticsForPlacement() {
    if (auto* effects = EffectManager::Instance(); effects && ArrowShown(effectTutorialArrow))
        effects->HideEffect(effectTutorialArrow.Get());
    // Cleared so that a task still waiting in ShowArrowBrutProt stops instead of raising the arrow
    // again, and so that the next placement starts with a fresh search.
    tutBrutProtActivated = false;
    for (auto* button : PanelButtons(parentSlide.Get()))
        SwitchButton(button, true, true);
    PageManager::forceBlockSliding = false;
    PageManager::SetBlockSliding(false);
    TopBar::BlockMainMenuOpen = false;
    TopBar::blockShopMenu = false;
    if (auto* bar = TheTopBar(); bar && bar->buttonBack)
        SwitchControl(&bar->buttonBack->GetSceneObject(), true, false);
    SwitchButton(button_Refresh, true, false);
    for (auto* slot : fieldPositions)
        SwitchSlot(*slot, true);

    // The advice comes after the controls are released, so a missing overlay costs only the
    // message and does not leave the page locked.
    auto* feedback = FeedbackModal::Instance();
    if (!feedback) {
        platform::Log::Warning("TacticsField: no staff overlay for the placement advice");
        return;
    }
    // A missing robot or personality counts as not brutal and leads to the protective advice.
    const bool brutal = brutProtTutPlayer && brutProtTutPlayer->Personality &&
                        brutProtTutPlayer->Personality->type == Player::PersonalityType::BRUTAL;
    std::string confirm;
    if (brutal) {
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                            LocalizeHelper::Get("Staff/Staff_modals/firstbrutdna_tacticsadvice1"),
                            StaffType::ASSISTANT_MANAGER, true);
        confirm = "Misc/Buttons/Okay";
    } else {
        // The handler set below reads this number at the click, so the first confirmation opens
        // step 4 of the protective advice.
        tutorialMentalityNextStep = 4;
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Cool"),
                            LocalizeHelper::Get("Staff/Staff_modals/firstprotdna_tacticsadvice1"),
                            StaffType::ASSISTANT_MANAGER, true);
        confirm = "Players/Training/MiniGame/Cool";
    }
    if (feedback->buttonStaffConfirm)
        // Should the pitch go while the advice shows, the button still closes the message.
        feedback->buttonStaffConfirm->Setup(
            LocalizeHelper::Get(confirm),
            [field = WeakThis<TacticsField>(), owner = feedback->WeakThis<FeedbackModal>()] {
                if (auto* self = field.Get())
                    self->NextStep(self->tutorialMentalityNextStep);
                else if (auto* modal = owner.Get())
                    modal->Hide();
            });
}

void TacticsField::NextStep(int stepCount) {
    struct Advice {
        const char* button;
        const char* message;
        int next;
    };
    // Two chains share one table: 1, 2, 3 for brutal and 4, 5 for protective, with 0 marking the
    // last message. A new step needs its predecessor's next value to lead to it.
    static const std::map<int, Advice> steps = {
        {1, {"Misc/Buttons/Got It", "Staff/Staff_modals/firstbrutdna_tacticsadvice2", 2}},
        {2, {"Misc/Buttons/Awesome", "Staff/Staff_modals/firstbrutdna_tacticsadvice3", 3}},
        {3, {"Misc/Buttons/Okay", "Staff/Staff_modals/firstbrutdna_tacticsadvice4", 0}},
        {4, {"Misc/Buttons/Okay", "Staff/Staff_modals/firstprotdna_tacticsadvice2", 5}},
        {5, {"Misc/Buttons/Got It", "Staff/Staff_modals/firstprotdna_tacticsadvice3", 0}},
    };
    const auto step = steps.find(stepCount);
    auto* feedback = FeedbackModal::Instance();
    if (step == steps.end() || !feedback)
        return;
    // Changes the labels while the click handler stays. On the protective road the first click
    // shows step 4 and stores 5; the second shows step 5, whose next is 0, and ends the tutorial.
    feedback->UpdateButtonAndText(LocalizeHelper::Get(step->second.button),
                                  LocalizeHelper::Get(step->second.message));
    if (step->second.next != 0)
        tutorialMentalityNextStep = step->second.next;
    else
        EndMentalityTutorial(stepCount == 3 ? "brutality" : "protection");
}

void TacticsField::EndMentalityTutorial(const std::string& tutType) {
    // Read before the mark is set further down. On the brutal road the same mark is written there,
    // so a later read would suppress the assistant's message each time.
    const bool adviceTaken =
        PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED);
    const PlayerPrefsEvent placed = tutType == "brutality" ? PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS
                                                           : PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS;
    if (!adviceTaken && PlayerPrefsHelper::IsComplete(placed)) {
        auto* bar = TheTopBar();
        if (auto* assistant =
                bar ? dynamic_cast<PageAssistantButtonView*>(bar->pageAssistantButton) : nullptr)
            assistant->ActivateAdviceMessage();
    }
    // Both roads read the shared advice mark, but only the brutal road sets it; the protective road sets
    // its own.
    PlayerPrefsHelper::MarkAsComplete(tutType == "brutality"
                                          ? PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED
                                          : PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_PLACED);
    auto* feedback = FeedbackModal::Instance();
    // Replaces the handler that called NextStep, so the click on the last message closes the modal
    // instead of running the final step again.
    if (feedback && feedback->buttonStaffConfirm)
        feedback->buttonStaffConfirm->Setup(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                            [owner = feedback->WeakThis<FeedbackModal>()] {
                                                if (auto* modal = owner.Get())
                                                    modal->Hide();
                                            });
}

// --- The transfer tutorial's pointer ---

void TacticsField::TransferTutorialActivate() {
    // Set before the search, so it stays on even when no suitable player is found.
    stickyNumbers = true;
    PlayerPtr weakest;
    for (auto* slot : fieldPositions) {
        auto player = slot->Player();
        if (!player || slot->bench || player->IsSub(false))
            continue;
        const bool red = player->status && player->status->red != 0;
        const bool injured = player->status && player->status->injury != 0;
        // Only fit starters without a red card compete. The strict comparison keeps the first of
        // equals: with 60, 55 and 55 in slot order, the first 55 is chosen.
        if (!red && !injured && (!weakest || player->topSkillValue < weakest->topSkillValue))
            weakest = player;
    }
    if (!weakest)
        return;
    FieldPositionBox* slot = FindSlotOf(weakest->id);
    if (!slot)
        return;
    const platform::Vec3 at = slot->GetTransform().Position();
    if (playerGlow) {
        playerGlow->SetParent(&slot->GetSceneObject());
        playerGlow->SetAsFirstSibling();
        playerGlow->GetTransform().SetPosition(at);
        playerGlow->SetActive(true);
    }
    if (tutorialArrow) {
        tutorialArrow->GetTransform().SetPosition(at);
        positionHolderFieldPlayer = platform::RectTransform::Of(&slot->GetSceneObject());
        if (tutorialArrowImage) {
            const std::string& position = weakest->fieldPosition;
            auto& image = tutorialArrowImage->GetTransform();
            const auto local = image.LocalPosition();
            // For the three forward positions the arrow image moves to 100 below its holder and
            // keeps its scale. For others it is mirrored vertically and moved to 100 above. The
            // local x and z stay as they were.
            if (position == "fcl" || position == "fc" || position == "fcr") {
                image.SetLocalPosition({local.x, -kTransferArrowY, local.z});
            } else {
                image.SetLocalScale({1, -1, 1});
                image.SetLocalPosition({local.x, kTransferArrowY, local.z});
            }
        }
        tutorialArrow->SetActive(true);
    }
    if (tutorialArrowList)
        tutorialArrowList->SetActive(false);
}

} // namespace Quorvela
