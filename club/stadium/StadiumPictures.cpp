/*
 * Builds two sprite lists in which position carries the meaning: callers find a picture by index,
 * not by name. Stadium pictures come straight from built-in image paths, while facility icons are
 * looked up in the icon table and tinted. Both lists are built anew on a call and keep no state
 * here, so a caller that needs them often should hold on to the result.
 */
#include "club/stadium/StadiumPictures.h"

#include "club/stadium/StadiumTables.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"

#include <array>

namespace Quorvela {
namespace {

// By picture index (StadiumTables' facilities), the lock last.
constexpr std::array<const char*, StadiumTables::LOCK_ICON_INDEX + 1> kFacilityIcons = {"facility_seats",
                                                                                        "facility_roof",
                                                                                        "facility_vip",
                                                                                        "facility_food",
                                                                                        "facility_pitch",
                                                                                        "facility_lights",
                                                                                        "facility_toilets",
                                                                                        "facility_repair",
                                                                                        "facility_parking",
                                                                                        "facility_store",
                                                                                        "lock"};

} // namespace

std::vector<platform::SpritePtr> StadiumPictures::Stadiums() {
    static constexpr std::array<const char*, StadiumTables::MAX_STADIUM_LEVEL> kNames = {
        "pictures/stadium/stadium_1.png", "pictures/stadium/stadium_2.png", "pictures/stadium/stadium_3.png",
        "pictures/stadium/stadium_4.png", "pictures/stadium/stadium_5.png"};
    std::vector<platform::SpritePtr> pictures;
    // The order of kNames is the order of the result, so level n ends up at index n - 1: level 3
    // is at index 2.
    for (const char* path : kNames)
        pictures.push_back(TemplateBlocks::BuiltIn(path));
    return pictures;
}

std::vector<platform::SpritePtr> StadiumPictures::FacilityIcons(int pixelSize) {
    std::vector<platform::SpritePtr> icons;
    for (const char* name : kFacilityIcons) {
        // A name missing from the icon table still adds an empty entry. Skipping it would move the
        // later icons down by one, and the lock would no longer be at index 10.
        const auto* icon = IconTable::Instance().Find(name);
        icons.push_back(icon ? TemplateBlocks::Tinted(IconTable::Picture(name, pixelSize), icon->colour)
                             : nullptr);
    }
    return icons;
}

} // namespace Quorvela
