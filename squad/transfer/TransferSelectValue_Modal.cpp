/*
 * Builds the picker modal and turns a tap into an answer for whoever opened it. RegisterTemplate
 * creates every button group hidden, and Set then shows the one for the chosen selection type,
 * labels its buttons and attaches their callbacks. A tap runs its Click method, which ends in
 * Answer: OnValue is called with the value and the button position, then the modal is hidden.
 * Player types differ, as several can be chosen: their check boxes are read together on confirm
 * and go out through OnValueList. Button positions are shared by the groups, the callbacks and the
 * remembered button, so their order must stay the same throughout.
 */
#include "squad/transfer/TransferSelectValue_Modal.h"

#include "core/RarityConfig.h"
#include "core/config/TransfersConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace Quorvela {
namespace {

using platform::SceneObject;

// A group of main buttons in two columns under the modal.
SceneObject* ButtonGroup(SceneObject* parent, const char* name, std::size_t count,
                         std::vector<PPMainButton*>& out) {
    auto* group = &TemplateBlocks::Child(parent, name, {800, 1000}, {0, -60})->GetSceneObject();
    for (std::size_t i = 0; i < count; ++i) {
        // Even positions go left and odd ones right, and the integer division gives both the same
        // row: position 3 lands at x 200, y 300.
        const float x = i % 2 == 0 ? -200.0f : 200.0f;
        const float y = 420.0f - 120.0f * static_cast<float>(i / 2);
        // Appended in position order, since Set and SetButtonPressedMemory address the buttons by
        // their index in this vector.
        out.push_back(
            TemplateBlocks::Child(group, std::string(name) + "_" + std::to_string(i), {360, 100}, {x, y})
                ->GetSceneObject()
                .AddComponent<PPMainButton>());
    }
    // Hidden until Set picks this group.
    group->SetActive(false);
    return group;
}

} // namespace

