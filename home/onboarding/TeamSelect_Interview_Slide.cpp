/*
 * Leads the user through a greeting, three questions and a closing line, with tween callbacks
 * moving it from one stage to the next. StartInterview opens question 1; each answer then passes
 * through ChooseAnswer, AnimateChosenAnswer and AfterChosenAnswer, which goes on to NextQuestion
 * or, after the last one, to Closing. interviewStep holds the current question and becomes 4 when
 * all are answered, while chosenInterviewPath collects one letter per question. Most interface
 * pointers may be null, in which case the animation is skipped and the flow carries on.
 */
#include "home/onboarding/TeamSelect_Interview_Slide.h"

#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/effects/TextRevealer.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace Quorvela {

using platform::Ease;
using platform::SceneObject;
using platform::Tweens;

namespace {

std::string Tr(const std::string& term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// Builds a numbered translation key: prefix "Game/TUT/answer" with 2 and 'b' gives
// "Game/TUT/answer2b".
std::string Term(const char* prefix, int n, char x) {
    return std::string(prefix) + std::to_string(n) + x;
}

void SetLocalX(SceneObject* object, float x) {
    auto p = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({x, p.y, p.z});
}

void SetLocalY(SceneObject* object, float y) {
    auto p = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({p.x, y, p.z});
}

// The first count characters of a UTF-8 text.
std::string Utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t bytes = 0, seen = 0;
    for (; bytes < text.size(); ++bytes) {
        // UTF-8 continuation bytes have the top bits 10, so any other byte starts a character.
        const bool starts = (static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80;
        // The scan stops at the start of the character after the wanted ones, so none is cut in
        // half. For "aé" (three bytes) and count 1 it stops at byte 1 and returns "a"; with count
        // 2 it runs to the end and returns all.
        if (starts && seen++ == count)
            break;
    }
    return text.substr(0, bytes);
}

} // namespace

// Gives a tween a weak reference to this slide as its owner. The callbacks in this class capture a
// raw this, so new tweens that do the same should go through here as well.
platform::TweenHandle TeamSelect_Interview_Slide::Own(platform::TweenHandle handle) {
    return handle.SetOwner(platform::Weak<void>(WeakThis<TeamSelect_Interview_Slide>()));
}

void TeamSelect_Interview_Slide::OnEnable() {
    Slide::OnEnable();
    // Only page data drives other slides; this one runs from its own enable.
    UnsubscribePageUpdate();
    // Question 1's pictures exist only in the layout, and FillQuestion overwrites them later. They
    // are saved once, before the first FillQuestion call; a later enable finds imageLeft1_ set and
    // keeps the saved pair.
    if (!imageLeft1_ && choiceLeftImage) {
        imageLeft1_ = choiceLeftImage->GetSprite();
        imageRight1_ = choiceRightImage->GetSprite();
    }
    TutorialManager::MarkComplete(TutorialState::INTERVIEW_WELCOME);
    // Answers and step are reset together, so the length of the path stays one less than the step
    // while a question is open.
    chosenInterviewPath.clear();
    interviewStep = 1;

    if (buttonIntroStart)
        buttonIntroStart->Setup("<size=50>" + Tr("Game/Start") + "</size>", [this] { StartInterview(); });
    if (buttonIntroHaveTeamAlready)
        buttonIntroHaveTeamAlready->Setup(Tr("Users/I have a club already"), [] {
            ModalManager::Open(ModalType::ALREADY_HAVE_A_TEAM_LOGIN, nullptr);
        });
    FillQuestion(1);
    // The button and the picture of a side both report the same letter, so either one answers the
    // question.
    if (choiceLeftButton)
        choiceLeftButton->clickBehaviour->OnButtonClick = [this] { ChooseAnswer('a'); };
    if (choiceRightButton)
        choiceRightButton->clickBehaviour->OnButtonClick = [this] { ChooseAnswer('b'); };
    if (clickBehaviourLeft)
        clickBehaviourLeft->OnButtonClick = [this] { ChooseAnswer('a'); };
    if (clickBehaviourRight)
        clickBehaviourRight->OnButtonClick = [this] { ChooseAnswer('b'); };
    if (stepSquares)
        stepSquares->Setup(1, QUESTION_COUNT, ColorPresets::BLACK, ColorPresets::YELLOW);
    PlayIntroAnimation();
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalMusicPowerful.Play();
}

// Puts question n's answer texts, button labels and pictures on the two sides. The question's own
// text is set separately through RevealQuestionText.
void TeamSelect_Interview_Slide::FillQuestion(int n) {
    if (choiceLeftText)
        choiceLeftText->SetText(Tr(Term("Game/TUT/answer", n, 'a')));
    if (choiceRightText)
        choiceRightText->SetText(Tr(Term("Game/TUT/answer", n, 'b')));
    if (choiceLeftButton)
        choiceLeftButton->UpdateLabel(Tr(Term("Game/TUT/button", n, 'a')));
    if (choiceRightButton)
        choiceRightButton->UpdateLabel(Tr(Term("Game/TUT/button", n, 'b')));
    if (choiceLeftImage && choiceRightImage) {
        if (n == 1) {
            choiceLeftImage->SetSprite(imageLeft1_);
            choiceRightImage->SetSprite(imageRight1_);
        } else {
            // Question 1 was handled above, so anything other than 2 here means question 3.
            choiceLeftImage->SetSprite(n == 2 ? interViewImage2A : interViewImage3A);
            choiceRightImage->SetSprite(n == 2 ? interviewImage2B : interviewImage3B);
        }
    }
}

// Switches all four answer inputs together, since leaving one on would let a second answer in
// while the first is still animating.
void TeamSelect_Interview_Slide::SetChoicesInteractable(bool interactable) {
    for (auto* button : {choiceLeftButton, choiceRightButton})
        if (button)
            button->clickBehaviour->isInteractable = interactable;
    for (auto* behaviour : {clickBehaviourLeft, clickBehaviourRight})
        if (behaviour)
            behaviour->isInteractable = interactable;
}

void TeamSelect_Interview_Slide::RevealQuestionText(const std::string& term) {
    if (!questionText)
        return;
    questionText->SetText(Tr(term));
    if (textRevealer) {
        // A reveal still running would ignore the new text.
        textRevealer->Stop();
        textRevealer->Setup(questionText);
    }
}

// Expects choicesObj to be transparent already. Presses are accepted when the fade ends, so a
// delay of 0.8 means 1.3 seconds after the call; without the group they are accepted at once.
void TeamSelect_Interview_Slide::FadeChoicesIn(float delay) {
    if (!choicesObj) {
        SetChoicesInteractable(true);
        return;
    }
    Own(FadeTween::To(choicesObj, 1, 0.5f).SetDelay(delay).SetEase(Ease::InQuad).OnComplete([this] {
        SetChoicesInteractable(true);
    }));
}

// Puts every intro part at its starting place first, then starts the tweens. The interviewer
// slides in at once and the bubble follows 0.2 seconds later, landing at 0.7 seconds, when the
// greeting begins to type. The buttons wait at x 1000 until the greeting is complete.
void TeamSelect_Interview_Slide::PlayIntroAnimation() {
    SceneObject* startObject = buttonIntroStart ? &buttonIntroStart->GetSceneObject() : nullptr;
    SceneObject* recoverObject =
        buttonIntroHaveTeamAlready ? &buttonIntroHaveTeamAlready->GetSceneObject() : nullptr;
    if (startObject)
        SetLocalX(startObject, 1000);
    if (recoverObject)
        SetLocalX(recoverObject, 1000);
    SetChoicesInteractable(false);
    auto* interviewer =
        leftSideInterviewer ? leftSideInterviewer->GetComponent<platform::FadeGroup>() : nullptr;
    auto* bubble = speechBubbleHolder ? speechBubbleHolder->GetComponent<platform::FadeGroup>() : nullptr;
    if (leftSideInterviewer)
        SetLocalX(leftSideInterviewer, -500);
    if (speechBubbleHolder)
        SetLocalY(speechBubbleHolder, 500);
    for (auto* group : {interviewer, bubble})
        if (group)
            group->SetAlpha(0);

    if (interviewer)
        Own(FadeTween::To(interviewer, 1, 0.2f).SetEase(Ease::InOutQuad));
    if (leftSideInterviewer)
        Own(Tweens::MoveLocalX(leftSideInterviewer, 22, 0.5f).SetEase(Ease::InOutQuad));
    if (bubble)
        Own(FadeTween::To(bubble, 1, 0.2f).SetDelay(0.2f).SetEase(Ease::InOutQuad));
    if (speechBubbleHolder)
        Own(Tweens::MoveLocalY(speechBubbleHolder, 234, 0.5f)
                .SetDelay(0.2f)
                .SetEase(Ease::InOutQuad)
                .OnComplete([this] { TypeGreeting(); }));
    else
        TypeGreeting();
}

void TeamSelect_Interview_Slide::TypeGreeting() {
    // Brings in the two buttons, the second 0.15 seconds after the first. It runs directly when
    // there is no label to type into, as the user could not go on without the start button.
    auto whenTyped = [this] {
        if (buttonIntroStart)
            Own(Tweens::MoveLocalX(&buttonIntroStart->GetSceneObject(), 0, 0.4f).SetEase(Ease::InOutQuad));
        if (buttonIntroHaveTeamAlready)
            Own(Tweens::MoveLocalX(&buttonIntroHaveTeamAlready->GetSceneObject(), 0, 0.4f)
                    .SetDelay(0.15f)
                    .SetEase(Ease::InOutQuad));
    };
    if (!introLabel) {
        whenTyped();
        return;
    }
    const std::string greeting = Tr("Game/TUT/preinterview1");
    // The length is counted in characters and not bytes, to match Utf8Prefix: "Olá" has four bytes
    // but counts as 3.
    const float length = static_cast<float>(platform::DecodeUtf8(greeting).size());
    introLabel->SetText("");
    Own(Tweens::Value(0, length, 1.7f,
                      [this, greeting](float value) {
                          // The cast drops the fraction, so 2.9 shows two characters, and the
                          // final value shows the whole greeting.
                          introLabel->SetText(Utf8Prefix(greeting, static_cast<std::size_t>(value)));
                      })
            .SetDelay(0.05f)
            .SetEase(Ease::InOutQuad)
            .OnComplete(whenTyped));
}

void TeamSelect_Interview_Slide::StartInterview() {
    if (buttonIntroStart)
        buttonIntroStart->SetIsInteractable(false);
    TutorialManager::MarkComplete(TutorialState::INTERVIEW_START);
    // The answers are made transparent before they are activated, so they do not flash up ahead of
    // their fade.
    if (choicesObj)
        choicesObj->SetAlpha(0);
    if (introTalk)
        introTalk->SetActive(false);
    if (choicesObj)
        choicesObj->GetSceneObject().SetActive(true);
    if (questionsObj)
        questionsObj->SetActive(true);
    RevealQuestionText("Game/TUT/q1");
    FadeChoicesIn(0.8f);
    if (canvasGroupIntroButtons)
        Own(FadeTween::To(canvasGroupIntroButtons, 0, 0.3f).SetEase(Ease::OutQuad).OnComplete([this] {
            canvasGroupIntroButtons->GetSceneObject().SetActive(false);
        }));
}

void TeamSelect_Interview_Slide::ChooseAnswer(char x) {
    // After the last answer the step is 4, so a late press is ignored here.
    if (interviewStep < 1 || interviewStep > QUESTION_COUNT)
        return;
    const int n = interviewStep;
    chosenInterviewPath.push_back(x);
    for (auto* button : {choiceLeftButton, choiceRightButton})
        if (button)
            button->GetSceneObject().SetActive(false);
    // The step does not advance until the animation ends, so without this a second press would add
    // another letter for the same question.
    SetChoicesInteractable(false);
    if (selectedChoiceText)
        selectedChoiceText->GetSceneObject().SetActive(true);
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.interviewQuestionPop.PlayWithDelay(0.25f);
    if (choicesObj)
        Own(FadeTween::To(choicesObj, 0, 0.25f).SetEase(Ease::InOutQuad));
    // Picture and text are copied from the answer widgets as they stand, so this must happen
    // before FillQuestion loads the next question into them.
    auto* picture = x == 'a' ? choiceLeftImage : choiceRightImage;
    auto* text = x == 'a' ? choiceLeftText : choiceRightText;
    if (selectedChoiceImage && picture)
        selectedChoiceImage->SetSprite(picture->GetSprite());
    if (selectedChoiceText && text)
        selectedChoiceText->SetText(text->GetText());
    // The spoken reply depends on both question and answer, such as "Game/TUT/staffresponseq1a".
    RevealQuestionText(Term("Game/TUT/staffresponseq", n, x));
    AnimateChosenAnswer(n);
}

void TeamSelect_Interview_Slide::AnimateChosenAnswer(int n) {
    if (!selectedChoiceObj) {
        AfterChosenAnswer(n);
        return;
    }
    auto* group = &selectedChoiceObj->GetSceneObject();
    if (effecHolder)
        effecHolder->SetAlpha(0);
    // The starting state is set before the group is activated, so the previous answer's final look
    // is not shown.
    selectedChoiceObj->SetAlpha(0);
    if (lineObject)
        lineObject->GetTransform().SetLocalScale({0, 1, 1});
    group->SetActive(true);
    if (selectedChoiceText) {
        auto* textObject = &selectedChoiceText->GetSceneObject();
        textObject->GetTransform().SetLocalScale({0, 0, 0});
        Own(Tweens::Scale(textObject, 1, 0.5f).SetDelay(0.25f).SetEase(Ease::OutBack));
    }
    if (effecHolder)
        Own(FadeTween::To(effecHolder, 1, 0.25f).SetDelay(0.25f));
    Own(Tweens::Scale(group, 1.15f, 0.5f).SetDelay(0.25f).SetEase(Ease::OutExpo));
    // This fade ends after 0.5 seconds and starts the next stage, while the group's growth to 1.15
    // runs on until 0.75.
    Own(FadeTween::To(selectedChoiceObj, 1, 0.3f).SetDelay(0.2f).OnComplete([this, n] {
        AfterChosenAnswer(n);
    }));
}

void TeamSelect_Interview_Slide::AfterChosenAnswer(int n) {
    const bool last = n == QUESTION_COUNT;
    // Delays in seconds for the glow's fade, the text's shrinking and the whole group's fade. The
    // group's fade takes another 0.5, so it is gone after 2.7 seconds, or 2.5 after the last
    // question.
    const float h1 = last ? 1.8f : 2.0f, h2 = last ? 2.05f : 2.25f, h3 = last ? 2.0f : 2.2f;
    if (lineObject)
        Own(Tweens::Scale(lineObject, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack));
    if (effecHolder)
        Own(FadeTween::To(effecHolder, 0, 0.3f).SetDelay(h1));
    if (selectedChoiceText)
        Own(Tweens::Scale(&selectedChoiceText->GetSceneObject(), 0, 0.25f)
                .SetDelay(h2)
                .SetEase(Ease::OutExpo));
    auto faded = [this, last] {
        SceneObject* group = selectedChoiceObj ? &selectedChoiceObj->GetSceneObject() : nullptr;
        if (!last) {
            // The group was grown to 1.15; without this reset the next answer would appear already
            // enlarged.
            if (group)
                group->GetTransform().SetLocalScale({1, 1, 1});
            // ChooseAnswer hid these buttons. They come back while choicesObj is still
            // transparent, so they appear with the next fade.
            for (auto* button : {choiceLeftButton, choiceRightButton})
                if (button)
                    button->GetSceneObject().SetActive(true);
            if (group)
                group->SetActive(false);
            ++interviewStep;
            if (stepSquares)
                stepSquares->Setup(static_cast<float>(interviewStep), QUESTION_COUNT, ColorPresets::BLACK,
                                   ColorPresets::YELLOW);
            NextQuestion(interviewStep);
            return;
        }
        // One past the last question, which closes the guard in ChooseAnswer.
        interviewStep = QUESTION_COUNT + 1;
        Closing();
        if (group)
            group->SetActive(false);
        if (selectedChoiceText)
            selectedChoiceText->GetSceneObject().SetActive(false);
        if (outroObj)
            outroObj->SetActive(true);
    };
    if (selectedChoiceObj)
        Own(FadeTween::To(selectedChoiceObj, 0, 0.5f).SetDelay(h3).OnComplete(faded));
    else
        Own(Tweens::DelayedCall(h3 + 0.5f, faded));
}

void TeamSelect_Interview_Slide::NextQuestion(int n) {
    // n is the question about to open, so the step recorded is the one before it: 2 marks question
    // 1 as answered, 3 marks question 2. Closing records question 3.
    TutorialManager::MarkComplete(n == 2 ? TutorialState::INTERVIEW_Q1_ANSWERED
                                         : TutorialState::INTERVIEW_Q2_ANSWERED);
    FillQuestion(n);
    RevealQuestionText("Game/TUT/q" + std::to_string(n));
    FadeChoicesIn(0);
}

// Records the full path, three letters such as "aba", with the tutorial step and in DataManager,
// from where the celebration slide later sends it. The closing line then stays for OUTRO_WAIT
// seconds before the franchise choice opens.
void TeamSelect_Interview_Slide::Closing() {
    TutorialManager::MarkComplete(TutorialState::INTERVIEW_Q3_ANSWERED, chosenInterviewPath);
    RevealQuestionText("Game/TUT/staffresponsedone1");
    DataManager::Instance().SetInterviewAnswers(chosenInterviewPath);
    Own(Tweens::DelayedCall(OUTRO_WAIT, [] {
        if (auto* pages = PageManager::Instance())
            pages->ShowPage(PageState::TEAM_SELECT, false);
    }));
}

} // namespace Quorvela
