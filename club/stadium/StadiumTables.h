#pragma once
#include "platform/engine/Math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvela {

// The stadium's fixed tables: the facilities the server names by key, the four boost kinds and the five
// stadium levels. A facility key that is not in the table sorts last, shows its raw key as name and
// description and gets the lock icon.
struct StadiumTables {
    static constexpr int UNKNOWN_SORT_POSITION = 99;
    // The lock icon's place in a row's icon list, also the icon of an unknown facility.
    static constexpr int LOCK_ICON_INDEX = 10;
    static constexpr int FACILITY_COUNT = 10;
    static constexpr int MAX_STADIUM_LEVEL = 5;

    struct Facility {
        const char* key;
        int sortPosition; // 1 to 10
        const char* nameTerm;
        const char* descriptionTerm;
        int pictureIndex; // in the slide's facility pictures and the row's icon list
    };
    static const std::array<Facility, FACILITY_COUNT>& Facilities();
    // Null for a key outside the table.
    static const Facility* FacilityOf(std::string_view key);
    static int SortPosition(std::string_view key);
    // Translated, or the key itself when unknown.
    static std::string FacilityName(const std::string& key);
    static std::string FacilityDescription(const std::string& key);
    // The icon list index of a key; the lock icon for "locked" and unknown keys.
    static int IconIndex(std::string_view keyOrState);

    // Boost codes as the info box and the device values keep them.
    enum class Boost { MATCH_REVENUE = 1, HOME_ADVANTAGE = 2, SPONSOR_REVENUE = 3, REPAIR_DISCOUNT = 4 };
    struct BoostKind {
        Boost code;
        const char* jsonKey;
        const char* headerTerm;
    };
    // In the order in which the info box fills its two boost slots.
    static const std::array<BoostKind, 4>& BoostsInInfoBoxOrder();
    static const BoostKind* BoostOf(Boost code);
    // "1" to "4" as stored on the device; nothing for any other text (the values can be edited).
    static std::optional<Boost> BoostFromText(std::string_view text);

    // The stadium's name for a level 1 to 5; empty otherwise.
    static std::string CurrentStadiumName(int level);
    struct NextPicture {
        platform::Vec2 size;
        float x;
    };
    // How the picture of the level is shown as the next level; nothing for level 1 or outside 2 to 5.
    static std::optional<NextPicture> NextStadiumPicture(int level);
    static constexpr float NEXT_PICTURE_Y = 120;
};

} // namespace Quorvela
