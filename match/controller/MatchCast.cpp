/*
 * Builds the list of everyone who appears in a match clip: the home players, the away players,
 * then seven supporting figures made from fixed JSON records. Three record texts serve all seven,
 * because the referees share one and the medics and physio share another. GeneratePlayersList
 * parses a record afresh for each figure and gives it its own id, so figures made from the same
 * text remain separate objects. The order of its record array decides which id each figure gets.
 */
#include "match/controller/MatchController.h"

#include "core/JsonRead.h"

namespace Quorvela {

namespace {

// The clip figures wear fixed looks: the referees all black, the medical staff all white, the manager
// dark blue and red. Their ids are replaced when the cast is made.
const char* const kReferee = R"json(
{"id": 1, "club_id": 0, "robot_id": "REF-001", "name": "Referee", "is_gk": false, "personality": 0,
"rarity": 1, "is_new": false, "item_slots": 3, "appearance": {"skin_color": 2,
"hair_color": "3B2A1E", "hair_style": 0, "face": {"head": 0.5, "ears": 0.5, "nose_top": 0.5,
"nose_mid": 0.5, "nose_base": 0.5, "nose_sides": 0.5, "lips_side": 0.5, "lips_sup_mid": 0.5,
"lips_sup": 0.5, "lips_inf": 0.5, "lips_inf_mid": 0.5, "maxilars": 0.5}, "eye_color": 0.5,
"boots": {"color1": "#000000", "color2": "#000000", "color3": "#000000", "pattern": 0},
"head_type": 1, "robot_type": 8, "head_texture": 0, "facial_hair": 0,
"kit": {"shirt_color_1": "#000000", "shirt_color_2": "#000000", "shirt_color_3": "#000000",
"shirt_pattern": "FPlayer_Color_PT41", "polo_collar": false, "shorts_color_1": "#000000",
"shorts_color_2": "#000000", "shorts_color_3": "#000000", "shorts_pattern": "FPlayer_Color_PT47",
"socks_color_1": "#000000", "socks_color_2": "#000000", "socks_color_3": "#000000",
"socks_pattern": "FPlayer_Color_PT00"}}}
)json";

// Unlike the referee record, this one also carries skills, status, charging and sale fields, so
// PlayerFromToken is handed records of two different shapes.
const char* const kMedicalStaff = R"json(
{"id": 4, "club_id": 0, "robot_id": "MED-001", "name": "Medic", "is_gk": false, "personality": 0,
"rarity": 1, "is_new": false, "item_slots": 3, "field_position": "none", "skills": [0, 0, 0, 0, 0,
0, 0, 0], "skill_sum": {"d": 0, "m": 0, "a": 0}, "dna": [], "ai": 0, "created": 0,
"status": {"injury": 0, "red": 0, "charge": 100, "is_fit": true}, "sell_value": 0,
"sellable": false, "is_charging": false, "can_upgrade": false, "can_overclock": false,
"appearance": {"skin_color": 2, "hair_color": "3B2A1E", "hair_style": 0, "face": {"head": 0.5,
"ears": 0.5, "nose_top": 0.5, "nose_mid": 0.5, "nose_base": 0.5, "nose_sides": 0.5,
"lips_side": 0.5, "lips_sup_mid": 0.5, "lips_sup": 0.5, "lips_inf": 0.5, "lips_inf_mid": 0.5,
"maxilars": 0.5}, "eye_color": 0.5, "boots": {"color1": "#000000", "color2": "#000000",
"color3": "#000000", "pattern": 0}, "head_type": 1, "robot_type": 7, "head_texture": 0,
"facial_hair": 0, "kit": {"shirt_color_1": "#FFFFFF", "shirt_color_2": "#FFFFFF",
"shirt_color_3": "#FFFFFF", "shirt_pattern": "FPlayer_Color_PT00", "polo_collar": false,
"shorts_color_1": "#FFFFFF", "shorts_color_2": "#FFFFFF", "shorts_color_3": "#FFFFFF",
"shorts_pattern": "FPlayer_Color_PT00", "socks_color_1": "#FFFFFF", "socks_color_2": "#FFFFFF",
"socks_color_3": "#FFFFFF", "socks_pattern": "FPlayer_Color_PT43"}}}
)json";

