/*
 * Turns a quest's type text into an enum value, that value into the page to open, and the quest's
 * JSON into a finished description. The steps are linked by the match type: QuestDescription can
 * hand back the raw code it finds among the replacements, and QuestDestinationFor takes such a
 * code to choose the page for goal quests. A caller that wants that choice therefore has to build
 * the description first. The functions keep no state, and translation comes in as a callback.
 */
#include "home/hub/QuestRules.h"

#include "core/JsonRead.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace Quorvela {
namespace {

using T = I2LConversionTypes;

// The array size is written out, so a new row needs a higher number as well. A size above the
// number of rows would leave entries with an empty name, and an empty type text would then match
// one of them instead of giving non_existing.
constexpr std::array<std::pair<std::string_view, T>, 50> kTypes = {{
    {"personal_trainings", T::personal_trainings},
    {"youth_pull", T::youth_pull},
    {"stadium_maintenance", T::stadium_maintenance},
    {"training_camp", T::training_camp},
    {"motivational_speak", T::motivational_speak},
    {"training_score", T::training_score},
    {"sponsor_negotiation", T::sponsor_negotiation},
    {"beat_higher_ranked_team", T::beat_higher_ranked_team},
    {"win_top_x", T::win_top_x},
    {"win_country_top_x", T::win_country_top_x},
    {"win_world_top_x", T::win_world_top_x},
    {"score_top_x", T::score_top_x},
    {"score_country_top_x", T::score_country_top_x},
    {"score_world_top_x", T::score_world_top_x},
    {"avoid_loss_top_x", T::avoid_loss_top_x},
    {"avoid_loss_country_top_x", T::avoid_loss_country_top_x},
    {"avoid_loss_world_top_x", T::avoid_loss_world_top_x},
    {"score_x_goals", T::score_x_goals},
    {"clean_sheets", T::clean_sheets},
    {"mom", T::mom},
    {"hattrick", T::hattrick},
    {"rating", T::rating},
    {"win_matches", T::win_matches},
    {"substitutions", T::substitutions},
    {"teenager_goal", T::teenager_goal},
    {"fair_play", T::fair_play},
    {"stadium_facilities", T::stadium_facilities},
    {"draw_dna", T::draw_dna},
    {"build_players", T::build_players},
    {"promote_league", T::promote_league},
    {"inject_dna", T::inject_dna},
    {"finish_top_x", T::finish_top_x},
    {"upgrade_player", T::upgrade_player},
    {"create_factory", T::create_factory},
    {"buy_player", T::buy_player},
    {"scrap_dna", T::scrap_dna},
    {"dismantle_player", T::dismantle_player},
    {"hire_staff", T::hire_staff},
    {"add_player_item", T::add_player_item},
    {"claim_discovery", T::claim_discovery},
    {"recharge_player", T::recharge_player},
    {"play_matches", T::play_matches},
    {"world_tour_tier", T::world_tour_tier},
    {"friendly_challenge", T::friendly_challenge},
    {"match_cards", T::match_cards},
    {"claim_factory", T::claim_factory},
    {"upgrade_factory", T::upgrade_factory},
    {"substitutions1", T::substitutions1},
    {"stadium_facilities1", T::stadium_facilities1},
    {"sponsor_negotiation1", T::sponsor_negotiation1},
}};

// Codes are compared whole, so "c" and "cl" don't collide and the order of rows doesn't matter.
constexpr std::array<std::pair<std::string_view, const char*>, 7> kMatchTypeTerms = {{
    {"l", "Tournaments/TourneyNames/League"},
    {"c", "Tournaments/TourneyNames/Cup"},
    {"cl", "Tournaments/TourneyNames/Champions League"},
    {"fl", "Tournaments/TourneyNames/Fan League"},
    {"f", "Tournaments/TourneyNames/Friendly"},
    {"wt2", "Tournaments/TourneyNames/World Tour"},
    {"ld", "Tournaments/TourneyNames/Ladder Match"},
}};

// Fields other than page keep the defaults of QuestDestination; callers set the extra ones
// afterwards.
QuestDestination Page(PageState page) {
    QuestDestination destination;
    destination.page = page;
    return destination;
}

QuestDestination CountryRanking(const QuestOwnClub& club) {
    auto destination = Page(PageState::CLUB_MANAGER_RANKING);
    destination.sortType = club.region;
    destination.franchiseId = club.franchiseId;
    return destination;
}

// An empty search text would be found at every position and the loop would not end. The search
// resumes behind the inserted text, so a value that contains its own placeholder isn't replaced
// again.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty())
        return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string Lower(std::string text) {
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // numbers, which is undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// The match is exact and case-sensitive. Unknown text becomes non_existing, which
// QuestDestinationFor sends to MANAGER_HUB.
I2LConversionTypes QuestTypeFromText(const std::string& type) {
    for (const auto& [name, value] : kTypes)
        if (name == type)
            return value;
    return T::non_existing;
}

QuestDestination QuestDestinationFor(I2LConversionTypes type, const std::string& matchType,
                                     const QuestOwnClub& club) {
    switch (type) {
    case T::personal_trainings:
    case T::training_camp:
    case T::motivational_speak:
    case T::training_score:
    case T::buy_player:
        // These quests get a default-built destination with no page chosen here, which is a
        // different path from the MANAGER_HUB fallback at the end.
        return {};
    case T::youth_pull:
    case T::draw_dna:
        return Page(PageState::RESEARCH_DNA_MARKET);
    case T::stadium_maintenance:
    case T::stadium_facilities:
    case T::stadium_facilities1:
        return Page(PageState::CLUB_STADIUM);
    case T::sponsor_negotiation:
    case T::sponsor_negotiation1:
        return Page(PageState::CLUB);
    case T::hire_staff: {
        auto destination = Page(PageState::CLUB);
        destination.clubSlide = "Staff";
        return destination;
    }
    case T::beat_higher_ranked_team:
    case T::win_country_top_x:
    case T::score_country_top_x:
    case T::avoid_loss_country_top_x:
        return CountryRanking(club);
    case T::win_world_top_x:
    case T::score_world_top_x:
    case T::avoid_loss_world_top_x: {
        // Same page as the country rankings, but nothing is taken from the club, so its region and
        // franchise play no part.
        auto destination = Page(PageState::CLUB_MANAGER_RANKING);
        destination.sortType = "";
        destination.franchiseId = 0;
        return destination;
    }
    case T::win_top_x:
    case T::score_top_x:
    case T::avoid_loss_top_x: {
        // The variants without country or world in their name rank within the club's own fan
        // section, so this page gets the franchise and the club name but no sortType.
        auto destination = Page(PageState::FANZONE_FANSECTION_MANAGER_RANK);
        destination.franchiseId = club.franchiseId;
        destination.clubName = club.clubNameMedium;
        return destination;
    }
    case T::score_x_goals:
        // The one case that reads matchType: "f" opens the country ranking, while "l" or any other
        // code opens the next match.
        return matchType == "f" ? CountryRanking(club) : Page(PageState::MATCHES_NEXTMATCH);
    case T::clean_sheets:
    case T::mom:
    case T::hattrick:
    case T::rating:
    case T::substitutions:
    case T::substitutions1:
    case T::teenager_goal:
    case T::fair_play:
    case T::play_matches:
    case T::match_cards:
        return Page(PageState::MATCHES_NEXTMATCH);
    case T::win_matches:
        return Page(PageState::MATCHES_NEXTMATCH_LADDER);
    case T::world_tour_tier:
        return Page(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR);
    case T::promote_league:
    case T::finish_top_x:
    case T::friendly_challenge:
        return Page(PageState::TOURNAMENTS_LEAGUE);
    case T::build_players:
        return Page(PageState::RESEARCH_BUILD_CHAMBER);
    case T::create_factory:
    case T::claim_factory:
    case T::upgrade_factory:
        return Page(PageState::RESEARCH_FACTORY);
    case T::recharge_player:
        return Page(PageState::RESEARCH_RECHARGER);
    case T::inject_dna:
    case T::dismantle_player:
        return Page(PageState::PLAYERS_SQUAD);
    case T::upgrade_player: {
        auto destination = Page(PageState::PLAYERS_SQUAD);
        // The flag is what sets this apart from inject_dna and dismantle_player, which open the
        // same page.
        destination.isPlayerUpgradeFlow = true;
        return destination;
    }
    case T::scrap_dna:
        return Page(PageState::PLAYERS_INVENTORY);
    case T::add_player_item:
        return Page(PageState::PLAYERS_PLAYER_ITEMS);
    case T::claim_discovery:
        return Page(PageState::PLAYERS_DISCOVERIES);
    case T::non_existing:
        break;
    }
    // Reached by non_existing and by any enum value without a case above.
    return Page(PageState::MANAGER_HUB);
}

std::string QuestDescription(const platform::Json& quest,
                             const std::function<std::string(const std::string&)>& translate,
                             const std::string& ownRegion, std::string* matchType) {
    std::string key;
    JsonRead::Field(quest, "text_key", key);
    std::string text = translate(key);
    const platform::Json* pairs = JsonRead::Member(quest, "text_replace");
    // Without a text_replace object the translated text goes back as it is, and matchType is left
    // untouched.
    if (!pairs || !pairs->is_object())
        return text;
    std::string type;
    JsonRead::Field(quest, "type", type);
    // Each pair works on the text left by the pairs before it, so an inserted value that contains
    // a later placeholder is itself filled in.
    for (const auto& [placeholder, raw] : pairs->items()) {
        if (raw.is_null())
            continue;
        std::string value = JsonRead::As<std::string>(raw, placeholder);
        std::string target = placeholder;
        if (placeholder.find("[match_type]") != std::string::npos) {
            // Stored before the translation below, because QuestDestinationFor compares codes: for
            // "f" the caller gets "f" while the description shows the translated term. An unlisted
            // code appears in the text as it came.
            if (matchType)
                *matchType = value;
            for (const auto& [code, term] : kMatchTypeTerms)
                if (code == value) {
                    value = translate(term);
                    break;
                }
        }
        if (placeholder.find("[world]") != std::string::npos) {
            // The key says [world], but the text is searched for [rank_type], and the value from
            // the JSON gives way to the translated rank name.
            target = "[rank_type]";
            value = Lower(translate("Clubs/World Rank"));
        }
        // The pair's own value is dropped in favour of the manager's region, yet a null value
        // still skips the pair above. Testing target rather than placeholder keeps a pair already
        // redirected to [rank_type] out of this branch.
        if (target.find("[region]") != std::string::npos)
            value = translate("Countries/Country/" + ownRegion);
        // For youth_pull the target is a rarity number, so it is read again from raw as an int and
        // shown as a lower-case rarity name. Other quest types insert [target] as plain text.
        if (type == "youth_pull" && placeholder == "[target]")
            value = Lower(LocalizeHelper::GetRarityName(JsonRead::As<int>(raw, placeholder)));
        ReplaceAll(text, target, value);
    }
    return text;
}

} // namespace Quorvela
