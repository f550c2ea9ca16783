/*
 * Numbers the icons that text can embed; SpriteHelper uses each value as an index into its table,
 * so the values must run from 0 without gaps.
 */
#pragma once

namespace Quorvela {

// The icons labels embed in their text.
enum class RichTextSpriteType : int {
    QUORCOIN_SYMBOL = 0,
    QUORCOIN_SYMBOL_PURPLE = 1,
    RED_CARD = 2,
    YELLOW_CARD = 3,
    GOAL_BALL = 4,
    GOAL_BALL_DARK = 5,
    SONG_NOTE = 6,
    WHISTLE = 7,
    ENERGY_SYMBOL = 8,
    XP_SYMBOL = 9,
    MANAGER_ICON = 10,
    SOUND_ON = 11,
    SOUND_ON_DARK = 12,
    SOUND_OFF = 13,
    SOUND_OFF_DARK = 14,
    CONNECT_HANDSHAKE = 15,
    MESSAGE_LETTER = 16,
    MESSAGE_LETTER_DARK = 17,
    ENERGY_SYMBOL_COIN = 18,
    DOWNLOAD_SAVE = 19,
};

} // namespace Quorvela
