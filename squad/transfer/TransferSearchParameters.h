#pragma once
#include <map>
#include <memory>
#include <vector>

namespace Quorvela {

class Player;

// The transfer market's search form: every filter, the buttons the pickers remember and the display
// choice. One record lives in DataManager::SearchParameters for the whole run; it is never stored on
// the device.
class TransferSearchParameters {
public:
    enum class TransferSearchOptionsPlayerAttribute : int {
        none = -1,
        attack = 0,
        midfield = 1,
        defense = 2,
        goalkeeper = 3
    };
    enum class TransferSearchOptionOther : int {
        minEnergy = 0,
        maxEnergy = 1,
        price = 2,
        rarity = 3,
        player_type = 4
    };
    using Attribute = TransferSearchOptionsPlayerAttribute;
    using Other = TransferSearchOptionOther;

    // The price steps with a meaning of their own.
    static constexpr int PRICE_AFFORDABLE = 1;
    static constexpr int PRICE_ANY = -1;

    Attribute lastSetAttribute = Attribute::attack;
    // Energy indexes into TransfersConfig::EnergyLabels.
    int minEnergy = 0;
    int maxEnergy = 0;
    int maxPrice = PRICE_ANY;
    int rarity = 1;
    int attackValue = 0, midfieldValue = 0, defenseValue = 0, goalkeeperValue = 0;
    // By position: any, neutral, brutal, protective; 1 chosen.
    std::vector<int> typesValues{0, 0, 0, 0};
    bool WeakestLinkActivated = false;
    std::map<Attribute, int> attributeMemoryDictionary;
    std::map<Other, int> otherMemoryDictionary;
    // 0 player cards, 1 attribute list.
    int sortByOption = 0;

    // The default form of a club in that division (or in a super league).
    static std::shared_ptr<TransferSearchParameters> Defaults(int leagueDivision, bool superLeague);

    // The group's minimum value; 0 for none. Throws std::out_of_range for anything else.
    int GetSearchParameterValue(Attribute attribute) const;
    // Sets the group's minimum and makes it the searched group. Throws std::out_of_range for none too.
    void SetSearchParameterValue(Attribute attribute, int value);
    // minEnergy, maxEnergy, maxPrice or rarity. Throws std::out_of_range for player_type and others.
    int GetSearchParameterValue(Other option) const;
    void SetSearchParameterValue(Other option, int valueIndex);
    // Copies the player's four skill sums into the minimum values.
    void SetParametersValues(const Player& player);
    void SetTypes(std::vector<int> list) { typesValues = std::move(list); }
    const std::vector<int>& GetTypes() const { return typesValues; }

private:
    int* Value(Attribute attribute);
    int* Value(Other option);
};

} // namespace Quorvela
