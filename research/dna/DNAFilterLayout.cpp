/*
 * Builds the DNA filter panel from code and hands back its DNAFilter with the fields filled in.
 * Build makes the main view first, one row per filter criterion, then has four helpers each add a
 * menu beside that view and store it on the filter. Each menu object starts inactive and covers
 * the same area as the main view. Only structure, places and a few sprites are set here; labels
 * and click callbacks of the menu buttons come from the menus' own Setup. Positions are offsets on
 * a panel 820 wide and 560 high.
 */
#include "research/dna/DNAFilterLayout.h"

#include "research/DNAFilter.h"
#include "research/dna/DNAFilterSelectMenuMentality.h"
#include "research/dna/DNAFilterSelectMenuOwned.h"
#include "research/dna/DNAFilterSelectMenuRarity.h"
#include "research/dna/DNAFilterSelectMenuSkills.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using P = TemplateBlocks;
using platform::SceneObject;
using platform::Vec2;

// Opaque, so the main view does not show through an open menu.
constexpr platform::Color kMenuColour{0.10f, 0.15f, 0.27f, 1};

// Adds only the button component to an empty child; a menu button gets its label and callback
// later, in the menu's Setup.
PPMainButton* MainButton(SceneObject* parent, const std::string& name, Vec2 size, Vec2 at) {
    return P::Child(parent, name, size, at)->GetSceneObject().AddComponent<PPMainButton>();
}

// The widget builder is given no position, so the button is built first and moved afterwards.
CustomButton* ChoiceButton(SceneObject* parent, const std::string& name, Vec2 size, Vec2 at) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    platform::RectTransform::Of(&button->GetSceneObject())->SetAnchoredPosition(at);
    return button;
}

// Headings share one left column: 230 wide around x -285, they span from -400 to -170. Only the
// height differs from row to row.
platform::Text* Heading(SceneObject* parent, const std::string& name, float y) {
    return P::Caption(parent, name, {230, 80}, 26, {-285, y}, platform::TextAlignment::Left);
}

// A menu's object: stretched over the panel, behind its own backdrop, hidden until opened.
template <class Menu> Menu* MenuObject(SceneObject* panel, const std::string& name, Vec2 size) {
    auto* object = &P::Child(panel, name, size)->GetSceneObject();
    // Added before any control of the menu, so that it lies behind them.
    P::Picture(object, "Backdrop", size, ShapeSprites::RoundedRect(int(size.x), int(size.y), 30),
               kMenuColour);
    auto* menu = object->AddComponent<Menu>();
    menu->group = object->AddComponent<platform::FadeGroup>();
    // Hidden only after the component and its fade group are in place; ShowGroup activates the
    // object again.
    object->SetActive(false);
    return menu;
}

void BuildRarityMenu(SceneObject* panel, DNAFilter* filter) {
    auto* menu =
        MenuObject<DNAFilterSelectMenuRarity>(panel, "DNAFilterSelectMenuRarity", DNAFilterLayout::SIZE);
    auto* object = &menu->GetSceneObject();
    // The first four buttons fill the left column and the other three the right one. For i = 5, x
    // is 200 and y is 180 - 1 * 120 = 60, beside the second button on the left.
    for (int i = 0; i < 7; ++i) {
        const Vec2 at{i < 4 ? -200.0f : 200.0f, 180.0f - float(i % 4) * 120};
        auto* button = ChoiceButton(object, "ButtonRarity" + std::to_string(i + 1), {370, 100}, at);
        // Buttons and images are pushed in step, because the menu's Setup pairs them by index and
        // takes index + 1 as the rarity. A changed order here would change what each button
        // reports.
        menu->rarityButtons.push_back(button);
        menu->rarityImages.push_back(
            P::Picture(&button->GetSceneObject(), "Image", {70, 70}, nullptr, {1, 1, 1, 1}, {-135, 0}));
        // The name takes the part right of the icon.
        platform::RectTransform::Of(&button->buttonLabel->GetSceneObject())->SetOffsetMin({90, 8});
    }
    filter->menuRarity = menu;
}

void BuildSkillsMenu(SceneObject* panel, DNAFilter* filter) {
    // Laid out on the rows' own spacing and scaled down onto the panel.
    const Vec2 size{1240, 850};
    auto* menu = MenuObject<DNAFilterSelectMenuSkills>(panel, "DNAFilterSelectMenuSkills", size);
    auto* object = &menu->GetSceneObject();
    // 560 / 850 is about 0.66, which brings the width of 1240 down to about 817, so the menu fits
    // the panel's 820 as well.
    const float scale = DNAFilterLayout::SIZE.y / size.y;
    object->GetTransform().SetLocalScale({scale, scale, 1});
    const std::pair<DNAFilterSelectMenuSkills::SkillRow*, const char*> rows[] = {
        {&menu->rowOutfielder, "RowOutfielder"},
        {&menu->rowGeneral, "RowGeneral"},
        {&menu->rowGoalkeeper, "RowGoalkeeper"}};
    // A row gets no final place here: PlaceSkillRow sets its position and visibility each time the
    // menu is shown.
    for (const auto& [row, name] : rows) {
        row->row = P::Child(object, name, {380, 620});
        auto* rowObject = &row->row->GetSceneObject();
        row->heading = P::Caption(rowObject, "Heading", {380, 70}, 30, {0, 270});
        // Buttons 110 high, 130 apart, leave gaps of 20: their centres are at 160, 30, -100 and
        // -230. The index must match the skill arrays in the menu's Setup.
        for (int i = 0; i < 4; ++i)
            row->buttons[i] = MainButton(rowObject, std::string("Button") + char('A' + i), {360, 110},
                                         {0, 160.0f - float(i) * 130});
    }
    menu->buttonAny = MainButton(object, "ButtonAny", {400, 110}, {0, -350});
    filter->menuSkills = menu;
}

