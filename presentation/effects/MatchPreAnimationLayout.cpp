// The intro overlay's layout: the logos at their resting places beside the match bar, the labels and
// badges around them, the versus sign, the match-type header, the preparing line and the manager and
// tactics panels waiting off screen.
#include "presentation/effects/MatchPreAnimation.h"

#include "core/config/ClubLogoConfig.h"
#include "match/before/MatchField.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ReputationIcon_Poolable.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

using platform::Color;
using platform::SceneObject;

const Color kPanel{0.06f, 0.09f, 0.18f, 0.92f};
const Color kTint = Color::FromBytes(40, 90, 200);

// Creates the child and puts the component on it in one step. The component is returned, not the
// object, so the result can go straight into a typed field.
template <class Placer>
Placer* PlacerAt(SceneObject* parent, const char* name, platform::Vec2 size, platform::Vec2 at) {
    return TemplateBlocks::Child(parent, name, size, at)->GetSceneObject().AddComponent<Placer>();
}

// A manager-information or tactics panel of one side, off screen until the intro-clip flow.
SceneObject* Panel(SceneObject* parent, const char* name, float sign, platform::Vec2 size, float y) {
    // The sign picks the side: -1 gives x = -1000 and 1 gives x = 1000. A panel 420 wide at 1000
    // starts at 790, well past the root's half width of 540, so none of it shows before it slides
    // in.
    auto* panel =
        &TemplateBlocks::Picture(parent, name, size, nullptr, kPanel, {sign * 1000, y})->GetSceneObject();
    panel->SetActive(false);
    return panel;
}

} // namespace

