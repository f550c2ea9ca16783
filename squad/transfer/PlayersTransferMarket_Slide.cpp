/*
 * Runs the transfer market slide: a search form, a request for matching players and two ways of
 * listing them. OnEnable picks the search parameters, wires events and widgets, then posts the get
 * call, whose reply settles the reference player and refreshes the form. User input changes
 * _searchParameters through the Apply and click handlers, and OnSearchParametersUpdated then makes
 * the Update methods redraw the widgets and store the parameters in DataManager. Searches go
 * through SearchForPlayers, whose replies fill allPlayersFound and one of the two result views.
 * Returning to the form is done by navigating to the same page again.
 */
#include "squad/transfer/PlayersTransferMarket_Slide.h"

#include "squad/transfer/DoubleSidedScroller.h"
#include "squad/transfer/PPFormButtonCheckBox_ToggleGroup.h"
#include "squad/transfer/PlayerResultClassicView.h"
#include "squad/transfer/PlayerTransferAttributesScrollerController.h"
#include "squad/transfer/TransferSearchForm.h"
#include "squad/transfer/TransferSelectValue_Modal.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/PageState.h"
#include "core/config/TransfersConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <exception>
#include <map>

namespace Quorvela {
namespace {

using platform::Json;

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// Does nothing until the button has its placed prefab; a later OnSearchParametersUpdated writes
// the label again.
void Label(PPMainButton* button, const std::string& text) {
    if (button && button->PlacedPrefab())
        button->PlacedPrefab()->UpdateLabel(text);
}

void Colour(PPMainButton* button, MainButtonColorPreset colour) {
    if (button && button->PlacedPrefab())
        button->PlacedPrefab()->UpdateButtonColor(colour);
}

// Reopens the market with the reference in its options, where OnEnable looks for it. The
// new_player_passed key is left out, so the player's values are copied into the form only if
// WeakestLinkActivated is set.
void ShowMarket(const std::shared_ptr<Player>& reference) {
    PageManager::Navigate(PageState::PLAYERS_TRANSFER_MARKET,
                          PageOptions::GetInstance(PlayersTransferMarket_Slide::SEARCHED_PLAYER, reference),
                          true, 0);
}

} // namespace

std::string PlayersTransferMarket_Slide::GetSlideName() {
    return LocalizeHelper::Get("Players/Transfer Market");
}

const TransfersConfig& PlayersTransferMarket_Slide::config() const {
    return TransfersConfig::Instance();
}

// Passing false keeps the filters held by the session if there are any; passing true replaces them
// with defaults. With false and no session filters, the defaults stay in this slide until
// UpdateSearchParametersInDataManager stores them.
void PlayersTransferMarket_Slide::SetupDefaultSearchParameters(bool updateSavedSearchParameters) {
    auto& session = DataManager::Instance();
    if (session.SearchParameters && !updateSavedSearchParameters) {
        _searchParameters = session.SearchParameters;
        return;
    }
    const auto club = session.Club();
    // With no club, the defaults are those for division 0 outside the super league.
    _searchParameters =
        TransferSearchParameters::Defaults(club ? club->league_division : 0, club && club->IsInSuperLeague());
    if (updateSavedSearchParameters)
        session.SearchParameters = _searchParameters;
}

void PlayersTransferMarket_Slide::OnEnable() {
    Alerts::ForcedAlertRemove(Alerts::AlertType::TRANSFER_MARKET);
    Slide::OnEnable();
    // Comes early because the header text and the event handlers below dereference
    // _searchParameters.
    SetupDefaultSearchParameters(false);
    auto* pages = PageManager::Instance();
    const PageOptionsPtr options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    // A player passed in takes precedence over the weakest_link player in the reply, which
    // OnTransferGet uses only if this is null.
    playerWeakestLink = options->GetObject<std::shared_ptr<Player>>(SEARCHED_PLAYER);
    allPlayersFound.clear();

    // Drops subscriptions left from an earlier enable; otherwise one change would run the handlers
    // twice.
    subscriptions_.clear();
    if (checkBoxToggleGroup)
        subscriptions_.push_back(checkBoxToggleGroup->OnToggleClicked.Subscribe(
            [this](int index, bool state) { OnCheckboxClicked(index, state); }));
    sortingController = std::make_shared<PPFormButtonRadioController>();
    // The slide owns the controller, which owns this callback.
    sortingController->OnValueSet = [this](int index) { OnSortingRadioButtonsClicked(index); };
    // These steps share one event, so a handler changes _searchParameters, invokes
    // OnSearchParametersUpdated and needs no knowledge of the widgets. A new form widget needs its
    // Update method in this list. step is captured by value because the loop variable is gone when
    // the event fires.
    for (void (PlayersTransferMarket_Slide::*step)() :
         {&PlayersTransferMarket_Slide::UpdatePrice, &PlayersTransferMarket_Slide::UpdateEnergyButtons,
          &PlayersTransferMarket_Slide::UpdateRarityButton,
          &PlayersTransferMarket_Slide::UpdateListingRadioButtons,
          &PlayersTransferMarket_Slide::UpdateSkillCircles, &PlayersTransferMarket_Slide::UpdateCheckBoxes,
          &PlayersTransferMarket_Slide::UpdatePlayerTypesLabel,
          &PlayersTransferMarket_Slide::UpdateSearchParametersInDataManager})
        subscriptions_.push_back(OnSearchParametersUpdated.Subscribe([this, step] { (this->*step)(); }));
    // The player is ignored: a sale or a card update resets the filters and reloads the page
    // through RefreshPage.
    onPlayerChangeAction = [this](std::shared_ptr<Player>) { RefreshPage(); };
    subscriptions_.push_back(GameCardManager::OnPlayerSold().Subscribe(onPlayerChangeAction));
    subscriptions_.push_back(GameCardManager::OnPlayerCardUpdate().Subscribe(onPlayerChangeAction));

    ShowArea(objSearchParameters);
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::TRANSFER, {});

