/*
 * Numbers the kinds of pooled widget and pairs each with its spelled name, so that a table can
 * give a kind either way.
 */
#pragma once
#include "ui/helpers/EnumNames.h"

namespace Quorvela {

// The kinds of pooled widget; the numbers are the ones stored in the widget table.
enum class PoolablePrefabType {
    // Also the kind of a fresh table row and of a placer that does not override GetPrefabType.
    EMPTY = 0,
    MAIN_BUTTON = 1,
    MAIN_BUTTON_DIVIDED = 2,
    PROGRESS_BAR = 10,
    FORM_BUTTON_CHECK_BOX = 20,
    FORM_BUTTON_RADIO = 21,
    SKILL_CIRCLE = 30,
    DNA_CARD = 31,
    PLAYER_CARD_2D = 32,
    CLUB_LOGO_FRAME = 40,
    LEAGUE_LEVEL_BADGE = 41,
    MANAGER_REPUTATION_ICON = 42,
};

template <> struct EnumNames<PoolablePrefabType> {
    using T = PoolablePrefabType;
    // A new kind needs a row here as well as an enum member; the compiler does not report a
    // missing one.
    static constexpr EnumMember<T> members[] = {
        {T::EMPTY, "EMPTY"},
        {T::MAIN_BUTTON, "MAIN_BUTTON"},
        {T::MAIN_BUTTON_DIVIDED, "MAIN_BUTTON_DIVIDED"},
        {T::PROGRESS_BAR, "PROGRESS_BAR"},
        {T::FORM_BUTTON_CHECK_BOX, "FORM_BUTTON_CHECK_BOX"},
        {T::FORM_BUTTON_RADIO, "FORM_BUTTON_RADIO"},
        {T::SKILL_CIRCLE, "SKILL_CIRCLE"},
        {T::DNA_CARD, "DNA_CARD"},
        {T::PLAYER_CARD_2D, "PLAYER_CARD_2D"},
        {T::CLUB_LOGO_FRAME, "CLUB_LOGO_FRAME"},
        {T::LEAGUE_LEVEL_BADGE, "LEAGUE_LEVEL_BADGE"},
        {T::MANAGER_REPUTATION_ICON, "MANAGER_REPUTATION_ICON"},
    };
};

} // namespace Quorvela
