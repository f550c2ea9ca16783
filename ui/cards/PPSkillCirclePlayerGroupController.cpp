/*
 * Fills three skill circles and sets them side by side, with spacing that depends on which of them
 * is large. Setup moves the slots to one origin, ranks the three values, sets up the circles and
 * only then positions them, because a position can be given only to a circle already in its slot.
 * A positive goalkeeper value takes a shorter path that leaves one circle. Missing slots or
 * circles are skipped.
 */
#include "ui/cards/PPSkillCirclePlayerGroupController.h"

#include "ui/cards/PPSkillCircle.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

constexpr float kLargeNextToSmall = PPSkillCirclePlayerGroupController::SPRITE_SIZE_LARGE_HALF +
                                    PPSkillCirclePlayerGroupController::SPRITE_SPACING +
                                    PPSkillCirclePlayerGroupController::SPRITE_SIZE_SMALL_HALF; // 93
constexpr float kTwoSmall = 2 * PPSkillCirclePlayerGroupController::SPRITE_SIZE_SMALL_HALF +
                            PPSkillCirclePlayerGroupController::SPRITE_SPACING; // 78
// From the centre of the large left circle to the third: 93 to the middle one plus 78 between the
// two small ones.
constexpr float kLargeToThird = 171;

platform::RectTransform* CircleRoot(PPSkillCircle* placer) {
    auto* circle = placer ? placer->PlacedPrefab() : nullptr;
    return circle ? circle->mainRectTransform : nullptr;
}

void SetX(PPSkillCircle* placer, float x) {
    if (auto* root = CircleRoot(placer))
        root->SetAnchoredPosition({x, 0});
}

void Show(PPSkillCircle* placer, bool shown) {
    if (placer)
        placer->GetSceneObject().SetActive(shown);
}

} // namespace

// Ties go to the line further forward: 60, 60, 60 gives ATTACK, and 40, 60, 60 gives MIDFIELD.
PPSkillCirclePlayerGroupController::MainLine
PPSkillCirclePlayerGroupController::PickMainLine(int statAttack, int statMidfield, int statDefense) {
    if (statAttack >= statMidfield && statAttack >= statDefense)
        return MainLine::ATTACK;
    if (statMidfield >= statDefense)
        return MainLine::MIDFIELD;
    return MainLine::DEFENSE;
}

PPSkillCirclePlayerGroupController::Layout
PPSkillCirclePlayerGroupController::LayoutFor(MainLine line, float leftX, bool side) {
    // leftX counts for ATTACK alone. With leftX 0 and no side bar, ATTACK gives 0, 93, 171,
    // MIDFIELD -15, 78, 171 and DEFENSE -15, 63, 156. The side bar divisors pull the row together:
    // ATTACK becomes 0, about 71.5 and 131.5. In the other two cases right builds on the already
    // divided middle, so changing the middle divisor moves both.
    Layout layout;
    switch (line) {
    case MainLine::ATTACK:
        layout.left = leftX;
        layout.middle = side ? (leftX + kLargeNextToSmall) / 1.3f : leftX + kLargeNextToSmall;
        layout.right = side ? (leftX + kLargeToThird) / 1.3f : leftX + kLargeToThird;
        break;
    case MainLine::MIDFIELD:
        layout.left = side ? -12.0f : -15.0f;
        layout.middle = side ? (layout.left + kLargeNextToSmall) / 1.3375f : layout.left + kLargeNextToSmall;
        layout.right =
            side ? (layout.middle + kLargeNextToSmall) / 1.1505f : layout.middle + kLargeNextToSmall;
        break;
    case MainLine::DEFENSE:
        layout.left = side ? -11.111112f : -15.0f;
        layout.middle = side ? (layout.left + kTwoSmall) / 1.35f : layout.left + kTwoSmall;
        layout.right =
            side ? (layout.middle + kLargeNextToSmall) / 1.17325f : layout.middle + kLargeNextToSmall;
        break;
    }
    return layout;
}

void PPSkillCirclePlayerGroupController::SetupSkillCircle(PPSkillCircle* skillCircle, SkillCircleType type,
                                                          int value, bool isLarge) {
    if (skillCircle)
        skillCircle->Setup(type, value, isLarge, false);
}

void PPSkillCirclePlayerGroupController::Setup(PPSkillCircle* left, PPSkillCircle* middle,
                                               PPSkillCircle* right, int statAttack, int statMidfield,
                                               int statDefense, int statGoal, bool tacticsSideBarVisuals) {
    if (left) {
        // With the slots on the left slot's origin, the x values set below are measured from the
        // same point.
        auto origin = left->GetTransform().LocalPosition();
        for (auto* other : {middle, right})
            if (other)
                other->GetTransform().SetLocalPosition(origin);
    }
    MainLine line = PickMainLine(statAttack, statMidfield, statDefense);
    // One of these three is true even for a goalkeeper, so mainStatGoal has to be tested first.
    mainStatAttack = line == MainLine::ATTACK;
    mainStatMidfield = line == MainLine::MIDFIELD;
    mainStatDefense = line == MainLine::DEFENSE;
    mainStatGoal = statGoal > 0;

    if (mainStatGoal) {
        Show(middle, false);
        Show(right, false);
        SetupSkillCircle(left, SkillCircleType::PLAYER_GOALKEEPER, statGoal, true);
        SetX(left, GoalkeeperX(tacticsSideBarVisuals));
        return;
    }
    // Undoes the hiding done when these slots last showed a goalkeeper.
    Show(middle, true);
    Show(right, true);
    SetupSkillCircle(left, SkillCircleType::PLAYER_ATTACK, statAttack, mainStatAttack);
    SetupSkillCircle(middle, SkillCircleType::PLAYER_MIDFIELD, statMidfield, mainStatMidfield);
    SetupSkillCircle(right, SkillCircleType::PLAYER_DEFENSE, statDefense, mainStatDefense);
    // Read after the circles are set up, since CircleRoot finds nothing in an empty slot; x then
    // falls back to 0.
    auto* leftRoot = CircleRoot(left);
    float leftX = leftRoot ? leftRoot->AnchoredPosition().x : 0;
    auto layout = LayoutFor(line, leftX, tacticsSideBarVisuals);
    SetX(left, layout.left);
    SetX(middle, layout.middle);
    SetX(right, layout.right);
}

} // namespace Quorvela