    SetText(labelPlayerHeader,
            LocalizeHelper::Get(_searchParameters->WeakestLinkActivated ? "Players/Transfer/weakestlink"
                                                                        : "Players/Transfer/selectedplayer"));
    SetText(labelMinEnergy, LocalizeHelper::Get("Players/Transfer/minenergy"));
    SetText(labelMaxEnergy, LocalizeHelper::Get("Players/Transfer/maxenergy"));
    SetText(labelMaxPrice, LocalizeHelper::Get("Players/Transfer/maxprice"));
    SetText(labelMinRarity, LocalizeHelper::Get("Players/Transfer/minrarity"));
    SetText(labelPlayerType, LocalizeHelper::Get("Players/Player type"));
    SetText(labelErrorHeadline, LocalizeHelper::Get("Players/Transfer/NoPlayersFound_TransferSearch"));
    SetText(labelErrorExplanation, LocalizeHelper::Get("Players/Transfer/GobackToAdjust"));
    // The order must match attributeHeaders, which is indexed in step with this table and so may
    // not have more than these nine entries.
    static const char* const headers[] = {"Players/Attributes/Robustness.abbr",
                                          "Players/Attributes/Vision.abbr",
                                          "Players/Attributes/Resistance.abbr",
                                          "Players/Attributes/Speed.abbr",
                                          "Players/Attributes/Tackling.abbr",
                                          "Players/Attributes/Heading.abbr",
                                          "Players/Attributes/Shooting.abbr",
                                          "Players/Attributes/Technique.abbr",
                                          "Players/Energy"};
    for (std::size_t i = 0; i < attributeHeaders.size(); ++i)
        SetText(attributeHeaders[i], LocalizeHelper::Get(headers[i]));
    SetupControls();

    ShowLoadingOverlay();
    APICallManager::Instance().Post(GET_CALL, {Self(), [this](const Json& reply) { OnTransferGet(reply); }},
                                    nullptr);
}