// Has the same fields as the medical record, but robot_type is 8, as for the referee, instead of
// 7.
const char* const kManager = R"json(
{"id": 6, "club_id": 0, "robot_id": "MGR-001", "name": "Manager", "is_gk": false, "personality": 0,
"rarity": 1, "is_new": false, "item_slots": 3, "field_position": "none", "skills": [0, 0, 0, 0, 0,
0, 0, 0], "skill_sum": {"d": 0, "m": 0, "a": 0}, "dna": [], "ai": 0, "created": 0,
"status": {"injury": 0, "red": 0, "charge": 100, "is_fit": true}, "sell_value": 0,
"sellable": false, "is_charging": false, "can_upgrade": false, "can_overclock": false,
"appearance": {"skin_color": 2, "hair_color": "3B2A1E", "hair_style": 0, "face": {"head": 0.5,
"ears": 0.5, "nose_top": 0.5, "nose_mid": 0.5, "nose_base": 0.5, "nose_sides": 0.5,
"lips_side": 0.5, "lips_sup_mid": 0.5, "lips_sup": 0.5, "lips_inf": 0.5, "lips_inf_mid": 0.5,
"maxilars": 0.5}, "eye_color": 0.5, "boots": {"color1": "#000000", "color2": "#000000",
"color3": "#000000", "pattern": 0}, "head_type": 1, "robot_type": 8, "head_texture": 0,
"facial_hair": 0, "kit": {"shirt_color_1": "#00128E", "shirt_color_2": "#FF0000",
"shirt_color_3": "#00128E", "shirt_pattern": "FPlayer_Color_PT00", "polo_collar": false,
"shorts_color_1": "#00128E", "shorts_color_2": "#FF0000", "shorts_color_3": "#00128E",
"shorts_pattern": "FPlayer_Color_PT00", "socks_color_1": "#00128E", "socks_color_2": "#FF0000",
"socks_color_3": "#00128E", "socks_pattern": "FPlayer_Color_PT00"}}}
)json";

} // namespace

// Several names point at one text, so an edit to kReferee changes all three referees, and one to
// kMedicalStaff changes both medics and the physio.
const char* const MatchController::refereejson = kReferee;
const char* const MatchController::referee2json = kReferee;
const char* const MatchController::referee3json = kReferee;
const char* const MatchController::medic1json = kMedicalStaff;
const char* const MatchController::medic2json = kMedicalStaff;
const char* const MatchController::physjson = kMedicalStaff;
const char* const MatchController::managerjson = kManager;

std::vector<std::shared_ptr<MatchPlayer>> MatchController::GeneratePlayersList(const MatchClub& home,
                                                                               const MatchClub& away) {
    // Copying the vector copies the shared pointers, not the players: the clubs' own lists keep
    // their length, but a change made to a player through the cast is seen in the club too.
    std::vector<std::shared_ptr<MatchPlayer>> cast = home.players;
    cast.insert(cast.end(), away.players.begin(), away.players.end());
    // The clip viewer finds the referees, medics, manager and physio by these ids.
    const char* const figures[] = {refereejson, referee2json, referee3json, medic1json,
                                   medic2json,  managerjson,  physjson};
    // Ids follow the array order: referees 1 to 3, medics 4 and 5, manager 6, physio 7. Inserting
    // or moving an entry shifts the ids after it.
    std::int64_t id = 1;
    for (const char* record : figures) {
        auto figure = MatchPlayer::PlayerFromToken(platform::Json::parse(record));
        // Replaces the id read from the record; without this the three referees would share id 1,
        // and the medics and physio id 4.
        figure->id = id++;
        // The id has to be set before this move, which leaves figure empty.
        cast.push_back(std::move(figure));
    }
    // With 11 players a side, the figures sit at indexes 22 to 28; with two empty clubs the cast
    // is just the seven figures.
    return cast;
}

} // namespace Quorvela
