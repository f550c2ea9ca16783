/*
 * Lays out the ladder page and hands its parts to the slide that fills them. Build makes the
 * frame, then the header, the ranks, the opponent cards, the reward claims and the season notice.
 * These steps write separate fields of the slide and none reads another's; Finish closes the page.
 * The large blocks begin inactive and partly overlap, so the slide has to choose which to show.
 * The ranking scopes keep one index order throughout: world, region, franchise, league level.
 */
#include "competitions/ladder/LadderMatch_Page.h"

#include "competitions/CompetitionPages.h"
#include "competitions/ladder/LadderMatch_ClubLoader.h"
#include "competitions/ladder/LadderMatch_RanksLoader.h"
#include "competitions/ladder/LadderMatch_Slide.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/labels/Countdown.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using ScreenBlocks::Holder;
using ScreenBlocks::Label;
using ScreenBlocks::Panel;

using CompetitionPages::Placer;
using Frame = CompetitionPages::OneSlidePage<LadderMatch_Page, LadderMatch_Slide>;

// Three cards of 330 with two gaps of 25 make 1040, the full width of the row that holds them.
constexpr Vec2 kCard{330, 700};

void BuildStats(LadderMatch_Slide* s, SceneObject* content) {
    s->statsHolder = Panel(content, "statsHolder", {1040, 250}, {0, 530});
    s->statsFade = s->statsHolder->AddComponent<platform::FadeGroup>();
    static const char* const names[] = {"worldRank", "regionRank", "franchiseRank", "leagueLevelRank"};
    static const char* const values[] = {"worldRankValue", "regionRankValue", "franchiseRankValue",
                                         "leagueLevelRankValue"};
    // The index is the scope, and it has to mean the same here as in BuildClaims. Both name lists
    // need SCOPES entries.
    for (int i = 0; i < LadderMatch_Slide::SCOPES; ++i) {
        // Gives -390, -130, 130 and 390 for four scopes; labels 250 wide leave 10 units between
        // neighbours.
        const float x = -390.0f + 260.0f * i;
        s->rankHeaders[i] = Label(s->statsHolder, std::string(names[i]) + "Header", {250, 50}, 26, {x, 60});
        s->rankValues[i] = Label(s->statsHolder, values[i], {250, 70}, 44, {x, -10});
    }
    s->ShowMoreButton = Placer<PPMainButton>(s->statsHolder, "ShowMoreButton", {360, 80}, {0, -90});
    s->statsHolder->SetActive(false);
}

void BuildCard(LadderMatch_Slide::OpponentCard& card, SceneObject* parent, int index) {
    // Object names count from 1, so index 0 gives "challengeClubsObj1", while the slide's array
    // counts from 0.
    card.card = Panel(parent, "challengeClubsObj" + std::to_string(index + 1), kCard, {0, 0});
    auto* c = card.card;
    card.logoFrame = Placer<PPClubLogoFrame>(c, "logoFrames", {150, 150}, {0, 250});
    card.logoFrame->GetSceneObject().GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    card.clubName = Label(c, "clubName", {310, 50}, 30, {0, 150});
    card.managerName = Label(c, "managerName", {310, 40}, 24, {0, 105});
    card.leagueLevelBadge = Placer<PPLeagueLevelBadge>(c, "leagueLevelBadges", {80, 80}, {0, 40});
    card.leagueLevelBadge->GetSceneObject().GetTransform().SetLocalScale({0.7f, 0.7f, 1});
    // Four circles of 70 at steps of about 74 cover -145 to 145, inside the card's half width of
    // 165.
    card.keeperCircle = Placer<PPSkillCircle>(c, "keeperCircle", {70, 70}, {-110, -40});
    card.defenseCircle = Placer<PPSkillCircle>(c, "defenseCircle", {70, 70}, {-37, -40});
    card.midCircle = Placer<PPSkillCircle>(c, "midCircle", {70, 70}, {37, -40});
    card.attackCircle = Placer<PPSkillCircle>(c, "attackCircle", {70, 70}, {110, -40});
    for (auto* circle : {card.keeperCircle, card.defenseCircle, card.midCircle, card.attackCircle})
        circle->sizePreset = SkillCircleSizePreset::SMALL;
    card.winGain = Label(c, "winGain", {100, 40}, 26, {-100, -130});
    card.drawGain = Label(c, "drawGain", {100, 40}, 26, {0, -130});
    card.lossGain = Label(c, "lossGain", {100, 40}, 26, {100, -130});
    card.challengeButton = Placer<PPMainButton>(c, "challengeButton", {290, 90}, {0, -260});
    // The pointer is set after AddComponent returns. Should the loader's OnEnable run before that,
    // it finds a null button and skips it; when it runs on a later activation, the button is in
    // place.
    card.card->AddComponent<LadderMatch_ClubLoader>()->challengeButton = card.challengeButton;
    card.card->SetActive(false);
}

