/*
 * Builds the staff slide's scene objects in code and stores pointers to the ones the slide works
 * with in fields of its ClubStaff_Slide component. BuildStaffSlide adds the component, makes a
 * stretched content object and hands both to BuildList, BuildInfo and BuildHiring in turn. The
 * hiring objects come last, which puts them after the list and info panels among the children of
 * content. Panels that start hidden are still fully built here, so showing one later needs no
 * further construction.
 */
#include "club/staff/ClubStaffLayout.h"

#include "match/before/ScreenBlocks.h"

#include "club/page/ClubStaff_Slide.h"
#include "club/staff/ClubStaffHires.h"
#include "club/staff/StaffTexts.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

using ScreenBlocks::kLight;
using ScreenBlocks::kPanel;
using ScreenBlocks::Label;
using ScreenBlocks::Placer;

SceneObject* Group(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return ScreenBlocks::Holder(parent, name, size, position);
}

// The staff slide's panels take the taps that reach them.
SceneObject* Panel(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return ScreenBlocks::Panel(parent, name, size, position, true, "background");
}

// The sprite is generated for the same width and height as the picture, cut to whole numbers, so
// it is drawn without being scaled.
SceneObject* Shape(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position,
                   platform::Color color) {
    return &TemplateBlocks::Picture(
                parent, name, size,
                ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 20), color,
                position)
                ->GetSceneObject();
}

// The disc is made from size.x alone, so pass a square size, as the callers here do; a different
// height would distort the circle.
SceneObject* Marker(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position,
                    platform::Color color) {
    return &TemplateBlocks::Picture(parent, name, size, TemplateBlocks::Disc(static_cast<int>(size.x)), color,
                                    position)
                ->GetSceneObject();
}

// Two index orders meet here: staffRows, swooshRows and levelSquares go by row (staff type minus
// 1), while staffButtons and smallPortraits go by slot.
void BuildList(ClubStaff_Slide* s, SceneObject* content) {
    s->listFrames = Panel(content, "listFrames", {500, 1120}, {-270, 0});
    // Recorded while the panel still stands at its laid-out place, before anything can move it.
    s->listFramesRest = s->listFrames->GetTransform().LocalPosition();
    s->staffRowsHolder = Group(s->listFrames, "staffRowsHolder", {480, 1100}, {0, 0});
    // The hired staff's rows, packed from the top.
    auto* layout = s->staffRowsHolder->AddComponent<platform::VerticalLayoutGroup>();
    layout->SetSpacing(7);
    // With size control and forced expansion off, the group only places the rows and leaves them
    // at their own 480 by 130.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // A swoosh sweeps in from the left and ends over its row at x -499.
    auto* swooshes = Group(s->listFrames, "swooshes", {480, 1100}, {499, 0});
    for (int row = 0; row < 8; ++row) {
        const auto i = static_cast<std::size_t>(row);
        // The step of 137 is the row height of 130 plus the layout's spacing of 7, so rows 0 to 7
        // run from y 480 down to -479 and fit the holder's 1100.
        auto* object = Group(s->staffRowsHolder, "staffRow" + std::to_string(row + 1), {480, 130},
                             {0, 480.0f - 137.0f * static_cast<float>(row)});
        s->staffRows[i] = object;
        // Row r belongs to staff type r + 1: its level squares, and the button and portrait of that type's
        // slot (the secretary's and the DNA specialist's slots are swapped).
        const auto slot = static_cast<std::size_t>(StaffTexts::EntryOfSlot(row));
        // EntryOfSlot is its own inverse, so it can also turn a row into its slot. Row 6 (type 7)
        // gives slot 7 and row 7 (type 8) gives slot 6, which agrees with PortraitTypeOfSlot; rows
        // 0 to 5 keep their number.
        s->smallPortraits[slot] = TemplateBlocks::Picture(object, "smallPortrait", {100, 100},
                                                          ShapeSprites::Plain(), {1, 1, 1, 1}, {-180, 0});
        s->staffButtons[slot] = Placer<PPMainButton>(object, "staffButton", {340, 70}, {60, 20});
        // Measured in listFrames, the swoosh starts at 499 - 785.4 = -286.4 and, at its own x of
        // -499, ends at 0, where the rows are centred.
        auto* swoosh = Shape(swooshes, "swoosh" + std::to_string(row + 1), {480, 130},
                             {-785.4f, 480.0f - 137.0f * static_cast<float>(row)}, {1, 1, 1, 0.5f});
        s->swooshRows[i] = swoosh->AddComponent<platform::FadeGroup>();
        s->swooshRows[i]->SetAlpha(0.5f);
        // The swoosh passes over the row's staff button, so it has to let taps through.
        s->swooshRows[i]->SetBlocksInput(false);
        swoosh->SetActive(false);
        s->levelSquares[i] = TemplateBlocks::Squares(object, "levelSquares", {300, 30}, {10, -40});
        // Seven full-size squares are wider than the row.
        s->levelSquares[i]->GetSceneObject().GetTransform().SetLocalScale({0.62f, 0.62f, 1});
        object->SetActive(false);
    }
}

