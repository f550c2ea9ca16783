/*
 * Builds the advice overlay's widget tree in code and drives its two alternating views, a topic
 * list and a reader for one topic. Setup is the entry for each opening: it copies the content,
 * starts the slide-in, records the visit and hands over to FillPlaceholders, which reaches
 * ShowTopicView directly or after a server reply. From there button callbacks move between
 * ShowTopicView, OpenTopic and StepAdvice. The views share CurrentContent, topic_ and advice_, and
 * texts must have their placeholders replaced before ShowTopicView copies titles into the buttons.
 */
#include "home/assistant/PageAssistant.h"

#include "home/assistant/PageAssistantButtonView.h"
#include "home/assistant/PageAssistantTopBarAccess.h"

#include "core/APICallManager.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/Slide.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.16f, 0.18f, 0.24f, 0.97f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// Accepts null, so callers can pass optional widgets without a check of their own.
void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

CustomButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    button->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition(position);
    return button;
}

platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float fontSize, Vec2 position,
                      platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position, alignment);
    text->SetColor(kLight);
    return text;
}

} // namespace

// Each half is independent: a null argument, or an object without the expected component, skips
// that half and leaves the other to be installed.
void PageAssistant::Install(SceneObject* feedbackOverlay, SceneObject* topBar) {
    if (feedbackOverlay)
        if (auto* feedback = feedbackOverlay->GetComponent<FeedbackModal>())
            feedback->pageAssistant = Create(feedbackOverlay);
    if (topBar)
        if (auto* bar = topBar->GetComponent<TopBar>())
            bar->pageAssistantButton = PageAssistantButtonView::Create(&bar->rect->GetSceneObject());
}

// The object is made inactive before the component is added, and is returned that way. OnEnable
// reads labelTopicViewHeader and buttonClose, which stay null until the code below has built them.
PageAssistant* PageAssistant::Create(SceneObject* parent) {
    auto* root = platform::RectTransform::Create("PageAssistant", parent);
    root->Stretch();
    auto* object = &root->GetSceneObject();
    object->SetActive(false);
    auto* viewer = object->AddComponent<PageAssistant>();

    // No sprite yet, since the staff member is only known in Setup. The y of -700 is also the
    // value from which Setup starts the portrait's slide.
    viewer->imageStaff =
        TemplateBlocks::Picture(object, "imageStaff", {460, 560}, nullptr, {1, 1, 1, 1}, {-230, -700});
    viewer->imageStaff->SetPreserveAspect(true);
    viewer->imageStaff->SetRaycastTarget(false);
    auto* text = TemplateBlocks::Child(object, "staffTextObject", {980, 720}, {0, -600});
    viewer->staffTextObject = &text->GetSceneObject();
    TemplateBlocks::Picture(viewer->staffTextObject, "panel", {980, 720},
                            ShapeSprites::RoundedRect(980, 720, 36), kPanel);
    viewer->labelStaffTitle = Label(viewer->staffTextObject, "labelStaffTitle", {600, 70}, 40, {-120, 310},
                                    platform::TextAlignment::Left);
    viewer->buttonClose = Button(viewer->staffTextObject, "buttonClose", {90, 90}, {420, 310});

    auto* topics = TemplateBlocks::Child(viewer->staffTextObject, "holderTopicView", {940, 640}, {0, -30});
    viewer->holderTopicView = &topics->GetSceneObject();
    viewer->labelTopicViewHeader =
        Label(viewer->holderTopicView, "labelTopicViewHeader", {900, 60}, 36, {0, 260});
    // Rows are 135 apart and 120 high, which leaves a gap of 15: their y positions are 150, 15,
    // -120 and -255. The row object is kept apart from its button so that ShowTopicView can hide
    // the whole row.
    for (int i = 0; i < TOPIC_ROWS; ++i) {
        auto* row = TemplateBlocks::Child(viewer->holderTopicView, "holderTopicElements" + std::to_string(i),
                                          {880, 120}, {0, 150.0f - 135.0f * static_cast<float>(i)});
        viewer->holderTopicElements[static_cast<std::size_t>(i)] = &row->GetSceneObject();
        viewer->buttonsTopic[static_cast<std::size_t>(i)] =
            Button(&row->GetSceneObject(), "buttonsTopic", {860, 110}, {0, 0});
    }

    // Same size and position as the topic holder, so the two views take the same place on the
    // panel and one has to be hidden while the other shows.
    auto* info = TemplateBlocks::Child(viewer->staffTextObject, "holderInfoView", {940, 640}, {0, -30});
    viewer->holderInfoView = &info->GetSceneObject();
    viewer->labelTextBody = Label(viewer->holderInfoView, "labelTextBody", {880, 420}, 36, {0, 60},
                                  platform::TextAlignment::TopLeft);
    viewer->canvasGroupTextBody = viewer->labelTextBody->GetSceneObject().AddComponent<platform::FadeGroup>();
    viewer->labelCounter = Label(viewer->holderInfoView, "labelCounter", {200, 60}, 32, {0, -250});
    viewer->buttonTextPrevious =
        Button(viewer->holderInfoView, "buttonTextPrevious", {120, 100}, {-380, -250});
    viewer->buttonHome = Button(viewer->holderInfoView, "buttonHome", {120, 100}, {-200, -250});
    viewer->buttonTextNext = Button(viewer->holderInfoView, "buttonTextNext", {300, 100}, {300, -250});
    return viewer;
}

