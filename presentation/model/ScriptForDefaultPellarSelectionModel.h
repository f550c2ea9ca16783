#pragma once
#include <string>

namespace Quorvela {

// A built-in player record for a placeholder robot: the next-match scene shows it, in the anonymous look,
// for a team whose players it does not have yet. Strict JSON, "data" then "player" in the server's
// player form, so the ordinary player parser reads it.
class ScriptForDefaultPellarSelectionModel {
public:
    static const std::string jsonPellar;
};

} // namespace Quorvela
