/*
 * Presents a newly built robot as a timed chain of fades, tweens and sounds, and then leads on to
 * the tactics page. Setup hides what is to be revealed and starts two lines of steps: one places
 * the model and sets off fireworks, the other brings in name, panel, skill counts, rarity and at
 * last the close button. A step starts its successor from a completion callback or a delayed call,
 * so changing a duration shifts what follows it. The steps share the stored player, and hiding is
 * blocked from Awake until the closing steps or OnDisable lift it. The template at the end films
 * the model with its own camera into a picture.
 */
#include "research/chamber/BuildChamberPlayerComplete_Modal.h"

#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "model/PlayerSkills.h"
#include "presentation/model/PlayerModel.h"
#include "session/TutorialManager.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCardConfig.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/cards/SkillCircle_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {

namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Tweens;

// Tweens hand in fractional values while they run; the whole-number format keeps decimals out of
// the counting labels and follows the player's current culture.
std::string N0(double value) {
    return platform::Localization::Instance().CurrentCulture().FormatNumber(value, "n0");
}

// Takes a pointer to a SoundConfig member, so callers can name a sound without holding the
// manager. Without a SoundManager the call does nothing.
void Play(AudioContainerSound SoundConfig::*slot, float delay = 0) {
    if (auto* sound = SoundManager::Instance()) {
        if (delay > 0)
            (sound->soundConfig.*slot).PlayWithDelay(delay);
        else
            (sound->soundConfig.*slot).Play();
    }
}

SceneObject* ObjectOf(PPSkillCircle* circle) {
    return circle ? &circle->GetSceneObject() : nullptr;
}

// The label belongs to the prefab placed inside the circle. A gap anywhere on the way gives null,
// and the count-up in ValuesStep then skips that circle.
platform::Text* ValueText(PPSkillCircle* circle) {
    auto* placed = circle ? circle->PlacedPrefab() : nullptr;
    return placed && placed->skillCircleLogic ? placed->skillCircleLogic->textLabel : nullptr;
}

// From the group's alpha when the fade is asked for; a fade in states its start, since the groups are
// made transparent only after the fades of the opening are set up.
void Fade(platform::FadeGroup* group, std::optional<float> start, float to, float duration, float delay,
          platform::Weak<void> owner, std::function<void()> then = {}) {
    // Returning here also drops the follow-up step. The opening hangs on this: SkillsStep is
    // started by the fade of infoCanvasGroup and RarityStepRun by that of rarityImageCanvasGroup,
    // so both groups must exist for the close button to appear.
    if (!group)
        return;
    // Read at the time of the call, not after the delay. The closing fades pass no start and so
    // leave from whatever alpha the group has at that moment.
    const float from = start.value_or(group->Alpha());
    auto tween = Tweens::Value(from, to, duration, [group](float alpha) { group->SetAlpha(alpha); })
                     .SetDelay(delay)
                     .SetOwner(std::move(owner));
    if (then)
        tween.OnComplete(std::move(then));
}

} // namespace

// Picks the effect index, whether confetti falls, and the number of the reveal sound. Rarity 5,
// for example, gives effect 2, no confetti and sound 3. A rarity outside 1 to 7 gives nothing, and
// RarityStepRun then goes straight to the close button.
std::optional<BuildChamberPlayerComplete_Modal::RarityStep>
BuildChamberPlayerComplete_Modal::RarityStepFor(int rarity) {
    switch (rarity) {
    case 1:
    case 2:
    case 3:
        return RarityStep{0, false, 2};
    case 4:
        return RarityStep{1, false, 3};
    case 5:
        return RarityStep{2, false, 3};
    case 6:
        return RarityStep{3, true, 4};
    case 7:
        return RarityStep{4, true, 4};
    default:
        return std::nullopt;
    }
}

// Awake turns the block on; RedirectToTactics and OnDisable turn it off. Turning it off twice in a
// normal close is expected.
void BuildChamberPlayerComplete_Modal::BlockHide(bool block) {
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(block);
}

void BuildChamberPlayerComplete_Modal::Awake() {
    if (auto* effects = EffectManager::Instance())
        effects->HideAll();
    BlockHide(true);
    if (closeBtn) {
        closeBtn->Setup(LocalizeHelper::Get("Misc/Buttons/Awesome"), [this] { CloseSequence(); });
        // Shrunk to nothing rather than switched off, so that RarityStepRun can let it grow once
        // the presentation is through.
        closeBtn->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    }
}

// Covers a modal that goes away without its closing steps: the block sits in the shared
// ModalManager and would otherwise outlast this modal.
void BuildChamberPlayerComplete_Modal::OnDisable() {
    BlockHide(false);
}