// Stacks three holders in the right-hand panel: defaultInfoPanel starts shown, staffInfoPanel and
// effectsHolder start hidden. The last two share size and offset, so a position in one means the
// same place in the other.
void BuildInfo(ClubStaff_Slide* s, SceneObject* content) {
    s->perkFrames = Panel(content, "perkFrames", {540, 1120}, {260, 0});
    // Faded in when a hire brings the list back.
    s->perkFrames->AddComponent<platform::FadeGroup>();
    s->perkHeader = Label(s->perkFrames, "perkHeader", {500, 60}, 34, {0, 510});
    s->perkHeader->SetText("");
    s->defaultInfoPanel = Group(s->perkFrames, "defaultInfoPanel", {520, 900}, {0, -40});
    // This panel and notReadyPanel share the same centre and their labels overlap, so they are
    // alternatives. Both are left active here, and the choice between them is made later.
    s->levelUpReadyPanel = Group(s->defaultInfoPanel, "levelUpReadyPanel", {520, 400}, {0, 0});
    s->boosterCounterTitle = Label(s->levelUpReadyPanel, "boosterCounterTitle", {500, 60}, 32, {0, 160});
    s->boosterCounter = Label(s->levelUpReadyPanel, "boosterCounter", {300, 140}, 110, {0, 40});
    s->boosterCounterHint = Label(s->levelUpReadyPanel, "boosterCounterHint", {460, 130}, 26, {0, -110});
    s->notReadyPanel = Group(s->defaultInfoPanel, "notReadyPanel", {520, 600}, {0, 0});
    s->remainingXpLabel = Label(s->notReadyPanel, "remainingXpLabel", {500, 90}, 28, {0, 200});
    s->managerLevelLabel = Label(s->notReadyPanel, "managerLevelLabel", {500, 50}, 28, {0, 110});
    // The track is the fixed background and needs no field. The bar has the same size and place
    // and is added after it, so a full bar covers the track exactly.
    TemplateBlocks::Picture(s->notReadyPanel, "xpTrack", {440, 30}, ShapeSprites::RoundedRect(440, 30, 14),
                            {0.05f, 0.08f, 0.15f, 1}, {0, 50});
    s->xpBar = &TemplateBlocks::Picture(s->notReadyPanel, "xpBar", {440, 30},
                                        ShapeSprites::RoundedRect(440, 30, 14), {0.3f, 0.6f, 1, 1}, {0, 50})
                    ->GetSceneObject();
    s->currentXpLabel = Label(s->notReadyPanel, "currentXpLabel", {500, 40}, 24, {0, 0});
    s->resetButton = Placer<PPMainButtonDivided>(s->notReadyPanel, "resetButton", {480, 100}, {0, -200});

    s->staffInfoPanel = Group(s->perkFrames, "staffInfoPanel", {520, 1040}, {0, -30});
    s->staffHeader = Label(s->staffInfoPanel, "staffHeader", {500, 50}, 30, {0, 480});
    s->largePortrait = TemplateBlocks::Picture(s->staffInfoPanel, "largePortrait", {220, 220},
                                               ShapeSprites::Plain(), {1, 1, 1, 1}, {0, 330});
    for (int k = 0; k < 7; ++k) {
        auto& row = s->perkRows[static_cast<std::size_t>(k)];
        // The 80-high rows are 85 apart, from y 170 for the first to 170 - 510 = -340 for the
        // seventh. That keeps them below the portrait, which ends at 220, and above the level-up
        // button, which begins at -400.
        auto* object = Group(s->staffInfoPanel, "perk" + std::to_string(k + 1), {500, 80},
                             {0, 170.0f - 85.0f * static_cast<float>(k)});
        row.fade = object->AddComponent<platform::FadeGroup>();
        // There is one disc for each StaffTexts::PerkIcon value, at the same spot and active from
        // the start. Showing a state therefore means turning on its disc and turning off the other
        // two. The number is added after them at the same position.
        row.unlocked = Marker(object, "unlockedIcon", {40, 40}, {-220, 0}, {0.3f, 0.85f, 0.4f, 1});
        row.locked = Marker(object, "lockedIcon", {40, 40}, {-220, 0}, {0.4f, 0.4f, 0.45f, 1});
        row.upgrade = Marker(object, "upgradeIcon", {40, 40}, {-220, 0}, {1, 0.7f, 0.1f, 1});
        row.number = Label(object, "number", {40, 40}, 22, {-220, 0});
        row.description = Label(object, "description", {420, 76}, 20, {30, 0}, platform::TextAlignment::Left);
    }
    s->levelUpButton = Placer<PPMainButton>(s->staffInfoPanel, "levelUpButton", {400, 100}, {0, -450});
    s->closeButton = Placer<PPMainButton>(s->staffInfoPanel, "closeButton", {80, 80}, {220, 480});
    s->staffInfoPanel->SetActive(false);

    // Added after staffInfoPanel with the same offset, so the flash and the fragments at y 330 are
    // centred on the large portrait.
    s->effectsHolder = Group(s->perkFrames, "effectsHolder", {520, 1040}, {0, -30});
    s->flash = Marker(s->effectsHolder, "flash", {60, 60}, {0, 330}, {1, 1, 1, 1});
    s->flashFade = s->flash->AddComponent<platform::FadeGroup>();
    // The effects lie over the info panel's buttons. They start invisible and let input through,
    // so that the buttons below still get their taps.
    s->flashFade->SetAlpha(0);
    s->flashFade->SetBlocksInput(false);
    auto* fragments = Group(s->effectsHolder, "fragments", {400, 400}, {0, 330});
    s->fragmentsHolder = fragments->AddComponent<platform::FadeGroup>();
    s->fragmentsHolder->SetAlpha(0);
    s->fragmentsHolder->SetBlocksInput(false);
    // The array's size in the slide sets the number of fragments. Each starts at the centre with
    // its own fade group, so it can fade alone, while fragmentsHolder fades them together.
    for (std::size_t i = 0; i < s->fragments.size(); ++i) {
        auto* fragment =
            Marker(fragments, "fragment" + std::to_string(i + 1), {24, 24}, {0, 0}, {1, 0.85f, 0.4f, 1});
        s->fragments[i] = fragment->AddComponent<platform::FadeGroup>();
    }
    auto* textFlash = Group(s->effectsHolder, "textFlash", {480, 80}, {0, 0});
    TemplateBlocks::Picture(textFlash, "glow", {480, 80}, ShapeSprites::RoundedRect(480, 80, 20),
                            {1, 1, 1, 0.3f});
    s->textFlash = textFlash->AddComponent<platform::FadeGroup>();
    s->textFlash->SetAlpha(0);
    s->textFlash->SetBlocksInput(false);
    s->effectsHolder->SetActive(false);
}

