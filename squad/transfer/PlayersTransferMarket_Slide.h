/*
 * Declares the slide's state and the entry points that drive it, without any screen logic beyond
 * two one-line helpers. Replies and user input arrive in separate handlers: OnTransferGet takes
 * the reference reply, the search handlers take result pages, and the Apply methods take what a
 * picker returns. They share two pieces of state, the search form behind _searchParameters and the
 * players in allPlayersFound. The rules that need no screen, such as request fields and energy
 * clamps, are in TransferSearchForm, so a change to the form's meaning has to be made there too.
 */
#pragma once
#include "squad/transfer/TransferSearchParameters.h"

#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"
#include "platform/engine/Weak.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
// The header uses these types only through pointers, so forward declarations are enough and files
// including it don't pull in the UI headers.
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class DoubleSidedScroller;
class Player;
class PlayerResultClassicView;
class PlayerTransferAttributesScrollerController;
class PPFormButtonCheckBox;
class PPFormButtonCheckBox_ToggleGroup;
class PPFormButtonRadio;
class PPFormButtonRadioController;
class PPMainButton;
class PPPlayerCard2D;
class PPSkillCircle;
class TransfersConfig;

// The transfer market's one slide: the search form filled from a reference player (the server's weakest
// link, or a squad player picked on the slot picker), then the results as card pages or an attribute
// list, or the empty-result view. The form lives in DataManager::SearchParameters for the whole run.
class PlayersTransferMarket_Slide : public Slide {
public:
    using Attribute = TransferSearchParameters::Attribute;
    using Other = TransferSearchParameters::Other;

    static constexpr char GET_CALL[] = "transfer/get";
    static constexpr char SEARCH_CALL[] = "transfer/search";
    static constexpr char SEARCHED_PLAYER[] = "searched_player";
    static constexpr char RUN_SEARCH_AGAIN[] = "run_search_again";
    static constexpr char TRANSFER_BUY[] = "transfer_buy";
    static constexpr float skillCircleScale = 1.105f;

    std::shared_ptr<Player> playerWeakestLink;
    // Shared ownership: a change made through this pointer is seen by every other holder of the
    // same form.
    std::shared_ptr<TransferSearchParameters> _searchParameters;
    std::vector<std::shared_ptr<Player>> allPlayersFound;
    platform::Event<> OnSearchParametersUpdated;
    std::function<void(std::shared_ptr<Player>)> onPlayerChangeAction;
    std::shared_ptr<PPFormButtonRadioController> sortingController;

    // Layout wiring.
    platform::SceneObject* objSearchParameters = nullptr;
    platform::SceneObject* objClassicViewSearchResults = nullptr;
    platform::SceneObject* objAttributesViewSearchResults = nullptr;
    platform::SceneObject* objErrorView = nullptr;
    PPPlayerCard2D* playerCard = nullptr;
    platform::Text* labelPlayerHeader = nullptr;
    PlayerResultClassicView* classicView = nullptr;
    DoubleSidedScroller* scroller = nullptr;
    PlayerTransferAttributesScrollerController* attributesScrollerController = nullptr;
    PPFormButtonRadio* btnDisplayByPlayerCard = nullptr;
    PPFormButtonRadio* btnDisplayByAttributes = nullptr;
    PPFormButtonCheckBox_ToggleGroup* checkBoxToggleGroup = nullptr;
    PPFormButtonCheckBox *checkboxAttack = nullptr, *checkboxMidfield = nullptr, *checkboxDefense = nullptr,
                         *checkboxGK = nullptr;
    // The empty braces set every pointer to null, as the single pointers around them are. Without
    // them the entries would hold indeterminate values until the wiring is done.
    std::array<ButtonClickBehaviour*, 4> playerTypeButtons{};
    std::array<platform::Text*, 4> playerTypeLabels{};
    std::array<PPSkillCircle*, 4> skillCircles{};
    PPMainButton *btnMinEnergy = nullptr, *btnMaxEnergy = nullptr, *btnMaxPrice = nullptr,
                 *btnMinRarity = nullptr, *btnPlayerType = nullptr, *btnSearch = nullptr,
                 *btnSearchRefresh = nullptr, *btnOpenPlayerSelect = nullptr;
    platform::Text *labelMinEnergy = nullptr, *labelMaxEnergy = nullptr, *labelMaxPrice = nullptr,
                   *labelMinRarity = nullptr, *labelPlayerType = nullptr;
    // The attribute list's headers, in the rows' skill order, then the energy.
    std::array<platform::Text*, 9> attributeHeaders{};
    platform::Text *labelErrorHeadline = nullptr, *labelErrorExplanation = nullptr;
    PPMainButton* btnErrorBack = nullptr;
    // Debug switches, off in normal use.
    bool DebugAttSkill = false;
    int overrideAtt_skill = 0;
    bool DebugMinRarity = false;
    int overrideRarity = 0;