void BuildChamberPlayerComplete_Modal::Setup(const std::shared_ptr<Player>& p) {
    if (!p)
        return;
    // Stored before anything is scheduled, since the later steps read the member and not the
    // argument.
    player = p;
    SetupPlayerInfo(p);
    // The glow too: it fades in only once the frame has come down.
    for (auto* group : {infoCanvasGroup, nameCanvasGroup, frameGlowEffectCanvasGroup})
        if (group)
            group->SetAlpha(0);
    // Stays off until the name group has faded in; the callback of that fade switches it on and
    // starts its movement.
    if (frameRectTransform)
        frameRectTransform->GetSceneObject().SetActive(false);
    // The titles stay at zero size until SkillCircleTranslator is asked for their text, which also
    // makes them grow.
    for (auto* title : skillCirclesLabels)
        if (title)
            title->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    Tweens::DelayedCall(
        0.5f, [this] { ModelStep(); }, Owner());
}

// Runs half a second after Setup, beside the chain started by SetupPlayerInfo. It creates the
// model, shows its picture and sets off the fireworks another half second later, about one second
// after Setup.
void BuildChamberPlayerComplete_Modal::ModelStep() {
    if (!playerHolder)
        return;
    // The same place as kHolderAt below, from which the stage camera's position is worked out. If
    // one changes without the other, the robot leaves the picture.
    playerHolder->GetTransform().SetLocalPosition({-2500, 11, 44});
    if (auto* object = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, playerHolder)) {
        // Kept as a weak handle because RedirectToTactics uses the object much later and has to
        // cope with its being gone.
        playerObj = object->WeakThis();
        auto& transform = object->GetTransform();
        transform.SetLocalScale({180, 180, 180});
        // The quaternion (0, 1, 0, 0): half a turn about the vertical axis.
        transform.SetLocalEulerAngles({0, 180, 0});
        transform.SetLocalPosition({0, -190, 0});
        // The stage camera and light see only the holder's layer, so every part of the model has
        // to be moved to it or it would be missing from the picture.
        platform::Layers::SetLayerRecursively(*object, playerHolder->Layer());
        if (auto* model = object->GetComponentInChildren<PlayerModel>(true)) {
            playerModel = model->WeakThis<PlayerModel>();
            model->SetPlayer(player, PlayerModel::ViewModes::FULL);
            model->FreezePose(PRESENTATION_POSE, 4.1f);
        }
    }
    // A robot without a look draws nothing: no empty frame is laid over the presentation then.
    if (playerPicture)
        playerPicture->SetActive(playerModel.Get() && player && (player->appearance || player->isEmptyBot));
    Tweens::DelayedCall(
        0.5f,
        [this] {
            if (revealFireworks)
                revealFireworks->SetActive(true);
            if (revealFireworksParticleSystem)
                revealFireworksParticleSystem->Play();
            Play(&SoundConfig::rewardsCanisterReveal4);
        },
        Owner());
}

