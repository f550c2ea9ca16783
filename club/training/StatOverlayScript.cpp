/*
 * Plays the skill-gain sequence after a training and then leads to the report. StartOverlay shows
 * the mini-game bonus if there is one, DataNumberExtractor turns overlayData into sorted gains,
 * and TotalTiShow and PlayerCardHolderShow present them with timed tweens. Proceed asks for the
 * training data and opens the report whether or not that works. overlayData must be filled before
 * StartOverlay, and deactivating the overlay destroys it.
 */
#include "club/training/StatOverlayScript.h"

#include "club/training/TrainingFlex.h"
#include "squad/card/PlayerCard3DController.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardAdditionalData.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace Quorvela {

using platform::Ease;
using platform::Json;
using platform::SceneObject;
using platform::Tweens;

namespace {

// The helpers here accept null, so an overlay with parts left unset still runs its sequence.
platform::FadeGroup* GroupOf(SceneObject* object) {
    return object ? object->GetComponent<platform::FadeGroup>() : nullptr;
}
template <class W> platform::FadeGroup* GroupOf(W* widget) {
    return widget ? GroupOf(&widget->GetSceneObject()) : nullptr;
}
void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
// A missing group yields an empty handle, which lets callers chain delay, easing and owner without
// a check.
platform::TweenHandle Fade(platform::FadeGroup* group, float to, float duration) {
    return group ? FadeTween::To(group, to, duration) : platform::TweenHandle{};
}
// A number as plain text: whole numbers without decimals ("14"), others as short as they go ("2.5").
std::string Plain(float value) {
    char text[32];
    // %g keeps six significant digits, which hides float noise: 2.1f prints as "2.1", not
    // "2.0999999".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
// Null when there is no page manager or its bar is of another type.
TopBar* TheTopBar() {
    auto* pages = PageManager::Instance();
    return pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr;
}
void ShowTopBarObject(bool shown) {
    if (auto* bar = TheTopBar(); bar && bar->rect)
        bar->rect->GetSceneObject().SetActive(shown);
}
// Looked up afresh on each call, because the current card can change; null when it is not a 3D
// card.
SceneObject* CardCanvasParent() {
    auto* card = dynamic_cast<PlayerCard3DController*>(GameCardManager::CurrentPlayerCard());
    return card && card->canvasObj ? card->canvasObj->Parent() : nullptr;
}
// Reads the list at data.<key>; a missing or mistyped level gives an empty list, which
// DataNumberExtractor treats as no players.
std::vector<std::shared_ptr<Player>> PlayersOf(const Json& reply, const char* key) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    const Json* list = data && data->is_object() ? JsonRead::Present(*data, key) : nullptr;
    return list && list->is_array() ? Player::PlayersFromToken(*list)
                                    : std::vector<std::shared_ptr<Player>>{};
}

} // namespace

std::string StatOverlayScript::AiGainText(float gain) {
    // One decimal in the current culture's format, so 12.5 reads "12.5% AI" or, with a decimal
    // comma, "12,5% AI".
    return platform::Localization::Instance().CurrentCulture().FormatNumber(static_cast<double>(gain), "n1") +
           "% AI";
}

void StatOverlayScript::OnEnable() {
    // The top bar stays hidden for as long as the overlay is enabled; OnDisable brings it back.
    ShowTopBarObject(false);
    Show(totalTi, false);
    Show(playerCardHolder, false);
    if (proceedButton) {
        // A fixed caption: the card's report button is the way on that the manager is shown.
        proceedButton->Setup("Proceed", [this] { Proceed(); });
        // Hidden until ActuallyShowProceedButton, so the sequence can't be left early through it.
        Show(&proceedButton->GetSceneObject(), false);
    }
}

void StatOverlayScript::OnDisable() {
    // The saved scale is set only if PlayerCardHolderShow enlarged the card's canvas; putting it
    // back keeps the enlargement from outlasting the overlay.
    if (auto* parent = CardCanvasParent(); parent && cardParentScale_)
        parent->GetTransform().SetLocalScale(*cardParentScale_);
    ShowTopBarObject(true);
    // Disabling is the end of the overlay's life, so it can't be hidden and shown again.
    GetSceneObject().Destroy();
}