void TransferSelectValue_Modal::RegisterTemplate() {
    // Registers a builder, not a finished modal: the code inside runs when the prefab is built,
    // and the button counts come from the config as it is then.
    platform::Resources::Register(PREFAB, [](SceneObject* parent) {
        auto* object =
            &TemplateBlocks::Root(parent, "TransferSelectValue_Modal", {860, 1400})->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {860, 1400}, ShapeSprites::RoundedRect(860, 1400, 40),
                                {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<TransferSelectValue_Modal>();
        modal->modalType = ModalType::TRANSFER_SELECT_VALUE;
        modal->labelHeader = TemplateBlocks::Caption(object, "labelHeader", {800, 70}, 40, {0, 620});
        modal->labelHeaderDescription =
            TemplateBlocks::Caption(object, "labelHeaderDescription", {800, 60}, 28, {0, 540});
        const auto& config = TransfersConfig::Instance();
        modal->objValueButtons =
            ButtonGroup(object, "objValueButtons", config.valueLabels.size(), modal->buttonsValue);
        modal->objMinimumEnergyButtons =
            ButtonGroup(object, "objMinimumEnergyButtons", config.minimumEnergyLabels.size(),
                        modal->buttonsMinimumEnergy);
        modal->objMaximumEnergyButtons =
            ButtonGroup(object, "objMaximumEnergyButtons", config.maximumEnergyLabels.size(),
                        modal->buttonsMaximumEnergy);
        modal->objPriceButtons = ButtonGroup(
            object, "objPriceButtons", TransfersConfig::GetPriceListString().size(), modal->buttonsPrice);
        // The 7 must match the count in Set's RARITY case. A lower number here would leave the
        // highest rarities without a button.
        modal->objRarityButtons = ButtonGroup(object, "objRarityButtons", 7, modal->buttonsRarity);
        auto* types =
            &TemplateBlocks::Child(object, "objPlayerTypesHolder", {800, 1000}, {0, -60})->GetSceneObject();
        modal->objPlayerTypesHolder = types;
        // The boxes follow the order of the form's typesValues, from y 380 down in steps of 130,
        // so the last one sits at -10.
        for (int i = 0; i < 4; ++i)
            modal->playerTypeCheckboxes.push_back(
                TemplateBlocks::Child(types, "playerTypeCheckbox" + std::to_string(i), {600, 100},
                                      {0, 380.0f - 130.0f * static_cast<float>(i)})
                    ->GetSceneObject()
                    .AddComponent<PPFormButtonCheckBox>());
        modal->playerTypesConfirm = TemplateBlocks::Child(types, "playerTypesConfirm", {400, 110}, {0, -300})
                                        ->GetSceneObject()
                                        .AddComponent<PPMainButton>();
        types->SetActive(false);
        object->SetActive(true);
        return object;
    });
}

// Player types have no main buttons, hence the null that callers must check for. The switch has no
// default, so a value outside the enum falls through to the throw.
std::vector<PPMainButton*>* TransferSelectValue_Modal::Group(SelectionType type) {
    switch (type) {
    case SelectionType::VALUE:
        return &buttonsValue;
    case SelectionType::MIN_ENERGY:
        return &buttonsMinimumEnergy;
    case SelectionType::MAX_ENERGY:
        return &buttonsMaximumEnergy;
    case SelectionType::PRICE:
        return &buttonsPrice;
    case SelectionType::RARITY:
        return &buttonsRarity;
    case SelectionType::PLAYER_TYPE:
        return nullptr;
    }
    throw std::out_of_range("no selection type " + std::to_string(static_cast<int>(type)));
}

void TransferSelectValue_Modal::Set(SelectionType selectionType, int lastIndex, const std::string& identifier,
                                    std::vector<int> intsForPlayerType, bool) {
    // Everything is hidden first, so a modal that is set up again for another type doesn't keep
    // showing the earlier group.
    for (auto* group : {objValueButtons, objMinimumEnergyButtons, objMaximumEnergyButtons, objPriceButtons,
                        objRarityButtons, objPlayerTypesHolder})
        if (group)
            group->SetActive(false);
    // Keyed by identifier and built once, on the first call. The first four keys are the names
    // that TransferSearchForm::GetPlayerTypeHeader returns. The texts are localization keys and
    // are looked up on each call, not stored translated.
    static const std::map<std::string, std::pair<const char*, const char*>> headers{
        {"attack", {"Players/Quality/Attack", "Players/Transfer/Select minimum skill"}},
        {"midfield", {"Players/Quality/Midfield", "Players/Transfer/Select minimum skill"}},
        {"defense", {"Players/Quality/Defense", "Players/Transfer/Select minimum skill"}},
        {"goalkeeper", {"Players/Quality/Goalkeeper", "Players/Transfer/Select minimum skill"}},
        {"minEnergy", {"Players/Transfer/minenergy", "Players/Transfer/selectminenergy"}},
        {"maxEnergy", {"Players/Transfer/maxenergy", "Players/Transfer/selectmaxenergy"}},
        {"maxPrice", {"Players/Transfer/maxprice", "Players/Transfer/selectmaxprice"}},
        {"rarity", {"Players/Transfer/minrarity", "Players/Transfer/selectminimumrarity"}},
        {"playerType", {"Players/Player type", "Players/Transfer/selectplayertype"}}};
    if (auto found = headers.find(identifier); found != headers.end()) {
        if (labelHeader)
            labelHeader->SetText(LocalizeHelper::Get(found->second.first));
        if (labelHeaderDescription)
            labelHeaderDescription->SetText(LocalizeHelper::Get(found->second.second));
    } else if (labelHeader) {
        labelHeader->SetText("");
    }
    // Stored before the switch, because the PLAYER_TYPE case reads the member to preset its boxes.
    intPlayerTypes = std::move(intsForPlayerType);
    currentTypeSelected = selectionType;
    // The tap callbacks keep a reference to this config after Set has returned, so it has to be
    // the lasting instance and not a local copy.
    const auto& config = TransfersConfig::Instance();
    // The modal owns its buttons, which own these callbacks.
    auto fill = [](SceneObject* group, std::vector<PPMainButton*>& buttons, std::size_t count,
                   const std::function<std::string(int)>& label, const std::function<void(int)>& tap) {
        if (group)
            group->SetActive(true);
        // Stops at the shorter of the two counts: the buttons were created when the template was
        // built, and the entries are counted now.
        for (std::size_t i = 0; i < buttons.size() && i < count; ++i) {
            const int at = static_cast<int>(i);
            // Copies both the handler and the position. The handler is a reference to an argument
            // that is gone once fill returns, while the tap comes later.
            buttons[i]->Setup(label(at), MainButtonColorPreset::WHITE_STANDARD, [tap, at] { tap(at); });
        }
    };
    switch (selectionType) {
    case SelectionType::VALUE:
        // The label doubles as the value here: ClickValueButton parses the shown text back into a
        // number, so a change of label format changes what is searched.
        fill(
            objValueButtons, buttonsValue, config.valueLabels.size(),
            [&config](int i) { return config.GetValueLabel(i); },
            [this, &config](int i) { ClickValueButton(config.GetValueLabel(i), i); });
        break;
    case SelectionType::MIN_ENERGY: {
        const auto labels = config.GetMinimumEnergyLabels();
        fill(
            objMinimumEnergyButtons, buttonsMinimumEnergy, labels.size(),
            [labels](int i) { return labels[static_cast<std::size_t>(i)]; },
            [this, &config](int i) {
                // Position and energy index are different numbers. In the minimum picker,
                // TransferSearchForm expects index 3 at position 1, so the index is looked up and
                // the position is passed along unchanged.
                ClickEnergyButton(config.GetMinimumEnergyIndexes()[static_cast<std::size_t>(i)], i);
            });
        break;
    }
    case SelectionType::MAX_ENERGY: {
        const auto labels = config.GetMaximumEnergyLabels();
        fill(
            objMaximumEnergyButtons, buttonsMaximumEnergy, labels.size(),
            [labels](int i) { return labels[static_cast<std::size_t>(i)]; },
            [this, &config](int i) {
                ClickEnergyButton(config.GetMaximumEnergyIndexes()[static_cast<std::size_t>(i)], i);
            });
        break;
    }
    case SelectionType::PRICE: {
        const auto prices = TransfersConfig::GetPriceListString();
        // The list is captured by copy, since the local vector ends with this case and the taps
        // still need it.
        fill(
            objPriceButtons, buttonsPrice, prices.size(),
            [prices](int i) { return TransfersConfig::GetPriceLabel(prices[static_cast<std::size_t>(i)]); },
            [this, prices](int i) { ClickPriceButton(prices[static_cast<std::size_t>(i)], i); });
        break;
    }
    case SelectionType::RARITY:
        // Rarities count from 1 and positions from 0: the first button answers rarity 1 at
        // position 0, the last rarity 7 at position 6.
        fill(
            objRarityButtons, buttonsRarity, 7, [](int i) { return RarityConfig::GetTranslatedName(i + 1); },
            [this](int i) { ClickRarityButton(i + 1, i); });
        break;
    case SelectionType::PLAYER_TYPE: {
        if (objPlayerTypesHolder)
            objPlayerTypesHolder->SetActive(true);
        const auto labels = config.GetPlayerTypeStrings();
        // A box without a label gets an empty text, and one without a flag starts unchecked. The
        // click handler is empty because the states are read only on confirm.
        for (std::size_t i = 0; i < playerTypeCheckboxes.size(); ++i)
            playerTypeCheckboxes[i]->Setup(i < labels.size() ? labels[i] : "",
                                           i < intPlayerTypes.size() && intPlayerTypes[i] == 1, [](bool) {});
        if (playerTypesConfirm)
            playerTypesConfirm->Setup(LocalizeHelper::Get("Misc/Buttons/Confirm"),
                                      [this] { ClickPlayerTypeButton(); });
        break;
    }
    }
    // Has to come after the fill, which sets its buttons up in white; the remembered one is then
    // recolored.
    SetButtonPressedMemory(lastIndex, selectionType);
}

// A negative position means nothing is remembered. A position past the end of the group is ignored
// too, so a remembered position can't index outside a shorter group.
void TransferSelectValue_Modal::SetButtonPressedMemory(int lastPressedIndex, SelectionType type) {
    if (lastPressedIndex < 0 || type == SelectionType::PLAYER_TYPE)
        return;
    auto* group = Group(type);
    if (group && lastPressedIndex < static_cast<int>(group->size()))
        if (auto* placed = (*group)[static_cast<std::size_t>(lastPressedIndex)]->PlacedPrefab())
            placed->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
}

// The answer goes out before the modal is hidden, so the handler runs while it is still open. With
// no handler set, the tap just closes the modal.
void TransferSelectValue_Modal::Answer(int value, int position) {
    if (OnValue)
        OnValue(value, position);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void TransferSelectValue_Modal::ClickValueButton(const std::string& shownText, int buttonIndex) {
    int value = 0;
    const auto* end = shownText.data() + shownText.size();
    const auto [at, error] = std::from_chars(shownText.data(), end, value);
    // The whole text has to be a number that fits an int. "75" gives 75, while "75+" stops at the
    // plus sign and gives 0, as do a word, an empty text and an overflowing number.
    if (error != std::errc() || at != end)
        value = 0;
    Answer(value, buttonIndex);
}

void TransferSelectValue_Modal::ClickEnergyButton(int energyIndex, int buttonIndex) {
    Answer(energyIndex, buttonIndex);
}

void TransferSelectValue_Modal::ClickPriceButton(int priceIndex, int buttonIndex) {
    Answer(priceIndex, buttonIndex);
}

void TransferSelectValue_Modal::ClickRarityButton(int rarityIndex, int buttonIndex) {
    Answer(rarityIndex, buttonIndex);
}

// Collects one flag per box in position order, the form that TransferSearchParameters::SetTypes
// stores. A box whose prefab isn't placed counts as unchecked, so the list keeps its length and
// later flags don't shift.
void TransferSelectValue_Modal::ClickPlayerTypeButton() {
    std::vector<int> states;
    for (auto* box : playerTypeCheckboxes)
        states.push_back(box && box->PlacedPrefab() && box->PlacedPrefab()->ButtonState ? 1 : 0);
    if (OnValueList)
        OnValueList(states);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

} // namespace Quorvela
