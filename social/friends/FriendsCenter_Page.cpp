/*
 * Builds the friends page in code and registers that builder under a resource path, so that the
 * page can be created by name. Build gets the page with its first slide from a template helper,
 * then adds two more slides to the same container, in the order list, bonuses, gifts. For each
 * slide a helper creates the widgets and stores their pointers in the slide component's fields.
 * Labels are left without text here.
 */
#include "social/friends/FriendsCenter_Page.h"

#include "match/before/ScreenBlocks.h"
#include "social/friends/FriendBonus.h"
#include "social/friends/FriendsProfile_ScrollerController.h"
#include "social/friends/Friends_Bonuses_Slide.h"
#include "social/friends/Friends_Gifts_Slide.h"
#include "social/friends/Friends_Slide.h"
#include "ui/buttons/CustomButton.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using ScreenBlocks::Holder;
using ScreenBlocks::Label;
using ScreenBlocks::Panel;

// Creates an empty slide that fills the container and can fade as one. The caller adds the slide's
// own component to the returned object.
SceneObject* NewSlide(SceneObject* container, const std::string& name) {
    auto* rect = platform::RectTransform::Create(name, container);
    rect->Stretch();
    rect->GetSceneObject().AddComponent<platform::FadeGroup>();
    return &rect->GetSceneObject();
}

platform::InputField* SearchField(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position,
                                  platform::Text** placeholder) {
    auto* holder = Holder(parent, name, size, position);
    TemplateBlocks::Picture(holder, "background", size,
                            ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 20),
                            {1, 1, 1, 1});
    auto* field = holder->AddComponent<platform::InputField>();
    // Text and hint get the same box, 40 narrower and 20 lower than the field: 900 by 90 leaves
    // 860 by 70 for typing.
    auto* text = TemplateBlocks::Caption(holder, "text", {size.x - 40, size.y - 20}, 30);
    text->SetColor({0.1f, 0.1f, 0.1f, 1});
    field->SetTextComponent(text);
    auto* hint = TemplateBlocks::Caption(holder, "placeholder", {size.x - 40, size.y - 20}, 30);
    hint->SetColor({0.5f, 0.5f, 0.5f, 1});
    field->SetPlaceholder(hint);
    // A caller that has no use for the hint passes null, as BuildGifts does.
    if (placeholder)
        *placeholder = hint;
    return field;
}

CustomButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    button->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition(position);
    return button;
}

void BuildList(Friends_Slide* s, SceneObject* slide) {
    s->inputField = SearchField(slide, "inputField", {900, 90}, {0, 760}, &s->searchPlaceholderText);
    // The header moves with the list from its holder's place, above the rows.
    auto* header =
        Holder(Holder(slide, "infoBarHolder", {1000, 50}, {0, 680}), "infoBar", {1000, 50}, {0, 0});
    s->infoBarTeamManager = Label(header, "infoBarTeamManager", {400, 44}, 24, {-250, 0});
    // Over the rank and badge columns, each as wide as its column.
    s->infoBarClubRank = Label(header, "infoBarClubRank", {150, 44}, 24, {195, 0});
    s->infoBarLeagueLevel = Label(header, "infoBarLeagueLevel", {110, 44}, 24, {330, 0});
    auto* list = TemplateBlocks::Child(slide, "scrollerToFill", {1000, 1300}, {0, -10});
    auto* listView = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    listView->SetSpacing(6);
    // The controller and the MagicScroll below must both be given this same list view: one handles
    // its rows, the other moves the header along with it.
    s->scrollerToFill = list->GetSceneObject().AddComponent<FriendsProfile_ScrollerController>();
    s->scrollerToFill->scroller = listView;
    s->scrollerToFill->friendsSlide = s;
    s->magicScroller = list->GetSceneObject().AddComponent<MagicScroll>();
    s->magicScroller->scroller = listView;
    // This is the inner infoBar, not its holder, so the holder stays put as the header's starting
    // place.
    s->magicScroller->magicScrollContent = header;
}