// Fills in what is known at once and starts the timed chain. Counted from here, the name fades in
// from 1 s to 1.4 s, the frame moves until about 4.2 s, and the info panel fades in from 3 s to 4
// s, after which SkillsStep takes over.
void BuildChamberPlayerComplete_Modal::SetupPlayerInfo(const std::shared_ptr<Player>& p) {
    Play(&SoundConfig::matchBooster);
    Play(&SoundConfig::generalExplosion, 1);
    if (rarityImageCanvasGroup)
        rarityImageCanvasGroup->SetAlpha(0);
    const bool gk = p->isGoalkeeper;
    // A goalkeeper uses only the middle circle, index 1. Other robots use all three, in the order
    // defence, midfield, attack. The value is 0 for now; ValuesStep sets the real sums.
    if (gk) {
        if (skillCircles[1])
            skillCircles[1]->Setup(SkillCircleType::PLAYER_GOALKEEPER, 0, true);
    } else {
        const SkillCircleType types[] = {SkillCircleType::PLAYER_DEFENSE, SkillCircleType::PLAYER_MIDFIELD,
                                         SkillCircleType::PLAYER_ATTACK};
        for (int i = 0; i < 3; ++i)
            if (skillCircles[i])
                skillCircles[i]->Setup(types[i], 0, true);
    }
    for (auto* circle : skillCircles)
        if (circle)
            circle->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    using Type = Player::PersonalityType;
    // A robot without a personality counts as NONE, which hides both the number and its icon.
    const Type type = p->Personality ? p->Personality->type : Type::NONE;
    if (labelBrutality) {
        labelBrutality->SetText(std::to_string(p->Personality ? p->Personality->value : 0));
        labelBrutality->GetSceneObject().SetActive(type != Type::NONE);
    }
    if (imageBrutalityIcon) {
        imageBrutalityIcon->GetSceneObject().SetActive(type != Type::NONE);
        const auto config = playerCardConfig ? *playerCardConfig : PlayerCardConfig::Default();
        if (type == Type::BRUTAL)
            imageBrutalityIcon->SetSprite(config.brutalityIcon);
        else if (type == Type::PROTECTIVE)
            imageBrutalityIcon->SetSprite(config.protectionIcon);
    }
    if (playerName)
        playerName->SetText(p->names ? p->names->Get(Player::Names::NameType::FULL) : "");
    // Only the last four skill names are set here, because their wording is asked for with the
    // goalkeeper flag, which is known only once there is a robot. The template has already filled
    // the first four.
    const PlayerSkills later[] = {PlayerSkills::TACKLING, PlayerSkills::HEADING, PlayerSkills::SHOOTING,
                                  PlayerSkills::TECHNIQUE};
    for (int i = 0; i < 4; ++i)
        if (skillNames[4 + i])
            skillNames[4 + i]->SetText(LocalizeHelper::Skills(later[i], gk));
    const int rarity = static_cast<int>(p->Rarity);
    // The range check guards the array: rarity 1 takes header 0 and rarity 7 takes header 6. Any
    // other value leaves the sprite as it is.
    if (imageRarity && rarity >= 1 && rarity <= 7)
        imageRarity->SetSprite(rarityHeaders[static_cast<std::size_t>(rarity - 1)]);
    Fade(nameCanvasGroup, 0.0f, 1, 0.4f, 1, Owner(), [this] {
        if (frameRectTransform) {
            frameRectTransform->GetSceneObject().SetActive(true);
            auto* frame = frameRectTransform;
            // Lowers the frame's offset from 572 to 60 with a quick start and a slow finish.
            // CloseSequence runs the same two values the other way, so they have to be changed
            // together.
            Tweens::Value(572.0f, 60.0f, 2.8f,
                          [frame](float value) {
                              frame->SetOffsetMin({0, value});
                          })
                .SetEase(Ease::OutExpo)
                .SetOwner(Owner())
                .OnComplete([this] { Fade(frameGlowEffectCanvasGroup, 0.0f, 1, 0.9f, 0, Owner()); });
        }
    });
    // Set up beside the name fade, not after it: 3 s of delay and 1 s of fading bring SkillsStep
    // at about 4 s, shortly before the frame comes to rest.
    Fade(infoCanvasGroup, 0.0f, 1, 1, 3, Owner(), [this] { SkillsStep(); });
}

// Lets the circles spring up to 0.8 of their size, leaving room for the chosen one to grow to full
// size in ValuesStep. The labels' parent is switched on here, but the titles under it are still at
// zero size.
void BuildChamberPlayerComplete_Modal::SkillsStep() {
    for (auto* circle : skillCircles)
        if (circle)
            Tweens::Scale(&circle->GetSceneObject(), 0.8f, 0.3f).SetEase(Ease::OutBack).SetOwner(Owner());
    if (skillCircleLabelsObj)
        skillCircleLabelsObj->SetActive(true);
    // Brings the robot's skills to exactly eight values; a shorter list is filled up with zeros,
    // so SkillAnimator can index all the labels without further checks.
    for (std::size_t i = 0; i < skillVal.size(); ++i)
        skillVal[i] = i < player->skillsArray.size() ? player->skillsArray[i] : 0;
    // The wait is longer than the 0.3 s spring of the circles, so the numbers start counting on
    // circles that have come to rest.
    Tweens::DelayedCall(
        1, [this] { ValuesStep(); }, Owner());
}

