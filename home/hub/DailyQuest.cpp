/*
 * Builds one quest tile of the manager hub, fills it from the server's quest data and carries out
 * its claim, delete and tap actions. Create makes the widgets, and SetValues then puts the tile
 * into one of three states: empty, in progress or claimable. Claim and delete go to the server
 * first, and only a reply without an error changes the tile. A finished daily tile fades,
 * collapses and asks the hub for an empty tile in its place, while a rookie tile leaves its
 * replacement to a hub refresh. The hub's quest counts and its isAnimating flag are shared with
 * the other tiles.
 */
#include "home/hub/DailyQuest.h"

#include "home/hub/ManagerHub_Slide.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/RarityConfig.h"
#include "core/SafeArithmetic.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectCreditsParticle.h"
#include "ui/effects/EffectManager.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Json;

// std::to_string writes six decimals, so trailing zeros are cut and then a bare point: 3 goes from
// "3.000000" through "3." to "3", and 2.5 becomes "2.5". Zeros before the point survive, because
// the cut stops at the point: 10 stays "10".
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

// Makes the widgets with fixed sizes and positions but no quest content. SetValues uses these
// pointers without null checks, so it must run on a tile that was built here.
DailyQuest* DailyQuest::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "DailyQuest", {WIDTH, HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* tile = object->AddComponent<DailyQuest>();
    tile->canvas = object->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(object, "background", {WIDTH - 10, HEIGHT - 10},
                            ShapeSprites::RoundedRect(220, 264, 20), {0.93f, 0.95f, 1, 1});
    tile->questBtnClickBehaviour = TemplateBlocks::Input(object);
    tile->touchableComponent =
        &TemplateBlocks::Child(object, "touchableComponent", {WIDTH, HEIGHT})->GetSceneObject();
    tile->questDescription = TemplateBlocks::Caption(object, "questDescription", {200, 110}, 20, {0, 60});
    tile->questDescription->SetColor({0.2f, 0.24f, 0.32f, 1});
    tile->nextQuestAvailableLabel =
        TemplateBlocks::Caption(object, "nextQuestAvailableLabel", {200, 110}, 20, {0, 0});
    tile->nextQuestAvailableLabel->SetColor({0.2f, 0.24f, 0.32f, 1});
    tile->rewardLabel = TemplateBlocks::Caption(object, "rewardLabel", {200, 40}, 24, {0, -20});
    tile->rewardLabel->SetColor({0.45f, 0.2f, 0.7f, 1});
    tile->giftImage = TemplateBlocks::Picture(object, "giftImage", {90, 90}, nullptr, {1, 1, 1, 1}, {0, -10});
    // The gift stays hidden until SetValues meets a chest among the rewards.
    tile->giftImage->GetSceneObject().SetActive(false);
    tile->progressBar = TemplateBlocks::Child(object, "progressBar", {190, 30}, {0, -80})
                            ->GetSceneObject()
                            .AddComponent<PPProgressBar>();
    tile->progressBarLabel = TemplateBlocks::Caption(object, "progressBarLabel", {190, 30}, 18, {0, -112});
    tile->progressBarLabel->SetColor({0.2f, 0.24f, 0.32f, 1});
    auto* close = TemplateBlocks::Child(object, "closeBtnObj", {44, 44}, {88, 110});
    tile->closeBtnObj = &close->GetSceneObject();
    tile->closeBtnCanvas = tile->closeBtnObj->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(tile->closeBtnObj, "closeGraphics", {40, 40}, ShapeSprites::Circle(40, true),
                            {0.8f, 0.3f, 0.3f, 1});
    tile->closeBtnClickBehaviour = TemplateBlocks::Input(tile->closeBtnObj);
    tile->claimBtn = WidgetTemplates::BuildCustomButton(object, "claimBtn", {190, 64});
    tile->claimBtn->GetSceneObject().GetTransform().SetLocalPosition({0, -95, 0});
    tile->claimBtnCanvas = tile->claimBtn->GetSceneObject().AddComponent<platform::FadeGroup>();
    // Activation comes last because OnEnable fades canvas, closeBtnCanvas and claimBtnCanvas,
    // which must be set by then.
    object->SetActive(true);
    return tile;
}

