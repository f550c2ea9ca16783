#pragma once
#include "platform/engine/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Quorvela {

class PPMainButton;

// The panel that narrows a list of DNA cards: a rarity range, a mentality, a minimum owned count, up to
// three skills and a player type. It edits the options record its host hands over (shared, never
// copied), so the host keeps the choice between openings. This build has its Okay and Reset buttons; the
// choice menus come with the research screens.
class DNAFilter : public platform::Component {
public:
    static constexpr int FILTER_DEFAULT_RARITY_MIN = 1;
    static constexpr int FILTER_DEFAULT_RARITY_MAX = 7;
    static constexpr int FILTER_DEFAULT_OWNED = 1;

    enum class MentalityFilterType : int { ANY = 0, NEUTRAL = 1, PROTECTIVE = 2, BRUTAL = 3 };
    enum class SkillFilterType : int {
        ANY = 0,
        ROBUSTNESS = 1,
        VISION = 2,
        RESISTANCE = 3,
        SPEED = 4,
        TACKLING = 5,
        HEADING = 6,
        SHOOTING = 7,
        TECHNIQUE = 8,
    };
    enum class PlayerType : int { UNDECIDED = 0, OUTFIELDER = 1, GOALKEEPER = 2 };

    struct FilterOptions {
        int rarityMin = FILTER_DEFAULT_RARITY_MIN;
        int rarityMax = FILTER_DEFAULT_RARITY_MAX;
        int owned = FILTER_DEFAULT_OWNED;
        MentalityFilterType mentality = MentalityFilterType::ANY;
        SkillFilterType skillA = SkillFilterType::ANY;
        SkillFilterType skillB = SkillFilterType::ANY;
        SkillFilterType skillC = SkillFilterType::ANY;
        PlayerType playerType = PlayerType::UNDECIDED;
        // Copies of a DNA the host already uses, by DNA id; the panel never touches them.
        std::map<std::int64_t, int> excludedDNAs;
    };
    using Options = std::shared_ptr<FilterOptions>;

    PPMainButton* buttonOkay = nullptr;
    PPMainButton* buttonReset = nullptr;

    Options CurrentFilter;
    Options StartFilter;
    // One subscriber each, assigned by the host after Setup.
    std::function<void(const Options&)> OnReturn;
    std::function<void(const Options&)> OnFilterUpdated;

    // Binds the panel to the options (a new default record when none) and draws it; raises nothing.
    void Setup(Options options);
    void BroadcastFilterUpdate();
    // Raises OnReturn with the current filter, then closes the open modal.
    void ButtonClickOkay();
    // Returns the bound record to its defaults (not to the values it was opened with).
    void ButtonClickReset();
};

} // namespace Quorvela
