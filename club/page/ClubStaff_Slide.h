#pragma once
#include "core/StaffType.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class ClubStaffHires;
class Countdown;
class EffectTutorialArrow;
class PPMainButton;
class PPMainButtonDivided;
class ProgressSquares;

// The own club's staff: eight members with a level of 1 to 7, each level a perk. A booster raises the
// selected member one level; from manager level 10 the spent boosters can be reset for credits. A
// member not yet hired is offered after an unlock countdown: the slide then switches to hire mode with
// two candidate cards, and a hire flies the candidate's portrait into the list.
class ClubStaff_Slide : public Slide {
public:
    static constexpr char GET_STAFF_CALL[] = "club/get-staff";
    static constexpr char ADD_BOOSTER_CALL[] = "club/add-booster";
    static constexpr char RESET_CALL[] = "club/reset-boosters";
    static constexpr char HIRE_CALL[] = "club/hire-staff";
    static constexpr char TUTORIAL_HIRE_CALL[] = "tutorial/hire-staff";
    static constexpr int DEFAULT_RESET_PRICE = 1900;
    static constexpr int RESET_FROM_LEVEL = 10;

    struct ClubPageStaffInfo {
        std::string title;
        int level = 0; // the level minus 1
        StaffType type = StaffType::NONE;
        int id = -1; // -1: no entry fills the slot
    };
    struct PersonnelDataClass {
        std::string personnelTitle;
        int personnelLevel = 0;
        StaffType personnelType = StaffType::SECRETARY;
        std::array<float, 7> perkLevels{};
    };
    struct PerkRow {
        platform::FadeGroup* fade = nullptr;
        platform::SceneObject *unlocked = nullptr, *locked = nullptr, *upgrade = nullptr;
        platform::Text *description = nullptr, *number = nullptr;
    };

    // State.
    std::array<ClubPageStaffInfo, 8> staffMembers{};
    std::vector<PersonnelDataClass> pData;
    std::shared_ptr<Club> personnelData;
    int currentStaffID = -1;
    StaffType staffType = StaffType::CLUB_PRESIDENT;
    int personnelCount = 0;
    int resetStaffPrice = DEFAULT_RESET_PRICE;
    bool resetStaffPriceExists = false;
    bool firstTimeSet = true;
    bool increaseLevelPressed = false;
    bool resetToFreshVisuals = false;
    int staffMemberNumberHolder = 0;
    // Hiring.
    bool hireMode = false;
    int staffToHireType = 0;
    std::int64_t unlockTimeLeft = 0;
    bool unlockTimerSet = false;
    bool showTutorialStaff = false;
    StaffType tutorialStaffToShow = StaffType::NONE;
    platform::Weak<EffectTutorialArrow> effectTutorialArrow;

    // Layout wiring.
    platform::SceneObject* staffRowsHolder = nullptr;
    std::array<platform::SceneObject*, 8> staffRows{};
    std::array<platform::Image*, 8> smallPortraits{};
    std::array<ProgressSquares*, 8> levelSquares{};
    std::array<PPMainButton*, 8> staffButtons{};
    platform::SceneObject *listFrames = nullptr, *perkFrames = nullptr;
    // Where the layout rests the list frames; the hire animation slides them back here.
    platform::Vec3 listFramesRest{};
    // Half a hire card's width: the cards are spaced about their edges.
    float hireCardHalfWidth = 230;
    platform::Text* perkHeader = nullptr;
    platform::SceneObject* defaultInfoPanel = nullptr;
    platform::SceneObject* staffInfoPanel = nullptr;
    platform::Text* staffHeader = nullptr;
    platform::Image* largePortrait = nullptr;
    std::array<PerkRow, 7> perkRows{};
    PPMainButton* closeButton = nullptr;
    platform::SceneObject* levelUpReadyPanel = nullptr;
    platform::Text* boosterCounter = nullptr;
    // What the count is and what to do with it, above and below it.
    platform::Text *boosterCounterTitle = nullptr, *boosterCounterHint = nullptr;
    platform::SceneObject* notReadyPanel = nullptr;
    platform::Text *remainingXpLabel = nullptr, *currentXpLabel = nullptr, *managerLevelLabel = nullptr;
    platform::SceneObject* xpBar = nullptr;
    PPMainButtonDivided* resetButton = nullptr;
    PPMainButton* levelUpButton = nullptr;
    platform::SceneObject *effectsHolder = nullptr, *flash = nullptr;
    platform::FadeGroup* flashFade = nullptr;
    platform::FadeGroup* fragmentsHolder = nullptr;
    std::array<platform::FadeGroup*, 8> fragments{};
    // One swoosh per staff row, by row.
    std::array<platform::FadeGroup*, 8> swooshRows{};
    platform::FadeGroup* textFlash = nullptr;
    platform::SceneObject* unlockCountdownObj = nullptr;
    Countdown* unlockCountdown = nullptr;
    platform::SceneObject *hireModeObj = nullptr, *hireContent = nullptr;
    platform::FadeGroup* hireFrames = nullptr;
    std::array<ClubStaffHires*, 2> hireCards{};
    // The gap between the two cards.
    float hireCardSpacing = 250;
    platform::Image* flyingPortrait = nullptr;
    platform::SceneObject* landingMarker = nullptr;

    std::string GetSlideName() override;
    void OnShow() override;

    void LoadData(bool resetToFresh);
    void OnDataSuccess(const platform::Json& reply);
    void ResetToFresh();
    void DisableVisuals();
    void TurnDefaultOn();
    void TurnLevelUpOn();
    // A slot's button (0 to 7); ignored in hire mode or when no entry fills the slot.
    void SelectSlot(int slot);
    void IncreaseLevel();
    void ResetStaff();
    void ActivateLevelUpEffects(int staffId);
    int BoostersAvailable() const;
    int SelectedSlot() const { return selectedSlot_; }

    // Hiring.
    void HireModeOn(const std::vector<int>& possibleHires);
    void TryAndHire(int typeToHire, int leftOrRight);
    void HireSuccess(const platform::Json& reply);
    void HireFailed();
    void SetTimerForStaffList(std::int64_t timeLeft);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PutAwayAndShowList();
    void UpdatePerkIcons();
    void UpdatePerkDescriptionLabels();
    void UpdateLevelUpButton();
    void ReadUnlock(const platform::Json& unlock);
    void Landing();
    void TutorialFollowUp();
    void ShowStaffRows();
    void SetButtonsInteractable(bool interactable);
    void PlaceHireCards(float spacing);
    void LayOutList();

    int selectedSlot_ = -1;
    platform::ScopedSubscription countdownEnd_, menuOpen_;
};

} // namespace Quorvela
