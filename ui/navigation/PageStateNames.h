/*
 * Pairs page states with their names as text, in a table fixed at compile time. A local macro
 * writes each entry from a single word, so the enumerator and its text cannot drift apart. The
 * table holds data only; code that converts between the two reads it through the EnumNames
 * template, picking this version by the enum type.
 */
#pragma once
#include "core/PageState.h"
#include "ui/helpers/EnumNames.h"

namespace Quorvela {

// A full specialisation of the EnumNames template, which has to be declared before the first use
// that would instantiate EnumNames for PageState; a source file that converts page states should
// therefore include this header first. The static constexpr member is implicitly inline, so
// including the header in many source files still gives one table.
template <> struct EnumNames<PageState> {
    // QUORVELA_PAGE(INBOX) expands to {PageState::INBOX, "INBOX"}, with the comma inside the
    // macro, which is why the entries stand side by side without separators. A word that is no
    // enumerator fails to compile, but an enumerator left out raises no error here and just has no
    // entry, so a new page state must be added by hand. Renaming an enumerator changes its text as
    // well, which matters to whatever compares or keeps that text. The array takes its length from
    // the entries, and the macro is undefined afterwards so that it does not reach the including
    // files.
    static constexpr EnumMember<PageState> members[] = {
#define QUORVELA_PAGE(name) {PageState::name, #name},
        QUORVELA_PAGE(EMPTY) QUORVELA_PAGE(LOADING) QUORVELA_PAGE(CONNECTING) QUORVELA_PAGE(
            TEAM_SELECT) QUORVELA_PAGE(SETTINGS) QUORVELA_PAGE(HELP_CENTER) QUORVELA_PAGE(OFFERS)
            QUORVELA_PAGE(INBOX) QUORVELA_PAGE(MANAGER_HUB) QUORVELA_PAGE(CLUB) QUORVELA_PAGE(
                CLUB_ACHIEVEMENTS) QUORVELA_PAGE(CLUB_STADIUM) QUORVELA_PAGE(CLUB_HISTORY_STATS)
                QUORVELA_PAGE(CLUB_HISTORY_RECORDS) QUORVELA_PAGE(PLAYERS_SQUAD) QUORVELA_PAGE(
                    PLAYERS_DISCOVERIES) QUORVELA_PAGE(RESEARCH_DNA_MARKET) QUORVELA_PAGE(RESEARCH_RECHARGER)
                    QUORVELA_PAGE(MATCHES_NEXTMATCH) QUORVELA_PAGE(RESEARCH_FACTORY) QUORVELA_PAGE(
                        MATCHES_NEXTMATCH_MATCH_CENTER) QUORVELA_PAGE(MATCHES_NEXTMATCH_WORLD_TOUR)
                        QUORVELA_PAGE(MATCHES_NEXTMATCH_LADDER) QUORVELA_PAGE(MATCHES_TACTICS) QUORVELA_PAGE(
                            MATCHES_MATCH_CARDS) QUORVELA_PAGE(TOURNAMENTS_LEAGUE)
                            QUORVELA_PAGE(TOURNAMENTS_TOP_PLAYERS) QUORVELA_PAGE(TOURNAMENTS_CUP) QUORVELA_PAGE(
                                TOURNAMENTS_CHAMPIONS_LEAGUE) QUORVELA_PAGE(TOURNAMENTS_SUPER_LEAGUE)
                                QUORVELA_PAGE(FANZONE_FANSECTION) QUORVELA_PAGE(
                                    FANZONE_FANSECTION_FRANCHISE_RANK) QUORVELA_PAGE(FANZONE_FANSECTION_NEWEST_MANAGER)
                                    QUORVELA_PAGE(FANZONE_FANSECTION_OTHERS_FRANCHISES) QUORVELA_PAGE(
                                        FANZONE_FAN_LEAGUE) QUORVELA_PAGE(FANZONE_COMMUNITY) QUORVELA_PAGE(FANZONE_FRIENDS)
                                        QUORVELA_PAGE(MATCHES_NEXTMATCH_LADDER_RANKS) QUORVELA_PAGE(
                                            MATCHES_NEXTMATCH_PREMATCH) QUORVELA_PAGE(RESEARCH_BUILD_CHAMBER)
                                            QUORVELA_PAGE(FANZONE_FANSECTION_MANAGER_RANK) QUORVELA_PAGE(
                                                CLUB_SPONSOR) QUORVELA_PAGE(MINIGAME_SPONSOR)
                                                QUORVELA_PAGE(TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW) QUORVELA_PAGE(
                                                    TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT)
                                                    QUORVELA_PAGE(TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ) QUORVELA_PAGE(
                                                        CROSS_PROMO) QUORVELA_PAGE(CLUB_MANAGER_RANKING)
                                                        QUORVELA_PAGE(PLAYERS_INVENTORY) QUORVELA_PAGE(
                                                            PLAYERS_TRANSFER_MARKET) QUORVELA_PAGE(PLAYERS_SCOUTING)
                                                            QUORVELA_PAGE(PLAYERS_TRANSFER_MARKET_SELECT) QUORVELA_PAGE(
                                                                TEAM_SELECT_FISTBUMP)
                                                                QUORVELA_PAGE(TEAM_SELECT_INTERVIEW) QUORVELA_PAGE(
                                                                    MATCHES_NEXTMATCH_NEW_WORLD_TOUR)
                                                                    QUORVELA_PAGE(MINIGAME_TRAINING) QUORVELA_PAGE(
                                                                        TRAINING_REPORT)
                                                                        QUORVELA_PAGE(TRAINING_REDIRECT)
                                                                            QUORVELA_PAGE(RESEARCH_DNA_LAB)
                                                                                QUORVELA_PAGE(INTRO_VIDEO)
                                                                                    QUORVELA_PAGE(
                                                                                        PLAYERS_PLAYER_ITEMS)
                                                                                        QUORVELA_PAGE(
                                                                                            MATCHES_REDIRECT)
                                                                                            QUORVELA_PAGE(
                                                                                                WELCOME_LANDING_PAGE)
#undef QUORVELA_PAGE
    };
};

} // namespace Quorvela
