/*
 * Reads the transfer search form's table from JSON and answers, for an energy index, a price or a
 * list position, the text to show or to send. FromJson fills the lists, and the const getters
 * afterwards just read them. Energy goes through two tables: the picker lists hold indexes, an
 * index selects an entry of allEnergyLabels by position, and that entry's energyLabelIndex selects
 * the number in the fixed EnergyLabels list. Translated labels are looked up when asked for, since
 * the table keeps their localization keys.
 */
#include "core/config/TransfersConfig.h"

#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "core/config/TableReader.h"
#include "core/localization/LocalizeHelper.h"

#include <string>

namespace Quorvela {
namespace {

// fallback is taken by value and doubles as the destination Field writes to, so a field that Field
// leaves alone comes back as the caller's default.
template <class T> T Read(const platform::Json& entry, std::string_view key, T fallback) {
    JsonRead::Field(entry, key, fallback);
    return fallback;
}

// Each entry of the list under key through one, skipping (and reporting) entries that do not read.
template <class Each> void ForEach(const TableReader& read, const char* key, Each each) {
    const platform::Json* list = read.List(key);
    if (!list)
        return;
    for (const auto& entry : *list) {
        // The try sits inside the loop, so an entry that does not read costs only itself. The
        // callbacks append as their last step, so such an entry leaves nothing half-filled behind;
        // the entries after it then sit one position lower.
        try {
            each(entry);
        } catch (const ParseError& failure) {
            read.Error(std::string("an entry of ") + key + " is skipped: " + failure.what());
        }
    }
}

} // namespace

std::string TransfersConfig::SerializedLabel::Label() const {
    return LocalizeHelper::Get(localizationKey);
}

// Hides the base Label rather than overriding it: neither is virtual, so a call through a
// SerializedLabel reference would translate the key even for a numeric entry. With IsLocalized
// false and energyLabelIndex 3 the text is "400".
std::string TransfersConfig::SerializedEnergyLabel::Label() const {
    return IsLocalized ? SerializedLabel::Label() : std::to_string(GetEnergyValueFromIndex(energyLabelIndex));
}

std::string TransfersConfig::SerializedEnergyLabel::WireLabel() const {
    return IsLocalized ? WIRE_ANY : std::to_string(GetEnergyValueFromIndex(energyLabelIndex));
}

const std::vector<int>& TransfersConfig::EnergyLabels() {
    // Highest first, with -1 in the last place. energyLabelIndex and the picker lists refer to
    // these positions, so inserting or reordering values changes what existing tables mean.
    static const std::vector<int> values{999, 500, 450, 400, 350, 300, 250, 200, 150, 100, -1};
    return values;
}

TransfersConfig TransfersConfig::FromJson(const platform::Json& table) {
    TransfersConfig c;
    const TableReader read(table, "transfers table");
    ForEach(read, "allEnergyLabels", [&](const platform::Json& entry) {
        SerializedEnergyLabel label;
        label.localizationKey = Read<std::string>(entry, "localizationKey", "");
        label.IsLocalized = Read<bool>(entry, "IsLocalized", false);
        label.energyLabelIndex = Read<int>(entry, "energyLabelIndex", 0);
        c.allEnergyLabels.push_back(label);
    });
    ForEach(read, "minimumEnergyLabels",
            [&](const platform::Json& entry) { c.minimumEnergyLabels.push_back(JsonRead::As<int>(entry)); });
    ForEach(read, "maximumEnergyLabels",
            [&](const platform::Json& entry) { c.maximumEnergyLabels.push_back(JsonRead::As<int>(entry)); });
    ForEach(read, "playerTypeLabels", [&](const platform::Json& entry) {
        c.playerTypeLabels.push_back({JsonRead::As<std::string>(entry)});
    });
    ForEach(read, "rarityLabels", [&](const platform::Json& entry) {
        c.rarityLabels.push_back({JsonRead::As<std::string>(entry)});
    });
    ForEach(read, "valueLabels",
            [&](const platform::Json& entry) { c.valueLabels.push_back(JsonRead::As<std::string>(entry)); });
    return c;
}

const TransfersConfig& TransfersConfig::Instance() {
    // The file is read inside the lambda, so when loading happens is left to LoadedTable.
    return LoadedTable<TransfersConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

int TransfersConfig::GetEnergyValueFromIndex(int index) {
    const auto& values = EnergyLabels();
    // The size is cast to int to keep the comparison signed, and the lower bound is tested first,
    // so a negative index never reaches the unsigned cast.
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)]
                                                                 : -1;
}

