/*
 * Answers fixed questions about a skill circle kind: its maximum, its colour, its short name and
 * the scale of a size preset. The functions keep no state and each works from its argument, except
 * the check of the account's age. Player and club kinds of the same line share a colour but not
 * always a maximum. The circles and the cards' bottom strip both take their colours through
 * GetColorInfo, so a change in GetColor shows in both.
 */
#include "ui/cards/SkillCircleDefinitions.h"

#include "core/DateAndTimeHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/displays/UIDefinitions.h"

#include "platform/ui/Text.h"

namespace Quorvela {

float SkillCircleDefinitions::GetPresetSize(SkillCircleSizePreset preset) {
    switch (preset) {
    case SkillCircleSizePreset::LARGE:
        return UIDefinitions::SKILL_CIRCLE_SIZE_LARGE;
    case SkillCircleSizePreset::SMALL:
        return UIDefinitions::SKILL_CIRCLE_SIZE_SMALL;
    // NORMAL and FREE both end here.
    default:
        return UIDefinitions::SKILL_CIRCLE_SIZE_NORMAL;
    }
}

// The maximum decides how full a ring looks: a value of 40 fills a PLAYER_ATTACK ring, but only
// half of a CLUB_ATTACK ring, whose maximum is 80. Callers must test the result before reading it.
std::optional<int> SkillCircleDefinitions::GetMaxValue(SkillCircleType type) {
    switch (type) {
    case SkillCircleType::PLAYER_ATTACK:
    case SkillCircleType::PLAYER_MIDFIELD:
    case SkillCircleType::PLAYER_DEFENSE:
    case SkillCircleType::PLAYER_GOALKEEPER:
        return MAX_VALUE_PLAYER;
    case SkillCircleType::CLUB_ATTACK:
        return MAX_VALUE_CLUB_ATTACK;
    case SkillCircleType::CLUB_MIDFIELD:
        return MAX_VALUE_CLUB_MIDFIELD;
    case SkillCircleType::CLUB_DEFENSE:
        return MAX_VALUE_CLUB_DEFENSE;
    case SkillCircleType::CLUB_GOALKEEPER:
        return MAX_VALUE_CLUB_GOALKEEPER;
    default:
        return std::nullopt;
    }
}

platform::Color SkillCircleDefinitions::GetColor(SkillCircleType type) {
    switch (type) {
    case SkillCircleType::PLAYER_MIDFIELD:
    case SkillCircleType::CLUB_MIDFIELD:
        return platform::Color::FromBytes(0xFF, 0x73, 0x00);
    case SkillCircleType::PLAYER_DEFENSE:
    case SkillCircleType::CLUB_DEFENSE:
        return platform::Color::FromBytes(0x00, 0x80, 0xFF);
    case SkillCircleType::PLAYER_GOALKEEPER:
    case SkillCircleType::CLUB_GOALKEEPER:
        return platform::Color::FromBytes(0x90, 0x00, 0xFF);
    // Both attack kinds get their red from here, as does NONE.
    default:
        return platform::Color::FromBytes(0xFF, 0x00, 0x00);
    }
}

SkillCircleDefinitions::SkillCircleColorInfo SkillCircleDefinitions::GetColorInfo(SkillCircleType type) {
    auto color = GetColor(type);
    // Frame, label and glow are equal for now, but callers read them separately, so one can be
    // changed without touching the others.
    return {color, color, color};
}

bool SkillCircleDefinitions::IsPlayerKind(SkillCircleType type) {
    return type == SkillCircleType::PLAYER_ATTACK || type == SkillCircleType::PLAYER_MIDFIELD ||
           type == SkillCircleType::PLAYER_DEFENSE || type == SkillCircleType::PLAYER_GOALKEEPER;
}

std::string SkillCircleDefinitions::ShortNameTerm(SkillCircleType type) {
    switch (type) {
    case SkillCircleType::PLAYER_ATTACK:
        return "Players/Attack.shortened";
    case SkillCircleType::PLAYER_MIDFIELD:
        return "Players/Midfield.shortened";
    case SkillCircleType::PLAYER_DEFENSE:
        return "Players/Defense.shortened";
    case SkillCircleType::PLAYER_GOALKEEPER:
        return "Players/Goalkeeper.shortened";
    default:
        return {};
    }
}

void SkillCircleDefinitions::ColorAndTranslateSkillLabel(platform::Text* label, SkillCircleType type) {
    // ShortNameTerm has a term for exactly the kinds IsPlayerKind accepts, so no empty term is
    // looked up here. A new player kind has to be added to both. For other kinds the label keeps
    // its old text and colour.
    if (!label || !IsPlayerKind(type))
        return;
    label->SetText(LocalizeHelper::Get(ShortNameTerm(type)));
    label->SetColor(GetColor(type));
}

bool SkillCircleDefinitions::ShouldShowSkillDescription() {
    return DateAndTimeHelper::IsNewUser(DateAndTimeHelper::NewUserTimeSpan::NEWER_THAN_DAYS_7);
}

} // namespace Quorvela