void BuildMentalityMenu(SceneObject* panel, DNAFilter* filter) {
    auto* menu = MenuObject<DNAFilterSelectMenuMentality>(panel, "DNAFilterSelectMenuMentality",
                                                          DNAFilterLayout::SIZE);
    auto* object = &menu->GetSceneObject();
    // The three mentalities are 120 apart; Any stands 140 below the last of them, a little apart
    // from the real values.
    menu->buttonBrutal = ChoiceButton(object, "ButtonBrutal", {420, 100}, {0, 190});
    menu->buttonNeutral = ChoiceButton(object, "ButtonNeutral", {420, 100}, {0, 70});
    menu->buttonProtective = ChoiceButton(object, "ButtonProtective", {420, 100}, {0, -50});
    menu->buttonAny = MainButton(object, "ButtonAny", {420, 110}, {0, -190});
    filter->menuMentality = menu;
}

void BuildOwnedMenu(SceneObject* panel, DNAFilter* filter) {
    auto* menu =
        MenuObject<DNAFilterSelectMenuOwned>(panel, "DNAFilterSelectMenuOwned", DNAFilterLayout::SIZE);
    auto* object = &menu->GetSceneObject();
    // Button i shows and reports CHOICES[i], so the lowest threshold is at the top (190) and the
    // highest at the bottom (-185).
    for (int i = 0; i < 4; ++i)
        menu->buttons[i] = MainButton(object, std::string("Button") + char('A' + i), {360, 100},
                                      {0, 190.0f - float(i) * 125});
    filter->menuOwned = menu;
}

} // namespace

DNAFilter* DNAFilterLayout::Build(SceneObject* parent, Vec2 position, bool withOkay) {
    auto* panel = &P::Child(parent, "dnaFilter", SIZE, position)->GetSceneObject();
    auto* filter = panel->AddComponent<DNAFilter>();
    // The main view is a child of its own, not the panel itself, so that the menus are its
    // siblings and it can be hidden without hiding them.
    auto* main = &P::Child(panel, "MainView", SIZE)->GetSceneObject();
    filter->mainView = main;

    // The rows step down by 110 from 215 to -115, and the buttons at the bottom follow at -225.
    filter->labelRarity = Heading(main, "LabelRarity", 215);
    filter->buttonRarityMin = ChoiceButton(main, "ButtonRarityMin", {170, 95}, {-20, 215});
    filter->buttonRarityMax = ChoiceButton(main, "ButtonRarityMax", {170, 95}, {175, 215});
    filter->imageRarityMin =
        P::Picture(&filter->buttonRarityMin->GetSceneObject(), "ImageRarityMin", {70, 70}, nullptr);
    filter->imageRarityMax =
        P::Picture(&filter->buttonRarityMax->GetSceneObject(), "ImageRarityMax", {70, 70}, nullptr);

    filter->labelMentality = Heading(main, "LabelMentality", 105);
    filter->buttonMentality = ChoiceButton(main, "ButtonMentality", {400, 95}, {80, 105});
    filter->imageMentalityIcon = P::Picture(&filter->buttonMentality->GetSceneObject(), "ImageMentalityIcon",
                                            {50, 50}, nullptr, {1, 1, 1, 1}, {-140, 0});
    // Brutal and protective differ in shape as well as colour, a red box and a blue disc; no
    // sprite is made for neutral.
    filter->spriteBrutal = P::Tinted(ShapeSprites::Box(40, true), {0.9f, 0.2f, 0.2f, 1});
    filter->spriteProtective = P::Tinted(P::Disc(40), {0.2f, 0.5f, 1, 1});

    filter->labelSkills = Heading(main, "LabelSkills", -5);
    // Three buttons 185 wide, 195 apart, end at x 402.5, just inside the panel's edge at 410.
    filter->buttonSkillA = ChoiceButton(main, "ButtonSkillA", {185, 95}, {-80, -5});
    filter->buttonSkillB = ChoiceButton(main, "ButtonSkillB", {185, 95}, {115, -5});
    filter->buttonSkillC = ChoiceButton(main, "ButtonSkillC", {185, 95}, {310, -5});

    filter->labelOwned = Heading(main, "LabelOwned", -115);
    filter->buttonOwned = ChoiceButton(main, "ButtonOwned", {170, 95}, {-20, -115});

    // Reset is centred when it stands alone and moves left to make room for Okay. Without Okay,
    // buttonOkay is not assigned.
    filter->buttonReset = MainButton(main, "buttonReset", {360, 105}, {withOkay ? -200.0f : 0.0f, -225});
    if (withOkay)
        filter->buttonOkay = MainButton(main, "buttonOkay", {360, 105}, {200, -225});

    // The menus come after the main view so that an open one lies over it.
    BuildRarityMenu(panel, filter);
    BuildSkillsMenu(panel, filter);
    BuildMentalityMenu(panel, filter);
    BuildOwnedMenu(panel, filter);
    return filter;
}

} // namespace Quorvela
