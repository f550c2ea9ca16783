/*
 * Assembles the tactics page as a tree of scene objects and stores pointers to the parts in the
 * slide, list, sidebar and page components, which drive them afterwards. Build runs from the
 * outside in: holders, then the field, then the list and sidebar that link back to the field, and
 * finally the page component and the advanced slide. The order matters because later steps read
 * pointers that earlier ones stored in the slide. Parts needed only in some states are built at
 * once and left inactive or transparent.
 */
#include "tactics/Tactics_Page.h"

#include "core/localization/LocalizeHelper.h"
#include "tactics/TacticsAdvanced_Slide.h"
#include "tactics/TacticsFocusSelect_Modal.h"
#include "tactics/TacticsLineupConfettiModal.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/TacticsPlayerSelect_Modal.h"
#include "tactics/TacticsTemplateParts.h"
#include "tactics/Tactics_Sidebar.h"
#include "tactics/Tactics_Slide.h"
#include "tactics/pitch/CirclePlayer.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/TacticsField.h"
#include "tactics/pitch/TacticsFieldTemplate.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

namespace {
using platform::SceneObject;
using platform::Vec2;
using Parts = TacticsTemplateParts;

constexpr Vec2 kSlideSize{1080, 1780};
// The list, its overlay and the sidebar share this rectangle. Positions are centre to centre, so
// it runs from x 130 to 530 and from y -500 to 740, inside the slide's half size of 540 by 890.
// Changing one value moves all three together.
constexpr Vec2 kListAt{330, 120};
constexpr Vec2 kListSize{400, 1240};
constexpr platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
constexpr platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// Each holder has the full slide size and no offset, so nesting holders does not shift
// coordinates: a position means the same in contentHolder as in playerListHolder. The fade group
// lets a whole holder be faded as one.
platform::FadeGroup* Holder(SceneObject* parent, const std::string& name) {
    auto* object = &TemplateBlocks::Child(parent, name, kSlideSize)->GetSceneObject();
    return object->AddComponent<platform::FadeGroup>();
}

// For text on the dark panels. The stat values use a plain caption instead, since they stand on
// coloured boxes and SetStats gives them a dark colour.
platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 at,
                      platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, at, alignment);
    text->SetColor(kLight);
    return text;
}

// Builds a coloured strip that starts inactive. Several hints can share one position as long as
// the sidebar shows at most one of them at a time.
SceneObject* Hint(SceneObject* parent, const std::string& name, Vec2 at, ColorPresets colour) {
    auto* mark = Parts::Mark(parent, name, {360, 50}, ShapeSprites::RoundedRect(360, 50, 14),
                             UIColorPresets::GetColorF(colour), at);
    mark->GetSceneObject().SetActive(false);
    return &mark->GetSceneObject();
}

