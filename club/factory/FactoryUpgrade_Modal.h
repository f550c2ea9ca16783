#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Weak.h"

#include <array>
#include <cstdint>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class EffectTutorialArrow;
class PPMainButtonDivided;

// The modal FACTORY_UPGRADE: what one production yields at the factory's level and the two above it,
// and the button that buys the next level. A bought level slides into the current section, then the
// modal closes itself and the factory page reloads.
class FactoryUpgrade_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "FactoryUpgrade_Modal";
    static constexpr char UPGRADE_CALL[] = "club/upgrade-item-factory";
    static constexpr int FACTORY_MAX_LEVEL = 50;

    // One level's section: caption, level number, double-chance text, item and match-card counts and
    // pictures.
    struct Section {
        // Holds the parts; the current one moves to the modal's middle once its level is bought.
        platform::SceneObject* group = nullptr;
        platform::Text *label = nullptr, *value = nullptr, *description = nullptr, *amount1 = nullptr,
                       *amount2 = nullptr;
        platform::Image *image1 = nullptr, *image2 = nullptr;
    };
    enum SectionIndex { CURRENT = 0, NEXT = 1, BOTTOM = 2 };

    PPMainButtonDivided* button = nullptr;
    std::array<Section, 3> sections{};
    platform::Text* maxLevelLabel = nullptr;
    platform::SceneObject *dividerTop = nullptr, *dividerBottom = nullptr;
    platform::Json pageData;
    std::int64_t upgradeCost = 0;
    bool userHasUpgraded = false;
    platform::Weak<EffectTutorialArrow> tutorialArrow;
    // The factory page's load, run when an upgrade's reply is lost (the page hands this modal what it
    // loads).
    platform::OwnedCallback<> reloadFactory;

    static int CurrentLevel();
    static void SetCurrentLevel(int level);

    void SetData(const platform::Json& data);
    void ButtonPress();
    void UpgradeFactorySuccess(const platform::Json& reply);
    void RunUpgradeCompleteAnimation();
    // The sum of "amount" over the yield's "items" of type "item", respectively "matchcard".
    static int ItemCounter(const platform::Json& yield);
    static int BoosterCounter(const platform::Json& yield);
    // Whether a section shows at a level (the current one always does).
    static bool SectionShown(SectionIndex section, int level, const platform::Json* yield);

    void SetSectionInfo(SectionIndex section, int level);
    void HideSectionInfo(SectionIndex section);

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const platform::Json* YieldOf(SectionIndex section) const;
    void SetCounts(const Section& s, int items, int cards);
};

} // namespace Quorvela