// Starts the counts side by side: the skills take about 2 s, the charge and the circle sums 3 s.
// The rarity fade at the end is delayed so that it finishes at 3.1 s, just after them, and its
// completion carries the chain on.
void BuildChamberPlayerComplete_Modal::ValuesStep() {
    StartTask(SkillAnimator(skillVal));
    // The fill runs from 2 s to 3 s, while the group around it starts to become visible only at
    // 2.6 s, so the first part of the fill is not seen.
    if (auto* rarity = imageRarity)
        Tweens::Value(0.0f, 1.0f, 1, [rarity](float fill) { rarity->SetFillAmount(fill); })
            .SetDelay(2)
            .SetOwner(Owner());
    if (auto* charge = labelCharge) {
        // A robot without a status counts as charge 0.
        const float to = player->status ? static_cast<float>(player->status->charge) : 0.0f;
        Tweens::Value(0.0f, to, 3, [charge](float value) { charge->SetText(N0(value)); }).SetOwner(Owner());
    }
    if (particleFlashesObj)
        particleFlashesObj->SetActive(true);
    const auto sums = player->skillSum ? *player->skillSum : Player::SkillSum{};
    // To be called after the circle's Setup, so that the tween writes to the label of the prefab
    // placed at that time.
    auto countUp = [this](PPSkillCircle* circle, int sum) {
        auto* text = ValueText(circle);
        if (!text)
            return;
        Tweens::Value(1.0f, static_cast<float>(sum), 3, [text](float value) {
            text->SetText(N0(value));
        }).SetOwner(Owner());
    };
    if (player->isGoalkeeper) {
        if (auto* circle = skillCircles[1]) {
            // The circle changes to the club's goalkeeper type, but the title below is asked for
            // with the player's type: SkillCircleTranslator has no case for the club type and
            // would return an empty text without letting the title grow.
            circle->Setup(SkillCircleType::CLUB_GOALKEEPER, sums.goalkeeper, true, true);
            Tweens::Scale(&circle->GetSceneObject(), {1, 1, 0}, 3).SetOwner(Owner());
            if (auto* title = skillCirclesLabels[1]) {
                title->SetText(SkillCircleTranslator(SkillCircleType::PLAYER_GOALKEEPER, false));
                title->SetColor(UIColorPresets::GetColorF(ColorPresets::PURPLE));
            }
            countUp(circle, sums.goalkeeper);
        }
        // The two side circles were not set up for a goalkeeper, so they are switched off
        // altogether.
        for (int i : {0, 2})
            if (skillCircles[i])
                skillCircles[i]->GetSceneObject().SetActive(false);
    } else {
        // Types, values, circles and titles share one index here: 0 is defence, 1 midfield, 2
        // attack. SkillCircleTranslator uses the same numbers to find the title, so a new order
        // has to be applied there as well.
        const SkillCircleType types[] = {SkillCircleType::PLAYER_DEFENSE, SkillCircleType::PLAYER_MIDFIELD,
                                         SkillCircleType::PLAYER_ATTACK};
        const int values[] = {sums.defense, sums.midfield, sums.attack};
        for (int i = 0; i < 3; ++i)
            if (skillCircles[i]) {
                skillCircles[i]->Setup(types[i], values[i], true, true);
                countUp(skillCircles[i], values[i]);
            }
        // Stays at -1 when the robot's top type is none of the three. Then no circle is singled
        // out, and the titles stay hidden because the translator is not called.
        int top = -1;
        switch (player->TopSkillSkillCircleType) {
        case SkillCircleType::PLAYER_DEFENSE:
            top = 0;
            break;
        case SkillCircleType::PLAYER_MIDFIELD:
            top = 1;
            break;
        case SkillCircleType::PLAYER_ATTACK:
            top = 2;
            break;
        default:
            break;
        }
        if (top >= 0) {
            // The top circle grows to full size and gets the long title. The other two keep 0.8,
            // get the abbreviated title and slide lower with it. With midfield on top, for
            // example, circles 0 and 2 move down on either side of circle 1.
            for (int i = 0; i < 3; ++i) {
                auto* circle = ObjectOf(skillCircles[i]);
                auto* title = skillCirclesLabels[i];
                if (i == top) {
                    if (circle)
                        Tweens::Scale(circle, {1, 1, 0}, 3).SetOwner(Owner());
                    if (title)
                        title->SetText(SkillCircleTranslator(types[i], false));
                    continue;
                }
                if (title)
                    title->SetText(SkillCircleTranslator(types[i], true));
                if (circle)
                    Tweens::MoveLocalY(circle, 10, 2).SetEase(Ease::OutExpo).SetOwner(Owner());
                if (title)
                    Tweens::MoveLocalY(&title->GetSceneObject(), -50, 1.7f)
                        .SetEase(Ease::OutExpo)
                        .SetOwner(Owner());
            }
        }
    }
    Fade(rarityImageCanvasGroup, 0.0f, 1, 0.5f, 2.6f, Owner(), [this] { RarityStepRun(); });
}

// Returns the title's text and, as a side effect, lets that title grow from zero size after 0.4 s.
// It therefore has to be called only for a title that should become visible.
std::string BuildChamberPlayerComplete_Modal::SkillCircleTranslator(SkillCircleType type, bool shortForm) {
    int index = -1;
    std::string term;
    switch (type) {
    case SkillCircleType::PLAYER_ATTACK:
        index = 2;
        term = shortForm ? "Players/Attack.abbr" : "Players/Quality/Attack";
        break;
    case SkillCircleType::PLAYER_MIDFIELD:
        index = 1;
        term = shortForm ? "Players/Midfield.abbr" : "Players/Quality/Midfield";
        break;
    case SkillCircleType::PLAYER_DEFENSE:
        index = 0;
        term = shortForm ? "Players/Defense.abbr" : "Players/Quality/Defense";
        break;
    case SkillCircleType::PLAYER_GOALKEEPER:
        // A goalkeeper shares index 1 with midfield, because its single circle is the middle one.
        index = 1;
        term = shortForm ? "Goalkeeper.abbr" : "Players/Quality/Goalkeeper";
        break;
    default:
        // Leaves before the index is used, so the starting value of -1 never reaches the array.
        return "";
    }
    if (auto* title = skillCirclesLabels[static_cast<std::size_t>(index)])
        Tweens::Scale(&title->GetSceneObject(), 1.0f, 0.3f).SetDelay(0.4f).SetOwner(Owner());
    return LocalizeHelper::Get(term);
}