// Stops shared events such as OnPlayerSold from reaching a disabled slide; OnEnable subscribes
// again.
void PlayersTransferMarket_Slide::OnDisable() {
    subscriptions_.clear();
    if (sortingController)
        sortingController->OnValueSet = nullptr;
}

// Gives the controls their text and callbacks. The rarity and player type buttons start with an
// empty label, which is filled when OnTransferGet invokes OnSearchParametersUpdated.
void PlayersTransferMarket_Slide::SetupControls() {
    // The index doubles as the Attribute value, so playerTypeButtons, playerTypeLabels and this
    // table must keep the order attack, midfield, defense, goalkeeper.
    static const char* const typeTerms[] = {"Players/Attack.shortened", "Players/Midfield.shortened",
                                            "Players/Defense.shortened", "Players/Goalkeeper.shortened"};
    // The slide owns every control below, which own these callbacks.
    for (std::size_t i = 0; i < playerTypeButtons.size(); ++i) {
        SetText(playerTypeLabels[i], LocalizeHelper::Get(typeTerms[i]));
        if (playerTypeButtons[i])
            playerTypeButtons[i]->OnButtonClick = [this, i] { OpenValueModal(static_cast<Attribute>(i)); };
    }
    SetupCheckboxes();
    if (btnDisplayByPlayerCard)
        btnDisplayByPlayerCard->Setup(LocalizeHelper::Get("Players/Transfer/playercards"), sortingController,
                                      nullptr);
    if (btnDisplayByAttributes)
        btnDisplayByAttributes->Setup(LocalizeHelper::Get("Players/Transfer/attributes"), sortingController,
                                      nullptr);
    sortingController->SetSelectedIndex(0, false);
    if (btnErrorBack)
        btnErrorBack->Setup(LocalizeHelper::Get("Misc/Buttons/Back"), [this] { ShowMarketAgain(); });
    if (scroller)
        scroller->SetupScroller([this] { return GetListCount(); },
                                [this](int index, int count, bool up) { OnScroll(index, count, up); },
                                [this](int offset) {
                                    SearchForPlayers(offset,
                                                     &PlayersTransferMarket_Slide::OnSearchMorePlayers);
                                });
    if (attributesScrollerController)
        attributesScrollerController->OnShowMoreButtonPressed = [this](int offset) {
            SearchForPlayers(offset, &PlayersTransferMarket_Slide::OnSearchMorePlayers);
        };
    for (auto* circle : skillCircles)
        if (circle)
            circle->GetSceneObject().GetTransform().SetLocalScale(
                {skillCircleScale, skillCircleScale, skillCircleScale});

    const std::string energy = LocalizeHelper::Get("Players/Energy");
    if (btnMinEnergy)
        btnMinEnergy->Setup(energy, MainButtonColorPreset::WHITE_STANDARD,
                            [this] { OpenSortingModal(Other::minEnergy); });
    if (btnMaxEnergy)
        btnMaxEnergy->Setup(energy, MainButtonColorPreset::WHITE_STANDARD,
                            [this] { OpenSortingModal(Other::maxEnergy); });
    if (btnMaxPrice)
        btnMaxPrice->Setup(LocalizeHelper::Get("Clubs/Any"), [this] { OpenSortingModal(Other::price); });
    if (btnMinRarity)
        btnMinRarity->Setup("", [this] { OpenSortingModal(Other::rarity); });
    if (btnPlayerType)
        btnPlayerType->Setup("", [this] { OpenSortingModal(Other::player_type); });
    if (btnSearch)
        btnSearch->Setup(LocalizeHelper::Get("Players/Transfer/Search"),
                         MainButtonColorPreset::BLUE_ALTERNATIVE,
                         [this] { SearchForPlayers(0, &PlayersTransferMarket_Slide::OnSearchPlayers); });
    if (btnSearchRefresh)
        btnSearchRefresh->Setup("", MainButtonColorPreset::GREY_UNDECIDED, [this] { RefreshPage(); });
    if (btnOpenPlayerSelect)
        btnOpenPlayerSelect->Setup("", [this] {
            // playerWeakestLink is read at the click, so it is the player OnTransferGet settled
            // on, not the one known during setup.
            PageManager::Navigate(PageState::PLAYERS_TRANSFER_MARKET_SELECT,
                                  PageOptions::GetInstance(SEARCHED_PLAYER, playerWeakestLink), true, 0);
        });
}

