#pragma once
#include "core/RarityConfig.h"

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class DNAFilterSelectMenuMentality;
class DNAFilterSelectMenuOwned;
class DNAFilterSelectMenuRarity;
class DNAFilterSelectMenuSkills;
class PPMainButton;

// The panel that narrows a list of DNA cards: a rarity range, a mentality, a minimum owned count, up to
// three skills and a player type. It edits the options record its host hands over (shared, never
// copied), so the host keeps the choice between openings. A main view of seven choice buttons opens one
// of four menus; every choice is reported through OnFilterUpdated, Okay through OnReturn.
//
// Hosts apply the locks and exclusions before Setup, which raises nothing.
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
    enum class ViewModeType : int { MAIN = 0, RARITY = 1, SKILLS = 2, MENTALITY = 3, OWNED = 4 };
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

    // The label x of the mentality button without and with its icon.
    static constexpr float MENTALITY_LABEL_X_PLAIN = -74;
    static constexpr float MENTALITY_LABEL_X_ICON = 18;

    // Layout: the menus and the main view; the buttons, headings and images (each may be missing but
    // the two rarity images).
    DNAFilterSelectMenuRarity* menuRarity = nullptr;
    DNAFilterSelectMenuSkills* menuSkills = nullptr;
    DNAFilterSelectMenuMentality* menuMentality = nullptr;
    DNAFilterSelectMenuOwned* menuOwned = nullptr;
    platform::SceneObject* mainView = nullptr;
    PPMainButton* buttonOkay = nullptr;
    PPMainButton* buttonReset = nullptr;
    CustomButton* buttonRarityMin = nullptr;
    CustomButton* buttonRarityMax = nullptr;
    CustomButton* buttonSkillA = nullptr;
    CustomButton* buttonSkillB = nullptr;
    CustomButton* buttonSkillC = nullptr;
    CustomButton* buttonMentality = nullptr;
    CustomButton* buttonOwned = nullptr;
    platform::Text* labelRarity = nullptr;
    platform::Text* labelMentality = nullptr;
    platform::Text* labelSkills = nullptr;
    platform::Text* labelOwned = nullptr;
    platform::Image* imageRarityMin = nullptr;
    platform::Image* imageRarityMax = nullptr;
    platform::Image* imageMentalityIcon = nullptr;
    platform::SpritePtr spriteBrutal;
    platform::SpritePtr spriteProtective;

    // Fetched at Setup.
    std::string textAny, textMentalityNeu, textMentalityBru, textMentalityPro;

    Options CurrentFilter;
    Options StartFilter;

    bool playerTypeIsLocked = false;
    PlayerType lockedPlayerType = PlayerType::UNDECIDED;
    bool playerRarityIsLocked = false;
    RarityConfig::Rarity lockedPlayerRarity = RarityConfig::Rarity::COMMON;
    std::optional<std::vector<RarityConfig::Rarity>> excludedRarities;

    // One subscriber each, assigned by the host after Setup.
    std::function<void(const Options&)> OnReturn;
    std::function<void(const Options&)> OnFilterUpdated;

    // For the panel's life; call before Setup.
    void LockPlayerType(PlayerType type);
    // Greys out both rarity buttons; the host sets the options' range itself.
    void LockPlayerRarity(RarityConfig::Rarity rarity);
    void SetExcludedRarities(std::vector<RarityConfig::Rarity> excluded);

    // Binds the panel to the options (a new default record when none) and draws it; raises nothing.
    void Setup(Options options);
    void BroadcastFilterUpdate();
    // Raises OnReturn with the current filter, then closes the open modal.
    void ButtonClickOkay();
    // Returns the bound record to its defaults (not to the values it was opened with); the DNAs in use
    // stay.
    void ButtonClickReset();
    void SetViewMode(ViewModeType mode);

    int GetMinNotExcludedRarity() const;
    int GetMaxNotExcludedRarity() const;
    void ResetCurrentSkills();
    std::string SkillGetLabelText(SkillFilterType skill) const;
    // UNDECIDED unless a position skill is chosen.
    void CheckIfPlayerIsUndecided();
    // ANY and the four general skills.
    static bool CheckIfSkillIsGeneral(SkillFilterType skill);

    void UpdateButtonRarityMin(int rarity);
    void UpdateButtonRarityMax(int rarity);
    void UpdateButtonMentality(MentalityFilterType mentality);
    void UpdateButtonOwned(int owned);
    void UpdateButtonSkill(CustomButton* button, SkillFilterType skill);

    // The choice handlers the menus report to.
    void OnRarityMinChosen(int rarity);
    void OnRarityMaxChosen(int rarity);
    // slot: 0 A, 1 B, 2 C.
    void OnSkillChosen(int slot, SkillFilterType skill, PlayerType reportedType);
    void OnMentalityChosen(MentalityFilterType mentality);
    void OnOwnedChosen(int owned);

private:
    SkillFilterType* SkillSlot(int slot) const;
    CustomButton* SkillButton(int slot) const;
    void DrawRarityImages();
};

} // namespace Quorvela