// Counts all labels up together in one loop and lets each stop at its own value. The array is
// taken by value because the task goes on running over many frames after the caller has returned.
platform::Task BuildChamberPlayerComplete_Modal::SkillAnimator(std::array<int, 8> values) {
    const int maxVal = *std::max_element(values.begin(), values.end());
    // With no positive skill there is nothing to count: every label shows its value at once.
    if (maxVal > 0) {
        // Spreads the count over about 2 s whatever the highest skill is. With a highest value of
        // 50 a step waits 0.04 s, and a label with the value 30 stops changing after 30 steps, at
        // about 1.2 s.
        const double stepDelay = 2.0 / maxVal;
        for (int i = 0; i <= maxVal; ++i) {
            Play(&SoundConfig::generalTick);
            // A label is written only while its value has been reached or lies ahead, so smaller
            // skills keep their final number while the larger ones go on.
            for (std::size_t j = 0; j < values.size(); ++j)
                if (skillValuesLabel[j] && values[j] >= i)
                    skillValuesLabel[j]->SetText(N0(i));
            co_await platform::Seconds(stepDelay);
        }
    }
    for (std::size_t j = 0; j < values.size(); ++j) {
        auto* label = skillValuesLabel[j];
        if (!label)
            continue;
        // The loop above wrote nothing in this case, so the label gets its text here; a negative
        // value is shown as 0.
        if (maxVal <= 0)
            label->SetText(N0(std::max(values[j], 0)));
        auto* object = &label->GetSceneObject();
        // Read before the shrinking starts, so the second half of the pulse returns the label to
        // the size it was laid out with.
        const auto scale = object->GetTransform().LocalScale();
        Tweens::Scale(object, {0.2513f, 0.2513f, 0}, 0.1f)
            .SetOwner(Owner())
            .OnComplete([this, object, scale] { Tweens::Scale(object, scale, 0.1f).SetOwner(Owner()); });
        label->SetColor(UIColorPresets::GetColorFromSkillValue(values[j]));
    }
}

// Last step of the opening: the effect, confetti and sound chosen for the rarity, then the close
// button and, where due, a staff tip.
void BuildChamberPlayerComplete_Modal::RarityStepRun() {
    const int rarity = static_cast<int>(player->Rarity);
    if (const auto step = RarityStepFor(rarity)) {
        if (auto* effect = rarityEffects[static_cast<std::size_t>(step->effect)]) {
            effect->GetSceneObject().SetActive(true);
            effect->Play();
        }
        // Only rarities 6 and 7 ask for confetti.
        if (step->confetti && confettiController)
            confettiController->StartEmission();
        Play(step->revealSound == 2   ? &SoundConfig::rewardsCanisterReveal2
             : step->revealSound == 3 ? &SoundConfig::rewardsCanisterReveal3
                                      : &SoundConfig::rewardsCanisterReveal4);
    }
    // Outside the rarity check on purpose of the flow: the button starts CloseSequence, which
    // lifts the hide block, so it has to appear for any rarity. Counted from Setup it starts
    // growing at about 8.6 s: 4 s to the end of the panel fade, 1 s of waiting, 3.1 s of counting
    // and 0.5 s of delay.
    if (closeBtn)
        Tweens::Scale(&closeBtn->GetSceneObject(), {0.62f, 0.62f, 1}, 0.3f)
            .SetDelay(0.5f)
            .SetEase(Ease::OutBack)
            .SetOwner(Owner());
    ShowStaffTip();
}

// Shows the tip once for the first brutal robot and once for the first protective one, using one
// stored flag for each. During the tutorial it leaves before touching a flag, so the tip is still
// due for a later build.
void BuildChamberPlayerComplete_Modal::ShowStaffTip() {
    if (TutorialManager::TutorialInProgress || !player->Personality)
        return;
    using Type = Player::PersonalityType;
    const Type type = player->Personality->type;
    if (type == Type::BRUTAL && PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT))
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT);
    else if (type == Type::PROTECTIVE &&
             PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT))
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT);
    else
        return;
    // Due after the rarity step; it may still come while the modal closes.
    Tweens::DelayedCall(0.8f, [] {
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get("Players/Training/MiniGame/Cool"),
                                LocalizeHelper::Get("Staff/Staff_modals/firstbrutdna_built"),
                                StaffType::ASSISTANT_MANAGER, true);
    });
}