// The amount is the mini-game result as a percentage, such as 115 for a 15% bonus. Zero or less
// means there was no game result, and the bonus box is skipped.
void StatOverlayScript::StartOverlay(float extraTrainingAmount) {
    if (extraTrainingAmount > 0) {
        extraTrainingFromMiniGame = extraTrainingAmount;
        ShowBonusText();
    } else {
        DataNumberExtractor();
    }
}

void StatOverlayScript::ShowBonusText() {
    // The first 100 is the plain training, so a result of 115 shows "+15%" and one of 100 shows
    // "+0%".
    if (extraScoreTextLabel)
        extraScoreTextLabel->SetText("+" + Plain(extraTrainingFromMiniGame - 100) + "%");
    Show(extraScoreBox, true);
    auto* group = GroupOf(extraScoreBox);
    auto finish = [this] {
        // From here on the field holds a factor instead of a percentage: 115 becomes 1.15, the
        // form DataNumberExtractor expects. Running this twice would divide twice.
        extraTrainingFromMiniGame /= 100;
        DataNumberExtractor();
    };
    // With no group there is no tween to carry the completion callback, so the sequence goes on at
    // once.
    if (!group) {
        finish();
        return;
    }
    // The numbers start only when the box is fully visible, one second after this call.
    Fade(group, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::OutCubic).SetOwner(Owner()).OnComplete(finish);
}

void StatOverlayScript::DataNumberExtractor() {
    // Both lists come from the same reply and are kept, since PlayerCardHolderShow needs them for
    // the card.
    players = PlayersOf(overlayData, "players_before");
    playersAfter = PlayersOf(overlayData, "players_after");
    // Rows pair by player id: a squad that changed between the lists gains nothing for the odd ones out.
    std::map<std::int64_t, std::shared_ptr<Player>> afterById;
    // Should an id appear twice, emplace keeps the first entry.
    for (const auto& after : playersAfter)
        if (after)
            afterById.emplace(after->id, after);
    dataSquad.clear();
    // Reset along with dataSquad because the loop adds to it.
    totalTiNumber = 0;
    for (const auto& before : players) {
        if (!before)
            continue;
        // The row keeps the state from before the training; only its gain looks at the later list.
        StatOverLayData row;
        row.firstName = before->GetName(Player::Names::NameType::FIRST);
        row.lastName = before->GetName(Player::Names::NameType::LAST);
        row.playerForCard = before;
        row.id = std::to_string(before->id);
        row.rarity = before->rating;
        row.country = before->country;
        if (auto it = afterById.find(before->id); it != afterById.end())
            row.totalTi = it->second->artificialIntelligence - before->artificialIntelligence;
        totalTiNumber += row.totalTi;
        dataSquad.push_back(std::move(row));
    }
    // Largest gain first, which SkillGainBoxes and ArrowActivation1 rely on when they read the
    // front row. The stable sort leaves equal gains in the reply's order.
    std::stable_sort(
        dataSquad.begin(), dataSquad.end(),
        [](const StatOverLayData& a, const StatOverLayData& b) { return a.totalTi > b.totalTi; });
    highLightPlayers.clear();
    if (!dataSquad.empty())
        highLightPlayers.push_back(dataSquad.front().playerForCard);
    // A factor of exactly 1 carries no bonus, so there is nothing to split.
    if (extraTrainingFromMiniGame > 1) {
        // The server's gains hold the bonus already: split it off to count it on last.
        extraTotalTiNumber = (extraTrainingFromMiniGame - 1) / extraTrainingFromMiniGame * totalTiNumber;
        totalTiNumber -= extraTotalTiNumber;
    }
    if (dataSquad.empty()) {
        // Nobody trained: no card to open, so straight on to the report.
        platform::Log::Warning("training overlay: the run trained no players");
        // Returning right after this keeps the total and the card from being scheduled on an
        // overlay that is about to close.
        Proceed();
        return;
    }
    TotalTiShow();
    Tweens::DelayedCall(
        CARD_DELAY, [this] { PlayerCardHolderShow(); }, Owner());
}