// Needs slide->tacticsField to be set already, because the pointer is copied into the sidebar here
// and not looked up again.
void BuildSidebar(Tactics_Slide* slide, SceneObject* parent) {
    auto* panel =
        TemplateBlocks::Picture(parent, "sidebar", kListSize, ShapeSprites::RoundedRect(400, 1240, 24),
                                {0.09f, 0.13f, 0.24f, 0.97f}, kListAt);
    // The panel takes the taps over the list it covers.
    panel->SetRaycastTarget(true);
    auto* object = &panel->GetSceneObject();
    auto* sidebar = object->AddComponent<Tactics_Sidebar>();
    // Linked both ways: the slide reaches the panel through this pointer, and the panel calls the
    // slide back when it closes or removes a player.
    slide->sidebar = sidebar;
    sidebar->tacticsSlide = slide;
    sidebar->tacticsFieldScript = slide->tacticsField;
    sidebar->playerFrame = Parts::Portrait(object, "playerFrame", 160, {0, 480});
    // Same size and place as the portrait, whose frame and face pictures ignore the pointer, so
    // this button is what receives a tap on the face.
    sidebar->playerFaceButton = WidgetTemplates::BuildCustomButton(object, "playerFaceButton", {160, 160});
    sidebar->playerFaceButton->GetTransform().SetLocalPosition({0, 480, 0});
    sidebar->closeButton = WidgetTemplates::BuildCustomButton(object, "closeButton", {70, 70});
    sidebar->closeButton->GetTransform().SetLocalPosition({160, 570, 0});
    IconTable::Show(
        TemplateBlocks::Picture(&sidebar->closeButton->GetSceneObject(), "icon", {50, 50}, nullptr), "close",
        {0.35f, 0.38f, 0.45f, 1});
    sidebar->playerName = Label(object, "playerName", {380, 50}, 34, {0, 370});
    sidebar->playerTitle = Label(object, "playerTitle", {380, 40}, 26, {0, 325});
    sidebar->playerRoutine = Label(object, "playerRoutine", {380, 40}, 24, {0, 285});
    // The badge comes hidden and is split into separate fields, which SetStats passes to
    // ShowPersonality together with the two sprites below.
    auto badge = Parts::PersonalityBadge(object, {130, 420}, 40);
    sidebar->mentalityHolder = badge.holder;
    sidebar->mentalityIcon = badge.icon;
    sidebar->mentalityLabel = badge.label;
    sidebar->brutalityIcon = Parts::BrutalitySprite();
    sidebar->protectionIcon = Parts::ProtectionSprite();
    // Centres lie at x -120, 0 and 120; with circles 100 wide that leaves gaps of 20. SetStats
    // hands all three to one controller in index order, so they have to be created together.
    for (std::size_t i = 0; i < 3; ++i) {
        auto* circle = TemplateBlocks::Child(object, "skillCircle" + std::to_string(i), {100, 100},
                                             {-120.0f + 120.0f * static_cast<float>(i), 190});
        sidebar->skillCircles[i] = circle->GetSceneObject().AddComponent<PPSkillCircle>();
        sidebar->skillCircles[i]->sizePreset = SkillCircleSizePreset::SMALL;
    }
    // Row i holds skill i: the index into these vectors is also the index into the player's
    // skillsArray and into LocalizeHelper::Skills. Rows are 56 apart and 46 high, from y 90 for
    // row 0 down to -302 for row 7.
    for (int i = 0; i < 8; ++i) {
        const float y = 90.0f - 56.0f * static_cast<float>(i);
        const std::string index = std::to_string(i);
        sidebar->statBackgrounds.push_back(Parts::Mark(object, "statBackground" + index, {80, 46},
                                                       ShapeSprites::RoundedRect(80, 46, 10), {1, 1, 1, 1},
                                                       {140, y}));
        sidebar->statLabels.push_back(
            TemplateBlocks::Caption(object, "statLabel" + index, {80, 46}, 26, {140, y}));
        // Goalkeeper and outfield captions lie on the same spot; SetStats shows one set and hides
        // the other. Their texts are fixed here and do not change with the player.
        sidebar->statGkLabels.push_back(
            Label(object, "statGkLabel" + index, {260, 46}, 24, {-50, y}, platform::TextAlignment::Left));
        sidebar->statGkLabels.back()->SetText(LocalizeHelper::Skills(i, true));
        sidebar->statOutLabels.push_back(
            Label(object, "statOutLabel" + index, {260, 46}, 24, {-50, y}, platform::TextAlignment::Left));
        sidebar->statOutLabels.back()->SetText(LocalizeHelper::Skills(i, false));
    }
    // Injury and red card share a place, as do their timers, because SetStats shows at most one of
    // the two states.
    sidebar->playerStatusObjectInjury =
        Hint(object, "playerStatusObjectInjury", {-110, -380}, ColorPresets::RED);
    sidebar->playerStatusObjectRedCard =
        Hint(object, "playerStatusObjectRedCard", {-110, -380}, ColorPresets::RED);
    sidebar->injuryTimer = Label(object, "injuryTimer", {200, 40}, 26, {90, -380});
    sidebar->banTimer = Label(object, "banTimer", {200, 40}, 26, {90, -380});
    // These three hints overlap on purpose: Fill shows one for a player off the field, one during
    // a drag and one for a player on the field who is not being dragged.
    sidebar->playerInList = Hint(object, "playerInList", {0, -450}, ColorPresets::ORANGE);
    sidebar->dragRemove = Hint(object, "dragRemove", {0, -450}, ColorPresets::YELLOW);
    sidebar->clickRemove = Hint(object, "clickRemove", {0, -450}, ColorPresets::YELLOW);
    auto* remove = TemplateBlocks::Child(object, "removeButton", {360, 100}, {0, -550});
    sidebar->removeButton = remove->GetSceneObject().AddComponent<PPMainButton>();
    // Starts closed. Activating the object runs OnEnable, which fills the panel from the
    // playerData held at that moment.
    object->SetActive(false);
}

// Needs slide->tacticsField as well, since it writes the list into the field and not just the
// field into the list.
void BuildList(Tactics_Slide* slide, SceneObject* holder) {
    auto* area = TemplateBlocks::Picture(holder, "tacticsList", kListSize,
                                         ShapeSprites::RoundedRect(400, 1240, 24), kPanel, kListAt);
    auto* object = &area->GetSceneObject();
    object->SetTag(TacticsPlayerList::TAG);
    slide->tacticsListPlayerCanvas = object->AddComponent<platform::FadeGroup>();
    auto* view = object->AddComponent<platform::RecyclingListView>();
    auto* list = object->AddComponent<TacticsPlayerList>();
    list->tacticsScroller = view;
    list->tacticsField = slide->tacticsField;
    slide->tacticsList = list;
    // The field gets a weak reference, so this link does not keep the list alive.
    slide->tacticsField->tacticsPlayerList = list->WeakThis<TacticsPlayerList>();

    // A sibling of the list with the same rectangle, not its child, so it can be switched on and
    // off without touching the list's own fade group.
    auto* overlay = TemplateBlocks::Picture(holder, "tacticsListOverlay", kListSize,
                                            ShapeSprites::RoundedRect(400, 1240, 24),
                                            {0.85f, 0.3f, 0.2f, 0.35f}, kListAt);
    slide->tacticsListOverlay = TemplateBlocks::Input(&overlay->GetSceneObject());
    overlay->GetSceneObject().SetActive(false);
}

} // namespace

