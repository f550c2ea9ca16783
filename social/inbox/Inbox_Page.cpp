/*
 * Builds the inbox page in code: a page with one slide that stacks the message list, a row of two
 * buttons and the message panel. Build adds the slide and the list controller first, then passes
 * them to two helpers that create the widgets and store raw pointers to them in both objects. The
 * message panel holds two parts of equal size in the same place, one for game messages and one for
 * conversations, and the conversation part starts hidden. The page is switched on last, when those
 * pointers are set.
 */
#include "social/inbox/Inbox_Page.h"

#include "social/inbox/InboxChatScrollerController.h"
#include "social/inbox/InboxScrollerController.h"
#include "social/inbox/Inbox_Slide.h"
#include "tactics/TacticsTemplateParts.h"

#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// A part of the screen that fades and slides in: its own fade group over a rounded panel.
platform::FadeGroup* Window(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position,
                            bool withPanel) {
    auto* rect = TemplateBlocks::Child(parent, name, size, position);
    auto* object = &rect->GetSceneObject();
    if (withPanel) {
        auto* panel = TemplateBlocks::Picture(
            object, "panelBackground", size,
            ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 24), kPanel);
        // The background is decoration and must not catch touches meant for something else.
        panel->SetRaycastTarget(false);
    }
    // The group sits on the outer object, so its alpha covers the background and whatever is added
    // inside later. Inbox_Slide::AnimateIn fades this group and moves its object.
    return object->AddComponent<platform::FadeGroup>();
}

platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float fontSize, Vec2 position,
                      platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position, alignment);
    text->SetColor(kLight);
    return text;
}

// The template builder takes no position, so the button is placed afterwards. It gets neither
// caption nor action here; for the read-all and next-message buttons Inbox_Slide::OnEnable
// supplies them through Setup.
CustomButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    button->mainRectTransform->SetAnchoredPosition(position);
    return button;
}

// Starts inactive, so no empty frame shows before a message needs a portrait.
PlayerProfileFrame* Portrait(SceneObject* parent, const std::string& name, float size, Vec2 position) {
    auto* frame = TacticsTemplateParts::Portrait(parent, name, size, position);
    frame->GetSceneObject().SetActive(false);
    return frame;
}

// The widgets hang under part, so hiding part hides them together, while the list controller
// merely keeps pointers to them.
void BuildGameMessagePart(InboxScrollerController* list, SceneObject* part) {
    list->staffPictureHolder =
        TemplateBlocks::Picture(part, "staffPictureHolder", {220, 220}, nullptr, {1, 1, 1, 1}, {-380, 290});
    list->staffPictureTitle = Label(part, "staffPictureTitle", {260, 40}, 24, {-380, 155});
    list->messageFromName =
        Label(part, "messageFromName", {540, 50}, 32, {120, 360}, platform::TextAlignment::Left);
    // The panel's own next-message button: hidden with this part when a conversation opens, while the
    // screen's stays.
    list->buttonNextUnread = Button(part, "buttonNextUnread", {100, 100}, {445, 360});
    // The arrow lies on top of its button; as a raycast target it would take the tap itself.
    TemplateBlocks::Picture(&list->buttonNextUnread->GetSceneObject(), "nextArrow", {50, 50},
                            ShapeSprites::Circle(50, true), kLight)
        ->SetRaycastTarget(false);
    list->messageDate = Label(part, "messageDate", {640, 36}, 22, {130, 315}, platform::TextAlignment::Left);
    list->messageContentBox =
        Label(part, "messageContentBox", {640, 430}, 28, {130, 60}, platform::TextAlignment::TopLeft);
    // With automatic sizing off the text stays at 28 whatever its length, and a long message wraps
    // at the width of 640 instead of shrinking.
    list->messageContentBox->SetAutoSize(false);
    list->messageContentBox->SetFontSize(28);
    list->messageContentBox->SetWordWrapping(true);
    // The side buttons are 400 wide at -250 and 250, so they cover -450 to -50 and 50 to 450. The
    // centre button covers -240 to 240 and overlaps both: it is an alternative to the pair, not a
    // third button beside it.
    list->buttonLeft = Button(part, "button_left", {400, 110}, {-250, -330});
    list->buttonRight = Button(part, "button_right", {400, 110}, {250, -330});
    list->buttonMultiFunction = Button(part, "button_center", {480, 110}, {0, -330});
    // Each portrait lines up with the left edge of its button and sits just above it. The right
    // one, 100 wide at 100, starts at 50 like button_right; its lower edge is at -270, and the
    // button's top is at -275.
    list->leftPlayerProfileFrame = Portrait(part, "leftPlayerProfileFrame", 100, {-400, -220});
    list->rightPlayerProfileFrame = Portrait(part, "rightPlayerProfileFrame", 100, {100, -220});
    list->centerPlayerProfileFrame = Portrait(part, "centerPlayerProfileFrame", 100, {-190, -220});
    // Hidden until a message calls for them; a message without buttons needs none.
    for (auto* button : {list->buttonLeft, list->buttonRight, list->buttonMultiFunction})
        button->GetSceneObject().SetActive(false);
}