// Returns false only when reading a real quest throws. Fields and widgets changed before the throw
// keep their new values, so a tile that failed is not fit to show. An empty tile does not look
// into the data and returns true.
bool DailyQuest::SetValues(ManagerHub_Slide* slide, const Json& data, bool isEmpty, int questPlacement,
                           bool rookieQuest) {
    parentSlide = slide;
    dataQuest = data;
    emptyQuest = isEmpty;
    isRookieQuest = rookieQuest;
    // The tile owns its buttons, which own the callbacks.
    claimBtn->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"), MainButtonColorPreset::ORANGE_IMPORTANT,
                    [this] { ClaimQuest(questID); });
    // The callbacks read questID when pressed, not now, so they can be wired before the id is
    // parsed below.
    closeBtnClickBehaviour->OnButtonClick = [this] { DeleteQuest(questID); };
    questBtnClickBehaviour->OnButtonClick = [this] { QuestBtnPress(); };
    closeBtnClickBehaviour->OnButtonDown = [this] {
        LeanTweenHelper::ButtonInteractTween(closeBtnObj, true);
    };
    closeBtnClickBehaviour->OnButtonUp = [this] { LeanTweenHelper::ButtonInteractTween(closeBtnObj, false); };
    // An empty tile hides its controls and turns its button off, and returns before the quest
    // parsing.
    if (isEmpty) {
        closeBtnObj->SetActive(false);
        claimBtn->GetSceneObject().SetActive(false);
        rewardLabel->GetSceneObject().SetActive(false);
        progressBar->GetSceneObject().SetActive(false);
        progressBarLabel->GetSceneObject().SetActive(false);
        questBtnClickBehaviour->isInteractable = false;
        touchableComponent->SetActive(false);
        questDescription->SetText("");
        // Only a tile at placement 0, created while the hub has not yet marked a first empty tile,
        // runs the countdown. Further empty tiles stay blank, so the waiting time is not shown
        // twice.
        if (questPlacement == 0 && slide && !slide->firstEmptyHasSpawned) {
            countdownSlot_ = true;
            timeToNextQuestValue = slide->TimeToNextQuestNow();
            StartTask(UpdateCounters());
        } else {
            nextQuestAvailableLabel->SetText("");
        }
        return true;
    }
    try {
        const std::string required[] = {"id", "type", "current_amount", "goal", "claimable"};
        // Checking the names first gives the log a message that says which key is missing.
        for (const auto& key : required)
            if (!JsonRead::Has(data, key))
                throw ParseError("the quest has no \"" + key + "\"");
        questType = JsonRead::As<std::string>(data["type"], "type");
        questID = JsonRead::As<std::int64_t>(data["id"], "id");
        isComplete = JsonRead::As<bool>(data["claimable"], "claimable");
        const double current = JsonRead::As<double>(data["current_amount"], "current_amount");
        const double goal = JsonRead::As<double>(data["goal"], "goal");
        // This also fills matchType, which the tap handler needs later to choose a page.
        SetupDescription();
        // This ends as the name of the last reward entry visited. For a claimable quest that entry
        // alone picks the layout: "chest" gives the chest layout, while another name or no reward
        // at all gives the text layout.
        std::string lastEntry;
        const Json* reward = JsonRead::Member(data, "reward");
        if (reward && reward->is_object())
            for (const auto& [name, value] : reward->items()) {
                lastEntry = name;
                if (name == "credits") {
                    rewardLabel->SetText(
                        SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE) + " " +
                        UtilityFunctions::CashToString(JsonRead::As<float>(value, name), true, true));
                } else if (name == "chest") {
                    // The rarity stays 0 when the chest's value is no object; OnClaimSuccess
                    // raises it to 1 before it is used for the modal.
                    chestRarity = 0;
                    if (value.is_object())
                        JsonRead::Field(value, "rarity", chestRarity);
                    giftImage->SetSprite(RarityConfig::Instance().GetChest(chestRarity, false));
                    giftImage->GetSceneObject().SetActive(true);
                }
            }
        nextQuestAvailableLabel->SetText("");
        // A claimable quest trades progress bar, close button and tap navigation for the claim
        // button, so claiming is the one action left.
        if (isComplete) {
            claimBtn->GetSceneObject().SetActive(true);
            touchableComponent->SetActive(false);
            closeBtnObj->SetActive(false);
            questBtnClickBehaviour->isInteractable = false;
            progressBar->GetSceneObject().SetActive(false);
            progressBarLabel->GetSceneObject().SetActive(false);
            questDescription->GetSceneObject().GetTransform().SetLocalPosition({0, 53.8f, 0});
            if (lastEntry == "chest") {
                chestReward = true;
                // The chest sits between the description and the claim button, clear of both.
                questDescription->GetSceneObject().GetTransform().SetLocalPosition({0, 75, 0});
                giftImage->GetSceneObject().GetTransform().SetLocalPosition({0, 5, 0});
                rewardLabel->GetSceneObject().SetActive(false);
            } else {
                rewardLabel->GetSceneObject().GetTransform().SetLocalPosition({0, -33.3f, 0});
            }
        } else {
            claimBtn->GetSceneObject().SetActive(false);
            closeBtnObj->SetActive(true);
            questBtnClickBehaviour->isInteractable = true;
            progressBar->Setup(static_cast<float>(current), static_cast<float>(goal));
            // An amount of 3 with a goal of 10 reads "3 / 10".
            progressBarLabel->SetText(Number(current) + " / " + Number(goal));
        }
        // Rookie quests cannot be deleted. This has to follow the branches above, since the
        // in-progress one switches the close button on.
        if (rookieQuest)
            closeBtnObj->SetActive(false);
    } catch (const std::exception& failure) {
        // One malformed quest ends here with a warning instead of taking the hub's other tiles
        // down with it.
        platform::Log::Warning(std::string("a quest was skipped: ") + failure.what());
        return false;
    }
    return true;
}

