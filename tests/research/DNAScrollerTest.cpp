/*
 * Opens the DNA picker over hand-made strands and checks what its scroller lists, in which order,
 * and how it reacts to swipes, taps and filter changes. Opening goes through the real modal, so
 * filtering, sorting and paging are tested as one path. Results are read from the scroller's list,
 * from the cards on its groups and from the picked and reported records collected by the base
 * scene. A page holds nine cards, and the groups swap roles as pages turn. Moves are animated, so
 * the world has to be advanced between actions, and tests that open several pickers hide one
 * before opening the next.
 */
#include "tests/research/ResearchTestSupport.h"

#include "core/localization/LocalizeHelper.h"
#include "research/dna/DNAFilterSelectMenuOwned.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/scroll/CustomSwipe.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_research {
namespace {

using Skill = DNAFilter::SkillFilterType;
using Type = DNAFilter::PlayerType;
using Mentality = DNAFilter::MentalityFilterType;
using Ids = std::vector<std::int64_t>;

// Sorted: 5 (rarity 7), 3 (5), 2 (3, midfield), 1 (3, defence), 4 (1).
std::vector<Strand> Sample() {
    // The strands differ so that each filter below separates them. Personalities 4 and 1 count as
    // brutal, -2 as protective and an unset one as neutral. Only strand 1 has a single copy
    // together with rarity 3.
    return {
        {.id = 1,
         .rarity = 3,
         .position = "d",
         .name = "Ada One",
         .available = 1,
         .skills = {10, 9, 8, 1, 1, 1, 1, 1}},
        {.id = 2,
         .rarity = 3,
         .position = "m",
         .name = "Bo Two",
         .available = 2,
         .personality = 4,
         .skills = {1, 1, 1, 10, 9, 8, 1, 1}},
        {.id = 3,
         .rarity = 5,
         .position = "g",
         .name = "Cy Three",
         .available = 3,
         .personality = -2,
         .skills = {1, 8, 1, 1, 10, 1, 9, 1}},
        {.id = 4,
         .rarity = 1,
         .position = "a",
         .name = "Di Four",
         .available = 1,
         .skills = {1, 10, 1, 9, 1, 1, 1, 8}},
        {.id = 5,
         .rarity = 7,
         .position = "a",
         .name = "Ed Five",
         .available = 5,
         .personality = 1,
         .skills = {1, 1, 1, 8, 1, 1, 10, 9}},
    };
}

// Every strand has the same rarity, so the names decide the order. Letters rise with the id, from
// "Bot B" for id 1 to "Bot K" for id 10, which makes the list order equal the id order. Counts up
// to 25 stay within the capital letters.
std::vector<Strand> Numbered(int count) {
    std::vector<Strand> strands;
    for (int i = 1; i <= count; ++i)
        strands.push_back(
            {.id = i, .rarity = 2, .name = "Bot " + std::string(1, char('A' + i)), .available = 1});
    return strands;
}

class DNAScrollerTest : public ResearchScene {
protected:
    // Without options the picker gets fresh defaults, so no filter carries over from an earlier
    // call. The result is null when the picker did not open, which callers assert before using it.
    DNAScroller* Open(const std::vector<Strand>& strands, DNAFilter::Options options = nullptr) {
        if (!options)
            options = std::make_shared<DNAFilter::FilterOptions>();
        picker = OpenPicker(MakeDNAs(strands), options);
        return picker ? picker->dnaScroller : nullptr;
    }
    // The finger moved left: the next page; moved right: the one before.
    void Swipe(DNAScroller* scroller, int direction) {
        (direction > 0 ? scroller->customSwipe->OnSwipeRight : scroller->customSwipe->OnSwipeLeft).Invoke();
    }
    // Returns the pooled card now sitting in the slot, not the slot itself. The place runs from 0
    // to 8 and is not checked.
    static DNACard_Poolable* CardAt(DNAScrollerGroup* group, int place) {
        return group->dnaCards[place]->PlacedPrefab();
    }
    // Time moves on after the click, so callers can inspect the picked records at once.
    void Tap(DNACard_Poolable* card) {
        Click(card->buttonClickBehaviour);
        world.Advance(0.2);
    }