void StatOverlayScript::TotalTiShow() {
    // Holds only `this`, so the delayed call below can copy it and use it after this method has
    // returned.
    auto count = [this](float from, float to) {
        return Tweens::Value(from, to, 0.5f,
                             [this](float v) {
                                 if (totalValueGain)
                                     totalValueGain->SetText(AiGainText(v));
                             })
            .SetEase(Ease::OutQuad)
            .SetOwner(Owner());
    };
    // Shows a zero before the count begins, since the tween waits 0.1 s.
    if (totalValueGain)
        totalValueGain->SetText(AiGainText(0));
    count(0, totalTiNumber).SetDelay(0.1f);
    Show(totalTi, true);
    if (totalAIGainLabel)
        totalAIGainLabel->SetText(LocalizeHelper::Get("Players/Training/Total_improvement"));
    // The value label has a fade group of its own inside the panel's, and both start transparent,
    // so both must be faded in.
    for (auto* group : {GroupOf(totalTi), GroupOf(totalValueGain)})
        Fade(group, 1, 0.2f).SetOwner(Owner());
    // The first count ends at 0.6 s, so the bonus can't start while it still writes the label.
    Tweens::DelayedCall(
        0.7f,
        [this, count] {
            if (extraTotalTiNumber <= 0)
                return;
            // The box slides towards the total while it fades, as if it were added to it.
            if (extraScoreBox && extraScoreDestinationTwo)
                Tweens::MoveLocal(extraScoreBox, extraScoreDestinationTwo->GetTransform().LocalPosition(),
                                  0.5f)
                    .SetEase(Ease::OutCubic)
                    .SetOwner(Owner());
            Fade(GroupOf(extraScoreBox), 0, 0.5f).SetEase(Ease::OutCubic).SetOwner(Owner());
            // Counts on from where the first run stopped, for example from 20 to 23, between 1.1 s
            // and 1.6 s after the start.
            count(totalTiNumber, totalTiNumber + extraTotalTiNumber).SetDelay(0.4f);
        },
        Owner());
}

void StatOverlayScript::PlayerCardHolderShow() {
    Show(playerCardHolder, true);
    if (players.empty() || !players.front())
        return;
    auto data = std::make_shared<PlayerCardAdditionalData>();
    data->IsTrainingDribblePlayer = true;
    data->TrainingDriblleDataBefore = players.front();
    // Matches by id, as the lists may differ; without a match the card's later state stays unset.
    for (const auto& after : playersAfter)
        if (after && after->id == players.front()->id) {
            data->TrainingDriblleDataAfter = after;
            break;
        }
    data->statoverlayScript = WeakThis<StatOverlayScript>();
    GameCardManager::ShowPlayerCard(players.front(), true, data);
    // Asked for only after ShowPlayerCard, so that it finds the canvas of the new card.
    if (auto* parent = CardCanvasParent()) {
        // Saved once, before the first enlargement. Saving again on a later call would take the
        // enlarged scale for the original one, and OnDisable would restore that.
        if (!cardParentScale_)
            cardParentScale_ = parent->GetTransform().LocalScale();
        parent->GetTransform().SetLocalScale(*cardParentScale_ * CARD_SCALE);
    }
    // The overlay's clip: the background flare, the gain box, then its own proceed button.
    FlareBackgroundEffects();
    ShowSkillGain();
    SkillGainBoxes();
    // The button comes last, once the card and the gains have had their time.
    Tweens::DelayedCall(
        PROCEED_BUTTON_TIME, [this] { ActuallyShowProceedButton(); }, Owner());
}

// Reached from the proceed button and from an empty training. The callbacks hold the overlay
// weakly, because it may be gone before the answer arrives.
void StatOverlayScript::Proceed() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_TRAINING_CALL,
        APICallManager::SuccessCallback(WeakThis<StatOverlayScript>(),
                                        [this](const Json& reply) { OnTraining(reply); }),
        // A failed call still leads on: the report asks the server itself.
        APICallManager::FailCallback(WeakThis<StatOverlayScript>(),
                                     [this](const std::string&) { OpenReport(nullptr); }));
}