// A box's position becomes the index that OnCheckboxClicked casts to Attribute, so the order
// matters, and null entries stay in the list so that later boxes do not shift.
void PlayersTransferMarket_Slide::SetupCheckboxes() {
    std::vector<PPFormButtonCheckBox*> boxes{checkboxAttack, checkboxMidfield, checkboxDefense, checkboxGK};
    float height = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i])
            continue;
        // The box's own callback is empty because clicks arrive through OnToggleClicked of
        // checkBoxToggleGroup.
        auto* placed = boxes[i]->Setup("", i == 0, [](bool) {});
        if (!placed)
            continue;
        if (auto* rect = placed->GetComponent<platform::RectTransform>()) {
            // The first box supplies the height for the rest; it has to be placed, or height is
            // still 0 when they are sized.
            if (i == 0)
                height = rect->SizeDelta().y;
            rect->SetSizeDelta({160, height});
        }
    }
    if (checkBoxToggleGroup)
        checkBoxToggleGroup->Setup(boxes);
}

// Shows one area and hides the other three. Passing null, or an object that is not in the list,
// leaves the four hidden.
void PlayersTransferMarket_Slide::ShowArea(platform::SceneObject* area) {
    for (auto* each :
         {objSearchParameters, objClassicViewSearchResults, objAttributesViewSearchResults, objErrorView})
        if (each)
            each->SetActive(each == area);
}

void PlayersTransferMarket_Slide::ShowMarketAgain() {
    ShowMarket(playerWeakestLink);
}

// Completes the setup begun in OnEnable: settles the reference player, copies that player's values
// into the form if asked to, refreshes the widgets, then either searches or reveals the form.
void PlayersTransferMarket_Slide::OnTransferGet(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    const Json* weakest = data && data->is_object() ? JsonRead::Present(*data, "weakest_link") : nullptr;
    if (weakest && weakest->is_object()) {
        if (!playerWeakestLink)
            playerWeakestLink = Player::TransferFromToken(*weakest);
    }
    if (playerWeakestLink && playerCard)
        playerCard->Setup(playerWeakestLink);
    auto* pages = PageManager::Instance();
    const PageOptionsPtr options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    // Without a reference player there is nothing to copy; the form keeps its values.
    if (playerWeakestLink && (options->Has("new_player_passed") || _searchParameters->WeakestLinkActivated)) {
        _searchParameters->SetParametersValues(*playerWeakestLink);
        _searchParameters->lastSetAttribute = TransferSearchForm::GetPlayerTopAttribute(*playerWeakestLink);
    }
    // Invoked even if nothing was copied, since this call fills the labels left blank in
    // SetupControls and stores the parameters in the session.
    OnSearchParametersUpdated.Invoke();
    // When a search follows, the overlay stays up and OnSearchPlayers takes it down.
    if (options->Has(RUN_SEARCH_AGAIN))
        SearchForPlayers(0, &PlayersTransferMarket_Slide::OnSearchPlayers);
    else
        HideLoadingOverlay();
}