// Works from dataQuest, so SetValues stores the data first. Without a club the region stays empty.
// The address of matchType is passed so that the same call also reports the match type.
void DailyQuest::SetupDescription() {
    std::string region;
    if (auto club = DataManager::Instance().Club())
        region = club->Region;
    const std::string text = QuestDescription(
        dataQuest, [](const std::string& term) { return LocalizeHelper::Get(term); }, region, &matchType);
    questDescription->SetText(text);
}

// Rewrites the label once a second and has no exit of its own. It starts from
// timeToNextQuestValue, which SetValues sets before starting the task.
platform::Task DailyQuest::UpdateCounters() {
    const std::string term = LocalizeHelper::Get("Game/Quests/Nextquest_ unlocksin");
    while (true) {
        // Each round starts from a fresh copy of the term, because the replacement uses up the
        // placeholder.
        std::string text = term;
        const auto at = text.find("[countdown]");
        // 11 is the length of "[countdown]". A translation without the placeholder is shown
        // unchanged.
        if (at != std::string::npos)
            text.replace(at, 11, DateAndTimeHelper::SecondsToHours(timeToNextQuestValue));
        nextQuestAvailableLabel->SetText(text);
        co_await platform::Seconds(1);
        timeToNextQuestValue = SaturatedSub<std::int64_t>(timeToNextQuestValue, 1);
    }
}

void DailyQuest::QuestBtnPress() {
    if (!emptyQuest)
        QuestPageNavigator(questType);
}

// Turns the quest type, the match type and the own club into a destination page with options. A
// quest type without a page leaves the player on the hub.
void DailyQuest::QuestPageNavigator(const std::string& type) {
    questTypeEnum = QuestTypeFromText(type);
    auto& session = DataManager::Instance();
    QuestOwnClub club;
    if (auto own = session.Club())
        club.region = own->Region;
    club.franchiseId = session.CLUBFRANCHISEID();
    club.clubNameMedium = session.CLUBNAMEMED();
    const auto destination = QuestDestinationFor(questTypeEnum, matchType, club);
    if (!destination.page)
        return;
    // Only the options this destination carries are added, so the opened page can tell an absent
    // option from a set one.
    auto options = PageOptions::GetInstance();
    if (destination.clubSlide)
        options->Add("club_slide", *destination.clubSlide);
    if (destination.sortType)
        options->Add("sort_type", *destination.sortType);
    if (destination.franchiseId)
        options->Add("franchise_id", *destination.franchiseId);
    if (destination.clubName)
        options->Add("club_name", *destination.clubName);
    // The upgrade quest replays part of the intro: the first upgrade is marked complete, while the
    // arrow and both card swipes are marked incomplete. This is done before the page opens, so
    // that the page finds the new marks.
    if (destination.isPlayerUpgradeFlow) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_PLAYER_UPGRADE);
        PlayerPrefsHelper::MarkAsIncomplete(
            PlayerPrefsEvent::INTRO_FLOW_FIRST_PLAYER_UPGRADE_ARROW_SHOWED_ON_BUTTON);
        PlayerPrefsHelper::MarkAsIncomplete(
            PlayerPrefsEvent::INTRO_FLOW_FIRST_PLAYER_UPGRADE_SWIPE_ON_CARD_1);
        PlayerPrefsHelper::MarkAsIncomplete(
            PlayerPrefsEvent::INTRO_FLOW_FIRST_PLAYER_UPGRADE_SWIPE_ON_CARD_2);
        options->Add("isPlayerUpgradeFlow", true);
    }
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(*destination.page, options);
}