    DNAPicker_Modal* picker = nullptr;
};

// Every case starts from default options and changes only the fields it names. The ids are
// compared in order, so a case checks the sorting along with the filter.
TEST_F(DNAScrollerTest, TheFilterPipelineKeepsWhatEveryStepAllows) {
    struct Case {
        const char* name;
        std::function<void(DNAFilter::FilterOptions&)> set;
        Ids shown;
    };
    // Worked example for "owned 2+": strands 5, 3 and 2 have 5, 3 and 2 copies and stay, while 1
    // and 4 have one each and drop out.
    const Case cases[] = {
        {"defaults", [](auto&) {}, {5, 3, 2, 1, 4}},
        {"rarity 3..3", [](auto& f) { f.rarityMin = f.rarityMax = 3; }, {2, 1}},
        {"owned 2+", [](auto& f) { f.owned = 2; }, {5, 3, 2}},
        {"goalkeepers", [](auto& f) { f.playerType = Type::GOALKEEPER; }, {3}},
        {"outfielders", [](auto& f) { f.playerType = Type::OUTFIELDER; }, {5, 2, 1, 4}},
        {"neutral", [](auto& f) { f.mentality = Mentality::NEUTRAL; }, {1, 4}},
        {"protective", [](auto& f) { f.mentality = Mentality::PROTECTIVE; }, {3}},
        {"brutal", [](auto& f) { f.mentality = Mentality::BRUTAL; }, {5, 2}},
        {"vision and speed", [](auto& f) { f.skillA = Skill::VISION, f.skillC = Skill::SPEED; }, {4}},
        {"robustness", [](auto& f) { f.skillB = Skill::ROBUSTNESS; }, {1}},
        {"2 of 2 in use",
         [](auto& f) {
             // A pair is an id and the number of its copies in use. Strand 2 has two copies, and 2
             // - 2 = 0 removes it from the list.
             f.excludedDNAs = {{2, 2}};
         },
         {5, 3, 1, 4}},
        {"2 of 3 in use",
         [](auto& f) {
             // Strand 3 has three copies, so 3 - 2 = 1 is left and it stays listed.
             f.excludedDNAs = {{3, 2}};
         },
         {5, 3, 2, 1, 4}},
        {"nothing left", [](auto& f) { f.rarityMin = 6, f.owned = 10; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = std::make_shared<DNAFilter::FilterOptions>();
        c.set(*options);
        auto* scroller = Open(Sample(), options);
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(IdsOf(scroller->dnaToShow), c.shown);
        // The "no data" label must be active exactly when the list is empty.
        EXPECT_EQ(scroller->labelNoData->GetSceneObject().ActiveSelf(), c.shown.empty());
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(DNAScrollerTest, CopiesInUseLowerTheBrowsersCopyOnly) {
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    options->excludedDNAs = {{3, 2}};
    const auto list = MakeDNAs(Sample());
    picker = OpenPicker(list, options);
    ASSERT_NE(picker, nullptr);
    // Strand 3 comes second in the sorted list, behind strand 5, hence place 1.
    auto* card = CardAt(picker->dnaScroller->currentMiddleGroup, 1);
    EXPECT_EQ(card->labelOwned->GetText(), "1");
    // The host's list keeps the order of the sample, so index 2 is strand 3. It still reads three
    // copies because the lowered count belongs to a separate record.
    EXPECT_EQ(list[2]->Available, 3) << "the host's record keeps its copies";
    Tap(card);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->ID, 3);
    EXPECT_EQ(picked[0]->Available, 1) << "the browser's copy";
    EXPECT_EQ(modals->CurrentModal(), nullptr) << "a pick closes the picker";
}

TEST_F(DNAScrollerTest, EqualRarityAndPositionOrderByNameThenId) {
    auto* scroller = Open({{.id = 9, .rarity = 2, .name = "bea Zed"},
                           {.id = 8, .rarity = 2, .name = "Bea Zed"},
                           {.id = 7, .rarity = 2, .name = "Al Zed"},
                           {.id = 6, .rarity = 2, .name = "Bea Zed"},
                           {.id = 5, .rarity = 2, .position = "a", .name = "Zoe Zed"}});
    ASSERT_NE(scroller, nullptr);
    const Ids order = IdsOf(scroller->dnaToShow);
    ASSERT_EQ(order.size(), 5u);
    // Strand 5 leads although its name sorts last, so position is compared before name.
    EXPECT_EQ(order.front(), 5) << "attack before midfield";
    EXPECT_EQ(order[1], 7);
    // The culture orders the case variants; equal names go by id.
    const auto at6 = std::ranges::find(order, 6), at8 = std::ranges::find(order, 8);
    // Strands 6 and 8 have identical names and were passed in reverse, so only the id can put 6
    // first. The place of strand 9, whose name differs in case, is left open.
    EXPECT_LT(at6, at8);
}

TEST_F(DNAScrollerTest, NineCardsFillOnePageAndATenthOpensASecond) {
    for (int count : {9, 10}) {
        SCOPED_TRACE(count);
        auto* scroller = Open(Numbered(count));
        ASSERT_NE(scroller, nullptr);
        Swipe(scroller, -1);
        world.Advance(1);
        EXPECT_EQ(scroller->currentGroupStartIndex, 0) << "no page before the first";
        EXPECT_FALSE(scroller->isSwitchingPage);
        // The flag goes up even with nine cards, where no second page exists: the nudge at the end
        // counts as a switch too.
        Swipe(scroller, +1);
        EXPECT_TRUE(scroller->isSwitchingPage);
        world.Advance(0.2);
        // These two swipes fall into the running move. Had they counted, the backward one would
        // have returned the ten-card list to index 0 instead of leaving it at 9.
        Swipe(scroller, +1);
        Swipe(scroller, -1);
        world.Advance(1);
        EXPECT_FALSE(scroller->isSwitchingPage);
        if (count == 9) {
            EXPECT_EQ(scroller->currentGroupStartIndex, 0) << "blocked";
            EXPECT_EQ(scroller->groupHolder->GetTransform().LocalPosition().x, 0) << "nudged and back";
        } else {
            EXPECT_EQ(scroller->currentGroupStartIndex, 9) << "one move; the swipes during it were ignored";
            // Id -1 marks an empty place: the tenth card stands alone on the second page.
            EXPECT_EQ(VisiblePage(*scroller), (Ids{10, -1, -1, -1, -1, -1, -1, -1, -1}));
            EXPECT_EQ(scroller->currentMiddleGroup->GetSceneObject().GetTransform().LocalPosition().x, 0);
            Swipe(scroller, -1);
            world.Advance(1);
            EXPECT_EQ(scroller->currentGroupStartIndex, 0);
            EXPECT_EQ(CardAt(scroller->currentMiddleGroup, 0)->labelName->GetText(), "Bot B");
        }
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(DNAScrollerTest, AnEmptiedPlaceTakesNoTaps) {
    // Three pages: the third move's new neighbour is the first page, emptied past the last record while
    // its former records are still on show elsewhere.
    auto* scroller = Open(Numbered(19));
    ASSERT_NE(scroller, nullptr);
    // Keeps hold of the group, not of the page it shows, so its change of role can be followed.
    auto* first = scroller->currentMiddleGroup;
    for (int i = 0; i < 2; ++i) {
        Swipe(scroller, +1);
        world.Advance(1);
    }
    ASSERT_EQ(scroller->currentGroupStartIndex, 18);
    // Two moves lead from index 0 over 9 to 18. The next page would start at 27, beyond the 19
    // records, so this group has nothing to show.
    ASSERT_EQ(scroller->currentRightGroup, first);
    for (int place : {0, 4, 8}) {
        auto* emptied = CardAt(first, place);
        ASSERT_NE(emptied, nullptr);
        // The emptied card still exists and is only transparent, which is why a tap on it has to
        // be tested at all.
        EXPECT_EQ(emptied->canvasGroup->Alpha(), 0);
        Tap(emptied);
    }
    EXPECT_TRUE(picked.empty()) << "an emptied place offers no record";
    EXPECT_NE(modals->CurrentModal(), nullptr);
    // The counter-check: the same kind of tap on a filled card does pick, so the empty result
    // above is not due to dead taps.
    Tap(CardAt(scroller->currentMiddleGroup, 0));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->ID, 19);
}

TEST_F(DNAScrollerTest, AFilterChangeInThePickerRefiltersAtOnceAndTellsTheHost) {
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    auto* scroller = Open(Sample(), options);
    ASSERT_NE(scroller, nullptr);
    auto* filter = picker->dnaFilter;
    Click(filter->buttonOwned);
    world.Advance(0.5);
    // The second entry of the menu stands for at least two copies, as the value in options
    // confirms below.
    Click(filter->menuOwned->buttons[1]);
    EXPECT_EQ(IdsOf(scroller->dnaToShow), (Ids{5, 3, 2}));
    ASSERT_EQ(reported.size(), 1u);
    // Compares pointers, so the host must receive the very object it passed in, not an equal copy.
    EXPECT_EQ(reported[0], options) << "the host's own record";
    EXPECT_EQ(options->owned, 2);
}

TEST_F(DNAScrollerTest, AnEmptyListSaysSoAndADisabledBrowserCancelsItsCalls) {
    auto* scroller = Open({});
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->labelNoData->GetText(), LocalizeHelper::Get("Players/No DNA left text"));
    EXPECT_EQ(VisiblePage(*scroller), Ids(9, -1));
    // A null list has to be accepted; the call passes if it returns without a crash.
    scroller->FilterAndShowList(nullptr);
    modals->ForceHide();
    world.Advance(1);

    // A minimum rarity of 6 leaves only strand 5, whose five copies fall short of 10. The list is
    // empty through filtering, which has its own message.
    scroller = Open(Sample(), [] {
        auto o = std::make_shared<DNAFilter::FilterOptions>();
        o->rarityMin = 6;
        o->owned = 10;
        return o;
    }());
    EXPECT_EQ(scroller->labelNoData->GetText(), LocalizeHelper::Get("Players/No players found text"));
    modals->ForceHide();
    world.Advance(1);

    scroller = Open(Numbered(10));
    Swipe(scroller, +1);
    // Makes sure that the swipe started tweens, as ten cards give it a second page to move to.
    ASSERT_FALSE(scroller->tweenIDs.empty());
    scroller->GetSceneObject().SetActive(false);
    for (auto id : scroller->tweenIDs)
        EXPECT_FALSE(platform::Tweens::IsTweening(id));
}

} // namespace
} // namespace Quorvela::testing_research