// Builds the countdown, the two hire cards and the flying portrait. The portrait and its landing
// marker are children of content, not of a card, so hiding the cards or hireModeObj does not hide
// them.
void BuildHiring(ClubStaff_Slide* s, SceneObject* content) {
    s->unlockCountdownObj = Panel(content, "unlockCountdownObj", {1040, 80}, {0, -620});
    auto* countdownText = Label(s->unlockCountdownObj, "unlockCountdown", {1000, 60}, 28, {0, 0});
    // The Countdown component sits on the label's own object, beside the text.
    s->unlockCountdown = countdownText->GetSceneObject().AddComponent<Countdown>();
    s->unlockCountdownObj->SetActive(false);
    s->hireContent = Group(content, "hireContent", {1080, 1120}, {0, 0});
    // The offset of (-238, 100) is cancelled by the (238, -100) in the positions of the frames and
    // cards below, so these end up centred in hireContent. Change the two together.
    s->hireModeObj = Group(s->hireContent, "hireModeObj", {1040, 1000}, {-238, 100});
    auto* frames = Panel(s->hireModeObj, "hireFrames", {1040, 900}, {238, -100});
    s->hireFrames = frames->AddComponent<platform::FadeGroup>();
    // Two cards with the resting gap of 250 between them fit the 1080 of the screen with a margin.
    constexpr float cardWidth = 390;
    // The card width is a local constant, so half of it is handed to the slide for working out
    // card positions from a gap.
    s->hireCardHalfWidth = cardWidth / 2;
    for (int i = 0; i < 2; ++i) {
        // In hireContent the cards are centred at -320 and 320, since 195 + 125 = 320. Their inner
        // edges at -125 and 125 leave the gap of 250, and their outer edges at -515 and 515 leave
        // 25 on either side of the 1080.
        auto* card = Panel(s->hireModeObj, i == 0 ? "hireCardLeft" : "hireCardRight", {cardWidth, 800},
                           {238.0f + (i == 0 ? -1.0f : 1.0f) * (cardWidth / 2 + 125), -100});
        auto* hire = card->AddComponent<ClubStaffHires>();
        hire->fade = card->AddComponent<platform::FadeGroup>();
        hire->staffImage = TemplateBlocks::Picture(card, "staffImage", {280, 280}, ShapeSprites::Plain(),
                                                   {1, 1, 1, 1}, {0, 200});
        hire->title = Label(card, "title", {cardWidth - 20, 60}, 32, {0, 10});
        hire->boost = Label(card, "boost", {cardWidth - 40, 220}, 24, {0, -140});
        hire->hireButton = Placer<PPMainButton>(card, "hireButton", {cardWidth - 60, 100}, {0, -320});
        s->hireCards[static_cast<std::size_t>(i)] = hire;
        card->SetActive(false);
    }
    s->hireModeObj->SetActive(false);
    s->flyingPortrait = TemplateBlocks::Picture(content, "flyingPortrait", {300, 300}, ShapeSprites::Plain(),
                                                {1, 1, 1, 1}, {0, 0});
    auto* flyingFade = s->flyingPortrait->GetSceneObject().AddComponent<platform::FadeGroup>();
    // The portrait crosses other controls on its way, so its fade group is there to let taps
    // through.
    flyingFade->SetBlocksInput(false);
    s->flyingPortrait->GetSceneObject().SetActive(false);
    // A bare holder that marks a point. It has the same parent as flyingPortrait, so the local
    // positions of the two can be compared directly.
    s->landingMarker = Group(content, "landingMarker", {100, 100}, {-450, -400});
    s->landingMarker->SetActive(false);
}

} // namespace

// slideObject must not be null. The component is added before its fields are filled, so nothing in
// it may rely on them until this function returns.
ClubStaff_Slide* BuildStaffSlide(SceneObject* slideObject) {
    auto* s = slideObject->AddComponent<ClubStaff_Slide>();
    auto* rect = platform::RectTransform::Create("content", slideObject);
    // Content stretches with the slide instead of having a fixed size, apart from a margin of 140
    // on one side.
    rect->Stretch(0, 0, 0, 140);
    auto* content = &rect->GetSceneObject();
    BuildList(s, content);
    BuildInfo(s, content);
    BuildHiring(s, content);
    return s;
}

} // namespace Quorvela
