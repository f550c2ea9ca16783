/*
 * Builds and fills one row of the achievements list, either the completed-count header or a single
 * achievement with its icon, progress, gift and claim button. Create lays out the widgets for both
 * kinds once; SetData then copies a row's data, shows the matching half and picks texts and
 * pictures by claim state first and achievement name second. AchievementIconHandler reads that
 * copy to choose the level ring and the places of ring and icon, so the copy must be stored before
 * it runs. A tap on the claim button posts the stored achievement name, and a reply that holds
 * rewards hides the button and opens the reward modal.
 */
#include "club/info/AchievementCellView.h"

#include "club/info/AchievementScrollerController.h"
#include "club/info/ClubAchievements_Slide.h"

#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace Quorvela {
namespace {

using platform::Json;
using platform::SceneObject;
using platform::Tweens;

const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
const platform::Color kWhite{1, 1, 1, 1};

// Takes any widget that has a scene object. A plain SceneObject pointer goes to the overload
// below, which wins as the non-template match. These small helpers skip null, so callers can pass
// widgets unchecked.
template <class W> void Show(W* widget, bool shown) {
    if (widget)
        widget->GetSceneObject().SetActive(shown);
}
void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void SetText(platform::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}
void Place(platform::Text* text, platform::Vec3 position) {
    if (text)
        text->GetSceneObject().GetTransform().SetLocalPosition(position);
}
void Paint(platform::Image* image, platform::Color color) {
    if (image)
        image->SetColor(color);
}

// A float as plain text: whole numbers without decimals, others with up to seven significant digits.
std::string FloatText(float value) {
    // 32 characters are enough for both formats: the first prints at most nine digits and a sign,
    // the second seven significant digits plus sign, point and exponent.
    char text[32];
    // 5.0 gives "5" and 2.5 gives "2.5". From 1e9 on, whole numbers take the second format too, so
    // 1e9 reads "1e+09".
    if (std::floor(value) == value && std::fabs(value) < 1e9f)
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string Replace(std::string text, const std::string& token, const std::string& value) {
    // Only the first occurrence is replaced; a text without the token comes back unchanged.
    if (auto at = text.find(token); at != std::string::npos)
        text.replace(at, token.size(), value);
    return text;
}

// The frames' places below are the ring's own, around the row's left end; this brings ring and icon inside
// the row (the list's edge cut them in half).
constexpr float kIconShift = 100;

} // namespace

// Builds the whole widget tree for header and achievement alike. The row shows no meaningful
// content until SetData has run, and the background alpha, ring and icon places set here are
// overwritten by it.
AchievementCellView* AchievementCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "AchievementCellView",
                                      {1040, AchievementScrollerController::ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<AchievementCellView>();
    // The row's shade is in its picture, so the white tint's alpha alone tells odd rows from even ones.
    view->cellBG = TemplateBlocks::Picture(
        object, "cellBG", {1040, 146}, TemplateBlocks::Tinted(ShapeSprites::Plain(), {0.2f, 0.26f, 0.4f, 1}),
        {1, 1, 1, 0.08f});
    view->headerObj = &TemplateBlocks::Child(object, "headerObj", {1040, 100})->GetSceneObject();
    view->headerLabel = TemplateBlocks::Caption(view->headerObj, "headerLabel", {1000, 60}, 34);
    view->headerLabel->SetColor(kLight);
    view->headerTopSeperator = &TemplateBlocks::Picture(view->headerObj, "headerTopSeperator", {1000, 4},
                                                        ShapeSprites::Plain(), kLight, {0, 48.13f})
                                    ->GetSceneObject();
    view->headerBottomSeperator =
        &TemplateBlocks::Picture(view->headerObj, "headerBottomSeperator", {1000, 4}, ShapeSprites::Plain(),
                                 kLight, {0, -48.13f})
             ->GetSceneObject();
    // Header and achievement parts hang under two sibling objects, so SetData switches the kind of
    // row by toggling just these two.
    view->achObj = &TemplateBlocks::Child(object, "achObj", {1040, 150})->GetSceneObject();
    auto* ach = view->achObj;
    view->achIconBorder = TemplateBlocks::Picture(ach, "achIconBorder", {204, 166}, ShapeSprites::Plain(),
                                                  kWhite, {-507.3f + kIconShift, 0});
    view->achIcon = TemplateBlocks::Picture(ach, "achIcon", {120, 120}, ShapeSprites::Plain(), kWhite,
                                            {-524.3f + kIconShift, 0});
    view->achTitle =
        TemplateBlocks::Caption(ach, "achTitle", {460, 44}, 30, {-75, 40}, platform::TextAlignment::Left);
    view->achDescription = TemplateBlocks::Caption(ach, "achDescription", {460, 36}, 22, {-75, 0},
                                                   platform::TextAlignment::Left);
    view->achDate =
        TemplateBlocks::Caption(ach, "achDate", {460, 30}, 20, {-75, -40}, platform::TextAlignment::Left);
    for (auto* text : {view->achTitle, view->achDescription, view->achDate})
        text->SetColor(kLight);
    view->progressLabel = TemplateBlocks::Caption(ach, "progressLabel", {300, 34}, 22, {228.15f, 35});
    view->progressLabel->SetColor(kLight);
    view->progressBarHolder = TemplateBlocks::Child(ach, "progressBarHolder", {300, 30}, {228.15f, -10})
                                  ->GetSceneObject()
                                  .AddComponent<PPProgressBar>();
    view->currentLeague = TemplateBlocks::Child(ach, "currentLeague", {80, 80}, {150, -20})
                              ->GetSceneObject()
                              .AddComponent<PPLeagueLevelBadge>();
    view->goalLeague = TemplateBlocks::Child(ach, "goalLeague", {80, 80}, {300, -20})
                           ->GetSceneObject()
                           .AddComponent<PPLeagueLevelBadge>();
    view->giftGlow = TemplateBlocks::Picture(ach, "giftGlow", {180, 180}, TemplateBlocks::Disc(180),
                                             {1, 0.9f, 0.5f, 0.4f}, {440, 10});
    view->giftImage =
        TemplateBlocks::Picture(ach, "giftImage", {140, 140}, ShapeSprites::Plain(), kWhite, {440, 10});
    view->claimBtn = TemplateBlocks::Child(ach, "claimBtn", {220, 80}, {410, -30})
                         ->GetSceneObject()
                         .AddComponent<PPMainButton>();
    view->claimBtn->colorPreset = MainButtonColorPreset::GREEN_WIN;
    // Made once and kept, because SetData swaps it in for the gift picture on claimed rows.
    view->checkmark = TemplateBlocks::Tinted(ShapeSprites::Circle(75, true), {0.3f, 0.85f, 0.4f, 1});
    object->SetActive(true);
    return view;
}

void AchievementCellView::ShowProgress(bool shown, float current, float goal) {
    Show(progressBarHolder, shown);
    // The bar takes a percentage: 3 of 4 gives 75. A goal of zero or less gives 0 instead of
    // dividing by it, and values past the goal are passed on unclamped, so 5 of 4 gives 125. A
    // hidden bar is not updated.
    if (shown && progressBarHolder)
        progressBarHolder->Setup(goal > 0 ? 100 * current / goal : 0);
}

// Can be called again on the same view for another row, which is why colours, sizes and visibility
// changed by one state are set back before the next is applied. Claimable is tested before
// claimed, so it wins if both flags are set. The name-specific part comes after the state part
// because it overrides the label, bar and tints chosen there.
void AchievementCellView::SetData(const AchievementCellData& data,
                                  AchievementScrollerController* controller) {
    // Stored first: AchievementIconHandler takes its levels from cellData, not from a parameter.
    cellData = data;
    // Odd indexes get the full tint, even ones an alpha of 20/255, about 0.08.
    Paint(cellBG, {1, 1, 1, data.achIndex % 2 == 1 ? 1.0f : 20.0f / 255});
    if (data.isHeader) {
        Show(achObj, false);
        Show(headerObj, true);
        std::string text = LocalizeHelper::Get("Clubs/Achievements/amount_achievements_completed");
        // With no localized text the label is simply left blank. Otherwise the two tokens become
        // the completed and total counts.
        if (!text.empty())
            text = Replace(Replace(text, "[amount1]", std::to_string(data.headerCompletedAch)), "[amount2]",
                           std::to_string(data.headerTotalAch));
        SetText(headerLabel, text);
        // The line above the header is left out for the row at index 0.
        if (data.achIndex != 0)
            Show(headerTopSeperator, true);
        else {
            Show(headerTopSeperator, false);
            if (headerBottomSeperator)
                headerBottomSeperator->GetTransform().SetLocalPosition({0, -48.13f, 0});
        }
        return;
    }
    Show(achObj, true);
    Show(headerObj, false);
    // The glow of a claimable row turns endlessly, so the turn from an earlier fill is cancelled
    // before a new one can start on the same object.
    if (giftGlow)
        Tweens::CancelAll(&giftGlow->GetSceneObject());
    if (claimBtn)
        claimBtn->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"), [this] { ClaimAchievement(); });
    SetClaimUnderWay(false);
    // Kept for the claim call, which sends this name as the achievement's type.
    achievementType = data.name;
    giftRarity = data.giftRarity;
    const auto& config = AchievementsConfig::Instance();
    // A name the config doesn't know gives an empty title and description and no icon sprite.
    const auto info = config.GetAchievementInfo(data.name);
    SetText(achTitle, info ? info->title : "");
    SetText(achDescription, info ? info->description : "");
    if (giftImage) {
        Show(giftImage, true);
        giftImage->SetSprite(RarityConfig::Instance().GetChest(data.giftRarity, false));
        // Undoes the 75 by 75 size that a claimed row gives this picture for its checkmark.
        giftImage->GetRectTransform()->SetSizeDelta({140, 140});
    }
    if (achIcon) {
        achIcon->SetSprite(info ? info->icon : nullptr);
        achIcon->GetRectTransform()->SetAnchoredPosition({0, 0});
    }
    Paint(achIcon, kWhite);
    Paint(achIconBorder, kWhite);
    AchievementIconHandler(controller);

    const std::string complete = LocalizeHelper::Get("Clubs/Achievements/complete");
    const std::string goal = FloatText(data.progressGoalValue);
    const std::string current = FloatText(data.progressCurrentValue);
    if (data.isClaimable) {
        // With a goal of 5 this reads the localized "complete" text followed by "5 / 5", or that
        // text alone when the progress bar is to be hidden.
        SetText(progressLabel, data.hideProgressBar ? complete : complete + " " + goal + " / " + goal);
        ShowProgress(false, 0, 0);
        Show(claimBtn, true);
        Show(achDate, false);
        if (giftGlow) {
            Show(giftGlow, true);
            auto* glow = &giftGlow->GetSceneObject();
            glow->GetTransform().SetLocalEulerAngles({0, 0, 0});
            // -1 loops without end. The tween's target is the same object that is passed to
            // CancelAll above, which lets the next fill stop it.
            glowTween_ = Tweens::RotateAroundZ(glow, 720, 20).SetLoops(-1).SetTarget(glow).Id();
        }
    } else if (data.isClaimed) {
        SetText(progressLabel, complete + " " + goal + " / " + goal);
        Show(claimBtn, false);
        Show(achDate, true);
        SetText(achDate,
                DateAndTimeHelper::TimeConverter(
                    data.completedDate, DateAndTimeHelper::TimeConvertOptionsEnum::DateMonthAbbrYear, false));
        if (giftImage) {
            giftImage->SetSprite(checkmark);
            giftImage->GetRectTransform()->SetSizeDelta({75, 75});
        }
        ShowProgress(true, data.progressCurrentValue, data.progressGoalValue);
        Paint(achIcon, kWhite);
        Paint(achIconBorder, kWhite);
        Show(giftGlow, false);
    } else {
        SetText(progressLabel, current + " / " + goal);
        Show(claimBtn, false);
        Show(achDate, false);
        ShowProgress(true, data.progressCurrentValue, data.progressGoalValue);
        Show(giftGlow, false);
    }

    // Both league badges start hidden; only an up_rising row that isn't claimable turns them on
    // again.
    Show(currentLeague, false);
    Show(goalLeague, false);
    if (data.name == "starter_pack") {
        if (!data.isClaimable && !data.isClaimed) {
            // The black icon and grey ring of an unfinished starter_pack outlast the closing
            // AchievementIconHandler call: that call never tints the ring, and the one tint it
            // gives the icon is black as well.
            Paint(achIconBorder, {0.3882353f, 0.3882353f, 0.3882353f, 1});
            Paint(achIcon, {0, 0, 0, 1});
        }
        Place(progressLabel, progressLabelDefaultPos);
    } else if (data.name == "up_rising") {
        if (data.isClaimable)
            SetText(progressLabel, complete);
        else {
            // A club that hasn't entered a league is shown with division 1.
            if (currentLeague && data.clubInfo)
                currentLeague->Setup(data.clubInfo->LeagueType,
                                     data.clubInfo->EnteredLeague ? data.clubInfo->league_division : 1,
                                     false);
            if (goalLeague)
                goalLeague->Setup(Club::GetLeagueLevelType(data.goalLeagueType, data.goalLeagueDivision),
                                  data.goalLeagueDivision, false);
            Show(currentLeague, true);
            Show(goalLeague, true);
            // The two badges stand for current and goal, so the label shrinks to the slash between
            // them and the bar gives way. This also replaces the text set above for a claimed row.
            SetText(progressLabel, " / ");
            Place(progressLabel, {progressLabelDefaultPos.x, 0, 0});
            ShowProgress(false, 0, 0);
        }
    } else if (data.name == "world_beater") {
        // Here the numbers are shown as text in place of a bar: the goal alone once it is reached,
        // otherwise the club's own value beside the goal.
        ShowProgress(false, 0, 0);
        if (data.isClaimable || data.isClaimed) {
            Place(progressLabel, progressLabelDefaultPos);
            SetText(progressLabel, LocalizeHelper::Get("Clubs/Goal") + ": " + goal);
        } else {
            if (progressLabel)
                Place(progressLabel,
                      {progressLabel->GetSceneObject().GetTransform().LocalPosition().x, 0, 0});
            SetText(progressLabel, LocalizeHelper::Get("Clubs/FanSection/you") + ": " + current + "   " +
                                       LocalizeHelper::Get("Clubs/Goal") + ": " + goal);
        }
    } else {
        Place(progressLabel, progressLabelDefaultPos);
    }
    // Runs a second time because the claimed branch paints the icon white again, while a row at
    // level 0 must end up with a black one.
    AchievementIconHandler(controller);
}

void AchievementCellView::AchievementIconHandler(AchievementScrollerController*) {
    if (achIcon)
        achIcon->GetSceneObject().GetTransform().SetLocalPosition({0, 0, 0});
    if (achIconBorder)
        achIconBorder->GetSceneObject().GetTransform().SetLocalPosition({0, 0, 0});
    const auto& config = AchievementsConfig::Instance();
    // An achievement with a single level counts as complete here whatever level is reached, so it
    // takes the solo frame even at level 0. With three levels, only reachedLevel 3 does.
    const bool complete = cellData.maxLevel == 1 || cellData.reachedLevel == cellData.maxLevel;
    // Sets the ring's sprite at once but only stores the places and size, which are applied after
    // the branches. A branch that just logs, such as level 2 of 2, therefore keeps the sprite and
    // places of the previous call.
    auto frame = [&](platform::SpritePtr sprite, platform::Vec2 icon, platform::Vec2 at,
                     platform::Vec2 size) {
        if (achIconBorder)
            achIconBorder->SetSprite(std::move(sprite));
        iconPos = icon;
        framePos = at;
        frameSize = size;
    };
    if (complete) {
        if (cellData.maxLevel == 3)
            frame(config.GetAchievementFrame(AchievementFrames::FRAME_PROGRESS_3), {-468, 7},
                  {-491.1f, 7.16f}, {213.45f, 168});
        else if (cellData.maxLevel == 1)
            frame(config.GetAchievementFrameSolo(AchievementSoloFrames::FRAME_BRONZE), {-523.6f, -1},
                  {-524, 0}, {167, 167});
        else
            DebugLog::Log("oops");
    } else if (cellData.reachedLevel == 2) {
        frame(config.GetAchievementFrame(AchievementFrames::FRAME_PROGRESS_2), {-497.5f, 0}, {-501.9f, 0},
              {193.85f, 167.34f});
    } else if (cellData.reachedLevel == 1) {
        frame(config.GetAchievementFrame(AchievementFrames::FRAME_PROGRESS_1), {-524.3f, 0}, {-507.3f, 0},
              {204, 166.55f});
    } else if (cellData.reachedLevel == 0) {
        frame(config.GetAchievementFrame(AchievementFrames::FRAME_PROGRESS_0), {-524.3f, 0}, {-507.3f, 0},
              {204.01f, 166.55f});
        Paint(achIcon, {0, 0, 0, 1});
    } else {
        DebugLog::Log("oops-2");
    }
    // The shift is added here, once for ring and icon alike, so their offset to each other stays.
    // At level 1 the ring goes to -507.3 + 100 = -407.3 and the icon to -524.3 + 100 = -424.3.
    if (achIconBorder) {
        achIconBorder->GetRectTransform()->SetAnchoredPosition({framePos.x + kIconShift, framePos.y});
        achIconBorder->GetRectTransform()->SetSizeDelta(frameSize);
    }
    if (achIcon)
        achIcon->GetRectTransform()->SetAnchoredPosition({iconPos.x + kIconShift, iconPos.y});
}

// The flag is kept apart from the button's look because the placed button may not exist;
// ClaimAchievement checks the flag, so a second claim is refused either way.
void AchievementCellView::SetClaimUnderWay(bool underWay) {
    claimUnderWay_ = underWay;
    if (auto* button = claimBtn ? claimBtn->PlacedPrefab() : nullptr)
        button->SetIsInteractable(!underWay);
}

void AchievementCellView::ClaimAchievement() {
    // One claim per tap: the button takes no second tap until the call ends.
    if (claimUnderWay_)
        return;
    // Set before the post, and cleared by both the success and the error callback.
    SetClaimUnderWay(true);
    platform::HttpFields form;
    form.emplace_back("type", achievementType);
    // After a lost reply the list shows the claim states the server holds.
    platform::OwnedCallback<> reload;
    // A row outside a ClubAchievements_Slide leaves the callback empty, so nothing is reloaded.
    if (auto* slide = GetSceneObject().GetComponentInParent<ClubAchievements_Slide>())
        reload = {slide->WeakThis<ClubAchievements_Slide>(), [slide] { slide->LoadData(); }};
    APICallManager::Instance()
        .AfterLostReply(std::move(reload))
        .Post(std::move(form), CLAIM_CALL,
              {WeakThis<AchievementCellView>(), [this](const Json& reply) { OnClaimSuccess(reply); }},
              {WeakThis<AchievementCellView>(), [this](const std::string&) { SetClaimUnderWay(false); }});
}

// The claim is ended before the reply is checked, so a reply without a data object holding rewards
// or gifts leaves the button visible and tappable. cellData isn't changed here; the claimed look
// comes with a later SetData.
void AchievementCellView::OnClaimSuccess(const Json& reply) {
    SetClaimUnderWay(false);
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (!data || !data->is_object() || (!JsonRead::Has(*data, "rewards") && !JsonRead::Has(*data, "gifts")))
        return;
    Show(claimBtn, false);
    auto* modals = ModalManager::Instance();
    if (!modals || !modals->SetModal(ModalType::REWARD_CHESTS))
        return;
    // Reply and rarity are captured by value, since the callback runs after this function's
    // arguments may be gone and a new SetData may have changed giftRarity. It must be set before
    // Show. The current modal is looked up again inside and skipped if it isn't a Reward_Modal.
    modals->OnBeforeShow = [reply, rarity = giftRarity] {
        auto* manager = ModalManager::Instance();
        if (auto* rewards = manager ? dynamic_cast<Reward_Modal*>(manager->CurrentModal()) : nullptr)
            rewards->SpawnMultipleRewards(reply, 3, static_cast<RarityConfig::Rarity>(rarity));
    };
    modals->Show();
}

} // namespace Quorvela