void StatOverlayScript::OnTraining(const Json& reply) {
    // A refused reply still leads on, as a failed call does: the report then asks the server itself.
    if (!reply.is_object() || JsonRead::Present(reply, "error")) {
        OpenReport(nullptr);
        return;
    }
    OpenReport(&reply);
}

// A null reply opens the report without data. The reply is only borrowed for the call, so it must
// be put into the options here.
void StatOverlayScript::OpenReport(const Json* reply) {
    if (auto* pages = PageManager::Instance()) {
        auto options = PageOptions::GetInstance(ANIMATE_OPTION, true);
        if (reply)
            options->SetData(*reply);
        pages->ShowPage(PageState::TRAINING_REPORT, options, false, 0);
    }
    // Sliding is released even when there is no page manager to open the report.
    PageManager::UnblockSliding();
    // Deactivated, the overlay is removed: it is made anew for every training.
    GetSceneObject().SetActive(false);
}

void StatOverlayScript::ActuallyShowProceedButton() {
    if (!proceedButton)
        return;
    // Activated first, as the fade alone would leave the button inactive; its group starts at zero
    // alpha.
    Show(&proceedButton->GetSceneObject(), true);
    Fade(GroupOf(proceedButton), 1, 0.3f).SetOwner(Owner());
}

// The sounds and the shake come even without a flash object; only the flare needs one.
void StatOverlayScript::FlashCard(SceneObject* flashObject) {
    WidgetSound::Play(&SoundConfig::trainingPlayerCardsAppear);
    Screenshake();
    if (!flashObject)
        return;
    Tweens::DelayedCall(
        0.03f,
        [this, flashObject] {
            auto* group = GroupOf(flashObject);
            // Set back to opaque first, so that a flash which has already faded out can be used
            // again.
            if (group)
                group->SetAlpha(1);
            Tweens::Scale(flashObject, 2, 0.1f).SetEase(Ease::OutQuad).SetOwner(Owner());
            // Gone at 0.08 s, before the growth ends at 0.1 s, so the flash vanishes while still
            // expanding.
            Fade(group, 0, 0.08f).SetEase(Ease::InQuad).SetOwner(Owner());
        },
        Owner());
}

void StatOverlayScript::Screenshake() {
    WidgetSound::Play(&SoundConfig::trainingExplosion);
    if (!movementHolder)
        return;
    // A new shake replaces one still running, as two would fight over the same position.
    Tweens::CancelAll(movementHolder);
    const platform::Vec3 steps[] = {{-5, -5, 0}, {10, 10, 0}, {-5, -5, 0}};
    // Each delay equals the length of the steps before it (0, 0.03 and 0.06 s), so the moves run
    // one after another.
    for (int i = 0; i < 3; ++i)
        Tweens::MoveLocal(movementHolder, steps[i], 0.03f).SetDelay(0.03f * i).SetOwner(Owner());
}

void StatOverlayScript::ShowSkillGain() {
    FlareBackgroundEffects();
    SkillGainBoxes();
    if (swooshEffect) {
        Show(swooshEffect, true);
        // The swoosh appears at 0.5 s, travels until 1.2 s and has faded by 1 s, so its slow last
        // stretch is not seen.
        auto* group = GroupOf(swooshEffect);
        Fade(group, 1, 0.1f).SetDelay(0.5f).SetOwner(Owner());
        Tweens::MoveLocalX(swooshEffect, 160, 0.7f).SetDelay(0.5f).SetEase(Ease::OutCubic).SetOwner(Owner());
        Fade(group, 0, 0.1f).SetDelay(0.9f).SetOwner(Owner());
    }
    if (blinkEffect) {
        Show(blinkEffect, true);
        // The blink follows the swoosh: it spins two full turns between 1 s and 1.3 s and fades
        // during the last 0.1 s.
        auto* group = GroupOf(blinkEffect);
        Fade(group, 1, 0.1f).SetDelay(1).SetOwner(Owner());
        Tweens::RotateAroundZ(blinkEffect, 720, 0.3f).SetDelay(1).SetOwner(Owner());
        Fade(group, 0, 0.1f).SetDelay(1.2f).SetOwner(Owner());
    }
}

