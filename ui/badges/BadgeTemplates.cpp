/*
 * Builds the badge widgets in code, as trees of scene objects, and registers the builders as
 * resource factories. Each builder creates a root of a nominal size, adds the poolable component,
 * creates the pictures and captions as children and stores the ones the component works with in
 * its fields. The root is activated last, so code that runs on activation finds those fields
 * filled. RegisterAll has to run before a badge can be loaded by its resource path.
 */
#include "ui/badges/BadgeTemplates.h"

#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/badges/ReputationIcon_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/PoolablePrefabConfig.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Color;
using platform::SceneObject;
using P = TemplateBlocks;

} // namespace

SceneObject* BadgeTemplates::BuildClubLogoFrame(SceneObject* parent) {
    auto* rect = P::Root(parent, CLUB_LOGO_FRAME, {160, 180});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<ClubLogoFrame_Poolable>();
    widget->mainRectTransform = rect;
    // The pictures are made from back to front. The frame is 10 units smaller each way than the
    // background, which leaves a rim of 5 units around it. Only the background and the logo are
    // kept in fields; the frame is fixed decoration.
    widget->background = P::Picture(object, "Background", {160, 180}, ShapeSprites::RoundedRect(160, 180, 30),
                                    {0.2f, 0.24f, 0.32f, 1});
    P::Picture(object, "Frame", {150, 170}, ShapeSprites::RoundedRect(150, 170, 26), {0.85f, 0.85f, 0.9f, 1});
    // There is no sprite yet, so a logo must be assigned later. Keeping the aspect ratio lets one
    // of another shape fit into the 120 unit square undistorted.
    widget->logo = P::Picture(object, "Logo", {120, 120}, nullptr);
    widget->logo->SetPreserveAspect(true);
    object->SetActive(true);
    return object;
}

SceneObject* BadgeTemplates::BuildLeagueLevelBadge(SceneObject* parent) {
    auto* rect = P::Root(parent, LEAGUE_LEVEL_BADGE, {120, 120});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<LeagueLevelBadge_Poolable>();
    widget->mainRectTransform = rect;
    // One shape serves all four leagues and only the tint differs. The image starts with the
    // normal league's icon.
    auto shield = ShapeSprites::RoundedRect(120, 120, 36);
    widget->config.iconNormalLeague = P::Tinted(shield, Color::FromBytes(0x3D, 0x6F, 0xB6));
    widget->config.iconSuperLeagueBronze = P::Tinted(shield, Color::FromBytes(0xB0, 0x6A, 0x2C));
    widget->config.iconSuperLeagueSilver = P::Tinted(shield, Color::FromBytes(0xB8, 0xBC, 0xC6));
    widget->config.iconPremierLeague = P::Tinted(shield, Color::FromBytes(0xE8, 0xB9, 0x2A));
    // The disc and its caption fill whatever place the badge is given (the pool sizes the root to its
    // placer), the caption shrinking with it.
    widget->image = P::Picture(object, "Image", {120, 120}, widget->config.iconNormalLeague);
    widget->image->GetRectTransform()->Stretch();
    widget->label = P::Caption(object, "Label", {110, 70}, 44);
    auto* labelRect = widget->label->GetRectTransform();
    // The anchors give the caption 92 percent of the width and 60 percent of the height, about 110
    // by 72 on the nominal badge. Zeroing both offsets afterwards makes the anchors alone decide
    // the size; offsets left over from the fixed size would not scale with the badge.
    labelRect->SetAnchors({0.04f, 0.2f}, {0.96f, 0.8f});
    labelRect->SetOffsetMin({0, 0});
    labelRect->SetOffsetMax({0, 0});
    widget->label->SetBold(true);
    object->SetActive(true);
    return object;
}

SceneObject* BadgeTemplates::BuildReputationIcon(SceneObject* parent) {
    auto* rect = P::Root(parent, MANAGER_REPUTATION_ICON, {300, 120});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<ReputationIcon_Poolable>();
    widget->mainRectTransform = rect;
    // The icon spans -140 to -40 and the caption -30 to 150, so they stay 10 units apart and the
    // caption ends at the root's right edge.
    widget->image = P::Picture(object, "Image", {100, 100}, nullptr, {1, 1, 1, 1}, {-90, 0});
    widget->image->SetPreserveAspect(true);
    widget->label = P::Caption(object, "Label", {180, 60}, 32, {60, 0}, platform::TextAlignment::Left);
    // The button sits on the root and shares its rectangle, so the clickable area is the whole
    // badge and not just the icon.
    auto* button = object->AddComponent<CustomButton>();
    button->mainRectTransform = rect;
    button->clickBehaviour = P::Input(object);
    button->disableTextLabelAutoSizer = true;
    widget->button = button;
    object->SetActive(true);
    return object;
}

SceneObject* BadgeTemplates::BuildProgressBar(SceneObject* parent) {
    auto* rect = P::Root(parent, PROGRESS_BAR, {600, 48});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<ProgressBar_Poolable>();
    widget->mainRectTransform = rect;
    // The size of zero is only a placeholder, since Stretch ties the picture to the root's size.
    auto* back = P::Picture(object, "Background", {0, 0}, ShapeSprites::RoundedRect(600, 48, 12),
                            {0.1f, 0.1f, 0.12f, 1});
    back->GetRectTransform()->Stretch();
    // Both fills hang from the middle of the bar's left edge and start with no width, so nothing
    // shows until they are sized. At 40 units in a bar of 48 they leave 4 free above and below.
    // The pivot decides which way a fill grows: with 0 it extends right from its position, with 1
    // it extends left, so a width of 120 placed at 600 covers 480 to 600.
    auto part = [&](const char* name, float anchorX) {
        auto* image = P::Picture(object, name, {0, 40}, ShapeSprites::Plain());
        auto* r = image->GetRectTransform();
        r->SetAnchors({0, 0.5f}, {0, 0.5f});
        r->SetPivot({anchorX, 0.5f});
        return image;
    };
    widget->fillBarA = part("FillBarA", 0);
    widget->fillBarB = part("FillBarB", 1);
    object->SetActive(true);
    return object;
}

void BadgeTemplates::RegisterAll() {
    // The name is turned into a path by PoolablePrefabConfig, so a builder is registered under the
    // same path that class gives for the name. A new badge needs a line below as well as its
    // builder.
    auto add = [](const char* name, platform::Resources::Factory build) {
        platform::Resources::Register(PoolablePrefabConfig::ResourcePath(name), std::move(build));
    };
    add(CLUB_LOGO_FRAME, BuildClubLogoFrame);
    add(LEAGUE_LEVEL_BADGE, BuildLeagueLevelBadge);
    add(MANAGER_REPUTATION_ICON, BuildReputationIcon);
    add(PROGRESS_BAR, BuildProgressBar);
}

} // namespace Quorvela
