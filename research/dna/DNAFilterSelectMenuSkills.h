#pragma once
#include "research/DNAFilter.h"
#include "research/dna/DNAFilterSelectMenu.h"

#include <array>
#include <functional>
#include <vector>

namespace platform {
class RectTransform;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;

// The DNA filter's skills menu: an outfielder row and a goalkeeper row of the four position skills, a
// general row of the four physical ones, and Any. A choice reports the skill with the player type its
// row stands for; the rows shown follow the filter's player type.
class DNAFilterSelectMenuSkills : public DNAFilterSelectMenu {
public:
    using Skill = DNAFilter::SkillFilterType;
    using PlayerType = DNAFilter::PlayerType;

    static constexpr float ROW_Y = 25;

    struct SkillRow {
        platform::RectTransform* row = nullptr;
        platform::Text* heading = nullptr;
        // A..D.
        std::array<PPMainButton*, 4> buttons{};
    };

    SkillRow rowOutfielder, rowGeneral, rowGoalkeeper;
    PPMainButton* buttonAny = nullptr;
    std::function<void(Skill, PlayerType)> OnReturn;
    // The buttons drawn as chosen now.
    std::vector<PPMainButton*> markedButtons;

    void Setup();
    void Show(const DNAFilter::FilterOptions& options);
    void ButtonClick(Skill skill, PlayerType type);
    void Mark(PPMainButton* button, bool marked);
    void MarkSkillButton(Skill skill, bool marked, PlayerType type);
    void PlaceSkillRow(SkillRow& row, bool show, int x);
};

} // namespace Quorvela
