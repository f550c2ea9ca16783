#pragma once
#include "core/RarityConfig.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"
#include "model/PlayerSkills.h"
#include "model/Skills.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// A DNA: the blueprint of a robot player. Its definition (names, country, position, personality, the
// eight skills, rarity, appearance) is fixed; the figures of the signed-in club (sell value, copies,
// total, owned before, new) are attached by the DNA definition cache when it hands the record out.
// Guarded ("Construct player error ").
class DNAInfo {
public:
    using PlayerNames = Player::Names;
    class DNASkillType {
    public:
        PlayerSkills SkillType = PlayerSkills::ROBUSTNESS;
        // The skill's whole number.
        int Value = 0;
    };
    // The three largest skills.
    class DNASkillSet {
    public:
        DNASkillType PrimarySkill;
        DNASkillType SecondarySkill;
        DNASkillType TernarySkill;
    };

    std::int64_t ID = 0;
    // Null unless "names" is a non-empty object.
    std::shared_ptr<PlayerNames> Names;
    std::string Country;
    std::shared_ptr<Quorvela::Skills> Skills;
    RarityConfig::Rarity Rarity = static_cast<RarityConfig::Rarity>(0);
    // "a" attack, "m" midfield, "d" defence, "g" goal.
    std::string Position;
    int PositionInt = 0;
    bool IsGoalKeeper = false;
    // Always there (NONE, 0 without "personality").
    std::shared_ptr<Player::PersonalityInfo> Personality;
    std::shared_ptr<PlayerAppearance> Appearance;
    // The club's figures, set by the cache.
    std::int64_t SellValue = 0;
    int Available = 0;
    int Total = 0;
    bool OwnedHistory = false;
    bool IsNew = false;
    // Null (empty) without "skills".
    std::shared_ptr<DNASkillSet> SkillSet;
    std::vector<int> SkillsArray;

    DNAInfo();

    static std::shared_ptr<DNAInfo> DNAInfoFromToken(const platform::Json& data);
    static void DNAInfoFromJTokenConstructor(const platform::Json& data, DNAInfo& dnaInfo);
    // One record per element with content, in order. Throw ParseError for a value of the wrong kind.
    static std::vector<std::shared_ptr<DNAInfo>> DNAInfosFromTokens(const platform::Json& data);
    static std::vector<std::shared_ptr<DNAInfo>> DNAInfosFromObject(const platform::Json& data);

    // The chosen name, or `name` when that one is empty; empty without names.
    std::string GetName(PlayerNames::NameType typeOfName) const;
    // A shallow copy: nested records are shared with this one.
    std::shared_ptr<DNAInfo> Clone() const { return std::make_shared<DNAInfo>(*this); }

    // "a" 0, "m" 1, "d" 2, "g" 3, anything else 0.
    static int ConvertPositionToInt(std::string_view position);
    // Index 0 to 7 gives the skill index + 1; any other index ROBUSTNESS.
    static PlayerSkills GetSkillTypeFromIndex(int i);
    // The three largest of the eight whole numbers, an earlier position winning a tie.
    static std::shared_ptr<DNASkillSet> SkillSetFrom(const std::vector<int>& skills);
};

} // namespace Quorvela
