/*
 * Builds the tactics window used during a match and connects it to that match. RegisterTemplate
 * stores a factory that creates the object tree and fills in the pointers of the modal, the editor
 * and its lists, so no separate layout is needed. SetLiveTactics is then called on a built modal
 * with the running match: it marks the window as open there, passes the club's players to the
 * editor and, on request, shows a timed reset notice. The modal keeps just a weak reference to the
 * match.
 */
#include "tactics/live/LiveTactics_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "match/controller/MatchController.h"
#include "tactics/TacticsTemplateParts.h"
#include "tactics/live/LiveTacticsChangeList.h"
#include "tactics/live/LiveTacticsList.h"
#include "tactics/live/Tactics.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/TacticsField.h"
#include "tactics/pitch/TacticsFieldTemplate.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {
using platform::SceneObject;
using platform::Vec2;

constexpr Vec2 kModalSize{1040, 1500};
constexpr platform::Color kPanel{0.09f, 0.13f, 0.24f, 0.97f};
constexpr platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
// Centre of the right-hand column. With its usual width of 350 the column runs from 170 to 520,
// which is exactly the panel's right edge, half of 1040.
constexpr float kColumnX = 345;

platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 at) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, at);
    text->SetColor(kLight);
    return text;
}

platform::FadeGroup* Group(SceneObject* object) {
    return object->AddComponent<platform::FadeGroup>();
}

// A caption over its button, each with its own fade group.
CustomButton* Control(SceneObject* parent, const std::string& name, const std::string& titleName,
                      const std::string& title, float y, platform::FadeGroup*& titleGroup) {
    // The offset of 60 stacks the two without overlap: the 80 high button reaches y + 40, and the
    // 40 high caption covers y + 40 to y + 80.
    auto* caption = Label(parent, titleName, {350, 40}, 26, {kColumnX, y + 60});
    caption->SetText(title);
    // The caption's group is handed back through titleGroup, so the editor can fade the caption
    // separately from the button.
    titleGroup = Group(&caption->GetSceneObject());
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, {350, 80});
    button->GetTransform().SetLocalPosition({kColumnX, y, 0});
    return button;
}

// Puts the background, the fade group, the list view and the list component on one object, so
// hiding or fading that object affects the whole list.
template <class T> T* ListOn(SceneObject* parent, const std::string& name, Vec2 size, Vec2 at) {
    auto* area = TemplateBlocks::Picture(
        parent, name, size, ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 20),
        {0.13f, 0.19f, 0.33f, 0.92f}, at);
    auto* object = &area->GetSceneObject();
    Group(object);
    auto* view = object->AddComponent<platform::RecyclingListView>();
    auto* list = object->AddComponent<T>();
    // The two list types name their view field differently. The choice is made at compile time
    // because the unused branch would not compile for the other type.
    if constexpr (std::is_same_v<T, LiveTacticsList>)
        list->tacticsScroller = view;
    else
        list->tacticsChangeScroller = view;
    return list;
}
} // namespace

void LiveTactics_Modal::SetLiveTactics(MatchController* controller, bool reset) {
    // A null controller clears the earlier reference, so the modal never keeps pointing at the
    // previous match.
    controllerPrivate =
        controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
    if (controller) {
        controller->tacticsModalOpen = true;
        if (tactics)
            if (auto own = Tactics::OwnClub(*controller))
                tactics->OnData(own->players, controller);
    }
    if (!reset || !resetPanel)
        return;
    resetPanel->SetActive(true);
    // The callback captures this as a plain pointer, so the modal's weak handle goes with it to
    // tie the delayed call to the modal's lifetime.
    platform::Tweens::DelayedCall(
        RESET_NOTICE_SECONDS, [this] { resetPanel->SetActive(false); },
        platform::Weak<void>(WeakThis<LiveTactics_Modal>()));
}

