#include "presentation/model/ScriptForDefaultPellarSelectionModel.h"

namespace Quorvela {

// The names, ids and money values are sample data of our own.
const std::string ScriptForDefaultPellarSelectionModel::jsonPellar = R"({
  "data": {
    "player": {
      "id": 1000001,
      "club_id": 900001,
      "sell_price": 12000,
      "country": "gb",
      "field_position": "sub4",
      "is_gk": false,
      "skills": [14, 12, 15, 11, 13, 10, 12, 9, 8, 7],
      "skill_sum": {"d": 31, "m": 38, "a": 29},
      "age": {"years": 3, "months": 2, "days": 11},
      "born": 1700000000,
      "shirt_number": 8,
      "potential_current": 98,
      "potential_left": 20,
      "potential_cap": 118,
      "potential": 118,
      "is_new": false,
      "routine": 12,
      "rarity": 3,
      "type_int": 9,
      "type": "technical midfield",
      "status": {"injury": 0, "ban": 0, "is_fit": true},
      "contract_status": "playing",
      "appearance": {
        "skin_color": 6,
        "hair_color": "2B1B0E",
        "hair_style": 12,
        "face": {"head": 0.5, "ears": 0.4, "nose_top": 0.5, "nose_mid": 0.5, "nose_base": 0.5, "nose_sides": 0.5,
                 "lips_side": 0.5, "lips_sup_mid": 0.5, "lips_sup": 0.5, "lips_inf": 0.5, "lips_inf_mid": 0.5,
                 "maxilars": 0.5},
        "eye_color": 0.3,
        "body": {"feet": 0.5, "hands": 0.5, "gluteus": 0.5, "forearms": 0.5, "arms": 0.5, "upper_legs": 0.5,
                 "legs": 0.5, "shoulders": 0.5, "lower_back": 0.5, "lower_back_belly": 0.5, "spine": 0.5,
                 "spine1": 0.5, "neck": 0.5, "height": 0.5},
        "boots": {"color1": "#101010", "color2": "#FFFFFF", "color3": "#AE0000", "pattern": 1},
        "head_type": 1,
        "facial_hair": 0,
        "kit": {
          "shirt_color_1": "#AE0000", "shirt_color_2": "#AE0000", "shirt_color_3": "#AE0000",
          "shirt_pattern": "FPlayer_Color_PT16",
          "shorts_color_1": "#AE0000", "shorts_color_2": "#AE0000", "shorts_color_3": "#FFFFFF",
          "shorts_pattern": "FPlayer_Color_PT05",
          "socks_color_1": "#AE0000", "socks_color_2": "#AE0000", "socks_color_3": "#AE0000",
          "socks_pattern": "FPlayer_Color_PT09",
          "polo_collar": false
        }
      },
      "wage": 450,
      "wage_season": 9000,
      "name": {"first_name_id": 101, "last_name_id": 202, "first_name": "Placeholder", "last_name": "Robot",
               "full_name": "Placeholder Robot", "short_name": "P. Robot"},
      "training_gains": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
      "training_skillsum_increases": {"d": 0, "m": 0, "a": 0},
      "club": {
        "id": 900001, "franchise_id": 1, "user_id": 700001, "name": "Sample Robotics", "name_short": "SRB",
        "name_medium": "Sample Rob.", "nickname": "Samplers", "franchise_active": true,
        "manager_name": "Sample Manager", "logo": 1, "division": 5, "group": 1, "cl": false, "cl_group": 0,
        "cl_group_name": "", "own_club": false, "league_division": 5, "country": "gb", "stadium": "Sample Park",
        "kit": {
          "shirt_color_1": "#AE0000", "shirt_color_2": "#AE0000", "shirt_color_3": "#AE0000",
          "shirt_pattern": "FPlayer_Color_PT16",
          "shorts_color_1": "#AE0000", "shorts_color_2": "#AE0000", "shorts_color_3": "#FFFFFF",
          "shorts_pattern": "FPlayer_Color_PT05",
          "socks_color_1": "#AE0000", "socks_color_2": "#AE0000", "socks_color_3": "#AE0000",
          "socks_pattern": "FPlayer_Color_PT09",
          "polo_collar": false,
          "single_color": "#AE0000", "two_colors_1": "#AE0000", "two_colors_2": "#FFFFFF"
        },
        "team_strength": {"g": 40, "d": 42, "m": 45, "a": 41, "s": 43}
      },
      "history": []
    }
  }
})";

} // namespace Quorvela