void PlayersTransferMarket_Slide::SearchForPlayers(
    int offset, void (PlayersTransferMarket_Slide::*onSearchSuccess)(platform::JsonValue)) {
    ShowLoadingOverlay();
    auto form =
        TransferSearchForm::CreatePostDictionaryFromSearchParams(*_searchParameters, config(), offset);
    // The overrides change the outgoing form alone, so _searchParameters and the widgets keep the
    // user's values.
    for (auto& [key, value] : form) {
        if (DebugAttSkill && key == "att_skill")
            value = std::to_string(overrideAtt_skill);
        if (DebugMinRarity && key == "min_rarity")
            value = std::to_string(overrideRarity);
    }
    // Replaces the page's options instead of adding to them, so one-time keys such as
    // RUN_SEARCH_AGAIN are not in the new bag, while the reference player is.
    if (auto* pages = PageManager::Instance()) {
        auto bag = PageOptions::GetInstance(TRANSFER_BUY, std::string("transfer/buy"));
        bag->Add(SEARCHED_PLAYER, playerWeakestLink);
        pages->MutableCurrentPageInfo().PageOptions = bag;
    }
    APICallManager::Instance().Post(
        std::move(form), SEARCH_CALL,
        {Self(), [this, onSearchSuccess](const ApiReply& reply) { (this->*onSearchSuccess)(reply.View()); }},
        nullptr);
}

// Turns a reply into players. Missing data, missing transfers or a list that fails to parse gives
// an empty result, so callers need only test for empty. An error in the reply is logged only when
// data is absent; if both are present, the data is used.
std::vector<std::shared_ptr<Player>> PlayersTransferMarket_Slide::ParseResults(platform::JsonValue reply) {
    const auto data = JsonRead::Present(reply, "data");
    if (!data && JsonRead::Present(reply, "error"))
        DebugLog::Log("Error in data returned");
    const auto transfers = data ? JsonRead::Present(*data, "transfers") : std::nullopt;
    if (!transfers)
        return {};
    try {
        return Player::PlayersFromToken(*transfers);
    } catch (const std::exception& failure) {
        DebugLog::LogError(std::string("transfer market: unreadable results: ") + failure.what());
        return {};
    }
}

void PlayersTransferMarket_Slide::OnSearchPlayers(platform::JsonValue reply) {
    auto found = ParseResults(reply);
    if (auto* pages = PageManager::Instance())
        if (auto* bar = dynamic_cast<TopBar*>(pages->topBar))
            bar->SetSlideName(LocalizeHelper::Get("Players/Transfer/Transfer List"));
    // Registered before the empty test, so that back leads to the search form from the error view
    // as well as from the results.
    PageBackActionInterception::AddAction(platform::OwnedCallback<>(Self(), [this] { ShowMarketAgain(); }),
                                          PageBackActionInterception::InterceptType::PAGE);
    if (found.empty()) {
        ShowArea(objErrorView);
        HideLoadingOverlay();
        return;
    }
    allPlayersFound.insert(allPlayersFound.end(), found.begin(), found.end());
    // The merged list is sorted as a whole; OnScroll then addresses players by their position in
    // this order.
    allPlayersFound = PlayerResultClassicView::SortedByPrice(std::move(allPlayersFound));
    // Index 1 is the attributes button, the second one set up in SetupControls; another index, or
    // no controller, means the card view.
    if (sortingController && sortingController->SelectedIndex() == 1) {
        ShowArea(objAttributesViewSearchResults);
        if (attributesScrollerController)
            attributesScrollerController->AddData(allPlayersFound);
    } else {
        ShowArea(objClassicViewSearchResults);
        if (classicView) {
            classicView->FillData(allPlayersFound, false, true);
            if (scroller)
                classicView->AddCallbackToCards(scroller->GetOnDrag(), scroller->GetOnPointerDown(),
                                                scroller->GetOnPointerUp());
        }
    }
    HideLoadingOverlay();
}