// Fills fields of both objects: the club logo and the reply button belong to the list controller,
// the rest to the slide.
void BuildConversationPart(Inbox_Slide* slide, InboxScrollerController* list, SceneObject* part) {
    slide->buttonChatOtherClub = Button(part, "buttonChatOtherClub", {120, 120}, {-430, 370});
    list->clubLogo =
        TemplateBlocks::Child(&slide->buttonChatOtherClub->GetSceneObject(), "clubLogo", {100, 100})
            ->GetSceneObject()
            .AddComponent<PPClubLogoFrame>();
    slide->chatCorrespondantName =
        Label(part, "chatCorrespondantName", {760, 60}, 36, {80, 370}, platform::TextAlignment::Left);
    auto* chat = TemplateBlocks::Child(part, "chatScroller", {1000, 560}, {0, 20});
    auto* chatList = chat->GetSceneObject().AddComponent<platform::RecyclingListView>();
    // Sits on the same object as its list view and gets the pointer to it at once, before the page
    // is switched on.
    slide->inboxChatScroller = chat->GetSceneObject().AddComponent<InboxChatScrollerController>();
    slide->inboxChatScroller->chatScroller = chatList;
    auto* input = TemplateBlocks::Child(part, "inputFieldMsg", {680, 110}, {-160, -340});
    TemplateBlocks::Picture(&input->GetSceneObject(), "background", {680, 110},
                            ShapeSprites::RoundedRect(680, 110, 24), {1, 1, 1, 1});
    slide->inputFieldMsg = input->GetSceneObject().AddComponent<platform::InputField>();
    auto* text = TemplateBlocks::Caption(&input->GetSceneObject(), "text", {640, 90}, 30, {0, 0},
                                         platform::TextAlignment::Left);
    // Dark, unlike the other texts of the page, because the field's background is white.
    text->SetColor({0.1f, 0.1f, 0.1f, 1});
    slide->inputFieldMsg->SetTextComponent(text);
    list->buttonReply = Button(part, "buttonReply", {300, 110}, {350, -340});
    list->buttonReply->GetSceneObject().SetActive(false);
}

} // namespace

SceneObject* Inbox_Page::Build(SceneObject* parent) {
    // Pages built on their own (previews, tests) still show the body's coins.
    IconTable::InstallTextSprites();
    // The parts are wired before the behaviours wake.
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "Inbox_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The page is two levels above the slide. This relies on the nesting PageWithOneSlide makes;
    // another level in between would return the wrong object.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<Inbox_Slide>();
    auto* content = platform::RectTransform::Create("content", slideObject);
    content->Stretch(0, 0, 0, 140);
    auto* root = &content->GetSceneObject();

    // The three windows are placed around the centre without overlap: the list spans 140 to 800 in
    // height, the buttons 20 to 130, the message panel -890 to -10. They share x 0, which is where
    // AnimateIn ends its slide, so a window placed elsewhere would be pulled to the middle.
    slide->frameWindow = Window(root, "frameWindow", {1040, 660}, {0, 470}, true);
    auto* listRect =
        TemplateBlocks::Child(&slide->frameWindow->GetSceneObject(), "inboxScroller", {1020, 630});
    auto* listView = listRect->GetSceneObject().AddComponent<platform::RecyclingListView>();
    listView->SetSpacing(4);
    auto* list = listRect->GetSceneObject().AddComponent<InboxScrollerController>();
    // The slide and the list point at each other: the slide hands replies to the list, and the
    // list reaches its page through inboxPage.
    slide->inboxScroller = list;
    list->inboxScroller = listView;
    list->inboxPage = slide;

    slide->buttonWindow = Window(root, "buttonWindow", {1040, 110}, {0, 75}, false);
    auto* buttons = &slide->buttonWindow->GetSceneObject();
    slide->buttonReadAll = Button(buttons, "buttonReadAll", {500, 100}, {-265, 0});
    slide->buttonNextMessage = Button(buttons, "buttonNextMessage", {500, 100}, {265, 0});
    TemplateBlocks::Picture(&slide->buttonNextMessage->GetSceneObject(), "nextArrow", {60, 60},
                            ShapeSprites::Circle(60, true), kLight)
        ->SetRaycastTarget(false);

    slide->messageWindow = Window(root, "messageWindow", {1040, 880}, {0, -450}, true);
    auto* panel = &slide->messageWindow->GetSceneObject();
    slide->msgFromGameObj = &TemplateBlocks::Child(panel, "msgFromGameObj", {1040, 880})->GetSceneObject();
    BuildGameMessagePart(list, slide->msgFromGameObj);
    slide->msgFromPlayerObj =
        &TemplateBlocks::Child(panel, "msgFromPlayerObj", {1040, 880})->GetSceneObject();
    BuildConversationPart(slide, list, slide->msgFromPlayerObj);
    slide->msgFromPlayerObj->SetActive(false);

    page->AddComponent<Inbox_Page>()->pageState = PageState::INBOX;
    // Must stay after the wiring: Inbox_Slide::OnEnable starts the load and uses the windows,
    // buttons and list set above.
    page->SetActive(true);
    return page;
}

// Registers the function, not a finished page, under "Pages/Inbox_Page".
void Inbox_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
