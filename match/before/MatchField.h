#pragma once
#include "model/MatchPlayer.h"
#include "tactics/pitch/PitchRows.h"

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class FieldPositionBox;
class PPPlayerCard2D;
class TacticsPlayerBox;

// The read-only formation pitch of one club: its starters on the 22 slots, the rows shifted by the
// club's mentality, the attacking style, a team strength that counts up and a button under the pitch
// (tactics for the own club, the club page otherwise). On the pre-match screen its intro flies the
// three best players in as cards; the match intro shows it small, without strength and intro.
//
// InitField appends the slots, so one widget takes one line-up. Main thread only.
class MatchField : public platform::Component {
public:
    using FieldPositions = MatchPlayer::FieldPositions;
    using PlayerPtr = std::shared_ptr<MatchPlayer>;
    enum class PaddingFixEnumRow : int { DEFENSIVE = 0, DEFENSIVE_MID = 1, MIDFIELD = 2, OFFENSIVE_MID = 3 };

    static constexpr char PATH[] = "Prefabs/MatchField";
    static constexpr float WIDTH = 640;
    static constexpr float HEIGHT = 900;
    // Seconds the strength takes to count up.
    static constexpr float kCountUpSeconds = 1;

    // The slot positions in the order of fieldPositions.
    static const std::array<FieldPositions, 22>& SlotOrder();

    // --- Layout ---
    PitchRows rows;
    std::vector<FieldPositionBox*> fieldPositions;
    CustomButton* gotoTactics = nullptr;
    CustomButton* gotoClub = nullptr;
    platform::SceneObject* alertFieldOutLine = nullptr;
    platform::SceneObject* innerField = nullptr;
    platform::SceneObject* bestPlayer1 = nullptr;
    platform::SceneObject* bestPlayer2 = nullptr;
    platform::SceneObject* bestPlayer3 = nullptr;
    PPPlayerCard2D* bestPlayer1Card = nullptr;
    PPPlayerCard2D* bestPlayer2Card = nullptr;
    PPPlayerCard2D* bestPlayer3Card = nullptr;
    platform::SceneObject* tacticsPreview = nullptr;
    platform::Text* tacticsPreviewLabel = nullptr;
    platform::SceneObject* strenghtBox = nullptr;
    platform::Text* strength = nullptr;

    // --- State ---
    bool turnOnTacticsAlert = false;
    int attackStyle = 0;
    int teamStrength = 0;
    float duration = kCountUpSeconds;
    // The tokens of the three best players, by rank; null where there are fewer.
    std::array<platform::SceneObject*, 3> bestPlayerField{};

    // --- Set-up, in the owner's order ---
    void InitField(std::vector<PlayerPtr> playersList, std::int64_t clubID, bool isMatchIntro);
    void SetPlayerFieldBox(FieldPositionBox* fieldBox, const PlayerPtr& player, bool initField,
                           bool isMatchIntro);
    void AddButtonClick(FieldPositionBox* box);
    void SetAttackStyle();
    void SetMidAndDefSpacing(bool placingNew);
    // The layout spacing of a centre row: its filled slots (null ones skipped) by the row's table.
    static int FixPaddingForCenterPlayers(FieldPositionBox* cl, FieldPositionBox* c, FieldPositionBox* cr,
                                          PaddingFixEnumRow rowType);
    void HidePositions();
    void HidePlayers();
    void SetFieldStance(int stance);
    void CalculateStrength(const std::vector<PlayerPtr>& playersList);
    void SetButtonClicks(bool amPlaying, bool homeField, bool amHomeTeam, std::int64_t clubId);
    void SetTopPlayers();
    void HomeMoveObjectsOut();
    void AwayMoveObjectsOut();
    void MoveObjectsIn();
    void BestPlayerPlacement();
    void ActivateCountUp();
    platform::Task CountTo(int target);
    void PrepareForMatchIntroMode();
    void SpawnBestPlayers() {}
    static float CalcScale(float ypos) { return 1 + 0.25f * ypos / -520; }

    // The slot of a position; null for one without a slot.
    FieldPositionBox* FindSlot(FieldPositions position) const;
    // The label text of a count-up value: "n0" while counting, plain digits at the end.
    static std::string CountUpText(int value, bool done);

    // The widget, wired and waiting for InitField, under the parent.
    static MatchField* Build(platform::SceneObject* parent);
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void MoveObjectsOut(float side);
    PPPlayerCard2D* Card(int rank) const;
    platform::SceneObject* Holder(int rank) const;
};

} // namespace Quorvela
