#pragma once
#include "club/stadium/StadiumUpgradeCellData.h"

#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/Sprite.h"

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

class ButtonClickBehaviour;
class CustomButton;
class ProgressSquares;
class StadiumUpgradeScrollerController;

// A row of the stadium's facility list: the facility's name and icon, a star for every five levels and
// five squares for the levels in between (a half square while the next level is being built). Locked
// facilities show the lock icon without squares or star. A tap selects the facility.
class StadiumUpgradeCellView : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "StadiumUpgradeCellView";
    static constexpr float ROW_HEIGHT = 75;
    static constexpr int SQUARES = 5;

    // Builds the row template under parent.
    static StadiumUpgradeCellView* Create(platform::SceneObject* parent);

    std::shared_ptr<StadiumUpgradeCellData> cellData;
    StadiumUpgradeScrollerController* ownScrollerController = nullptr;
    platform::Text* type = nullptr;
    CustomButton* mainBtn = nullptr;
    ProgressSquares* progressBar = nullptr;
    platform::SceneObject* starObj = nullptr;
    platform::Text* starValue = nullptr;
    platform::Image* icon = nullptr;
    // Pictures in the facility table's order, the lock icon at StadiumTables::LOCK_ICON_INDEX.
    std::vector<platform::SpritePtr> iconList;
    int conditionModulus = 0;
    ButtonClickBehaviour* btnClickBehaviour = nullptr;
    bool isLocked = false;

    // What a level shows: the star's value (none: the badge is left as it was) and the squares filled.
    struct Condition {
        std::optional<int> star;
        float squares = 0;
        int modulus = 0;
    };
    static Condition ConditionFor(int level, bool canUpgrade, const std::string& cellStatus);

    void SetData(std::shared_ptr<StadiumUpgradeCellData> record);
    void ConditionHandler(int level);
    void ButtonPress();
    void ChangeButtonColor();
    void ShowStars(int value);
    void LockCell();
    void UnlockCell();
    platform::SpritePtr IconPicker(const std::string& keyOrState) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quorvela