// Takes the presentation down in about half a second: the panel, glow, titles, circles and button
// go within 0.2 s, while the frame moves back in 0.4 s and the name then fades in 0.1 s. The
// redirect waits 0.65 s so that all of this is over first.
void BuildChamberPlayerComplete_Modal::CloseSequence() {
    Fade(infoCanvasGroup, std::nullopt, 0, 0.2f, 0, Owner());
    Fade(frameGlowEffectCanvasGroup, std::nullopt, 0, 0.2f, 0, Owner());
    if (closeBtn)
        Tweens::Scale(&closeBtn->GetSceneObject(), 0.0f, 0.2f).SetOwner(Owner());
    for (auto* title : skillCirclesLabels)
        if (title)
            Tweens::Scale(&title->GetSceneObject(), 0.0f, 0.2f).SetOwner(Owner());
    if (auto* frame = frameRectTransform)
        Tweens::Value(60.0f, 572.0f, 0.4f,
                      [frame](float value) {
                          frame->SetOffsetMin({0, value});
                      })
            .SetEase(Ease::InExpo)
            .SetOwner(Owner())
            .OnComplete([this, frame] {
                // Switched off only at the end of its movement, and the name fade is started from
                // here so that the name outlasts the frame.
                frame->GetSceneObject().SetActive(false);
                Fade(nameCanvasGroup, std::nullopt, 0, 0.1f, 0, Owner());
            });
    for (auto* circle : skillCircles)
        if (circle)
            Tweens::Scale(&circle->GetSceneObject(), 0.0f, 0.2f).SetOwner(Owner());
    Tweens::DelayedCall(
        0.65f, [this] { RedirectToTactics(); }, Owner());
}

// Opens the tactics page underneath while the robot is still in view, then shrinks the robot and
// hides the modal. The block is lifted first, as the Hide at the end depends on it.
void BuildChamberPlayerComplete_Modal::RedirectToTactics() {
    BlockHide(false);
    if (auto* pages = PageManager::Instance()) {
        if (pageOptions)
            pages->ShowPage(PageState::MATCHES_TACTICS, pageOptions, true, 0);
        else
            pages->ShowPage(PageState::MATCHES_TACTICS, true, 0);
    }
    // Gives the new page 0.8 s to come up. The robot then shrinks from scale 180 to 33 over 0.8 s,
    // but the modal is hidden 0.5 s into that, about 1.3 s after the redirect, so the end of the
    // movement is cut off.
    Tweens::DelayedCall(
        0.8f,
        [this] {
            // The model may never have been created or may be gone by now; the modal is hidden in
            // either case.
            if (auto* object = playerObj.Get()) {
                Tweens::Scale(object, 33.0f, 0.8f).SetEase(Ease::OutExpo).SetOwner(Owner());
                Tweens::MoveLocal(object, {-147, 89, 26}, 0.8f).SetEase(Ease::OutExpo).SetOwner(Owner());
            }
            Tweens::DelayedCall(
                0.5f,
                [] {
                    if (auto* modals = ModalManager::Instance())
                        modals->Hide();
                },
                Owner());
        },
        Owner());
}

// --- Template ---