// Appends the next batch without sorting again, so positions already drawn by OnScroll still name
// the same players.
void PlayersTransferMarket_Slide::OnSearchMorePlayers(platform::JsonValue reply) {
    auto found = ParseResults(reply);
    allPlayersFound.insert(allPlayersFound.end(), found.begin(), found.end());
    const bool attributes = sortingController && sortingController->SelectedIndex() == 1;
    if (attributes) {
        // The attributes view was given the earlier players before, so it gets just the new batch.
        if (attributesScrollerController && !found.empty())
            attributesScrollerController->AddData(found);
    } else if (found.empty()) {
        // An empty batch is taken as the end of the results, also when ParseResults returned it
        // because of an error.
        if (scroller)
            scroller->ScrollerReachedMaximum = true;
    } else {
        if (classicView)
            classicView->FillData(found, true, false);
        if (scroller)
            scroller->ScrollUp();
    }
    HideLoadingOverlay();
}

// newOffset is a count, not a position. With newIndex 15, newOffset 10 and 20 players listed, the
// window is entries 15 to 19, five players. GetListCount() must not exceed allPlayersFound.size(),
// as it is the upper bound for the index.
void PlayersTransferMarket_Slide::OnScroll(int newIndex, int newOffset, bool scrollUp) {
    if (!classicView)
        return;
    std::vector<std::shared_ptr<Player>> window;
    for (int i = newIndex; i < newIndex + newOffset && i < GetListCount(); ++i)
        window.push_back(allPlayersFound[static_cast<std::size_t>(i)]);
    classicView->FillData(std::move(window), scrollUp, false);
}

// Stores default filters in the session first, so that SetupDefaultSearchParameters(false) finds
// them on the next load. No reference is put in the options, which leaves the choice to the
// weakest_link player in the reply.
void PlayersTransferMarket_Slide::RefreshPage() {
    SetupDefaultSearchParameters(true);
    PageManager::Navigate(PageState::PLAYERS_TRANSFER_MARKET, PageOptions::GetInstance(), false, 0);
}

// Unticking stores Attribute::none, whose value must lie outside 0 to 3, or UpdateSkillCircles
// would take it for one of its circles.
void PlayersTransferMarket_Slide::OnCheckboxClicked(int index, bool checkBoxState) {
    _searchParameters->lastSetAttribute = checkBoxState ? static_cast<Attribute>(index) : Attribute::none;
    OnSearchParametersUpdated.Invoke();
}

void PlayersTransferMarket_Slide::OnSortingRadioButtonsClicked(int index) {
    _searchParameters->sortByOption = index;
    OnSearchParametersUpdated.Invoke();
}

void PlayersTransferMarket_Slide::ApplyValue(Attribute attribute, int value, int buttonPosition) {
    _searchParameters->SetSearchParameterValue(attribute, value);
    // A value picked by hand ends weakest-link mode; if the flag stayed on, the next OnTransferGet
    // would overwrite the value with the reference player's.
    _searchParameters->WeakestLinkActivated = false;
    OnSearchParametersUpdated.Invoke();
    _searchParameters->attributeMemoryDictionary[attribute] = buttonPosition;
}

// The picked index goes through ClampMinimumEnergy before it is stored, and the remembered button
// is derived from the stored value, not from the pick. The picker therefore reopens on the limit
// that is in force.
void PlayersTransferMarket_Slide::ApplyMinimumEnergy(int energyIndex) {
    const int stored = TransferSearchForm::ClampMinimumEnergy(*_searchParameters, config(), energyIndex);
    _searchParameters->minEnergy = stored;
    OnSearchParametersUpdated.Invoke();
    _searchParameters->otherMemoryDictionary[Other::minEnergy] =
        TransferSearchForm::GetAdjustedMemoryButtonIndex(stored, true);
}

void PlayersTransferMarket_Slide::ApplyMaximumEnergy(int energyIndex) {
    const int stored = TransferSearchForm::ClampMaximumEnergy(*_searchParameters, config(), energyIndex);
    _searchParameters->maxEnergy = stored;
    OnSearchParametersUpdated.Invoke();
    // For the maximum the stored value is itself the button position; the minimum needs a
    // conversion.
    _searchParameters->otherMemoryDictionary[Other::maxEnergy] = stored;
}