// With a maximum picker of {1, 2, 3, 4, 5, 10} and value 320, indexes 10 (-1) and 5 (300) are too
// small and 4 (350) is returned. That is the nearest step upwards only while the picker runs from
// high values to low.
int TransfersConfig::GetEnergyIndexGreaterThanValue(int value) const {
    for (auto it = maximumEnergyLabels.rbegin(); it != maximumEnergyLabels.rend(); ++it)
        if (GetEnergyValueFromIndex(*it) >= value)
            return *it;
    return -1;
}

// With a minimum picker of {0, 1, 2, 3, 4, 5} and value 320, the values 999 down to 350 are passed
// over and index 5 (300) is returned.
int TransfersConfig::GetEnergyIndexLessThanValue(int value) const {
    for (int index : minimumEnergyLabels)
        if (GetEnergyValueFromIndex(index) <= value)
            return index;
    return -1;
}

std::vector<std::string> TransfersConfig::GetMinimumEnergyLabels() const {
    std::vector<std::string> labels;
    for (int index : minimumEnergyLabels)
        labels.push_back(GetMinimumEnergyLabel(index));
    return labels;
}

std::vector<std::string> TransfersConfig::GetMaximumEnergyLabels() const {
    std::vector<std::string> labels;
    for (int index : maximumEnergyLabels)
        labels.push_back(GetMaximumEnergyLabel(index));
    return labels;
}

std::vector<std::string> TransfersConfig::GetPlayerTypeStrings() const {
    std::vector<std::string> labels;
    for (const auto& label : playerTypeLabels)
        labels.push_back(label.Label());
    return labels;
}

std::vector<int> TransfersConfig::GetPriceListString() {
    return {1, 20000, 50000, 100000, 250000, 500000, -1};
}

std::string TransfersConfig::GetPriceLabel(int price) {
    if (price == -1)
        return LocalizeHelper::Get("Players/Transfer/Any");
    if (price == 1)
        return LocalizeHelper::Get("Players/Transfer/affordable");
    return std::to_string(price);
}

std::string TransfersConfig::GetPriceWireLabel(int price) {
    return price == -1 ? std::string(WIRE_ANY) : GetPriceLabel(price);
}

// The pointer leads into allEnergyLabels and holds only while that vector is unchanged. Null marks
// an index outside it, which the label getters turn into an empty string.
const TransfersConfig::SerializedEnergyLabel* TransfersConfig::EnergyEntry(int energyIndex) const {
    if (energyIndex < 0 || energyIndex >= static_cast<int>(allEnergyLabels.size()))
        return nullptr;
    return &allEnergyLabels[static_cast<std::size_t>(energyIndex)];
}

std::string TransfersConfig::GetMinimumEnergyLabel(int energyIndex) const {
    const auto* entry = EnergyEntry(energyIndex);
    return entry ? entry->Label() : std::string();
}

// Both pickers draw on the same entries, so one lookup serves the two.
std::string TransfersConfig::GetMaximumEnergyLabel(int energyIndex) const {
    return GetMinimumEnergyLabel(energyIndex);
}

std::string TransfersConfig::GetEnergyWireLabel(int energyIndex) const {
    const auto* entry = EnergyEntry(energyIndex);
    return entry ? entry->WireLabel() : std::string();
}

// Nothing is subtracted from the tier, so the list needs an entry at position 0 for tier 1 to find
// its own.
std::string TransfersConfig::GetRarityLabel(int index) const {
    if (index < 0 || index >= static_cast<int>(rarityLabels.size()))
        return {};
    return rarityLabels[static_cast<std::size_t>(index)].Label();
}

// Returned as stored, without the translation that the rarity labels get.
std::string TransfersConfig::GetValueLabel(int index) const {
    if (index < 0 || index >= static_cast<int>(valueLabels.size()))
        return {};
    return valueLabels[static_cast<std::size_t>(index)];
}

} // namespace Quorvela