MatchPreAnimation* MatchPreAnimation::Build(SceneObject* parent) {
    auto* root = TemplateBlocks::Child(parent, "preAnimation", {1080, 1000}, {0, 200});
    auto* object = &root->GetSceneObject();
    // Switched off before the component is added, so that OnEnable does not run while the part
    // pointers are still null. The overlay is also returned in this state.
    object->SetActive(false);
    auto* intro = object->AddComponent<MatchPreAnimation>();
    intro->logoConfig = &ClubLogoConfig::Instance();

    // At rest the logos sit at the match bar's outer edges beside the club names; they fly in four times
    // as large.
    auto logo = [object](const char* name, platform::Image** image, float x) {
        // The picture is a child of the holder, so moving or scaling the holder carries the image
        // along. The holder is what gets returned, while the image goes out through the pointer
        // for a later change of sprite.
        auto* holder = TemplateBlocks::Child(object, name, {50, 50}, {x, 680});
        *image = TemplateBlocks::Picture(&holder->GetSceneObject(), std::string("image") + name, {50, 50},
                                         nullptr);
        return &holder->GetSceneObject();
    };
    // Home is on the negative side, as everywhere in this layout. With a width of 50, a logo at
    // 495 reaches to 520 and stays inside the half width of 540.
    intro->logoHome = logo("logoHome", &intro->imageLogoHome, -495);
    intro->logoAway = logo("logoAway", &intro->imageLogoAway, 495);

    // Names, badges, reputation icons and ranks share this one fade group, so a single alpha shows
    // or hides them together. It does not block input, so it takes no taps from what lies beneath.
    auto* labels = TemplateBlocks::Child(object, "labelCanvasGroup", {1080, 400}, {0, 0});
    intro->labelCanvasGroup = labels->GetSceneObject().AddComponent<platform::FadeGroup>();
    intro->labelCanvasGroup->SetBlocksInput(false);
    auto* group = &labels->GetSceneObject();
    intro->homeManagerLabel = TemplateBlocks::Caption(group, "homeManagerLabel", {350, 50}, 32, {-320, -20});
    intro->awayManagerLabel = TemplateBlocks::Caption(group, "awayManagerLabel", {350, 50}, 32, {320, -20});
    intro->homeLevelObj = PlacerAt<PPLeagueLevelBadge>(group, "homeLevelObj", {120, 120}, {-320, 70});
    intro->awayLevelObj = PlacerAt<PPLeagueLevelBadge>(group, "awayLevelObj", {120, 120}, {320, 70});
    // Each side has two reputation icons at different places: one at the outer end of the
    // manager's name, and one centred beneath it at the same x as the league badge.
    intro->homeReputationIcon =
        PlacerAt<PPReputationIcon>(group, "homeReputationIcon", {60, 60}, {-520, -20});
    intro->awayReputationIcon = PlacerAt<PPReputationIcon>(group, "awayReputationIcon", {60, 60}, {520, -20});
    intro->homeReputationIconUnderLogo =
        PlacerAt<PPReputationIcon>(group, "homeReputationIconUnderLogo", {60, 60}, {-320, -110});
    intro->awayReputationIconUnderLogo =
        PlacerAt<PPReputationIcon>(group, "awayReputationIconUnderLogo", {60, 60}, {320, -110});
    intro->labelClubRankHome =
        TemplateBlocks::Caption(group, "labelClubRankHome", {200, 40}, 26, {-380, -170});
    intro->labelClubRankAway =
        TemplateBlocks::Caption(group, "labelClubRankAway", {200, 40}, 26, {380, -170});

    // Parented to the overlay and not to the label group, so that its growth and visibility do not
    // depend on the labels' alpha.
    auto* versus = TemplateBlocks::Caption(object, "versus", {120, 80}, 52, {0, 0});
    versus->SetText("VS");
    versus->SetColor(Color{1, 0.85f, 0.2f, 1});
    intro->versus = &versus->GetSceneObject();

    auto* header = TemplateBlocks::Child(object, "matchTypeHolder", {900, 60}, {0, 240});
    intro->matchTypeHolder = &header->GetSceneObject();
    intro->blueTintHolder =
        &TemplateBlocks::Picture(intro->matchTypeHolder, "blueTintHolder", {400, 60}, nullptr, kTint)
             ->GetSceneObject();
    intro->matchTypeLabel = TemplateBlocks::Caption(intro->matchTypeHolder, "matchTypeLabel", {900, 60}, 30);

    // The preparing line has a fade group of its own, separate from the labels, so the two can
    // fade at different times.
    auto* preparing = TemplateBlocks::Child(object, "canvasGroupPrepareMatch", {900, 60}, {0, -260});
    intro->canvasGroupPrepareMatch = preparing->GetSceneObject().AddComponent<platform::FadeGroup>();
    intro->canvasGroupPrepareMatch->SetBlocksInput(false);
    intro->labelPrepareMatch =
        TemplateBlocks::Caption(&preparing->GetSceneObject(), "labelPrepareMatch", {700, 50}, 30);
    // The dots have their own left-aligned label: as their number changes, the first dot keeps its
    // place and the sentence beside them is not laid out again.
    intro->labelPrepareMatchDots =
        TemplateBlocks::Caption(&preparing->GetSceneObject(), "labelPrepareMatchDots", {60, 50}, 30, {0, 0},
                                platform::TextAlignment::Left);
    // Inactive in its own right, so switching on the overlay does not bring up this line as well.
    preparing->GetSceneObject().SetActive(false);

    // The manager-information panels come in under the club names of the intro-clip flow (at -60), the
    // league badges and the world ranks (down to -190), which they would otherwise cover.
    for (float sign : {-1.0f, 1.0f}) {
        // The first pass builds home and the second away; each choice below hangs on this flag, so
        // both sides keep the same sizes and heights.
        const bool home = sign < 0;
        // At -290 and 160 high, the panel's top edge is at -210, which leaves 20 below the rank
        // labels' lower edge at -190. Moving either means checking this gap again.
        auto* info =
            Panel(object, home ? "objManagerInfoHome" : "objManagerInfoAway", sign, {420, 160}, -290);
        auto* name = TemplateBlocks::Caption(info, home ? "labelClubNameHome" : "labelClubNameAway",
                                             {400, 50}, 30, {0, 30});
        (home ? intro->objManagerInfoHome : intro->objManagerInfoAway) = info;
        (home ? intro->labelClubNameHome : intro->labelClubNameAway) = name;
        auto* tactics = Panel(object, home ? "objTacticsHome" : "objTacticsAway", sign, {400, 620}, -120);
        (home ? intro->objTacticsHome : intro->objTacticsAway) = tactics;
        // The holder has exactly the pitch's size and is raised by 60 to leave room for the row of
        // skill circles near the panel's bottom edge.
        auto* holder = TemplateBlocks::Child(tactics, home ? "fieldHolderHome" : "fieldHolderAway",
                                             {MatchField::WIDTH, MatchField::HEIGHT}, {0, 60});
        (home ? intro->fieldHolderHome : intro->fieldHolderAway) = &holder->GetSceneObject();
        // This must stay a reference: with a copy, the loop would fill a temporary array and the
        // component's own circles would remain null.
        auto& circles = home ? intro->skillCirclesHome : intro->skillCirclesAway;
        const char* names[] = {"skillCircleAttack", "skillCircleMidfield", "skillCircleDefense",
                               "skillCircleGoalkeeper"};
        // The x positions come out as -150, -50, 50 and 150, leaving 20 between circles 80 wide.
        // The index order is attack, midfield, defense, goalkeeper, and code that fills the
        // circles has to follow it.
        for (int i = 0; i < 4; ++i)
            circles[static_cast<std::size_t>(i)] = PlacerAt<PPSkillCircle>(
                tactics, names[i], {80, 80}, {-150.0f + 100.0f * static_cast<float>(i), -260});
    }
    // Only the builder function is stored here. No pitch is created yet, so the field holders
    // start out empty.
    intro->matchfieldPrefab = MatchField::Build;
    return intro;
}

} // namespace Quorvela