namespace {

// Where the model step places the holder, and the model's height in the holder's units (scale 180).
constexpr platform::Vec3 kHolderAt{-2500, 11, 44};
// The height at which ModelStep puts the model inside the holder. It enters the camera's position
// below, so both have to change together.
constexpr float kModelFeet = -190;
constexpr float kModelHeight = 330;

// The robot stands far off in the scene, where only its own camera and light see it, on a layer of its
// own; the camera's picture fills the middle of the modal, behind the panels made after it.
void BuildPlayerStage(BuildChamberPlayerComplete_Modal* modal, SceneObject* object) {
    using P = TemplateBlocks;
    constexpr platform::Vec2 kPicture{720, 860};
    auto* picture = P::Child(object, "playerPicture", kPicture, {0, 250})
                        ->GetSceneObject()
                        .AddComponent<platform::RawImage>();
    // The picture only shows the robot and must not catch taps meant for other controls.
    picture->SetRaycastTarget(false);
    modal->playerPicture = &picture->GetSceneObject();
    // ModelStep switches it on once it knows that there is a robot to draw.
    modal->playerPicture->SetActive(false);
    const int layer = platform::Layers::NameToLayer(BuildChamberPlayerComplete_Modal::MODEL_LAYER);
    auto* stage = SceneObject::Create("playerStage", object);
    modal->playerHolder = SceneObject::Create("playerHolder", stage);
    modal->playerHolder->SetLayer(layer);
    auto* light = SceneObject::Create("playerLight", stage);
    light->GetTransform().SetLocalEulerAngles({25, 160, 0});
    // Limited to the stage's layer, so this light does not brighten other scenes.
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
    // Facing the robot's front (turned half round by the model step), framing it with room for the
    // presentation pose's raised hands above its head and its feet above the panel below.
    constexpr float kFieldOfView = 30;
    // The height the camera takes in at the robot's distance: 330 * 860 / 600 = 473 units. The
    // robot thus fills 600 of the picture's 860 units, with about 130 left above and below.
    constexpr float kFramed = kModelHeight * kPicture.y / 600;
    // Half the framed height over the tangent of half the viewing angle: 236.5 / tan(15°) is about
    // 883 units. The factor turns degrees into radians.
    const float distance = kFramed / 2 / std::tan(kFieldOfView / 2 * 3.14159265f / 180);
    auto* cameraObject = SceneObject::Create("playerCamera", stage);
    // Aimed at the middle of the body: 11 - 190 + 165 gives a height of -14, and the depth is 44
    // plus the distance, about 927.
    cameraObject->GetTransform().SetLocalPosition(
        {kHolderAt.x, kHolderAt.y + kModelFeet + kModelHeight / 2, kHolderAt.z + distance});
    cameraObject->GetTransform().SetLocalEulerAngles({0, 180, 0});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->nearClipPlane = 10;
    // Follows the distance, so the robot stays inside the visible range if the framing is changed.
    camera->farClipPlane = distance * 3;
    camera->cullingMask = platform::Layers::Mask(layer);
    // Fully transparent, so the modal's background shows around the robot instead of a filled
    // rectangle.
    camera->backgroundColor = {0, 0, 0, 0};
    // Half the picture's size, 360 by 430. Both sides are halved alike, which keeps the robot's
    // proportions when the texture is stretched over the picture.
    auto target = platform::RenderTexture::Create(static_cast<int>(kPicture.x / 2),
                                                  static_cast<int>(kPicture.y / 2), 24, "playerPicture");
    camera->SetTargetTexture(target);
    picture->SetTexture(target);
}

} // namespace