// The cast gives null both when no hook is installed and when the installed one is of another
// type. In either case a new access object is installed as the current hook, so later calls find
// that same object.
std::shared_ptr<PageAssistantTopBarAccess> PageAssistant::Access() {
    auto access = std::dynamic_pointer_cast<PageAssistantTopBarAccess>(TopBarPageAssistant::Current());
    if (!access) {
        access = std::make_shared<PageAssistantTopBarAccess>();
        TopBarPageAssistant::Install(access);
    }
    return access;
}

void PageAssistant::OnEnable() {
    if (labelTopicViewHeader)
        labelTopicViewHeader->SetText(LocalizeHelper::Get("Help/Advice/header"));
    if (buttonClose)
        buttonClose->Setup("", [] {
            if (auto* feedback = FeedbackModal::Instance())
                feedback->Hide();
        });
    // Another build or account on this device may have written the record since.
    Access()->Reload();
}

// Null content becomes a default-constructed one, so the methods below can dereference
// CurrentContent without a check once this has run.
void PageAssistant::Setup(std::shared_ptr<const PageAssistantContent> content) {
    auto access = Access();
    // The viewer rewrites the texts when it fills in placeholders, so it works on its own copy.
    CurrentContent =
        content ? std::make_shared<PageAssistantContent>(*content) : std::make_shared<PageAssistantContent>();
    const auto& staff = StaffConfig::Instance();
    if (imageStaff)
        imageStaff->SetSprite(staff.GetStaffSpriteLarge(CurrentContent->staffType, true));
    if (labelStaffTitle)
        labelStaffTitle->SetText(StaffConfig::GetStaffTitle(CurrentContent->staffType, true));

    // A weak handle, so the tweens do not keep the viewer alive.
    const auto owner = platform::Weak<void>(WeakThis<PageAssistant>());
    // The previous opening left the panel at x 0, so it is put back to 1200 each time before
    // sliding in. Only x changes; y and z are carried over.
    if (staffTextObject) {
        auto& transform = staffTextObject->GetTransform();
        const auto at = transform.LocalPosition();
        transform.SetLocalPosition({1200, at.y, at.z});
        platform::Tweens::MoveLocalX(staffTextObject, 0, 0.2f)
            .SetDelay(0.25f)
            .SetEase(platform::Ease::OutCubic)
            .SetOwner(owner);
    }
    // The portrait rises from y -700 to -125. Its delay is 0.2 against the panel's 0.25 with equal
    // durations, so it starts first and arrives at 0.4 seconds, the panel at 0.45.
    if (imageStaff) {
        auto* portrait = &imageStaff->GetSceneObject();
        const auto at = portrait->GetTransform().LocalPosition();
        portrait->GetTransform().SetLocalPosition({at.x, -700, at.z});
        platform::Tweens::MoveLocalY(portrait, -125, 0.2f)
            .SetDelay(0.2f)
            .SetEase(platform::Ease::OutCubic)
            .SetOwner(owner);
    }

    // The page under the overlay, also when the advice is the player card's.
    if (auto* pages = PageManager::Instance()) {
        const PageInfo& info = pages->CurrentPageInfo();
        // A page may have no slide; the visit is then recorded under EMPTY_IGNORE.
        const auto* slide = info.Slide.Get();
        access->RecordVisit(info.PageState, slide ? slide->GetSlideState() : SlideState::EMPTY_IGNORE);
    }
    // Comes last because it may show the topics at once or only when a reply arrives; the slide-in
    // and the visit record do not wait for it.
    FillPlaceholders();
}