// Only registers the factory under "Modals/" plus LOAD_PATH; nothing is built until that resource
// is requested. It has to run before the modal is first loaded.
void LiveTactics_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](SceneObject* parent) {
        auto* root = platform::RectTransform::Create(LOAD_PATH, parent);
        root->Stretch();
        auto* object = &root->GetSceneObject();
        // The root stays inactive while the tree is assembled and is switched on as the last step,
        // when the pointers between the components have been set.
        object->SetActive(false);
        Group(object);
        auto* modal = object->AddComponent<LiveTactics_Modal>();
        modal->modalType = ModalType::LIVE_MATCH_TACTICS;
        modal->blackBG =
            &TemplateBlocks::Picture(object, "blackBG", {1080, 1920}, ShapeSprites::Plain(), {0, 0, 0, 0.6f})
                 ->GetSceneObject();
        auto* panel = TemplateBlocks::Picture(object, "panel", kModalSize,
                                              ShapeSprites::RoundedRect(1040, 1500, 40), kPanel);
        auto* content = &panel->GetSceneObject();

        auto* editorObject = &TemplateBlocks::Child(content, "Tactics", kModalSize)->GetSceneObject();
        auto* editor = editorObject->AddComponent<Tactics>();
        modal->tactics = editor;

        auto* fieldObject = &TemplateBlocks::Child(editorObject, "field", kModalSize)->GetSceneObject();
        // This group covers the holder and everything in it. The pitch gets a second group of its
        // own, fieldimg, so it can be faded by itself.
        editor->field = Group(fieldObject);
        auto* pitch = TacticsFieldTemplate::Build(fieldObject);
        // A little smaller than on the tactics page, so the slider and the controls fit beside it.
        pitch->GetTransform().SetLocalPosition({-215, 0, 0});
        pitch->GetTransform().SetLocalScale({0.9f, 0.9f, 1});
        editor->tacticsField = pitch;
        // Presets belong to the tactics page; a running match changes its line-up through orders only.
        if (pitch->button_Refresh)
            pitch->button_Refresh->GetSceneObject().SetActive(false);
        editor->fieldimg = Group(&pitch->GetSceneObject());
        // The editor's bench is replaced only when the pitch template supplies one.
        if (pitch->fieldBench)
            editor->bench = pitch->fieldBench;
        modal->fcr = pitch->FCR;
        modal->sub5 = pitch->Sub5;
        auto* glow = TacticsTemplateParts::Mark(editorObject, "glow", {160, 160}, TemplateBlocks::Disc(160),
                                                {1, 0.9f, 0.4f, 0.5f}, {-190, 400});
        modal->glow = &glow->GetSceneObject();
        modal->glow->SetActive(false);

        auto* sliderHolder =
            &TemplateBlocks::Child(editorObject, "sliderBG", {100, 700}, {302, -230})->GetSceneObject();
        editor->sliderBG = Group(sliderHolder);
        editor->tacticsSlider = TacticsFieldTemplate::BuildMentalitySlider(sliderHolder, pitch);
        // The slider comes with a parent that has its own offset. Setting that to zero leaves
        // sliderHolder alone in charge of where the slider sits.
        editor->tacticsSlider->GetSceneObject().Parent()->GetTransform().SetLocalPosition({0, 0, 0});

        auto* strengthObject =
            &TemplateBlocks::Child(editorObject, "strengthHolder", {380, 90}, {kColumnX, 660})
                 ->GetSceneObject();
        editor->strengthHolder = strengthObject;
        editor->strength = Label(strengthObject, "strength", {380, 80}, 54, {0, 0});
        editor->movementsLeftText =
            Label(editorObject, "movementsLeftText", {180, 50}, 34, {kColumnX - 100, 580});
        editor->subsLeft = Label(editorObject, "subsLeft", {280, 50}, 26, {kColumnX + 90, 580});
        // The two controls are 150 apart. The upper button ends at 390 and the caption of the
        // lower one begins at 360 and below, which leaves 30 units between them.
        editor->atackingStyle =
            Control(editorObject, "atackingStyle", "attackingStyleTitle",
                    LocalizeHelper::Get("Matches/Tactics/Attacking style"), 430, editor->attackingStyleTitle);
        editor->focusSide =
            Control(editorObject, "focusSide", "focusSideTitle",
                    LocalizeHelper::Get("Matches/Tactics/Focus side"), 280, editor->focusSideTitle);

        // The orders fill -430 to 130 in height, and the submit button below them starts at -460.
        // A change to the list's height has to keep that gap of 30.
        auto* list = ListOn<LiveTacticsList>(editorObject, "liveTacticList", {350, 560}, {kColumnX, -150});
        editor->liveTacticList = list;
        list->submit = TemplateBlocks::Child(editorObject, "submit", {350, 100}, {kColumnX, -510})
                           ->GetSceneObject()
                           .AddComponent<PPMainButton>();
        // The chooser takes exactly the same place as the order list, so it starts hidden and
        // covers the orders when it is shown.
        auto* chooser =
            ListOn<LiveTacticsChangeList>(editorObject, "tacticsChangePanel", {350, 560}, {kColumnX, -150});
        editor->tacticsChangePanel = chooser;
        chooser->GetSceneObject().SetActive(false);
        // This group sits on the editor itself and so fades the pitch, the controls and both lists
        // together.
        editor->liveTacticsCanvas = Group(editorObject);
        editor->flyingMan = TacticsTemplateParts::FlyingAvatar(editorObject);

        // The notice hangs under the panel and not under the editor, so fading the editor leaves
        // it visible. At 690 it spans 650 to 730, just inside the panel's top edge at 750.
        auto* notice = Label(content, "resetPanel", {900, 80}, 32, {0, 690});
        notice->SetText(LocalizeHelper::Get("Matches/Tactics/Reset notice"));
        modal->resetPanel = &notice->GetSceneObject();
        modal->resetPanel->SetActive(false);
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