// Lays out the whole modal and starts the parts that the sequence reveals later in their
// switched-off state. The numbers of circles, effects and headers made here have to fit the
// indexes used by the steps above.
void BuildChamberPlayerComplete_Modal::RegisterTemplate() {
    using P = TemplateBlocks;
    platform::Resources::Register(PREFAB, [](SceneObject* parent) {
        auto* root = P::Root(parent, "BuildChamberPlayerComplete_Modal", {1080, 1920});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {1080, 1920}, ShapeSprites::Plain(), {0.05f, 0.07f, 0.14f, 0.92f})
            ->SetRaycastTarget(false);
        auto* modal = object->AddComponent<BuildChamberPlayerComplete_Modal>();
        modal->modalType = ModalType::BUILD_CHAMBER_PLAYER_COMPLETE;
        BuildPlayerStage(modal, object);
        auto* nameGroup = &P::Child(object, "nameCanvasGroup", {1000, 160}, {0, 780})->GetSceneObject();
        modal->nameCanvasGroup = nameGroup->AddComponent<platform::FadeGroup>();
        modal->frameRectTransform =
            P::Picture(nameGroup, "frameRectTransform", {900, 140}, ShapeSprites::RoundedRect(900, 140, 30),
                       {0.2f, 0.3f, 0.55f, 1})
                ->GetSceneObject()
                .GetComponent<platform::RectTransform>();
        auto* glow = &P::Child(nameGroup, "frameGlowEffect", {940, 170})->GetSceneObject();
        modal->frameGlowEffect = glow;
        modal->frameGlowEffectCanvasGroup = glow->AddComponent<platform::FadeGroup>();
        P::Picture(glow, "glow", {940, 170}, ShapeSprites::RoundedRect(940, 170, 40), {0.6f, 0.8f, 1, 0.25f});
        modal->playerName = P::Caption(nameGroup, "playerName", {880, 100}, 60);
        auto* rarityGroup = &P::Child(object, "rarityImage", {420, 90}, {0, 650})->GetSceneObject();
        modal->rarityImageCanvasGroup = rarityGroup->AddComponent<platform::FadeGroup>();
        modal->imageRarity =
            P::Picture(rarityGroup, "imageRarity", {420, 90}, ShapeSprites::RoundedRect(420, 90, 20));
        // Stored at rarity - 1, the same shift with which SetupPlayerInfo picks the header.
        for (int rarity = 1; rarity <= 7; ++rarity)
            modal->rarityHeaders[static_cast<std::size_t>(rarity - 1)] =
                P::Tinted(ShapeSprites::RoundedRect(420, 90, 20), RarityConfig::GetRaritySimpleColor(rarity));
        auto* info = &P::Child(object, "infoCanvasGroup", {1000, 700}, {0, -470})->GetSceneObject();
        modal->infoCanvasGroup = info->AddComponent<platform::FadeGroup>();
        P::Picture(info, "panel", {1000, 700}, ShapeSprites::RoundedRect(1000, 700, 40),
                   {0.1f, 0.14f, 0.26f, 0.9f});
        modal->labelCharge = P::Caption(info, "labelCharge", {200, 60}, 40, {-360, 240});
        modal->imageBrutalityIcon = P::Picture(info, "imageBrutalityIcon", {60, 60},
                                               ShapeSprites::Circle(60, true), {1, 1, 1, 1}, {300, 240});
        modal->labelBrutality = P::Caption(info, "labelBrutality", {120, 60}, 40, {390, 240});
        // Laid out with the panel; the presentation does not fill them.
        modal->playerID = P::Caption(info, "playerID", {200, 40}, 26, {-360, 300});
        modal->aiProgressLabel = P::Caption(info, "aiProgressLabel", {300, 40}, 26, {0, 300});
        modal->aiProgressBar = P::Child(info, "aiProgressBar", {300, 24}, {0, 265})
                                   ->GetSceneObject()
                                   .AddComponent<PPProgressBar>();
        for (auto* unused : {&modal->playerID->GetSceneObject(), &modal->aiProgressLabel->GetSceneObject(),
                             &modal->aiProgressBar->GetSceneObject()})
            unused->SetActive(false);
        for (int i = 0; i < 8; ++i) {
            // Two columns of four rows, 90 units apart. Index 6, for example, falls in the right
            // column, third row: x = 250 and y = 130 - 180 = -50.
            const platform::Vec2 at{i < 4 ? -250.0f : 250.0f, 130.0f - 90.0f * static_cast<float>(i % 4)};
            modal->skillNames[i] = P::Caption(info, "skillName" + std::to_string(i), {320, 60}, 32,
                                              {at.x - 60, at.y}, platform::TextAlignment::Left);
            // The first four names are asked for without the goalkeeper flag and stay as they are;
            // the enum starts at 1 for index 0. SetupPlayerInfo fills the other four.
            if (i < 4)
                modal->skillNames[i]->SetText(
                    LocalizeHelper::Skills(static_cast<PlayerSkills>(i + 1), false));
            modal->skillValuesLabel[i] =
                P::Caption(info, "skillValuesLabel" + std::to_string(i), {120, 60}, 40, {at.x + 160, at.y});
        }
        // A parent of their own lets SkillsStep switch on all three titles at once.
        modal->skillCircleLabelsObj =
            &P::Child(object, "skillCircleLabelsObj", {1080, 100}, {0, -40})->GetSceneObject();
        modal->skillCircleLabelsObj->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            // Gives -330, 0 and 330 for circle and title alike, so each title stays centred on its
            // circle. Index 1 is the middle, which a goalkeeper relies on.
            const float x = -330.0f + 330.0f * static_cast<float>(i);
            modal->skillCircles[i] = P::Child(object, "skillCircle" + std::to_string(i), {240, 240}, {x, 120})
                                         ->GetSceneObject()
                                         .AddComponent<PPSkillCircle>();
            modal->skillCirclesLabels[i] = P::Caption(
                modal->skillCircleLabelsObj, "skillCircleLabel" + std::to_string(i), {300, 60}, 34, {x, 0});
        }
        modal->particleFlashesObj = &P::Child(object, "particleFlashesObj", {1080, 1920})->GetSceneObject();
        modal->particleFlashesObj->SetActive(false);
        modal->revealFireworks = &P::Child(object, "revealFireworks", {1080, 1920})->GetSceneObject();
        modal->revealFireworksParticleSystem = modal->revealFireworks->AddComponent<ParticleEmitter>();
        modal->revealFireworks->SetActive(false);
        // Five effects for the indexes 0 to 4 that RarityStepFor can return; RarityStepRun
        // switches on the chosen one.
        for (int i = 0; i < 5; ++i) {
            auto* effect =
                &P::Child(object, "rarityEffect" + std::to_string(i), {600, 600}, {0, 300})->GetSceneObject();
            modal->rarityEffects[i] = effect->AddComponent<ParticleEmitter>();
            effect->SetActive(false);
        }
        modal->confettiController = ConfettiController::Create(object, "confettiController", {1080, 1920});
        modal->closeBtn = P::Child(object, "closeBtn", {460, 120}, {0, -840})
                              ->GetSceneObject()
                              .AddComponent<PPMainButton>();
        // Switched on last, when closeBtn is set: Awake gives that button its action and skips it
        // when the field is null.
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
