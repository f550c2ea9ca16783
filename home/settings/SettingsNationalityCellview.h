#pragma once
#include "home/settings/SettingsNationalityData.h"

#include "platform/ui/RecyclingCellView.h"

#include <array>
#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class SettingsChangeNationality_Modal;

// A row of the nationality list: a continent heading, or up to six flags that each save their country.
class SettingsNationalityCellview : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "SettingsNationalityCellview";
    static constexpr float ROW_HEIGHT = 75;
    static SettingsNationalityCellview* Create(platform::SceneObject* parent);

    platform::SceneObject* isCountries = nullptr;
    platform::SceneObject* isDivider = nullptr;
    platform::Text* labelContinent = nullptr;
    std::array<platform::Image*, SettingsNationalityData::FLAGS_PER_ROW> flagImages{};
    std::array<platform::SceneObject*, SettingsNationalityData::FLAGS_PER_ROW> countryHolders{};
    std::array<CustomButton*, SettingsNationalityData::FLAGS_PER_ROW> countryButtons{};

    SettingsChangeNationality_Modal* modalParent = nullptr; // the modal holds the list and its rows
    std::array<std::string, SettingsNationalityData::FLAGS_PER_ROW> countryIds;

    void SetData(const SettingsNationalityData& data);
    static std::string GetContinentName(int index);
    void ChangeNationality(int inputNationality);
};

} // namespace Quorvela
