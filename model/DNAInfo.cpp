/*
 * Turns JSON into DNA records and derives the figures that follow from it: the position as a
 * number and the three strongest skills. The list readers pass each element to the single-record
 * reader, which makes a new record and has the guarded filler write into it. A failure inside the
 * filler leaves a partly filled record.
 */
#include "model/DNAInfo.h"

#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "model/RecordParsing.h"

namespace Quorvela {
namespace {
using platform::Json;
}

DNAInfo::DNAInfo() : Personality(std::make_shared<Player::PersonalityInfo>()) {}

std::shared_ptr<DNAInfo> DNAInfo::DNAInfoFromToken(const Json& data) {
    auto dna = std::make_shared<DNAInfo>();
    DNAInfoFromJTokenConstructor(data, *dna);
    return dna;
}

void DNAInfo::DNAInfoFromJTokenConstructor(const Json& data, DNAInfo& dna) {
    // Done before the guard, so Personality is not null even when parsing fails at once. Names,
    // skills and appearance are assigned only when their keys are there; a record filled a second
    // time can keep its old ones.
    dna.Personality = std::make_shared<Player::PersonalityInfo>();
    RecordParsing::Guarded("Construct player error ", ParseFailureLog::DeviceLog, [&] {
        JsonRead::Field(data, "id", dna.ID);
        if (JsonRead::Field(data, "position", dna.Position))
            dna.PositionInt = ConvertPositionToInt(dna.Position);
        int personality = 0;
        if (JsonRead::Field(data, "personality", personality))
            dna.Personality = Player::PersonalityInfo::FromSigned(personality);
        JsonRead::Field(data, "is_gk", dna.IsGoalKeeper);
        if (!JsonRead::Field(data, "country", dna.Country))
            dna.Country.clear();
        if (JsonRead::Has(data, "skills")) {
            auto skills = Quorvela::Skills::FromJToken(*JsonRead::Member(data, "skills"));
            dna.Skills = skills;
            // SkillSet is worked out from this copy, so the two must be renewed together.
            dna.SkillsArray.assign(skills->SkillArray.begin(), skills->SkillArray.end());
            dna.SkillSet = SkillSetFrom(dna.SkillsArray);
        }
        // Names stays null for an empty or non-object value, and GetName then answers with an
        // empty text.
        if (JsonRead::Has(data, "names") && JsonRead::HasContent(*JsonRead::Member(data, "names")) &&
            JsonRead::Member(data, "names")->is_object())
            dna.Names = PlayerNames::FromJToken(*JsonRead::Member(data, "names"));
        FieldInRange(data, "rarity", dna.Rarity, RarityConfig::Rarity{}, RarityConfig::MAX_RARITY);
        if (JsonRead::Has(data, "appearance"))
            dna.Appearance = PlayerAppearance::FromJToken(*JsonRead::Member(data, "appearance"));
    });
}

std::vector<std::shared_ptr<DNAInfo>> DNAInfo::DNAInfosFromTokens(const Json& data) {
    return RecordParsing::ListFromArray<DNAInfo>(data, [](const Json& e) { return DNAInfoFromToken(e); });
}

std::vector<std::shared_ptr<DNAInfo>> DNAInfo::DNAInfosFromObject(const Json& data) {
    return RecordParsing::ListFromObject<DNAInfo>(data, [](const Json& e) { return DNAInfoFromToken(e); });
}

std::string DNAInfo::GetName(PlayerNames::NameType typeOfName) const {
    return Names == nullptr ? std::string() : Names->Get(typeOfName);
}

// Case matters: "G" gives 0, the same as "a", so the number alone does not tell an attacker from
// an unknown position.
int DNAInfo::ConvertPositionToInt(std::string_view position) {
    if (position == "m")
        return 1;
    if (position == "d")
        return 2;
    if (position == "g")
        return 3;
    return 0;
}

PlayerSkills DNAInfo::GetSkillTypeFromIndex(int i) {
    return i >= 0 && i <= 7 ? static_cast<PlayerSkills>(i + 1) : PlayerSkills::ROBUSTNESS;
}

// Picks by repeated search rather than sorting, so the positions survive. For 5, 9, 9, 2, 0, 0, 0,
// 7 it chooses positions 1, 2 and 7, with skill types 2, 3 and 8 and values 9, 9 and 7.
std::shared_ptr<DNAInfo::DNASkillSet> DNAInfo::SkillSetFrom(const std::vector<int>& skills) {
    bool taken[8] = {};
    auto next = [&] {
        // Starting from -1 at position 0: a skill below 0 is never chosen.
        int best = 0, bestValue = -1;
        for (int i = 0; i < 8 && i < static_cast<int>(skills.size()); ++i) {
            if (!taken[i] && skills[static_cast<std::size_t>(i)] > bestValue) {
                best = i;
                bestValue = skills[static_cast<std::size_t>(i)];
            }
        }
        taken[best] = true;
        DNASkillType skill;
        skill.SkillType = GetSkillTypeFromIndex(best);
        // With an empty list the search leaves best at 0; the size check then gives the value 0
        // instead of reading past the end.
        skill.Value =
            static_cast<std::size_t>(best) < skills.size() ? skills[static_cast<std::size_t>(best)] : 0;
        return skill;
    };
    auto set = std::make_shared<DNASkillSet>();
    // The calls share the taken marks, so their order decides the rank.
    set->PrimarySkill = next();
    set->SecondarySkill = next();
    set->TernarySkill = next();
    return set;
}

} // namespace Quorvela
