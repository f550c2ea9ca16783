#pragma once
#include "ui/modals/Modal.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPFormButtonCheckBox;
class PPMainButton;

// The transfer market's value picker: one group of buttons at a time (minimum skill, minimum or maximum
// energy, price, rarity, or the player-type check boxes), the button chosen last marked, the answer
// handed to the opener.
class TransferSelectValue_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/TransferSelectValue_Modal";
    enum class SelectionType : int {
        VALUE = 0,
        MIN_ENERGY = 1,
        MAX_ENERGY = 2,
        PRICE = 3,
        RARITY = 4,
        PLAYER_TYPE = 5
    };

    static void RegisterTemplate();

    platform::SceneObject *objValueButtons = nullptr, *objMinimumEnergyButtons = nullptr,
                          *objMaximumEnergyButtons = nullptr, *objPriceButtons = nullptr,
                          *objRarityButtons = nullptr, *objPlayerTypesHolder = nullptr;
    std::vector<PPMainButton*> buttonsValue, buttonsMinimumEnergy, buttonsMaximumEnergy, buttonsPrice,
        buttonsRarity;
    std::vector<PPFormButtonCheckBox*> playerTypeCheckboxes;
    PPMainButton* playerTypesConfirm = nullptr;
    platform::Text* labelHeader = nullptr;
    platform::Text* labelHeaderDescription = nullptr;
    SelectionType currentTypeSelected = SelectionType::VALUE;
    std::vector<int> intPlayerTypes;
    // The answer: the value and the button's position; or the player-type flags.
    std::function<void(int, int)> OnValue;
    std::function<void(std::vector<int>)> OnValueList;

    void Set(SelectionType selectionType, int lastIndex, const std::string& identifier,
             std::vector<int> intsForPlayerType, bool isGK);
    void ClickValueButton(const std::string& shownText, int buttonIndex);
    void ClickEnergyButton(int energyIndex, int buttonIndex);
    void ClickPriceButton(int priceIndex, int buttonIndex);
    void ClickRarityButton(int rarityIndex, int buttonIndex);
    void ClickPlayerTypeButton();
    // Marks the button at the position of the type's group; nothing for a negative position or the
    // player types.
    void SetButtonPressedMemory(int lastPressedIndex, SelectionType type);

private:
    void Answer(int value, int position);
    std::vector<PPMainButton*>* Group(SelectionType type);
};

} // namespace Quorvela
