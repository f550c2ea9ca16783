#pragma once
#include "club/stadium/StadiumTables.h"
#include "club/stadium/StadiumUpgradeCellData.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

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

class ButtonClickBehaviour;
class Countdown;
class EffectTutorialArrow;
class MagicScroll;
class PPMainButtonDivided;
class StadiumUpgradeScrollerController;

// The stadium's one slide: the current stadium with its four boosts, the next stadium level, the
// facility list and an info box for the selected facility (its description, the boosts its next level
// brings, the upgrade button with the price, or the build's countdown). A build that ends, on screen or
// while the manager was away (remembered on the device), is celebrated with a banner and counted-up
// values, then the page reloads. While tutorial step 301020 is open the upgrade goes to the tutorial's
// endpoint and the celebration ends with the club president's message instead of a reload.
class ClubStadium_Slide : public Slide {
public:
    static constexpr char GET_STADIUM_CALL[] = "club/get-stadium";
    static constexpr char UPGRADE_CALL[] = "club/upgrade-facility";
    static constexpr char TUTORIAL_UPGRADE_CALL[] = "tutorial/upgrade-facility";
    // Builds longer than this get a reminder on the device.
    static constexpr std::int64_t NOTIFY_ABOVE_SECONDS = 1800;
    static constexpr float BANNER_IN_TIME = 0.25f;
    static constexpr float BANNER_HOLD_TIME = 1.9f;
    static constexpr float BANNER_FADE_TIME = 0.3f;
    static constexpr float SCROLL_TOP_TIME = 1.5f;

    // State.
    float currMatchValue = 0, currHomeValue = 0, currSponsorValue = 0, currRepairValue = 0;
    std::string currentFacilitySelection;
    int stadiumLevel = 0;
    platform::Json stadiumData;
    std::int64_t pageLoadTime = 0;
    // When this slide received the upgrade reply of each known facility (by sort position - 1); 0: none.
    std::array<std::int64_t, StadiumTables::FACILITY_COUNT> timestampData{};
    std::shared_ptr<StadiumUpgradeCellData> buildingData;
    StadiumUpgradeScrollerController* scroller = nullptr;
    float savedBoostPercentageHomeAdv = 0, savedBoostPercentageRepairCost = 0, savedBoostPercentageMatch = 0,
          savedBoostPercentageSponsor = 0;
    std::array<std::string, 2> boostStrings;
    std::array<float, 2> boostFloats{};
    std::array<int, 2> boostType{};
    bool isInTutorialMode = false;
    platform::Weak<EffectTutorialArrow> effect;
    bool showOldData = false;
    std::shared_ptr<StadiumUpgradeCellData> tempData = std::make_shared<StadiumUpgradeCellData>();
    bool tutCompleteStadium = false;
    bool tutorialIntroClosed_ = false;
    std::string lastFacilitySelection;
    platform::Json activeTimerData;
    std::shared_ptr<StadiumUpgradeCellData> tmpData;

    // Layout wiring.
    PPMainButtonDivided* btnUpgrade = nullptr;
    std::vector<platform::SpritePtr> stadiumSprite;
    std::vector<platform::SpritePtr> facilitiesImage;
    platform::Image* currStadiumImg = nullptr;
    platform::Image* nextStadiumImg = nullptr;
    ButtonClickBehaviour* stadiumImgBtn = nullptr;
    platform::Text *currMatchRevHeader = nullptr, *currHomeAdvHeader = nullptr,
                   *currSponsorBoostHeader = nullptr, *currRepairDiscountHeader = nullptr,
                   *currStadiumHeader = nullptr;
    platform::Text *currMatchRevValue = nullptr, *currHomeAdvValue = nullptr,
                   *currSponsorBoostValue = nullptr, *currRepairDiscountValue = nullptr;
    platform::Text* nextLevelHeader = nullptr;
    platform::SceneObject *nextStatusDefault = nullptr, *nextStatusBuilding = nullptr,
                          *nextStatusLocked = nullptr, *nextStatusEmpty = nullptr,
                          *infoTextBuildingBG = nullptr;
    platform::Image* facilitiesImageObj = nullptr;
    platform::Text *infoTextDefault = nullptr, *infoTextEmpty = nullptr, *infoTextLocked = nullptr,
                   *infoTextBuilding = nullptr, *infoTextDefaultBoost = nullptr;
    platform::SceneObject* upgradeStadiumObj = nullptr;
    platform::SceneObject* currentStadiumObj = nullptr;
    platform::FadeGroup* currentStadiumGroup = nullptr;
    platform::SceneObject* countdownHolder = nullptr;
    Countdown* countdownObj = nullptr;
    platform::Text* buildingCountdown = nullptr;
    platform::SceneObject* upgradeDoneBanner = nullptr;
    platform::FadeGroup* upgradeDoneCanvasGroup = nullptr;
    platform::Text* upgradeDoneLabel = nullptr;
    MagicScroll* magicScroller = nullptr;
    platform::SceneObject* boostsHolder = nullptr;
    std::array<platform::SceneObject*, 2> boostObjsLayoutGroup{};
    std::array<platform::Text*, 2> boostLabels{};

    std::string GetSlideName() override;

    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void UpdateStadiumSprites();
    void SetupNextLevelValues();
    void SetupCurrentValues(const platform::Json& boosts);

    void SetFranchiseTimeStamp(const std::string& key);
    // The moment a facility's remaining seconds were measured at: its upgrade reply's time, else the load.
    std::int64_t GetFranchiseTimeStamp(const std::string& key) const;
    void SetTimerSeconds(float seconds);

    // A record (or none) and the reply of the running countdown (or none).
    void UpdateInfoBox(std::shared_ptr<StadiumUpgradeCellData> record, const platform::Json* reply);
    void RunUpgrade();
    void OnUpgradeSuccess(const platform::Json& reply);
    void UpgradeFailed();
    static void CheckAndScheduleLocalPush(const platform::Json& reply);
    void ScrollToTop(bool disableInput, float scrollTime);
    void OpenStadiumModal();
    void DisableTutorialArrow();

    // The end of a build.
    void OnBuildCountdownEnd();
    void GenerateTempStadiumData();
    void ShowUpgradeBanner(bool disableInput);
    void AnimateCurrValue(StadiumTables::Boost kind, float value, bool animateFromZero,
                          bool animateFromPreviousValue);
    void AnimateBoostValuesToZero();
    void SpawnParticleEffect();

    // "<color=green>+", the value as "n2", "%".
    static std::string BoostValueText(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The tutorial's arrow on the first facility's row, once the staff's word is closed and the rows are
    // there.
    void PointAtTheFirstFacility();
    void PlaceBoost(int slot, StadiumTables::Boost kind, float value);
    void UpgradeCompletedAnimation();
    void AfterBannerFaded();
    float& CurrentValue(StadiumTables::Boost kind);
    platform::Text* CurrentValueLabel(StadiumTables::Boost kind) const;
    float SavedPercentage(StadiumTables::Boost kind) const;

    // A countdown set again after its end (to show its zero text) does not end the build twice.
    bool buildEndHandled_ = false;
    platform::ScopedSubscription menuOpen_, countdownEnd_;
};

} // namespace Quorvela