// leaving_ covers this tile's own exit, while isAnimating belongs to the hub. While one daily tile
// collapses, claim and delete are therefore blocked on its neighbours too.
bool DailyQuest::ButtonsBlocked() const {
    return leaving_ || (parentSlide && parentSlide->isAnimating);
}

void DailyQuest::ReloadHub() {
    if (parentSlide)
        parentSlide->LoadData();
}

// Sends the quest id as text and changes nothing on the tile until the reply arrives. After a lost
// reply it is unknown whether the claim counted, so the hub is loaded again. The weak reference
// ties both callbacks to the tile, which may be gone by then.
void DailyQuest::ClaimQuest(std::int64_t id) {
    if (ButtonsBlocked())
        return;
    DebugLog::Log("id: ", id);
    APICallManager::Instance()
        .AfterLostReply({WeakThis<DailyQuest>(), [this] { ReloadHub(); }})
        .Post({{"quest_id", std::to_string(id)}}, CLAIM_QUEST_CALL,
              {WeakThis<DailyQuest>(), [this](const Json& r) { OnClaimSuccess(r); }}, nullptr);
}

// An error reply returns at once, so the tile and the hub's counts stay as they were. Otherwise
// the claim button shrinks away, and the rookie and daily cases go separate ways.
void DailyQuest::OnClaimSuccess(const Json& reply) {
    if (JsonRead::Has(reply, "error"))
        return;
    Alerts::ForcedAlertRemove(Alerts::AlertType::MANAGER_HUB);
    auto* claim = &claimBtn->GetSceneObject();
    auto owner = platform::Weak<void>(WeakThis<DailyQuest>());
    platform::Tweens::Scale(claim, 0, 0.1f).SetOwner(owner).OnComplete([claim] { claim->SetActive(false); });
    // The effect is placed at the claim button's position. Both the effect manager and the effect
    // may be absent, in which case the claim goes on without coins.
    auto burst = [claim] {
        if (auto* effects = EffectManager::Instance())
            if (auto* coins = effects->ShowEffect<EffectCreditsParticle>(EffectType::CREDITS_PARTICLE)) {
                const auto at = claim->GetTransform().Position();
                coins->Setup({at.x, at.y});
            }
    };
    // A rookie tile does not run HideThisObject: it lowers the rookie count, shows a chest modal
    // or coins, and leaves the rest to the hub's refresh half a second later.
    if (isRookieQuest) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::ROOKIE_QUEST_HAS_BEEN_COMPLETED);
        if (parentSlide)
            --parentSlide->currentRookieQuestAmount;
        if (chestReward) {
            // The rewards sit at data.result.rewards. Each level is checked to be an object before
            // going deeper, and a gap on the way gives the modal an empty list.
            const Json* data = JsonRead::Member(reply, "data");
            const Json* result = data && data->is_object() ? JsonRead::Member(*data, "result") : nullptr;
            const Json* rewards =
                result && result->is_object() ? JsonRead::Member(*result, "rewards") : nullptr;
            // The clamp keeps the cast inside 1 to 7: a chest without a rarity, stored as 0,
            // becomes 1, and 9 would become 7.
            ModalHelper::PopRewardsModal(rewards ? *rewards : Json::array(), 3,
                                         static_cast<RarityConfig::Rarity>(std::clamp(chestRarity, 1, 7)));
        } else {
            burst();
        }
        // The hub owns this tile, so a live tile means a live hub.
        auto* hub = parentSlide;
        // The hub owns the delayed call, not the tile, because the hub is the object the call
        // uses.
        platform::Tweens::DelayedCall(
            0.5f, [hub] { hub->RefreshRookieQuests(); },
            platform::Weak<void>(hub->WeakThis<ManagerHub_Slide>()));
        return;
    }
    burst();
    // The flag goes up before the exit starts and comes down in the last step of HideThisObject,
    // so a path that sets it must also reach that call.
    if (parentSlide) {
        --parentSlide->currentDailyQuestAmount;
        parentSlide->isAnimating = true;
    }
    HideThisObject();
}