void BuildBonuses(Friends_Bonuses_Slide* s, SceneObject* slide) {
    s->inviteObj = Panel(slide, "inviteObj", {1000, 200}, {0, 700});
    s->inviteFriendsText = Label(s->inviteObj, "inviteFriendsText", {940, 160}, 30, {0, 0});
    for (int i = 0; i < 5; ++i) {
        // Boxes step down by 230, which leaves 30 between panels 200 high: the first sits at 420,
        // the second at 190 and the fifth at -500.
        auto* box = Panel(slide, "bonus" + std::to_string(i + 1), {1000, 200}, {0, 420.0f - 230.0f * i});
        auto* bonus = box->AddComponent<FriendBonus>();
        bonus->boxNum = Label(box, "boxNum", {300, 50}, 28, {-320, 50});
        bonus->description = Label(box, "description", {640, 120}, 24, {150, 0});
        bonus->locked = &TemplateBlocks::Picture(box, "locked", {60, 60}, ShapeSprites::Circle(60, false),
                                                 {0.6f, 0.6f, 0.6f, 1}, {-420, -40})
                             ->GetSceneObject();
        bonus->unlocked = &TemplateBlocks::Picture(box, "unlocked", {60, 60}, ShapeSprites::Circle(60, true),
                                                   {0.2f, 0.8f, 0.3f, 1}, {-420, -40})
                               ->GetSceneObject();
        // Both icons lie on the same spot, so one has to be hidden. A new box starts locked, and
        // FriendBonus::SetBonus swaps the two.
        bonus->unlocked->SetActive(false);
        // The index is one below the box number: bonuses[0] holds "bonus1".
        s->bonuses[static_cast<std::size_t>(i)] = bonus;
    }
}

void BuildGifts(Friends_Gifts_Slide* s, SceneObject* slide) {
    s->InvivteObj = Panel(slide, "InvivteObj", {1000, 200}, {0, 700});
    s->inviteText = Label(s->InvivteObj, "inviteText", {700, 160}, 28, {-120, 0});
    s->inviteButton = Button(s->InvivteObj, "inviteButton", {220, 90}, {360, 0});
    s->ClaimObj = Panel(slide, "ClaimObj", {1000, 180}, {0, 480});
    s->claimText = Label(s->ClaimObj, "claimText", {640, 140}, 28, {-160, 0});
    s->claimButton = Button(s->ClaimObj, "claimButton", {280, 90}, {340, 0});
    // The claim panel starts hidden and has to be activated before its text and button can be
    // seen.
    s->ClaimObj->SetActive(false);
    s->SendObj = Panel(slide, "SendObj", {1000, 1000}, {0, -180});
    s->sendText = Label(s->SendObj, "sendText", {940, 100}, 26, {0, 430});
    s->search = SearchField(s->SendObj, "search", {600, 80}, {-180, 340}, nullptr);
    // The row across SendObj is tight: the search field ends at 120, this button runs from 160 to
    // 280, and sendGift starts at 280 and ends at 480, with the panel's edge at 500. Widening one
    // means moving the others.
    s->selectMaximum = Button(s->SendObj, "selectMaximum", {120, 80}, {220, 340});
    s->buttonImage = &TemplateBlocks::Picture(&s->selectMaximum->GetSceneObject(), "buttonImage", {40, 40},
                                              ShapeSprites::Circle(40, true), {0.2f, 0.8f, 0.3f, 1})
                          ->GetSceneObject();
    // The mark is a child of selectMaximum, so it moves with the button; it starts hidden.
    s->buttonImage->SetActive(false);
    s->sendGift = Button(s->SendObj, "sendGift", {200, 80}, {380, 340});
    // Left empty here. It reaches from 270 down to -430, which keeps it 30 below the search row
    // and inside the panel.
    s->grid = Holder(s->SendObj, "grid", {960, 700}, {0, -80});
}

} // namespace

SceneObject* FriendsCenter_Page::Build(SceneObject* parent) {
    auto* listRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "Friends_Slide");
    auto* listObject = &listRect->GetSceneObject();
    // The helper returns the first slide's rect, so the container and the page are found by going
    // up one parent at a time. A change to that nesting would break both lookups.
    auto* container = listObject->Parent();
    auto* page = container->Parent();
    BuildList(listObject->AddComponent<Friends_Slide>(), listObject);
    auto* bonusObject = NewSlide(container, "Friends_Bonuses_Slide");
    BuildBonuses(bonusObject->AddComponent<Friends_Bonuses_Slide>(), bonusObject);
    auto* giftObject = NewSlide(container, "Friends_Gifts_Slide");
    BuildGifts(giftObject->AddComponent<Friends_Gifts_Slide>(), giftObject);
    page->AddComponent<FriendsCenter_Page>()->pageState = PageState::FANZONE_FRIENDS;
    // Comes last, so that this activation finds the slides wired and pageState set.
    page->SetActive(true);
    return page;
}

void FriendsCenter_Page::RegisterTemplate() {
    // The key becomes "Pages/FriendsCenter_Page". Registration has to come before the page is
    // requested by that path.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
