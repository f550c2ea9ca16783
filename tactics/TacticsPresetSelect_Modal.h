#pragma once
#include "model/MatchPlayer.h"
#include "ui/modals/Modal.h"

#include <cstdint>
#include <vector>

namespace Quorvela {

// The presets modal (TACTICS_PRESET_SELECT) opened by the pitch's presets button. For now it keeps the
// formations and line-ups it is given and carries the choice back in its result fields, which start as
// "nothing chosen"; its slots, the apply and save controls and their checks come with the modal itself.
class TacticsPresetSelect_Modal : public Modal {
public:
    using FieldPositions = MatchPlayer::FieldPositions;
    static constexpr char LOAD_PATH[] = "TacticsPresetSelect_Modal";

    static void RegisterTemplate();

    // --- The choice, read by the pitch when the modal closes ---
    std::vector<FieldPositions> savedFormation;
    std::vector<std::int64_t> savedLineup;
    bool useBestLineUp = false;
    bool formationHasChanged = false;
    bool lineUpHasChanged = false;

    // Entry i of formations belongs on formation slot i (an empty list: an empty slot); the last entry of
    // each list is the current formation and the current line-up.
    void SetContent(std::vector<std::vector<FieldPositions>> formations,
                    std::vector<std::vector<std::int64_t>> lineUps, int totalPlayers);

    const std::vector<std::vector<FieldPositions>>& Formations() const { return formations_; }
    const std::vector<std::vector<std::int64_t>>& LineUps() const { return lineUps_; }
    int TotalPlayers() const { return totalPlayers_; }

private:
    std::vector<std::vector<FieldPositions>> formations_;
    std::vector<std::vector<std::int64_t>> lineUps_;
    int totalPlayers_ = 0;
};

} // namespace Quorvela
