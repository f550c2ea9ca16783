/*
 * Runs the transfer market page through its whole cycle: the filter form, the search, the results
 * as card pages or as an attribute list, and the way back to the form. A fake server answers by
 * endpoint, and for searches by offset, so the tests can check both the fields sent and the
 * results shown. The form's values also live in DataManager's SearchParameters, which carry them
 * from one opening of the page to the next. Each step that triggers a request or a page change is
 * followed by advancing the world, and slides are fetched again after a page change. The last test
 * repeats the main views with an offscreen renderer and checks colours in the captured pictures.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "squad/transfer/DoubleSidedScroller.h"
#include "squad/transfer/PlayerResultClassicView.h"
#include "squad/transfer/PlayerTransferAttributesScrollerController.h"
#include "squad/transfer/PlayersTransferMarket_Page.h"
#include "squad/transfer/PlayersTransferMarket_Slide.h"
#include "squad/transfer/PlayersTransfer_CardInfo.h"

#include "core/APICallManager.h"
#include "model/Club.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "squad/transfer/TransferSearchParameters.h"
#include "squad/transfer/TransferSelectValue_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/CardTemplates.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/scroll/ShowMoreCellView.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/overlays/GameCardManager.h"

#include <set>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kGet[] = "/api/v1/transfer/get";
constexpr char kSearch[] = "/api/v1/transfer/search";
constexpr char kEngage[] = "/api/v1/delta-dna/request-engagement";

// One listing as the server sends it. The sums "a", "m" and "d" fill the form's attack, midfield
// and defence values, and the largest of them decides which group a search uses. The transfer id
// is derived from the robot's id, so listings with different ids keep different transfer ids.
Json Robot(std::int64_t id, std::int64_t price, Json sums = {{"a", 30}, {"m", 40}, {"d", 52}}) {
    return {{"id", id},
            {"names", {{"full_name", "Robot " + std::to_string(id)}}},
            {"skill_sum", sums},
            {"skills", {1, 2, 3, 4, 5, 6, 7, 8}},
            {"status", {{"charge", 120}}},
            {"rarity", 2},
            {"transfer", {{"transfer_id", 5000 + id}, {"price", price}, {"expires_in", 600}}}};
}

// n listings with ids first, first + 1 ...; prices fall, so that sorting shows.
Json Listings(int n, std::int64_t first = 1) {
    // The price is 10000 minus 100 times the id: Listings(10) runs from id 1 at 9900 down to id 10
    // at 9000, so the highest id is the cheapest. Listings(3, 17) gives 8300, 8200 and 8100. With
    // n at 0 the array is empty but still present.
    Json transfers = Json::array();
    for (int i = 0; i < n; ++i)
        transfers.push_back(Robot(first + i, 10000 - 100 * (first + i)));
    return {{"data", {{"transfers", transfers}}}, {"error", nullptr}};
}

// Scene for the market tests. SetUp gives a working default of a lowest-division club, a weakest
// link and ten listings, and a test overrides just the part it is about before it opens the page.
class PlayersTransferMarketTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Post, kEngage, FakeHttpClient::Reply::With(200, R"({"data":{}})"));
        WidgetTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        PlayersTransferMarket_Page::RegisterTemplate();
        auto config = pages->PageConfig();
        config.pages.push_back(
            {PageState::PLAYERS_TRANSFER_MARKET, PlayersTransferMarket_Page::LOAD_PATH, 0, true});
        pages->SetPageConfig(config);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // The club has to be set before the page opens, because the form takes its energy and
        // player type defaults from the league.
        SetDivision(1, false);
        // Midfield, at 30, is the largest of the three sums here, so an untouched form searches by
        // midfield.
        AnswerGet({{"data", {{"weakest_link", Robot(77, 0, {{"a", 12}, {"m", 30}, {"d", 25}})}}},
                   {"error", nullptr}});
        AnswerSearch([](int) { return Listings(10); });
    }

    // A new club is built on each call, so nothing of an earlier league type stays behind. Without
    // super the type keeps the default of Club.
    void SetDivision(int division, bool super) {
        auto club = std::make_shared<Club>();
        club->league_division = division;
        if (super)
            club->LeagueType = Club::LeaguelLevelType::GOLD;
        DataManager::Instance().SetClub(club);
    }
    void AnswerGet(const Json& reply) {
        http->Route(platform::HttpMethod::Post, kGet, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The reply for each offset.
    void AnswerSearch(std::function<Json(int)> byOffset) {
        // The function is held by value because it runs at each later request, long after this
        // call has returned. A request without an offset counts as offset 0.
        http->Route(platform::HttpMethod::Post, kSearch, [byOffset](const platform::HttpRequest& request) {
            const int offset = std::stoi(FakeHttpClient::Field(request, "offset").value_or("0"));
            return FakeHttpClient::Reply::With(200, byOffset(offset).dump());
        });
    }

    // The default options are created anew at each call. A test that opens the page again should
    // go on with the returned slide, not with the pointer it had before.
    PlayersTransferMarket_Slide* Open(PageOptionsPtr options = PageOptions::GetInstance()) {
        pages->ShowPage(PageState::PLAYERS_TRANSFER_MARKET, options, false);
        world.Advance(2);
        return ShownSlide<PlayersTransferMarket_Slide>();
    }
    // The search's own fields, in order (without the common ones).
    platform::HttpFields SearchFields(std::size_t n) const {
        // Counts from 0 in the order of sending. A search that was not sent gives an empty list,
        // so a comparison with the expected fields fails without reading past the end. The order
        // of the fields is kept, which lets tests compare whole lists or look at the last field.
        const auto searches = http->RequestsTo(kSearch);
        platform::HttpFields own;
        if (n >= searches.size())
            return own;
        static const std::set<std::string> common{"token", "APP_VERSION", "DEVICE_PLATFORM"};
        for (const auto& field : searches[n].request.fields)
            if (!common.count(field.first))
                own.push_back(field);
        return own;
    }
    // Ids in slot order, which is the order on the screen. A window with fewer than eight results
    // leaves slots inactive, and those are skipped, as are slots without a placed card.
    static std::vector<std::int64_t> ShownCards(PlayersTransferMarket_Slide* slide) {
        std::vector<std::int64_t> ids;
        for (auto* slot : slide->classicView->_playerCards)
            if (slot->GetSceneObject().ActiveSelf() && slot->playerCard->PlacedPrefab())
                ids.push_back(slot->playerCard->PlacedPrefab()->PlayerID());
        return ids;
    }
    // An arrow counts as open when its fade group takes input; whether it is drawn is not looked
    // at.
    static bool NextOpen(PlayersTransferMarket_Slide* slide) {
        return slide->scroller->nextPageGroup->Interactable();
    }
    static bool PreviousOpen(PlayersTransferMarket_Slide* slide) {
        return slide->scroller->previousPageGroup->Interactable();
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(PlayersTransferMarketTest, TheFormStartsFromTheWeakestLinkAndSearchesWithItsStrongestGroup) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(http->RequestsTo(kGet).size(), 1u);
    EXPECT_TRUE(slide->objSearchParameters->ActiveSelf());
    EXPECT_FALSE(slide->objClassicViewSearchResults->ActiveSelf());
    ASSERT_NE(slide->playerWeakestLink, nullptr);
    EXPECT_EQ(slide->playerWeakestLink->id, 77);
    ASSERT_NE(DataManager::Instance().SearchParameters, nullptr) << "the first refresh stores the form";
    // The "m" sum of the weakest link, 30, has reached the stored form.
    EXPECT_EQ(DataManager::Instance().SearchParameters->midfieldValue, 30);

    Click(slide->btnSearch);
    world.Advance(2);
    // The lowest division searches for neutral robots only.
    EXPECT_EQ(SearchFields(0), (platform::HttpFields{{"mid_skill", "30"},
                                                     {"min_charge", "500"},
                                                     {"max_charge", "500"},
                                                     {"min_rarity", "1"},
                                                     {"personalities", "neutral"},
                                                     {"max_price", "Any"},
                                                     {"offset", "0"}}));
    auto options = pages->GetPageOptions();
    EXPECT_EQ(options->GetString("transfer_buy"), "transfer/buy");
    // Compares pointers: the options carry the very object the slide uses as its reference, not a
    // copy.
    EXPECT_EQ(options->GetObject<std::shared_ptr<Player>>("searched_player"), slide->playerWeakestLink);
}

TEST_F(PlayersTransferMarketTest, ASuperLeagueClubSearchesEveryTypeAndAReopenedPageSearchesAtOnce) {
    // The division stays at 1, so the differences from the default search come from the league
    // type alone.
    SetDivision(1, true);
    auto* slide = Open(PageOptions::GetInstance("run_search_again", "true"));
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(http->RequestsTo(kSearch).size(), 1u) << "no tap on Search";
    const auto fields = SearchFields(0);
    // The order does not matter in this test, so the fields go into a map; at() throws, and so
    // fails the test, when a field is missing.
    const std::map<std::string, std::string> byName(fields.begin(), fields.end());
    EXPECT_EQ(byName.at("personalities"), "any,neutral,brutal,protective");
    EXPECT_EQ(byName.at("min_charge"), "Any");
    EXPECT_EQ(byName.at("offset"), "0");
    EXPECT_TRUE(slide->objClassicViewSearchResults->ActiveSelf());
}

TEST_F(PlayersTransferMarketTest, TheFormsMinimumValueIsKeptOnceTheManagerChoseOne) {
    auto* slide = Open();
    // Choosing a value by hand switches WeakestLinkActivated off. That is what protects the 44
    // when the page is opened again below.
    slide->ApplyValue(TransferSearchParameters::Attribute::defense, 44, 3);
    EXPECT_FALSE(slide->_searchParameters->WeakestLinkActivated);
    // A maximum below the minimum (500) is raised to the minimum.
    slide->ApplyMaximumEnergy(5);
    EXPECT_EQ(slide->_searchParameters->maxEnergy, 1);
    // With the maximum at 300 a minimum of 400 becomes 300, remembered as the picker's third button.
    slide->ApplyMinimumEnergy(0);
    slide->ApplyMaximumEnergy(5);
    EXPECT_EQ(slide->_searchParameters->maxEnergy, 5);
    slide->ApplyMinimumEnergy(3);
    EXPECT_EQ(slide->_searchParameters->minEnergy, 5);
    // The remembered button is a position from 0, so 2 is the third button. It follows the clamped
    // value 300, not the 400 that was asked for.
    EXPECT_EQ(slide->_searchParameters->otherMemoryDictionary[TransferSearchParameters::Other::minEnergy], 2);

    // Coming back from the results keeps the chosen values.
    slide = Open(PageOptions::GetInstance("searched_player", slide->playerWeakestLink));
    EXPECT_EQ(slide->_searchParameters->defenseValue, 44);
    EXPECT_EQ(slide->_searchParameters->lastSetAttribute, TransferSearchParameters::Attribute::defense);
    // A player passed from the slot picker overwrites them.
    auto picked = Player::PlayerFromToken(Robot(88, 0, {{"a", 70}, {"m", 10}, {"d", 5}}));
    auto passed = PageOptions::GetInstance("searched_player", picked);
    // This flag makes the form follow the new player: attack, at 70, is his largest sum, so it
    // becomes the searched group in place of defence.
    passed->Add("new_player_passed", "true");
    slide = Open(passed);
    EXPECT_EQ(slide->_searchParameters->attackValue, 70);
    EXPECT_EQ(slide->_searchParameters->lastSetAttribute, TransferSearchParameters::Attribute::attack);
}

TEST_F(PlayersTransferMarketTest, BackFromTheResultsKeepsTheFormAndACardChangeResetsIt) {
    auto* slide = Open();
    // The league's default rarity is 1, so a 4 seen later can only come from this choice.
    slide->ApplyRarity(4, 3);
    // Kept as a shared pointer, so the player can still be compared and passed on after the slide
    // has been replaced.
    const auto reference = slide->playerWeakestLink;
    Click(slide->btnSearch);
    world.Advance(2);
    ASSERT_TRUE(slide->objClassicViewSearchResults->ActiveSelf());
    // The device's back button shows the filled form with the same reference player.
    ASSERT_TRUE(PageBackActionInterception::CheckForBackInterception(
        PageBackActionInterception::InterceptType::PAGE));
    // The interception has to be registered before it is invoked, hence the assertion above. The
    // action shows the page anew, so the old slide pointer is fetched again afterwards.
    PageBackActionInterception::InvokeAction();
    world.Advance(2);
    slide = ShownSlide<PlayersTransferMarket_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->objSearchParameters->ActiveSelf());
    EXPECT_EQ(slide->playerWeakestLink, reference);
    EXPECT_EQ(slide->_searchParameters->rarity, 4);
    // One request for the first opening and one for the return. The second reply brings a weakest
    // link too, but the reference checked above stays the earlier object.
    EXPECT_EQ(http->RequestsTo(kGet).size(), 2u);

    // A sale reported by the card manager puts the form back to the league's defaults.
    GameCardManager::OnPlayerSold().Invoke(reference);
    world.Advance(2);
    slide = ShownSlide<PlayersTransferMarket_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->_searchParameters->rarity, 1);
    EXPECT_EQ(DataManager::Instance().SearchParameters, slide->_searchParameters);
}

// A drag that starts on a result card reaches the pager's swipe detector once, so it pages at the same
// distance as a drag between the cards.
TEST_F(PlayersTransferMarketTest, ADragOnAResultCardReachesThePagersSwipeOnce) {
    auto* slide = Open();
    Click(slide->btnSearch);
    world.Advance(3);
    ASSERT_TRUE(slide->objClassicViewSearchResults->ActiveSelf());
    auto* card = slide->classicView->_playerCards[0]->playerCard->PlacedPrefab();
    ASSERT_NE(card, nullptr);
    // The events go to the card's own button, so the swipe detector learns of the drag only if the
    // button passes it on.
    auto* button = card->buttonClickBehaviour;
    platform::PointerEventData event;
    event.position = {0, 0};
    button->OnPointerDown(event);
    // The detector sums up the deltas. One move of 40 must give 40; if the drag arrived by two
    // routes the total would be 80.
    event.delta = {40, 0};
    event.position = {40, 0};
    button->OnDrag(event);
    EXPECT_FLOAT_EQ(slide->scroller->customSwipe->totalHorizontalDrag, 40);
    button->OnPointerUp(event);
}

TEST_F(PlayersTransferMarketTest, CardPagesOfEightSortedByPriceAndAskingForMore) {
    auto* slide = Open();
    Click(slide->btnSearch);
    world.Advance(2);
    ASSERT_TRUE(slide->objClassicViewSearchResults->ActiveSelf());
    // Ten results: the dearest came first from the server, the cheapest shows first.
    EXPECT_EQ(ShownCards(slide), (std::vector<std::int64_t>{10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_TRUE(NextOpen(slide));
    EXPECT_FALSE(PreviousOpen(slide));
    // ScrollUp goes forward by one window of eight. Two of the ten results are left, id 2 at 9800
    // and id 1 at 9900.
    slide->scroller->ScrollUp();
    world.Advance(3);
    EXPECT_EQ(ShownCards(slide), (std::vector<std::int64_t>{2, 1}));
    EXPECT_FALSE(NextOpen(slide));
    EXPECT_TRUE(PreviousOpen(slide));
    // Ten results are fewer than a full batch of 16, so the list is known to be complete and
    // paging needs no further request.
    EXPECT_EQ(http->RequestsTo(kSearch).size(), 1u);
}

TEST_F(PlayersTransferMarketTest, AFullLastWindowAsksTheServerFromTheNextOffset) {
    AnswerSearch([](int offset) {
        // A full batch at offset 0, a short one at 16 and nothing after that, so a request at a
        // wrong offset would show in the counts.
        return offset == 0 ? Listings(16) : offset == 16 ? Listings(3, 17) : Listings(0);
    });
    auto* slide = Open();
    Click(slide->btnSearch);
    world.Advance(2);
    slide->scroller->ScrollUp();
    world.Advance(3);
    EXPECT_EQ(slide->scroller->currentOffset, 8);
    // The window at 8 ends exactly at the 16 loaded results, yet the arrow stays open: a full
    // batch means the server may hold more.
    EXPECT_TRUE(NextOpen(slide)) << "16 loaded and the window at 8";
    // The next window would start at 16, beyond what is loaded, so this step sends the second
    // search. It gets a longer wait for the reply.
    slide->scroller->ScrollUp();
    world.Advance(4);
    ASSERT_EQ(http->RequestsTo(kSearch).size(), 2u);
    EXPECT_EQ(SearchFields(1).back(), (std::pair<std::string, std::string>{"offset", "16"}));
    // 16 from the first batch and 3 from the second.
    EXPECT_EQ(slide->GetListCount(), 19);
    EXPECT_EQ(slide->scroller->currentOffset, 16);
    // The later batch is appended unsorted; its window is ordered by price.
    EXPECT_EQ(ShownCards(slide), (std::vector<std::int64_t>{19, 18, 17}));
    EXPECT_FALSE(NextOpen(slide));
}

TEST_F(PlayersTransferMarketTest, EightOrFewerResultsHideBothArrowsAndNoneShowTheEmptyView) {
    // Eight is the edge case: the results fill one window exactly, and no further page may be
    // offered.
    AnswerSearch([](int) { return Listings(8); });
    auto* slide = Open();
    Click(slide->btnSearch);
    world.Advance(2);
    EXPECT_EQ(ShownCards(slide).size(), 8u);
    EXPECT_FALSE(NextOpen(slide));
    EXPECT_FALSE(PreviousOpen(slide));

    // The reply has no "transfers" at all and no error either. That has to end in the empty view,
    // the same as a search without matches.
    AnswerSearch([](int) { return Json{{"data", Json::object()}, {"error", nullptr}}; });
    slide = Open();
    Click(slide->btnSearch);
    world.Advance(2);
    EXPECT_TRUE(slide->objErrorView->ActiveSelf());
    EXPECT_FALSE(slide->objSearchParameters->ActiveSelf());
}

TEST_F(PlayersTransferMarketTest, TheAttributeListEndsAFullBatchWithShowMore) {
    AnswerSearch([](int offset) { return offset == 0 ? Listings(16) : Listings(15, 17); });
    auto* slide = Open();
    // Index 1 selects the attribute list. It is set before the search, so the results open in that
    // view at once.
    slide->sortingController->SetSelectedIndex(1, true);
    Click(slide->btnSearch);
    world.Advance(2);
    ASSERT_TRUE(slide->objAttributesViewSearchResults->ActiveSelf());
    auto* rows = slide->attributesScrollerController;
    // 16 results plus the show-more row, which is a list entry of its own and sits at the end.
    ASSERT_EQ(rows->listData.size(), 17u);
    EXPECT_TRUE(rows->showMoreButtonAdded);
    EXPECT_NE(std::dynamic_pointer_cast<ShowMoreScrollerData>(rows->listData.back()), nullptr);
    auto first = std::dynamic_pointer_cast<PlayerTransferAttributesScrollerData>(rows->listData.front());
    ASSERT_NE(first, nullptr);
    // Id 16 is the cheapest of the batch at 8400.
    EXPECT_EQ(first->player->id, 16) << "sorted by price";

    // The show-more row's button, labelled from its row, asks for the next batch.
    auto* more = rows->GetSceneObject().GetComponentInChildren<ShowMoreCellView>(false);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->buttonShowMore->buttonLabel->GetText(), "Show more");
    Click(more->buttonShowMore);
    world.Advance(2);
    EXPECT_EQ(SearchFields(1).back(), (std::pair<std::string, std::string>{"offset", "16"}));
    // A batch of 15 ends the list: the earlier show-more row goes and none follows.
    EXPECT_EQ(rows->listData.size(), 31u);
    EXPECT_FALSE(rows->showMoreButtonAdded);
}

TEST_F(PlayersTransferMarketTest, ThePickersChangeTheFormAndRememberTheirButton) {
    // The modal must be known to the manager before a button of the form can open it.
    modals->modalConfig.modals.push_back({ModalType::TRANSFER_SELECT_VALUE, "TransferSelectValue_Modal"});
    auto* slide = Open();
    // The minimum starts at 500, so the first call is raised back to 500. Only after the minimum
    // is lowered does the third call bring the maximum to 300, which the clamping below relies on.
    slide->ApplyMaximumEnergy(5);
    slide->ApplyMinimumEnergy(0);
    slide->ApplyMaximumEnergy(5);
    Click(slide->btnMinEnergy);
    world.Advance(1);
    // The cast gives null if no modal or a different one is open, and the assertion then stops the
    // test before the pointer is used.
    auto* picker = dynamic_cast<TransferSelectValue_Modal*>(modals->CurrentModal());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->objMinimumEnergyButtons->ActiveSelf());
    EXPECT_FALSE(picker->objValueButtons->ActiveSelf());
    EXPECT_EQ(picker->labelHeader->GetText(), "Min. energy");
    // 500, 400, 300, 200, any: 400 is clamped to the maximum 300, the third button.
    Click(picker->buttonsMinimumEnergy[1]);
    world.Advance(1);
    EXPECT_EQ(slide->_searchParameters->minEnergy, 5);
    EXPECT_EQ(slide->btnMinEnergy->PlacedPrefab()->buttonLabel->GetText(), "300");

    Click(slide->btnMinEnergy);
    world.Advance(1);
    picker = dynamic_cast<TransferSelectValue_Modal*>(modals->CurrentModal());
    ASSERT_NE(picker, nullptr);
    // The picker is captured by reference, so the colour is read from whichever picker is open at
    // the time of the call.
    auto colour = [&](int i) {
        return picker->buttonsMinimumEnergy[static_cast<std::size_t>(i)]
            ->PlacedPrefab()
            ->holderDefault->GetColor();
    };
    // The button tapped was at position 1, but the one marked is position 2, since the value was
    // clamped to 300.
    EXPECT_NE(colour(2), colour(0)) << "the remembered button is marked";
    EXPECT_EQ(colour(1), colour(0));
    modals->Hide();
    world.Advance(1);

    // A minimum skill value answers with the button's number and stops following the weakest link.
    Click(slide->playerTypeButtons[2]);
    world.Advance(1);
    picker = dynamic_cast<TransferSelectValue_Modal*>(modals->CurrentModal());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->labelHeader->GetText(), "Defence");
    Click(picker->buttonsValue[3]);
    world.Advance(1);
    EXPECT_EQ(slide->_searchParameters->defenseValue, 200);
    EXPECT_EQ(slide->_searchParameters->lastSetAttribute, TransferSearchParameters::Attribute::defense);
    EXPECT_FALSE(slide->_searchParameters->WeakestLinkActivated);
    picker = nullptr;
    // The picker is opened directly here, so that the test can put in its own OnValue and pass a
    // text that no button carries.
    picker = dynamic_cast<TransferSelectValue_Modal*>(modals->SetModal(ModalType::TRANSFER_SELECT_VALUE));
    ASSERT_NE(picker, nullptr);
    // Starts at -1, so an answer of 0 cannot be confused with a callback that never ran.
    int answered = -1;
    picker->OnValue = [&](int value, int) { answered = value; };
    picker->ClickValueButton("12a", 0);
    EXPECT_EQ(answered, 0) << "a text that is no whole number answers 0";

    // The player types come back as the boxes' states.
    Click(slide->btnPlayerType);
    world.Advance(1);
    picker = dynamic_cast<TransferSelectValue_Modal*>(modals->CurrentModal());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->playerTypeCheckboxes[1]->PlacedPrefab()->ButtonState) << "neutral is chosen";
    // The boxes stand in the order any, neutral, brutal, protective. Neutral is already on and box
    // 3 adds protective, which gives 0, 1, 0, 1 and the label "2 chosen". The form changes only
    // with the confirm button.
    Click(picker->playerTypeCheckboxes[3]->PlacedPrefab()->clickBehaviour);
    Click(picker->playerTypesConfirm);
    world.Advance(1);
    EXPECT_EQ(slide->_searchParameters->typesValues, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(slide->btnPlayerType->PlacedPrefab()->buttonLabel->GetText(), "2 chosen");
}

} // namespace
} // namespace Quorvela::testing_overlays

#include "tests/support/ScreenPixels.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

using testing_support::BoxHas;

// The centre of an object's rectangle on the screen.
std::pair<int, int> Centre(platform::SceneObject* object) {
    // WorldRect gives a corner and a size, so half the size is added. The casts cut off fractions:
    // a corner at 100 with a width of 201 gives 200.
    const auto box = platform::RectTransform::Of(object)->WorldRect();
    return {static_cast<int>(box.x + box.width / 2), static_cast<int>(box.y + box.height / 2)};
}

TEST_F(PlayersTransferMarketTest, TheFormTheCardPagesAndTheAttributeListDrawOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // The canvas gets the same 1080 units of width as the captured picture, so the positions from
    // Centre can be used directly as pixels.
    auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    world.Advance(1);
    auto capture = [&](const std::string& name) {
        const auto path = world.DataFolder() / name;
        EXPECT_TRUE(renderer->Capture(path));
        // When the variable is set, a copy of each picture is kept in that folder for looking at;
        // otherwise the pictures stay in the world's data folder only.
        if (const char* keep = std::getenv("QUORVELA_KEEP_TRANSFER_SHOTS"))
            platform::SavePng(*platform::LoadTexture(path), std::string(keep) + "/" + name);
        return platform::LoadTexture(path);
    };
    const platform::Color face{0.13f, 0.15f, 0.2f, 1};

    // The form: the reference card on its left, the panel behind the filters.
    auto form = capture("transfer-form.png");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Width(), 1080);
    const auto [cx, cy] = Centre(&slide->playerCard->GetSceneObject());
    EXPECT_TRUE(BoxHas(*form, cx - 110, cy - 160, cx + 110, cy + 160, face)) << "the reference card";
    // Taken while the form is shown and used again after the search, to prove that the button's
    // colour is gone from the same place.
    const auto [bx, by] = Centre(&slide->btnSearch->GetSceneObject());
    const platform::Color searchBlue{0, 106 / 255.0f, 226 / 255.0f, 1};
    EXPECT_TRUE(BoxHas(*form, bx - 250, by - 40, bx + 250, by + 40, searchBlue)) << "the search button";

    Click(slide->btnSearch);
    world.Advance(3);
    auto cards = capture("transfer-cards.png");
    ASSERT_TRUE(cards);
    // Eight card slots in two rows, each a card face, and the search button gone with the form.
    for (std::size_t i = 0; i < slide->classicView->_playerCards.size(); ++i) {
        const auto [x, y] = Centre(&slide->classicView->_playerCards[i]->playerCard->GetSceneObject());
        EXPECT_TRUE(BoxHas(*cards, x - 100, y - 150, x + 100, y + 150, face)) << "card " << i;
    }
    EXPECT_FALSE(slide->objSearchParameters->ActiveSelf());
    EXPECT_FALSE(BoxHas(*cards, bx - 250, by - 40, bx + 250, by + 40, searchBlue)) << "the form is gone";

    // The attribute list: a row per result under the column headers.
    slide = Open();
    // The reopened page is a new slide, so the view is chosen on it again before searching.
    slide->sortingController->SetSelectedIndex(1, true);
    Click(slide->btnSearch);
    world.Advance(2);
    auto rows = capture("transfer-attributes.png");
    ASSERT_TRUE(rows);
    ASSERT_TRUE(slide->objAttributesViewSearchResults->ActiveSelf());
    // Ten row backgrounds of 80 units from the top of the list, none below them.
    const platform::Color rowBlue{29 / 255.0f, 43 / 255.0f, 75 / 255.0f, 1};
    const auto [lx, ly] = Centre(&slide->attributesScrollerController->GetSceneObject());
    // The list reaches 750 units above its centre, and y grows upwards, so rows are found by
    // subtracting. The tenth row of 80 units lies between 720 and 800 below the top, and the box
    // from 740 to 780 falls inside it.
    const auto top = ly + 750;
    EXPECT_TRUE(BoxHas(*rows, lx + 400, top - 60, lx + 500, top - 20, rowBlue)) << "the first row";
    EXPECT_TRUE(BoxHas(*rows, lx + 400, top - 780, lx + 500, top - 740, rowBlue)) << "the tenth row";
    EXPECT_FALSE(BoxHas(*rows, lx + 400, top - 1000, lx + 500, top - 900, rowBlue)) << "no eleventh";
}

} // namespace
} // namespace Quorvela::testing_overlays