// Replace runs on both paths, so content that needs nothing from the server still gets its other
// placeholders filled, with backendData as it stands.
void PageAssistant::FillPlaceholders() {
    if (!PageAssistantPlaceholders::NeedsServerValues(*CurrentContent)) {
        PageAssistantPlaceholders::Replace(*CurrentContent, backendData);
        ShowTopicView();
        return;
    }
    PageManager::ShowLoadingOverlay();
    const auto self = WeakThis<PageAssistant>();
    APICallManager::Instance().Post(
        GET_PAGE_ASSISTANT_CALL,
        {self,
         [this](const platform::Json& reply) {
             // The order matters: the reply must be in backendData before Replace reads it, and
             // ShowTopicView copies titles into the buttons, so it has to see the replaced texts.
             PageAssistantPlaceholders::TakeReply(backendData, reply);
             PageAssistantPlaceholders::Replace(*CurrentContent, backendData);
             ShowTopicView();
             PageManager::HideLoadingOverlay();
         }},
        // The client's error popup reports the failure; the spinner must not stay over it.
        {self, [](const std::string&) { PageManager::HideLoadingOverlay(); }});
}

// Also the target of the home button. With one topic the list is skipped; with none the list view
// shows its header and no rows.
void PageAssistant::ShowTopicView() {
    const int count = static_cast<int>(CurrentContent->Topics.size());
    if (count == 1) {
        for (auto* row : holderTopicElements)
            Show(row, false);
        OpenTopic(0);
        // Must follow OpenTopic, which shows the home button and enables both step buttons. Home
        // would only lead back here and reopen the same topic.
        if (buttonHome)
            Show(&buttonHome->GetSceneObject(), false);
        for (auto* button : {buttonTextNext, buttonTextPrevious})
            if (button)
                button->SetIsInteractable(false);
        return;
    }
    Show(holderInfoView, false);
    Show(holderTopicView, true);
    // Every row is set on each pass, so rows left over from longer content disappear. With two
    // topics, rows 0 and 1 show and rows 2 and 3 are hidden. Topics beyond TOPIC_ROWS get no row.
    for (int i = 0; i < TOPIC_ROWS; ++i) {
        auto* row = holderTopicElements[static_cast<std::size_t>(i)];
        Show(row, i < count);
        auto* button = buttonsTopic[static_cast<std::size_t>(i)];
        if (i < count && button)
            // The viewer owns its rows, which own these callbacks.
            button->Setup(CurrentContent->Topics[static_cast<std::size_t>(i)].Title,
                          [this, i] { OpenTopic(i); });
    }
}

// Sets topic_ before ShowAdvice reads it, and starts at the first advice each time. The home and
// step buttons are reset here because the single-topic case changes them.
void PageAssistant::OpenTopic(int topic) {
    topic_ = topic;
    Show(holderTopicView, false);
    Show(holderInfoView, true);
    if (buttonHome) {
        Show(&buttonHome->GetSceneObject(), true);
        buttonHome->Setup("", [this] { ShowTopicView(); });
    }
    for (auto* button : {buttonTextNext, buttonTextPrevious})
        if (button)
            button->SetIsInteractable(true);
    if (buttonTextNext)
        buttonTextNext->Setup(LocalizeHelper::Get("Misc/Next"), [this] { StepAdvice(+1); });
    if (buttonTextPrevious)
        buttonTextPrevious->Setup("", [this] { StepAdvice(-1); });
    ShowAdvice(0);
}

// Wraps at both ends. The second "+ count" is needed because % keeps the sign of a negative value
// in C++: with 3 advices, stepping back from 0 gives -1, then 2, while stepping on from 2 gives 0,
// then 3, then 0.
void PageAssistant::StepAdvice(int step) {
    const auto& topics = CurrentContent->Topics;
    if (topic_ < 0 || topic_ >= static_cast<int>(topics.size()))
        return;
    const int count = static_cast<int>(topics[static_cast<std::size_t>(topic_)].Advices.size());
    // An empty topic would make the modulo below divide by zero.
    if (count == 0)
        return;
    ShowAdvice(((advice_ + step) % count + count) % count);
}

// The index is zero-based and the counter one-based, so advice 0 of 3 reads "1/3". An index
// outside the topic's advices clears the body text instead of reading past the end.
void PageAssistant::ShowAdvice(int advice) {
    advice_ = advice;
    const auto& topics = CurrentContent->Topics;
    if (topic_ < 0 || topic_ >= static_cast<int>(topics.size()))
        return;
    const auto& advices = topics[static_cast<std::size_t>(topic_)].Advices;
    const bool present = advice >= 0 && advice < static_cast<int>(advices.size());
    if (labelTextBody)
        labelTextBody->SetText(present ? advices[static_cast<std::size_t>(advice)] : std::string());
    if (labelCounter)
        labelCounter->SetText(std::to_string(advice + 1) + "/" + std::to_string(advices.size()));
    if (canvasGroupTextBody) {
        // Reset on every change, so that each new text fades in from invisible, not from the full
        // opacity the last one reached.
        canvasGroupTextBody->SetAlpha(0);
        LeanTweenHelper::FadeInContent(canvasGroupTextBody);
    }
}

} // namespace Quorvela