void StatOverlayScript::FlareBackgroundEffects() {
    // The pulse below loops forever, so a running tween means the flare is already lit. Without
    // this check each further call, such as the one in ShowSkillGain, would stack another set of
    // tweens.
    if (!Flare1 || Tweens::IsTweening(Flare1))
        return;
    Show(Flare1, true);
    Fade(GroupOf(Flare1), 1, 0.3f).SetOwner(Owner());
    Tweens::Scale(Flare1, 1.2f, 1).SetLoops(-1, platform::LoopType::PingPong).SetOwner(Owner());
    // Three full turns in 20 seconds, a slow drift behind the pulse.
    Tweens::RotateAroundZ(Flare1, 1080, 20).SetOwner(Owner());
}

void StatOverlayScript::SkillGainBoxes() {
    // Needs the rows from DataNumberExtractor; without one there is no gain to print.
    if (dataSquad.empty() || !SkillGainHolder1)
        return;
    if (SkillGainCard1)
        SkillGainCard1->SetText("+" + Plain(dataSquad.front().totalTi) + "<sprite=8>");
    Show(SkillGainHolder1, true);
    // Position and alpha go back to their starting values, so each call begins the flight from the
    // same place.
    SkillGainHolder1->GetTransform().SetLocalPosition({206, 281, 0});
    auto* group = GroupOf(SkillGainHolder1);
    if (group)
        group->SetAlpha(0);
    Fade(group, 1, 0.2f).SetOwner(Owner());
    // InExpo hardly moves at first, so the 0.2 s fade-in is over before the box rushes to its
    // place.
    Tweens::MoveLocal(SkillGainHolder1, {-295, 185, 0}, 0.8f).SetEase(Ease::InExpo).SetOwner(Owner());
}

// Each call adds another object from the flexMan template; nothing here removes the earlier ones.
void StatOverlayScript::ArrowActivation1() {
    if (!flexmanHolder || flexMan.empty() || dataSquad.empty())
        return;
    auto* object = platform::Resources::Instantiate(flexMan, flexmanHolder);
    auto* flex = object ? object->GetComponent<TrainingFlex>() : nullptr;
    if (!flex)
        return;
    // Last among its siblings, so it is drawn over those added before it.
    object->SetAsLastSibling();
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    if (flex->trainingLabel)
        flex->trainingLabel->SetText(Plain(dataSquad.front().totalTi));
    if (flex->personCanvas) {
        auto& transform = flex->personCanvas->GetSceneObject().GetTransform();
        const auto s = transform.LocalScale();
        // Multiplies the scale the template came with, rather than replacing it, so its
        // proportions are kept.
        transform.SetLocalScale({s.x * 15, s.y * 15, s.z * 15});
    }
    // Started last, when the label and the size are already in place.
    flex->StartFlex();
}

void StatOverlayScript::FlexManQualityGains() {
    WidgetSound::Play(&SoundConfig::trainingPointsAllocated);
}