// Follows the same path as ClaimQuest, with the same block and the same reload after a lost reply,
// but with the delete call.
void DailyQuest::DeleteQuest(std::int64_t id) {
    if (ButtonsBlocked())
        return;
    APICallManager::Instance()
        .AfterLostReply({WeakThis<DailyQuest>(), [this] { ReloadHub(); }})
        .Post({{"quest_id", std::to_string(id)}}, DELETE_QUEST_CALL,
              {WeakThis<DailyQuest>(), [this](const Json& r) { OnDeleteSuccess(r); }}, nullptr);
}

// Gives no reward and leaves the manager hub alert alone; the count and the exit are handled as
// for a claimed daily quest.
void DailyQuest::OnDeleteSuccess(const Json& reply) {
    if (JsonRead::Has(reply, "error"))
        return;
    if (parentSlide) {
        --parentSlide->currentDailyQuestAmount;
        parentSlide->isAnimating = true;
    }
    HideThisObject();
}

// Runs the exit as a chain: 0.15 seconds of fading, 0.8 seconds of narrowing to width 0, then the
// swap for an empty tile, about 0.95 seconds in all. leaving_ is never reset, because the tile is
// destroyed at the end.
void DailyQuest::HideThisObject() {
    leaving_ = true;
    auto owner = platform::Weak<void>(WeakThis<DailyQuest>());
    // The close button has its own fade group and fades alongside the tile; a hidden one needs no
    // tween.
    if (closeBtnObj->ActiveSelf()) {
        auto* group = closeBtnCanvas;
        platform::Tweens::Value(group->Alpha(), 0.0f, 0.15f, [group](float a) {
            group->SetAlpha(a);
        }).SetOwner(owner);
    }
    auto* group = canvas;
    auto* rect = GetSceneObject().GetComponent<platform::RectTransform>();
    platform::Tweens::Value(group->Alpha(), 0.0f, 0.15f, [group](float a) { group->SetAlpha(a); })
        .SetOwner(owner)
        .OnComplete([this, rect, owner] {
            platform::Tweens::Value(WIDTH, 0.0f, 0.8f,
                                    [rect](float w) {
                                        rect->SetSizeDelta({w, HEIGHT});
                                    })
                .SetEase(platform::Ease::OutBounce)
                .SetOwner(owner)
                .OnComplete([this] {
                    if (parentSlide) {
                        auto& tiles = parentSlide->dailyObjects;
                        // The tile takes its pointer out of the hub's list before it is destroyed,
                        // so the list does not keep a dangling entry.
                        tiles.erase(std::remove(tiles.begin(), tiles.end(), this), tiles.end());
                        // With a countdown tile already present, placement 1 gives a blank tile;
                        // otherwise placement 0 lets the new tile become the countdown.
                        parentSlide->SpawnEmptyQuest(parentSlide->firstEmptyHasSpawned ? 1 : 0);
                        parentSlide->isAnimating = false;
                    }
                    // Destroying comes last, since the steps above still use the tile's members.
                    GetSceneObject().Destroy();
                });
        });
}

// Alpha drops to 0 at once, so the tile does not flash during the 0.1 second delay; it is fully
// visible after 0.45 seconds.
void DailyQuest::FadeIn() {
    auto owner = platform::Weak<void>(WeakThis<DailyQuest>());
    for (auto* group : {canvas, closeBtnCanvas, claimBtnCanvas}) {
        group->SetAlpha(0);
        platform::Tweens::Value(0.0f, 1.0f, 0.35f, [group](float a) { group->SetAlpha(a); })
            .SetDelay(0.1f)
            .SetOwner(owner);
    }
}

// The flag limits the fade to the first activation, so a tile that is hidden and shown again does
// not start it over.
void DailyQuest::OnEnable() {
    if (!fadedIn_) {
        fadedIn_ = true;
        FadeIn();
    }
}

void DailyQuest::OnDisable() {
    // Tweens are owned by the tile and die with it; the hub's page takes the tile down with it.
    platform::Tweens::CancelAll(&GetSceneObject());
}

} // namespace Quorvela