void PlayersTransferMarket_Slide::ApplyPrice(int price, int buttonPosition) {
    _searchParameters->maxPrice = price;
    OnSearchParametersUpdated.Invoke();
    _searchParameters->otherMemoryDictionary[Other::price] = buttonPosition;
}

void PlayersTransferMarket_Slide::ApplyRarity(int rarity, int buttonPosition) {
    _searchParameters->rarity = rarity;
    OnSearchParametersUpdated.Invoke();
    _searchParameters->otherMemoryDictionary[Other::rarity] = buttonPosition;
}

void PlayersTransferMarket_Slide::ApplyPlayerTypes(std::vector<int> types) {
    _searchParameters->SetTypes(std::move(types));
    OnSearchParametersUpdated.Invoke();
}

void PlayersTransferMarket_Slide::UpdatePrice() {
    Label(btnMaxPrice, TransfersConfig::GetPriceLabel(_searchParameters->maxPrice));
}

void PlayersTransferMarket_Slide::UpdateEnergyButtons() {
    Label(btnMinEnergy, config().GetMinimumEnergyLabel(_searchParameters->minEnergy));
    Label(btnMaxEnergy, config().GetMaximumEnergyLabel(_searchParameters->maxEnergy));
    Colour(btnMinEnergy, MainButtonColorPreset::WHITE_STANDARD);
    Colour(btnMaxEnergy, MainButtonColorPreset::WHITE_STANDARD);
}

void PlayersTransferMarket_Slide::UpdateRarityButton() {
    Label(btnMinRarity, config().GetRarityLabel(_searchParameters->rarity));
}

// Runs inside OnSearchParametersUpdated. If setting the index raised OnValueSet,
// OnSortingRadioButtonsClicked would invoke the event again and recurse.
void PlayersTransferMarket_Slide::UpdateListingRadioButtons() {
    if (sortingController)
        sortingController->SetSelectedIndex(_searchParameters->sortByOption, false);
}

void PlayersTransferMarket_Slide::UpdateSkillCircles() {
    static const SkillCircleType types[] = {SkillCircleType::PLAYER_ATTACK, SkillCircleType::PLAYER_MIDFIELD,
                                            SkillCircleType::PLAYER_DEFENSE,
                                            SkillCircleType::PLAYER_GOALKEEPER};
    // If lastSetAttribute casts to 2, the PLAYER_DEFENSE circle shows the value searched for, and
    // the other three are set up with 0 and then labelled with a dash.
    const int chosen = static_cast<int>(_searchParameters->lastSetAttribute);
    for (int i = 0; i < 4; ++i) {
        auto* circle = skillCircles[static_cast<std::size_t>(i)];
        if (!circle)
            continue;
        const bool searched = i == chosen;
        circle->Setup(types[i],
                      searched ? _searchParameters->GetSearchParameterValue(static_cast<Attribute>(i)) : 0,
                      searched, searched);
        if (!searched)
            if (auto* placed = circle->PlacedPrefab(); placed && placed->skillCircleLogic)
                placed->skillCircleLogic->SetLabel("-");
    }
}

void PlayersTransferMarket_Slide::UpdateCheckBoxes() {
    if (checkBoxToggleGroup && checkBoxToggleGroup->initialized)
        checkBoxToggleGroup->ActivateCheckbox(static_cast<int>(_searchParameters->lastSetAttribute), false);
}

void PlayersTransferMarket_Slide::UpdatePlayerTypesLabel() {
    const auto& types = _searchParameters->typesValues;
    // typesValues holds one flag per type, 1 for chosen. Flags 1, 0, 1, 0 give 2, which replaces
    // [amount] in the text; flags 1, 1, 1, 1 give the text for all, as would an empty list.
    const auto chosen = std::count(types.begin(), types.end(), 1);
    if (chosen == static_cast<long>(types.size()))
        Label(btnPlayerType, LocalizeHelper::Get("Players/Transfer/all"));
    else {
        std::string text = LocalizeHelper::Get("Players/Transfer/X Chosen");
        const std::string slot = "[amount]";
        if (auto at = text.find(slot); at != std::string::npos)
            text.replace(at, slot.size(), std::to_string(chosen));
        Label(btnPlayerType, text);
    }
}

