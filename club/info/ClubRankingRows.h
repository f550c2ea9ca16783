/*
 * Declares the row data and the cell views for two rankings, one by club strength and one by
 * manager reputation. Row data is built from a Club and handed to the matching cell through
 * SetData, so the cells themselves need no access to the model. The strength cell serves both
 * ordinary rows and the "Show more" row, while the reputation ranking uses a derived data type and
 * a derived cell for the own row. Widget pointers start as null and have to be wired before a cell
 * can show anything.
 */
#pragma once
#include "model/Club.h"
#include "ui/badges/ReputationIcon_Poolable.h"
#include "ui/scroll/ScrollerCellView.h"
#include "ui/scroll/ScrollerData.h"

#include "platform/ui/RecyclingCellView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPClubLogoFrame;
class PPLeagueLevelBadge;
class PPReputationIcon;
class PPSkillCircle;
class PhotoShootRequester;

// One row of the club-strength ranking (or its "Show more" row).
struct ClubManagerRanksScrollerData {
    std::string managerPosAndName, clubName, managerName, rankPosition;
    int leagueLevel = 0;
    // Tells whether leagueLevelType holds a real value, because the value-initialised enum below
    // cannot express "none" by itself.
    bool hasLeagueType = false;
    Club::LeaguelLevelType leagueLevelType{};
    std::int64_t userId = 0, clubId = 0, franchiseId = 0;
    std::string countryId;
    int attackSkill = 0, midSkill = 0, defenseSkill = 0, keeperSkill = 0;
    std::shared_ptr<ClubKit> clubKitForTshirt;
    // With the defaults a row is an ordinary one that shows both flag and shirt; the special
    // layouts have to be switched on explicitly.
    bool isShowMoreButton = false, isOwnClub = false, showFlag = true, showShirt = true,
         isSimpleLayout = false;

    static ClubManagerRanksScrollerData From(const Club& club);
};

// One row of the manager-reputation ranking.
class ManagerReputationScrollerData : public ScrollerData {
public:
    // Explicit, so a Club is not turned into a row by accident where a row is expected.
    explicit ManagerReputationScrollerData(const Club& club);

    std::string rankPosition, clubName, managerName;
    int leagueLevel = 0;
    bool hasLeagueType = false;
    Club::LeaguelLevelType leagueLevelType{};
    std::int64_t userId = 0, clubId = 0, franchiseId = 0, managerReputationLevel = 0;
    std::string countryId;
    std::shared_ptr<ClubKit> clubKitForTshirt;
    bool showFlag = true, showShirt = true;
    ReputationIconConfig::ManagerReputationType managerReputation{};
};

// The extra, highlighted own row of the reputation ranking.
class OwnManagerReputationScrollerData : public ManagerReputationScrollerData {
public:
    using ManagerReputationScrollerData::ManagerReputationScrollerData;
};

// A club-strength row: rank and club name, manager, flag, league, logo, shirt and four strengths.
class ClubManagerRanksCellView : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "ClubManagerRanksCellView";
    static ClubManagerRanksCellView* Create(platform::SceneObject* parent);

    platform::SceneObject *standardCell = nullptr, *showMoreButton = nullptr;
    CustomButton *buttonShowMore = nullptr, *buttonStandardCell = nullptr;
    platform::Text *managerName = nullptr, *positionAndClubname = nullptr;
    platform::Image *nationality = nullptr, *managerIcon = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;
    PPClubLogoFrame* clubLogoFrame = nullptr;
    PPSkillCircle *defenseCircle = nullptr, *midCircle = nullptr, *attackCircle = nullptr,
                  *keeperCircle = nullptr;
    PhotoShootRequester* pictureForTshirt = nullptr;
    // Ids are text here but 64-bit integers in the row data, so filling a cell involves a
    // conversion.
    std::string userId, clubId;
    bool showFlag = true;

    void SetData(const ClubManagerRanksScrollerData& row);
};

// A reputation row; the own extra row is highlighted.
class ManagerReputationCellView : public ScrollerCellView<ManagerReputationScrollerData> {
public:
    static constexpr char ROW_KIND[] = "ManagerReputationCellView";
    // A separate kind from ROW_KIND keeps highlighted and ordinary cells distinguishable when the
    // list asks for one to reuse.
    static constexpr char OWN_ROW_KIND[] = "OwnManagerReputationCellView";
    static constexpr int NAME_LENGTH = 30;
    static ManagerReputationCellView* Create(platform::SceneObject* parent, bool own);

    CustomButton* cellButton = nullptr;
    platform::Text *managerRanking = nullptr, *managerName = nullptr, *clubName = nullptr;
    platform::Image *nationalityImage = nullptr, *managerIcon = nullptr;
    PPReputationIcon* reputationIcon = nullptr;
    PPLeagueLevelBadge* LeagueLevelBadge = nullptr;
    PPClubLogoFrame* clubLogoFrame = nullptr;
    PhotoShootRequester* pictureForTshirt = nullptr;
    std::string userId, clubId;
    bool showFlag = true;

    // The row is taken by value, so an OwnManagerReputationScrollerData is sliced to its base. No
    // field is lost, as the derived type adds none, but its type can no longer be tested in here.
    void SetData(ManagerReputationScrollerData data, std::function<void()> OnCellPressed) override;
    void OnCellClick();
};

class OwnManagerReputationCellView : public ManagerReputationCellView {
public:
    // Keeps the base signature, so it overrides the virtual call and also receives the own row as
    // the base data type.
    void SetData(ManagerReputationScrollerData data, std::function<void()> OnCellPressed) override;
};

} // namespace Quorvela
