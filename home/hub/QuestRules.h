#pragma once
#include "core/PageState.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quorvela {

// Quest kinds of the hub's quest list, by the server's lower-case type names.
enum class I2LConversionTypes : int {
    personal_trainings = 1,
    youth_pull = 2,
    stadium_maintenance = 3,
    training_camp = 4,
    motivational_speak = 5,
    training_score = 6,
    sponsor_negotiation = 7,
    beat_higher_ranked_team = 8,
    win_top_x = 9,
    win_country_top_x = 10,
    win_world_top_x = 11,
    score_top_x = 12,
    score_country_top_x = 13,
    score_world_top_x = 14,
    avoid_loss_top_x = 15,
    avoid_loss_country_top_x = 16,
    avoid_loss_world_top_x = 17,
    score_x_goals = 18,
    clean_sheets = 19,
    mom = 20,
    hattrick = 21,
    rating = 22,
    win_matches = 23,
    substitutions = 24,
    teenager_goal = 25,
    fair_play = 26,
    stadium_facilities = 27,
    draw_dna = 28,
    build_players = 29,
    promote_league = 30,
    inject_dna = 31,
    finish_top_x = 32,
    upgrade_player = 33,
    create_factory = 34,
    buy_player = 35,
    scrap_dna = 36,
    dismantle_player = 37,
    hire_staff = 38,
    add_player_item = 39,
    claim_discovery = 40,
    recharge_player = 41,
    play_matches = 42,
    world_tour_tier = 43,
    friendly_challenge = 44,
    match_cards = 45,
    claim_factory = 46,
    upgrade_factory = 47,
    substitutions1 = 48,
    stadium_facilities1 = 49,
    sponsor_negotiation1 = 50,
    non_existing = 99,
};

// The member named exactly by the text; non_existing for any other text.
I2LConversionTypes QuestTypeFromText(const std::string& type);

// Where a tapped quest leads. No page: the quest leads nowhere.
struct QuestDestination {
    std::optional<PageState> page;
    std::optional<std::string> clubSlide;
    // The manager-ranking options.
    std::optional<std::string> sortType;
    std::optional<std::int64_t> franchiseId;
    std::optional<std::string> clubName;
    bool isPlayerUpgradeFlow = false;
};

// What the own club contributes to a destination.
struct QuestOwnClub {
    std::string region;
    std::int64_t franchiseId = 0;
    std::string clubNameMedium;
};

QuestDestination QuestDestinationFor(I2LConversionTypes type, const std::string& matchType,
                                     const QuestOwnClub& club);

// A quest's description: the translated "text_key" with the "text_replace" pairs applied in order.
// translate gives a term's translation; the own club's region fills "[region]" values. matchType gets
// the raw "[match_type]" value.
std::string QuestDescription(const platform::Json& quest,
                             const std::function<std::string(const std::string&)>& translate,
                             const std::string& ownRegion, std::string* matchType);

} // namespace Quorvela