// Registers a builder under PREFAB, which makes the whole overlay in code. Parts that fade in
// later start at zero alpha, because the sequence only sets their target values.
void StatOverlayScript::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "StatOverlay", {1080, 1920});
        root->Stretch();
        auto* object = &root->GetSceneObject();
        auto* overlay = object->AddComponent<StatOverlayScript>();
        overlay->flexMan = TrainingFlex::PREFAB;
        TemplateBlocks::Picture(object, "Backdrop", {1080, 1920}, ShapeSprites::Plain(),
                                {0.02f, 0.04f, 0.1f, 0.8f})
            ->GetSceneObject()
            .GetComponent<platform::RectTransform>()
            ->Stretch();
        // Screenshake moves this holder, so what hangs below it shakes, while the backdrop, the
        // card holder and the proceed button, children of the root, stay still.
        overlay->movementHolder =
            &TemplateBlocks::Child(object, "movementHolder", {1080, 1920})->GetSceneObject();
        auto* moving = overlay->movementHolder;
        overlay->Flare1 = &TemplateBlocks::Picture(moving, "Flare1", {700, 700}, TemplateBlocks::Disc(700),
                                                   {1, 0.85f, 0.3f, 0.25f}, {0, 500})
                               ->GetSceneObject();
        overlay->Flare1->AddComponent<platform::FadeGroup>()->SetAlpha(0);
        // Inactive until FlareBackgroundEffects shows it.
        overlay->Flare1->SetActive(false);
        overlay->totalTi = &TemplateBlocks::Child(moving, "totalTi", {900, 260}, {0, 620})->GetSceneObject();
        overlay->totalTi->AddComponent<platform::FadeGroup>()->SetAlpha(0);
        TemplateBlocks::Picture(overlay->totalTi, "panel", {900, 260},
                                ShapeSprites::RoundedRect(900, 260, 40), {0.13f, 0.19f, 0.33f, 0.95f});
        overlay->totalAIGainLabel =
            TemplateBlocks::Caption(overlay->totalTi, "totalAIGainLabel", {860, 60}, 36, {0, 70});
        overlay->totalValueGain =
            TemplateBlocks::Caption(overlay->totalTi, "totalValueGain", {860, 120}, 84, {0, -30});
        overlay->totalValueGain->SetColor({0.45f, 0.95f, 0.45f, 1});
        // A group apart from the panel's, which TotalTiShow looks up through the label itself.
        overlay->totalValueGain->GetSceneObject().AddComponent<platform::FadeGroup>()->SetAlpha(0);
        overlay->extraScoreBox =
            &TemplateBlocks::Child(moving, "extraScoreBox", {300, 120}, {0, 860})->GetSceneObject();
        overlay->extraScoreBox->AddComponent<platform::FadeGroup>()->SetAlpha(0);
        TemplateBlocks::Picture(overlay->extraScoreBox, "panel", {300, 120},
                                ShapeSprites::RoundedRect(300, 120, 30), {0.95f, 0.7f, 0.1f, 1});
        overlay->extraScoreTextLabel =
            TemplateBlocks::Caption(overlay->extraScoreBox, "extraScoreTextLabel", {280, 100}, 64);
        overlay->extraScoreTextLabel->SetColor({0.1f, 0.1f, 0.15f, 1});
        overlay->extraScoreBox->SetActive(false);
        // An empty marker beside the total. It shares its parent with extraScoreBox, so its local
        // position can serve directly as the box's target, 220 units lower.
        overlay->extraScoreDestinationTwo =
            &TemplateBlocks::Child(moving, "extraScoreDestinationTwo", {10, 10}, {0, 640})->GetSceneObject();
        // Needs no position here, as SkillGainBoxes sets one before each flight.
        overlay->SkillGainHolder1 =
            &TemplateBlocks::Child(moving, "SkillGainHolder1", {220, 80})->GetSceneObject();
        overlay->SkillGainHolder1->AddComponent<platform::FadeGroup>()->SetAlpha(0);
        overlay->SkillGainCard1 =
            TemplateBlocks::Caption(overlay->SkillGainHolder1, "SkillGainCard1", {220, 80}, 40);
        overlay->SkillGainHolder1->SetActive(false);
        // Both effects are the same pale disc at the same spot, hidden and transparent; only the
        // tweens in ShowSkillGain tell them apart.
        for (auto** effect : {&overlay->swooshEffect, &overlay->blinkEffect}) {
            const bool swoosh = effect == &overlay->swooshEffect;
            *effect = &TemplateBlocks::Picture(moving, swoosh ? "swooshEffect" : "blinkEffect", {120, 120},
                                               TemplateBlocks::Disc(120), {1, 1, 1, 0.8f}, {-160, 300})
                           ->GetSceneObject();
            (*effect)->AddComponent<platform::FadeGroup>()->SetAlpha(0);
            (*effect)->SetActive(false);
        }
        overlay->flexmanHolder =
            &TemplateBlocks::Child(moving, "flexmanHolder", {400, 400}, {0, -300})->GetSceneObject();
        overlay->playerCardHolder =
            &TemplateBlocks::Child(object, "playerCardHolder", {1080, 1400})->GetSceneObject();
        // Added after the card holder, so the button lies above it in the drawing order.
        auto* button = TemplateBlocks::Child(object, "proceedButton", {480, 120}, {0, -820});
        button->GetSceneObject().AddComponent<platform::FadeGroup>()->SetAlpha(0);
        overlay->proceedButton = button->GetSceneObject().AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
