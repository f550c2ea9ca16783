/*
 * Builds the row template for fixture lists and fills it from FixtureCellData as a fixture, a
 * matchday header or a "show more" row. Create makes the parts of all three kinds once; SetData
 * then only switches them on and off, starting with ResetData so that a reused row drops what it
 * showed before. A tap reaches ButtonPress through clickBehaviour and uses the match id and
 * blocked flag that the last fixture fill stored. The whistle's pulse is held by tweenID, so it
 * can be cancelled before a new one starts and when the row is disabled.
 */
#include "club/FixtureCellView.h"

#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;

FixtureCellView* FixtureCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "FixtureCellView", {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<FixtureCellView>();
    view->clickBehaviour = TemplateBlocks::Input(object);

    auto* holder = TemplateBlocks::Child(object, "fixtureHolder", {1000, ROW_HEIGHT});
    view->fixtureHolder = &holder->GetSceneObject();
    auto* h = view->fixtureHolder;
    const auto white = ShapeSprites::Plain();
    // Positions count from the row's centre and the two sides mirror each other. A 400-wide
    // background centred at 290 runs from 90 to 490, inside the row's half width of 500 and 5
    // clear of the middle box, which ends at 85.
    view->homeBackground =
        TemplateBlocks::Picture(h, "homeBackground", {400, 70}, white, {1, 1, 1, 1}, {-290, 0});
    view->awayBackground =
        TemplateBlocks::Picture(h, "awayBackground", {400, 70}, white, {1, 1, 1, 1}, {290, 0});
    view->homeLogo = TemplateBlocks::Child(h, "homeLogo", {60, 66}, {-455, 0})
                         ->GetSceneObject()
                         .AddComponent<PPClubLogoFrame>();
    view->awayLogo = TemplateBlocks::Child(h, "awayLogo", {60, 66}, {455, 0})
                         ->GetSceneObject()
                         .AddComponent<PPClubLogoFrame>();
    view->homeName =
        TemplateBlocks::Caption(h, "homeName", {300, 34}, 26, {-250, 14}, platform::TextAlignment::Left);
    view->homeManager =
        TemplateBlocks::Caption(h, "homeManager", {280, 28}, 20, {-240, -18}, platform::TextAlignment::Left);
    view->awayName =
        TemplateBlocks::Caption(h, "awayName", {300, 34}, 26, {250, 14}, platform::TextAlignment::Right);
    view->awayManager =
        TemplateBlocks::Caption(h, "awayManager", {280, 28}, 20, {240, -18}, platform::TextAlignment::Right);
    // The manager's sign beside the name, tinted as the name is.
    view->homeManagerIcon =
        TemplateBlocks::Picture(h, "homeManagerIcon", {22, 22}, nullptr, {1, 1, 1, 1}, {-395, -18});
    view->awayManagerIcon =
        TemplateBlocks::Picture(h, "awayManagerIcon", {22, 22}, nullptr, {1, 1, 1, 1}, {395, -18});
    for (auto* icon : {view->homeManagerIcon, view->awayManagerIcon})
        IconTable::Show(icon, "manager");
    view->middleSection = TemplateBlocks::Picture(h, "middleSection", {170, 70}, white, {1, 1, 1, 1}, {0, 0});
    view->middleLabel = TemplateBlocks::Caption(h, "middleLabel", {160, 40}, 30, {0, 6});
    view->matchTypeLabel = TemplateBlocks::Caption(h, "matchTypeLabel", {160, 22}, 16, {0, -24});
    // Whistle and eye share a holder so that one scale tween pulses both. They sit side by side:
    // the whistle covers -29 to 1 and the eye 5 to 31.
    auto* icons = TemplateBlocks::Child(h, "iconHolder", {60, 40}, {0, 6});
    view->iconHolder = &icons->GetSceneObject();
    auto* whistle =
        TemplateBlocks::Picture(view->iconHolder, "whistleIcon", {30, 30}, nullptr, {1, 1, 1, 1}, {-14, 0});
    IconTable::Show(whistle, "whistle");
    view->whistleIcon = &whistle->GetSceneObject();
    auto* eye =
        TemplateBlocks::Picture(view->iconHolder, "eyeIcon", {26, 26}, nullptr, {1, 1, 1, 1}, {18, 0});
    IconTable::Show(eye, "watching");
    view->eyeIcon = &eye->GetSceneObject();
    // A child of the root and not of fixtureHolder, because a header row hides the holder and
    // shows this label.
    view->dateLabel = TemplateBlocks::Caption(object, "dateLabel", {600, 40}, 26);

    auto* more = TemplateBlocks::Child(object, "showMoreObj", {1000, ROW_HEIGHT});
    view->showMoreObj = &more->GetSceneObject();
    view->showMoreButton = TemplateBlocks::Child(view->showMoreObj, "buttonShowMore", {400, 64})
                               ->GetSceneObject()
                               .AddComponent<PPMainButton>();
    // The logo frames are drawn at their own size; the row shows them small.
    for (auto* logo : {view->homeLogo, view->awayLogo})
        logo->GetSceneObject().GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    // Comes after all parts are made, since ResetData uses its parts without null checks.
    view->ResetData();
    object->SetActive(true);
    return view;
}