SceneObject* Tactics_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "Tactics_Slide");
    // The slide keeps clear of the top bar.
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide's parent holds the slides, and that object's parent is the page. The advanced
    // slide is added to the same slide holder further down.
    auto* pageObject = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<Tactics_Slide>();

    slide->contentHolder = Holder(slideObject, "contentHolder");
    auto* content = &slide->contentHolder->GetSceneObject();
    slide->fieldHolder = Holder(content, "fieldHolder");
    auto* fieldObject = &slide->fieldHolder->GetSceneObject();
    auto* field = TacticsFieldTemplate::Build(fieldObject);
    field->GetTransform().SetLocalPosition({-215, 40, 0});
    field->parentSlide = slide->WeakThis<Tactics_Slide>();
    // Has to be stored before BuildList and BuildSidebar run: the first dereferences it and the
    // second copies it.
    slide->tacticsField = field;
    // The button belongs to the field's layout; the slide only keeps a second pointer to it.
    slide->buttonRefreshPreset = field->button_Refresh;
    slide->tacticsSlider = TacticsFieldTemplate::BuildMentalitySlider(fieldObject, field);
    // Moves the slider's parent and not the slider itself, so whatever was built around the slider
    // moves with it.
    slide->tacticsSlider->GetSceneObject().Parent()->GetTransform().SetLocalPosition({510, -700, 0});

    slide->playerListHolder = Holder(content, "playerListHolder");
    BuildList(slide, &slide->playerListHolder->GetSceneObject());
    // Built after the list in the same holder, because it is meant to lie over it.
    BuildSidebar(slide, &slide->playerListHolder->GetSceneObject());

    // Spans y 765 to 875, which leaves 25 above the list's top edge at 740, and has the list's
    // width.
    auto* strengthObject =
        &TemplateBlocks::Child(content, "strengthHolder", {400, 110}, {330, 820})->GetSceneObject();
    slide->strengthHolder = strengthObject->AddComponent<platform::FadeGroup>();
    Parts::Mark(strengthObject, "strengthBadge", {400, 110}, ShapeSprites::RoundedRect(400, 110, 30), kPanel,
                {0, 0});
    slide->strength = Label(strengthObject, "strength", {380, 90}, 60, {0, 0});

    auto* autoset = Parts::Mark(content, "autosetImg", {220, 70}, ShapeSprites::RoundedRect(220, 70, 20),
                                UIColorPresets::GetColorF(ColorPresets::GREEN), {100, 700});
    slide->autosetImg = &autoset->GetSceneObject();
    // Hidden twice, by alpha 0 and by being inactive, so showing it takes both an activation and a
    // fade in.
    slide->autosetImg->AddComponent<platform::FadeGroup>()->SetAlpha(0);
    slide->autosetImg->SetActive(false);

    auto* arrowObject = &TemplateBlocks::Child(content, "tutorialArrow", {120, 120})->GetSceneObject();
    slide->tutorialArrow = arrowObject->AddComponent<platform::FadeGroup>();
    // Unlike the autoset picture, the arrow stays active and is hidden by its alpha alone.
    slide->tutorialArrow->SetAlpha(0);
    auto* blocker =
        Parts::Mark(slideObject, "imageBlocker", kSlideSize, ShapeSprites::Plain(), {0, 0, 0, 0}, {0, 0});
    slide->imageBlocker = blocker->GetSceneObject().AddComponent<platform::FadeGroup>();
    blocker->GetSceneObject().SetActive(false);
    // A child of the slide and not of contentHolder, so it belongs to neither the field nor the
    // list that a drag runs between.
    slide->flyingMan = Parts::FlyingAvatar(slideObject);

    auto* page = pageObject->AddComponent<Tactics_Page>();
    page->pageState = PageState::MATCHES_TACTICS;
    page->tactics = slide;
    auto* advanced = TacticsAdvanced_Slide::Build(slideObject->Parent());
    page->advanced = advanced->GetComponent<TacticsAdvanced_Slide>();
    // Comes last, when the page state and both slide pointers are already set.
    pageObject->SetActive(true);
    return pageObject;
}

// Stores the Build function under the path rather than a finished page; the layout is made when
// Build is called with a parent. The modals are registered here too, so one call covers the page
// and the three modals.
void Tactics_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    TacticsLineupConfettiModal::RegisterTemplate();
    TacticsFocusSelect_Modal::RegisterTemplate();
    TacticsPlayerSelect_Modal::RegisterTemplate();
}

} // namespace Quorvela
