/*
 * Turns the game's flag pictures into list rows and serves them to the recycling list view.
 * FillFlagList looks up the country behind each picture, Rows groups, sorts and splits them, and
 * the result stays in _postSortedData. The list view then asks this object for the row count, the
 * height and the cell views, all answered from that stored vector, so it must be filled before the
 * list reloads.
 */
#include "home/settings/SettingsNationalityScrollerController.h"

#include "core/CountryHelper.h"
#include "core/config/FlagConfig.h"

#include "platform/i18n/Localization.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace Quorvela {

std::vector<SettingsNationalityData>
SettingsNationalityScrollerController::Rows(const std::vector<SettingsNationalityDataIndividual>& countries) {
    constexpr std::size_t continents = std::size(CONTINENTS);
    // Holds pointers into the caller's vector, which is valid because that vector doesn't change
    // during this call. A country whose continent matches none of the names lands in no group.
    std::array<std::vector<const SettingsNationalityDataIndividual*>, continents> byContinent;
    for (const auto& country : countries)
        for (std::size_t c = 0; c < continents; ++c)
            if (country.countryContinent == CONTINENTS[c])
                byContinent[c].push_back(&country);
    const auto& culture = platform::Localization::Instance().CurrentCulture();
    std::vector<SettingsNationalityData> rows;
    for (std::size_t c = 0; c < continents; ++c) {
        auto& list = byContinent[c];
        // Sorts by the displayed name under the current language's rules and not by code.
        // Countries with equal names keep their incoming order.
        std::stable_sort(list.begin(), list.end(), [&culture](auto* a, auto* b) {
            return culture.Less(a->countryName, b->countryName);
        });
        SettingsNationalityData heading;
        heading.isCountryDivider = true;
        heading.countryDividerIndex = static_cast<int>(c);
        rows.push_back(heading);
        // The continent's last row is always there, also with fewer than six flags or none.
        SettingsNationalityData row;
        row.countryContinent = CONTINENTS[c];
        int slot = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A full row is pushed only when another flag is waiting. So 12 flags make two rows,
            // with no empty third, and 13 make three holding 6, 6 and 1. The push after the loop
            // adds the last one.
            if (slot == SettingsNationalityData::FLAGS_PER_ROW) {
                rows.push_back(row);
                // Starting from a fresh row clears the old slots; otherwise a short last row would
                // repeat flags from the row before it.
                row = SettingsNationalityData{};
                row.countryContinent = CONTINENTS[c];
                slot = 0;
            }
            row.flagIds[slot] = list[i]->flagId;
            row.countryNames[slot] = list[i]->countryName;
            row.flagSprites[slot] = list[i]->flagSprite;
            ++slot;
        }
        rows.push_back(row);
    }
    return rows;
}

void SettingsNationalityScrollerController::FillFlagList() {
    if (!myReportScroller)
        return;
    std::vector<SettingsNationalityDataIndividual> countries;
    for (const auto& sprite : FlagConfig::Instance().GetAllFlagsSprites()) {
        if (!sprite)
            continue;
        // The picture's name is the country code.
        const std::string code = std::filesystem::path(sprite->name).stem().string();
        const auto country = CountryHelper::GetCountry(code);
        countries.push_back({code, country.name, country.continent, sprite});
    }
    _postSortedData = Rows(countries);
    // The rows are stored first, because the list view reads its count and cells from this object.
    myReportScroller->SetDataSource(this);
    myReportScroller->ReloadData(0);
}

platform::RecyclingCellView*
SettingsNationalityScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    auto* view = list.GetCellView<SettingsNationalityCellview>(
        SettingsNationalityCellview::ROW_KIND, [](platform::SceneObject* parent) {
            return &SettingsNationalityCellview::Create(parent)->GetSceneObject();
        });
    if (!view)
        return nullptr;
    // Set on each request, for new and reused rows alike, because Create leaves it null and a row
    // needs it to pass on a tap.
    view->modalParent = modalParent;
    if (dataIndex >= 0 && dataIndex < static_cast<int>(_postSortedData.size()))
        view->SetData(_postSortedData[dataIndex]);
    return view;
}

} // namespace Quorvela
