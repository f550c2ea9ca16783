#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <string>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class FanSectionGlobalRankScrollerController;
class MagicScroll;

// The franchise ranking page (FANZONE_FANSECTION_FRANCHISE_RANK): a plain page with one slide.
class FanSectionClubFranchiseRank_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "FanSectionClubFranchiseRank_Page";

    // Registers the page template under "Pages/" + LOAD_PATH.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The franchises of the world or of one region by fan-league standing, twenty at a time, the own
// franchise highlighted or appended; a region picker and a "Show More" row. Loads when enabled.
class FanSectionClubFranchiseRank_Slide : public Slide {
public:
    static constexpr char LOAD_CALL[] = "club/get-fan-league-standings";
    static constexpr int RESULTS_PER_LOAD = 20;

    CustomButton* sortButton = nullptr;
    platform::Text* errorLabel = nullptr;
    platform::Text* labelClub = nullptr;
    platform::Text* labelWon = nullptr;
    platform::Text* labelDrawn = nullptr;
    platform::Text* labelActiveManager = nullptr;
    platform::Text* labelAverageFanScore = nullptr;
    MagicScroll* magicScrollContent = nullptr;
    MagicScroll* magicScrollButton = nullptr;
    FanSectionGlobalRankScrollerController* scroller = nullptr;

    std::string currentSelectedRegionSuffix;
    std::vector<std::string> regionSuffixes;
    int entriesToLoad = RESULTS_PER_LOAD;
    int offset = 0;
    bool isFirstLoad = true;

    std::string GetSlideName() override;
    void LoadData();
    void LoadNextPage();
    void PopSortRegionModal();
    void OnDataSuccess(const platform::Json& reply);

protected:
    void OnEnable() override;

private:
    void UpdateSortLabel();
};

} // namespace Quorvela