// Lets the filters outlive this slide: the next OnEnable picks them up from the session.
void PlayersTransferMarket_Slide::UpdateSearchParametersInDataManager() {
    DataManager::Instance().SearchParameters = _searchParameters;
}

namespace {

// Makes the value picker the current modal; callers then set its values and callback before they
// call Show(). Null means there is no manager or the modal is of another type. A non-null result
// also proves that a ModalManager exists, so callers use Instance() without testing it again.
TransferSelectValue_Modal* PreparePicker() {
    auto* modals = ModalManager::Instance();
    return modals
               ? dynamic_cast<TransferSelectValue_Modal*>(modals->SetModal(ModalType::TRANSFER_SELECT_VALUE))
               : nullptr;
}

// Returns -1 for a key with no remembered button, which keeps 0 free as a real position. If the
// memory holds just price with 3, price gives 3 and rarity gives -1.
template <class Key> int Remembered(const std::map<Key, int>& memory, Key key) {
    const auto found = memory.find(key);
    return found == memory.end() ? -1 : found->second;
}

} // namespace

void PlayersTransferMarket_Slide::OpenValueModal(Attribute attribute) {
    const std::string identifier = TransferSearchForm::GetPlayerTypeHeader(attribute);
    auto* modal = PreparePicker();
    if (!modal)
        return;
    modal->Set(TransferSelectValue_Modal::SelectionType::VALUE,
               Remembered(_searchParameters->attributeMemoryDictionary, attribute), identifier, {}, false);
    modal->OnValue = platform::OwnedCallback<int, int>(
        Self(), [this, attribute](int value, int position) { ApplyValue(attribute, value, position); });
    ModalManager::Instance()->Show();
}

void PlayersTransferMarket_Slide::OpenSortingModal(Other option) {
    auto* modal = PreparePicker();
    if (!modal)
        return;
    using Type = TransferSelectValue_Modal::SelectionType;
    const int remembered = Remembered(_searchParameters->otherMemoryDictionary, option);
    auto answer = [this](auto apply) { return platform::OwnedCallback<int, int>(Self(), apply); };
    switch (option) {
    case Other::minEnergy:
        modal->Set(Type::MIN_ENERGY, remembered, "minEnergy", {}, false);
        // The position is ignored because ApplyMinimumEnergy derives the remembered button from
        // the clamped value.
        modal->OnValue = answer([this](int energyIndex, int) { ApplyMinimumEnergy(energyIndex); });
        break;
    case Other::maxEnergy:
        modal->Set(Type::MAX_ENERGY, remembered, "maxEnergy", {}, false);
        modal->OnValue = answer([this](int energyIndex, int) { ApplyMaximumEnergy(energyIndex); });
        break;
    case Other::price:
        modal->Set(Type::PRICE, remembered, "maxPrice", {}, false);
        modal->OnValue = answer([this](int price, int position) { ApplyPrice(price, position); });
        break;
    case Other::rarity:
        modal->Set(Type::RARITY, remembered, "rarity", {}, false);
        modal->OnValue = answer([this](int rarity, int position) { ApplyRarity(rarity, position); });
        break;
    case Other::player_type:
        // Several types can be chosen at once, so no single button is remembered: -1 is passed,
        // the current flags go in and the answer comes back through OnValueList.
        modal->Set(Type::PLAYER_TYPE, -1, "playerType", _searchParameters->typesValues, false);
        modal->OnValueList = platform::OwnedCallback<std::vector<int>>(
            Self(), [this](std::vector<int> types) { ApplyPlayerTypes(std::move(types)); });
        break;
    }
    ModalManager::Instance()->Show();
}

} // namespace Quorvela
