#pragma once
#include "platform/engine/Json.h"

#include <string>
#include <vector>

namespace Quorvela {

// The transfer search form's table (resources/config/transfersConfig.json): the energy filter's entries
// and their labels, the picker lists, the player-type and rarity labels and the minimum-skill steps.
// Energy entries are addressed by their index 0 to 10 into EnergyLabels; index 0 is the "any" entry of
// the minimum filter and index 10 that of the maximum filter.
class TransfersConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/transfersConfig.json";
    // The untranslated "any" that the server reads in every UI language.
    static constexpr char WIRE_ANY[] = "Any";

    struct SerializedLabel {
        std::string localizationKey;
        std::string Label() const;
    };
    struct SerializedEnergyLabel : SerializedLabel {
        bool IsLocalized = false;
        int energyLabelIndex = 0;
        std::string Label() const;
        // What the search request carries: the value in decimal, or WIRE_ANY for a localised entry.
        std::string WireLabel() const;
    };

    static const std::vector<int>& EnergyLabels();

    std::vector<SerializedEnergyLabel> allEnergyLabels;
    // Energy indexes of the two pickers' entries, in picker order.
    std::vector<int> minimumEnergyLabels, maximumEnergyLabels;
    std::vector<SerializedLabel> playerTypeLabels;
    // Indexed by the rarity tier itself (1 to 7).
    std::vector<SerializedLabel> rarityLabels;
    std::vector<std::string> valueLabels;

    static const TransfersConfig& Instance();
    static TransfersConfig FromJson(const platform::Json& table);

    // The EnergyLabels value at index; -1 (the "any" value) outside the table.
    static int GetEnergyValueFromIndex(int index);
    // Scanning the maximum picker from its last entry: the first energy index whose value is at least
    // value; -1 when none.
    int GetEnergyIndexGreaterThanValue(int value) const;
    // Scanning the minimum picker from its first entry: the first energy index whose value is at most
    // value; -1 when none.
    int GetEnergyIndexLessThanValue(int value) const;
    const std::vector<int>& GetMinimumEnergyIndexes() const { return minimumEnergyLabels; }
    const std::vector<int>& GetMaximumEnergyIndexes() const { return maximumEnergyLabels; }
    std::vector<std::string> GetMinimumEnergyLabels() const;
    std::vector<std::string> GetMaximumEnergyLabels() const;
    std::vector<std::string> GetPlayerTypeStrings() const;
    static std::vector<int> GetPriceListString();
    // "any" for -1, "affordable" for 1 (both translated), else the price in decimal.
    static std::string GetPriceLabel(int price);
    // As GetPriceLabel, but with the untranslated WIRE_ANY for -1.
    static std::string GetPriceWireLabel(int price);
    static int GetMinimumEnergyIndexOfAny() { return 0; }
    static int GetMaximumEnergyIndexOfAny() { return 10; }
    // The label of the energy entry; empty for an index outside the table.
    std::string GetMinimumEnergyLabel(int energyIndex) const;
    std::string GetMaximumEnergyLabel(int energyIndex) const;
    std::string GetEnergyWireLabel(int energyIndex) const;
    std::string GetRarityLabel(int index) const;
    std::string GetValueLabel(int index) const;

private:
    const SerializedEnergyLabel* EnergyEntry(int energyIndex) const;
};

} // namespace Quorvela