void BuildChallenges(LadderMatch_Slide* s, SceneObject* content) {
    s->challengeHolder = Holder(content, "challengeHolder", {1040, 720}, {0, 20});
    s->challengeFade = s->challengeHolder->AddComponent<platform::FadeGroup>();
    auto* row = TemplateBlocks::Child(s->challengeHolder, "cardsLayout", {1040, 720}, {0, 0});
    s->cardsLayout = row->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    // The layout group places the cards, which is why BuildCard can give them all the position {0,
    // 0}.
    s->cardsLayout->SetSpacing(25);
    s->cardsLayout->SetChildAlignment(platform::TextAlignment::Center);
    for (int i = 0; i < LadderMatch_Slide::OPPONENT_CARDS; ++i)
        BuildCard(s->cards[i], &row->GetSceneObject(), i);
    s->challengeHolder->SetActive(false);

    // Sits at {0, 20} like the cards, to show a text in their place.
    s->challengeBlockHolder = Panel(content, "challengeBlockHolder", {1000, 300}, {0, 20});
    s->challengeBlockLabel = Label(s->challengeBlockHolder, "challengeBlockLabel", {920, 240}, 32, {0, 0});
    s->challengeBlockHolder->SetActive(false);
}

void BuildClaims(LadderMatch_Slide* s, SceneObject* content) {
    s->claimHolder = Panel(content, "claimHolder", {1040, 620}, {0, 120});
    static const char* const buttons[] = {"claimWorldRewardBtn", "claimRegionRewardBtn",
                                          "claimFranchiseRewardBtn", "claimDivisionRewardBtn"};
    static const char* const amounts[] = {"worldAmountLabel", "regionAmountLabel", "franchiseAmountLabel",
                                          "divisionAmountLabel"};
    static const char* const headers[] = {"Clubs/Global", "Clubs/Region", "Clubs/Club",
                                          "Misc/Stats/League Level"};
    for (int i = 0; i < LadderMatch_Slide::SCOPES; ++i) {
        // Rows at 220, 75, -70 and -215 for four scopes; the last button, 90 high, ends at -260,
        // inside the panel's half height of 310.
        const float y = 220.0f - 145.0f * i;
        // The scope name is looked up once, while the page is built, and the slide gets no pointer
        // to this label. The amounts are left without text here.
        auto* header = Label(s->claimHolder, std::string(buttons[i]) + "Scope", {300, 50}, 28, {-330, y});
        header->SetText(LocalizeHelper::Get(headers[i]));
        s->amountLabels[i] = Label(s->claimHolder, amounts[i], {300, 60}, 34, {0, y});
        s->claimButtons[i] = Placer<PPMainButton>(s->claimHolder, buttons[i], {300, 90}, {330, y});
    }
    s->claimHolder->SetActive(false);
}

void BuildHeader(LadderMatch_Slide* slide, SceneObject* content) {

    slide->ladderHeader = Label(content, "ladderHeader", {800, 70}, 44, {0, 760});
    // Lies over the right end of the header: 200 to 400, where the header covers -400 to 400. Its
    // own fade group lets it fade while the header stays.
    slide->ladderGainsLabel = Label(content, "ladderGainsLabel", {200, 70}, 44, {300, 760});
    slide->ladderGainsFade = slide->ladderGainsLabel->GetSceneObject().AddComponent<platform::FadeGroup>();
    slide->ladderGainsLabel->GetSceneObject().SetActive(false);
    slide->timerHolder = Holder(content, "timerHolder", {1000, 60}, {0, 695});
    slide->timerText = Label(slide->timerHolder, "timerText", {1000, 60}, 28, {0, 0});
    auto* countdown = Holder(slide->timerHolder, "countDownLabel", {10, 10}, {0, 0});
    // Only formats times: its own label stays hidden.
    countdown->AddComponent<platform::Text>();
    // Kept apart from timerText, the label inside the same holder that stays active. It shares its
    // object with the Text added just before.
    slide->countDownLabel = countdown->AddComponent<Countdown>();
    slide->countDownLabel->showText = false;
    countdown->SetActive(false);
    slide->timerHolder->SetActive(false);
}

void BuildSeasonUpdate(LadderMatch_Slide* slide, SceneObject* content) {
    slide->seasonUpdateHolder = Panel(content, "seasonUpdateHolder", {1000, 300}, {0, 200});
    Label(slide->seasonUpdateHolder, "seasonUpdateLabel", {920, 240}, 32, {0, 0})
        ->SetText(LocalizeHelper::Get("Misc/Season update"));
    slide->seasonUpdateHolder->SetActive(false);

    // Not switched off like the blocks above: this object just carries the ranks loader, linked
    // back to the slide.
    auto* ranks = Holder(content, "ranksLoader", {10, 10}, {0, 0});
    ranks->AddComponent<LadderMatch_RanksLoader>()->parentSlide = slide;
}

} // namespace

SceneObject* LadderMatch_Page::Build(SceneObject* parent) {
    auto frame = Frame::Make(parent, {0, -40});
    BuildHeader(frame.slide, frame.content);
    BuildStats(frame.slide, frame.content);
    BuildChallenges(frame.slide, frame.content);
    BuildClaims(frame.slide, frame.content);
    BuildSeasonUpdate(frame.slide, frame.content);
    return frame.Finish(PageState::MATCHES_NEXTMATCH_LADDER);
}

// Registers the builder, not a page; the page comes into being when Build is called.
void LadderMatch_Page::RegisterTemplate() {
    Frame::Register(Build);
}

} // namespace Quorvela
