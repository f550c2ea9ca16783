#pragma once
#include "platform/ui/Sprite.h"

#include <array>
#include <string>

namespace Quorvela {

// One country while the nationality list is built.
struct SettingsNationalityDataIndividual {
    std::string flagId; // the flag's name, which is the country code
    std::string countryName;
    std::string countryContinent;
    platform::SpritePtr flagSprite;
};

// One row of the nationality list: a continent heading or up to six flags.
struct SettingsNationalityData {
    static constexpr int FLAGS_PER_ROW = 6;

    bool isCountryDivider = false;
    int countryDividerIndex = 0; // the continent's position, 0 to 5
    std::array<std::string, FLAGS_PER_ROW> flagIds;
    std::array<std::string, FLAGS_PER_ROW> countryNames;
    std::array<platform::SpritePtr, FLAGS_PER_ROW> flagSprites; // empty: no flag in that slot
    std::string countryContinent;
};

} // namespace Quorvela