// Restores what a fixture fill sets only in some cases. Names, colours and logos are left alone
// because each fixture fill overwrites them; the middle label is cleared so that an old score does
// not stay behind the whistle.
void FixtureCellView::ResetData() {
    whistleIcon->SetActive(false);
    eyeIcon->SetActive(false);
    dateLabel->GetSceneObject().SetActive(false);
    showMoreObj->SetActive(false);
    fixtureHolder->SetActive(true);
    middleLabel->SetText("");
}

void FixtureCellView::SetData(const FixtureCellData& data) {
    ResetData();
    // Checked before isHeader, so a row with both flags set becomes the "show more" row. The click
    // function captures nothing and does not depend on this row's data.
    if (data.isShowMore) {
        fixtureHolder->SetActive(false);
        showMoreObj->SetActive(true);
        showMoreButton->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"), [] {
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::CLUB,
                                PageOptions::GetInstance("club_slide", std::string("Fixtures")));
        });
        return;
    }
    if (data.isHeader) {
        fixtureHolder->SetActive(false);
        dateLabel->GetSceneObject().SetActive(true);
        dateLabel->SetText(LocalizeHelper::Get("Tournaments/Matchday") + ":  " +
                           std::to_string(data.matchDayIntNumber));
        return;
    }
    // This row owns its click behaviour, which owns the callback.
    clickBehaviour->OnButtonClick = [this] { ButtonPress(); };
    // The block flag, club ids and match id are copied into the view because a tap comes after
    // this call, when data may be gone.
    matchIsBlocked = data.liveMatchBlock;
    matchTypeLabel->SetText(
        platform::RichText::Escape(LocalizeHelper::GetMatchTypeNameFromAbbre(data.matchType)));
    clubId1 = data.clubId1;
    clubId2 = data.clubId2;
    matchId = data.matchId;
    // Club and manager names are other players' text.
    homeName->SetText(platform::RichText::Escape(data.clubName1));
    awayName->SetText(platform::RichText::Escape(data.clubName2));
    homeManager->SetText(platform::RichText::Escape(data.clubManagerName1));
    awayManager->SetText(platform::RichText::Escape(data.clubManagerName2));

    // Each side is compared on its own, so in a list of other clubs' matches both sides get the
    // plain colours.
    const std::int64_t own = DataManager::Instance().CLUBID();
    // Light, as the score above it: the grey, orange and red middle boxes all read it.
    matchTypeLabel->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
    ColourSide(clubId1 == own, homeBackground, homeName, homeManager, homeManagerIcon);
    ColourSide(clubId2 == own, awayBackground, awayName, awayManager, awayManagerIcon);

    // The middle colour is settled by the last check that applies: orange for ready, red over it
    // for live, grey over both when blocked. A live, blocked row therefore ends grey but still
    // shows whistle and eye.
    if (data.matchReadyToBePlayed || data.matchIsLive) {
        whistleIcon->SetActive(true);
        middleSection->SetColor(MainButtonDefinitions::colorOrange);
        iconHolder->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
        // A reused row may still be pulsing. Without this cancel two tweens would scale the same
        // holder, and the older one's id would be lost to OnDisable.
        platform::Tweens::Cancel(tweenID);
        // Starts from the 0.8 set above, so the holder swings between 0.8 and full size, 0.8
        // seconds each way.
        tweenID = platform::Tweens::Scale(iconHolder, {1, 1, 1}, 0.8f)
                      .SetEase(platform::Ease::OutQuad)
                      .SetLoops(-1, platform::LoopType::PingPong)
                      .Id();
        if (data.matchIsLive) {
            eyeIcon->SetActive(true);
            middleSection->SetColor(MainButtonDefinitions::colorRed);
        }
        if (matchIsBlocked)
            middleSection->SetColor(MainButtonDefinitions::colorGreyUndecided);
    } else {
        // Scores "2" and "1" give "2-1". A ready or live match does not reach this line, so its
        // score is not shown even with showScore set.
        middleLabel->SetText(data.showScore ? data.teamScore1 + "-" + data.teamScore2 : "X-X");
        middleSection->SetColor(MainButtonDefinitions::colorGreyUndecided);
    }
    homeLogo->Setup(data.franchiseId1, true);
    awayLogo->Setup(data.franchiseId2, true);
}

// Background and text change together to keep the contrast: white text on blue for the player's
// own club, grey text on white for another.
void FixtureCellView::ColourSide(bool ownClub, platform::Image* background, platform::Text* name,
                                 platform::Text* manager, platform::Image* icon) {
    background->SetColor(ownClub ? MainButtonDefinitions::colorBlue : MainButtonDefinitions::colorWhite);
    const auto text = UIColorPresets::GetColorF(ownClub ? ColorPresets::WHITE : ColorPresets::HEADER_GREY);
    name->SetColor(text);
    manager->SetColor(text);
    icon->SetColor(text);
}

void FixtureCellView::ButtonPress() {
    if (matchIsBlocked)
        return;
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", matchId));
}

// The pulse repeats until cancelled, so it must not outlive the visible row. Zero is the idle id,
// and the next ready or live fill starts a new pulse.
void FixtureCellView::OnDisable() {
    platform::Tweens::Cancel(tweenID);
    tweenID = 0;
}

} // namespace Quorvela
