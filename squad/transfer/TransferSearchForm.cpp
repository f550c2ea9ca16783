/*
 * Turns the search form into request fields and holds the rules that keep its values consistent.
 * The slide's picks pass through the clamps before they are stored, and
 * CreatePostDictionaryFromSearchParams then reads the finished form. The functions change neither
 * the form nor the player they are given; each returns its result, and the caller has to store it.
 */
#include "squad/transfer/TransferSearchForm.h"

#include "core/config/TransfersConfig.h"
#include "model/Player.h"

#include <stdexcept>

namespace Quorvela {

const std::vector<std::string>& TransferSearchForm::personalityValuesArray() {
    static const std::vector<std::string> names{"any", "neutral", "brutal", "protective"};
    return names;
}

std::string TransferSearchForm::GetPersonalitiesString(const std::vector<int>& values) {
    std::string joined;
    const auto& names = personalityValuesArray();
    // Stops at the shorter list, so extra flags are ignored and missing ones count as not chosen.
    // {0, 1, 0, 1} gives "neutral,protective", and no flag set gives an empty string.
    for (std::size_t i = 0; i < values.size() && i < names.size(); ++i) {
        if (values[i] != 1)
            continue;
        if (!joined.empty())
            joined += ",";
        joined += names[i];
    }
    return joined;
}

platform::HttpFields
TransferSearchForm::CreatePostDictionaryFromSearchParams(const TransferSearchParameters& form,
                                                         const TransfersConfig& config, int offset) {
    platform::HttpFields fields;
    static const char* const skillFields[] = {"att_skill", "mid_skill", "def_skill", "gk_skill"};
    const int group = static_cast<int>(form.lastSetAttribute);
    // Only the group set last is searched. With midfield set last to 60, the request carries
    // mid_skill=60 and no other skill field; Attribute::none is -1, fails the range check and
    // sends none at all.
    if (group >= 0 && group <= 3)
        fields.emplace_back(skillFields[group],
                            std::to_string(form.GetSearchParameterValue(form.lastSetAttribute)));
    // The two "any" choices differ on the wire: the minimum sends WIRE_ANY, the maximum below
    // sends "0".
    fields.emplace_back("min_charge", form.minEnergy == TransfersConfig::GetMinimumEnergyIndexOfAny()
                                          ? std::string(TransfersConfig::WIRE_ANY)
                                          : config.GetEnergyWireLabel(form.minEnergy));
    fields.emplace_back("max_charge", form.maxEnergy == TransfersConfig::GetMaximumEnergyIndexOfAny()
                                          ? std::string("0")
                                          : config.GetEnergyWireLabel(form.maxEnergy));
    fields.emplace_back("min_rarity", std::to_string(form.rarity));
    fields.emplace_back("personalities", GetPersonalitiesString(form.typesValues));
    // PRICE_AFFORDABLE is a marker and not an amount, so it becomes its own field and max_price is
    // sent as "0".
    const bool affordable = form.maxPrice == TransferSearchParameters::PRICE_AFFORDABLE;
    if (affordable)
        fields.emplace_back("affordable", "1");
    fields.emplace_back("max_price",
                        affordable ? std::string("0") : TransfersConfig::GetPriceWireLabel(form.maxPrice));
    fields.emplace_back("offset", std::to_string(offset));
    return fields;
}

// Compares energy values, because the indexes themselves needn't be in energy order. If the
// maximum stands for 50 and the pick for 75, the pick is replaced by the entry the config finds
// for 50. An "any" on either side leaves nothing to compare and passes the pick through.
int TransferSearchForm::ClampMinimumEnergy(const TransferSearchParameters& form,
                                           const TransfersConfig& config, int energyIndex) {
    if (form.maxEnergy == TransfersConfig::GetMaximumEnergyIndexOfAny() ||
        energyIndex == TransfersConfig::GetMinimumEnergyIndexOfAny())
        return energyIndex;
    const int maximum = TransfersConfig::GetEnergyValueFromIndex(form.maxEnergy);
    if (maximum >= TransfersConfig::GetEnergyValueFromIndex(energyIndex))
        return energyIndex;
    const int clamped = config.GetEnergyIndexLessThanValue(maximum);
    // No minimum entry lies at or below the maximum: "any" is the only minimum that fits.
    return clamped < 0 ? TransfersConfig::GetMinimumEnergyIndexOfAny() : clamped;
}

// Mirror of ClampMinimumEnergy: with a minimum of 75, a pick of 50 is replaced by the entry the
// config finds for 75.
int TransferSearchForm::ClampMaximumEnergy(const TransferSearchParameters& form,
                                           const TransfersConfig& config, int energyIndex) {
    if (form.minEnergy == TransfersConfig::GetMinimumEnergyIndexOfAny() ||
        energyIndex == TransfersConfig::GetMaximumEnergyIndexOfAny())
        return energyIndex;
    const int minimum = TransfersConfig::GetEnergyValueFromIndex(form.minEnergy);
    if (TransfersConfig::GetEnergyValueFromIndex(energyIndex) >= minimum)
        return energyIndex;
    const int clamped = config.GetEnergyIndexGreaterThanValue(minimum);
    // No maximum entry reaches the minimum: "any" is the only maximum that fits.
    return clamped < 0 ? TransfersConfig::GetMaximumEnergyIndexOfAny() : clamped;
}

int TransferSearchForm::GetAdjustedMemoryButtonIndex(int energyIndex, bool minEnergy) {
    if (!minEnergy)
        return energyIndex;
    switch (energyIndex) {
    case 1:
        return 0;
    case 3:
        return 1;
    case 5:
        return 2;
    case 7:
        return 3;
    case 0:
        return 4;
    default:
        // A negative position makes TransferSelectValue_Modal::SetButtonPressedMemory mark no
        // button.
        return -1;
    }
}

TransferSearchForm::Attribute TransferSearchForm::GetPlayerTopAttribute(const Player& player) {
    if (!player.skillSum)
        return Attribute::attack;
    const auto& sums = *player.skillSum;
    // Any goalkeeper sum other than zero decides the group, however high the other sums are.
    if (sums.goalkeeper != 0)
        return Attribute::goalkeeper;
    // Ties go to the earlier group: 50/50/50 gives attack, 40/50/50 gives midfield, and defense
    // wins only when it is strictly above both.
    if (sums.attack >= sums.midfield && sums.attack >= sums.defense)
        return Attribute::attack;
    if (sums.midfield > sums.attack && sums.midfield >= sums.defense)
        return Attribute::midfield;
    return Attribute::defense;
}

// These names are also the identifiers by which TransferSelectValue_Modal::Set finds its headings,
// so both places must change together.
std::string TransferSearchForm::GetPlayerTypeHeader(Attribute attribute) {
    switch (attribute) {
    case Attribute::attack:
        return "attack";
    case Attribute::midfield:
        return "midfield";
    case Attribute::defense:
        return "defense";
    case Attribute::goalkeeper:
        return "goalkeeper";
    default:
        throw std::out_of_range("no skill group " + std::to_string(static_cast<int>(attribute)));
    }
}

} // namespace Quorvela