    std::string GetSlideName() override;

    const TransfersConfig& config() const;
    void SetupDefaultSearchParameters(bool updateSavedSearchParameters);
    // The success handler is a member pointer, so one request path can serve both OnSearchPlayers
    // for a fresh result and OnSearchMorePlayers for a further page. A new handler must keep their
    // exact signature.
    void SearchForPlayers(int offset,
                          void (PlayersTransferMarket_Slide::*onSearchSuccess)(platform::JsonValue));
    void RefreshPage();
    // Reads the vector directly, so the count follows each change to allPlayersFound without a
    // second counter to keep in step.
    int GetListCount() const { return static_cast<int>(allPlayersFound.size()); }
    void OnScroll(int newIndex, int newOffset, bool scrollUp);
    void OnTransferGet(const platform::Json& reply);
    // The results are read straight from the reply's view: copying a page of results into a Json first
    // cost more than reading them.
    void OnSearchPlayers(platform::JsonValue reply);
    void OnSearchMorePlayers(platform::JsonValue reply);
    void OnCheckboxClicked(int index, bool checkBoxState);
    void OnSortingRadioButtonsClicked(int index);

    // The pickers' answers.
    void OpenValueModal(Attribute attribute);
    // Other covers more than one kind of answer: minEnergy, maxEnergy, price and rarity each have
    // an int field in the form, while player_type is answered as a list through ApplyPlayerTypes.
    void OpenSortingModal(Other option);
    // The value goes into the form, whereas the position only identifies the button in the picker.
    // TransferSelectValue_Modal hands over both in this order.
    void ApplyValue(Attribute attribute, int value, int buttonPosition);
    // Takes an energy index, not a button position, and no position beside it: clamping can
    // replace the picked index, so the button to remember has to be worked out from the final one
    // with TransferSearchForm::GetAdjustedMemoryButtonIndex.
    void ApplyMinimumEnergy(int energyIndex);
    void ApplyMaximumEnergy(int energyIndex);
    void ApplyPrice(int price, int buttonPosition);
    void ApplyRarity(int rarity, int buttonPosition);
    // One 0 or 1 per type, by position, as the modal's check boxes produce them; {0, 1, 0, 1}
    // means neutral and protective.
    void ApplyPlayerTypes(std::vector<int> types);

    void UpdatePrice();
    void UpdateEnergyButtons();
    void UpdateRarityButton();
    void UpdateListingRadioButtons();
    void UpdateSkillCircles();
    void UpdateCheckBoxes();
    void UpdatePlayerTypesLabel();
    void UpdateSearchParametersInDataManager();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupControls();
    void SetupCheckboxes();
    void ShowArea(platform::SceneObject* area);
    void ShowMarketAgain();
    std::vector<std::shared_ptr<Player>> ParseResults(platform::JsonValue reply);
    // Gives callbacks a handle that doesn't own the slide, for work that may finish after the
    // slide is gone.
    platform::Weak<PlayersTransferMarket_Slide> Self() { return WeakThis<PlayersTransferMarket_Slide>(); }

    std::vector<platform::ScopedSubscription> subscriptions_;
};

} // namespace Quorvela
