#pragma once
#include "ui/navigation/Slide.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomButton;
class ProgressSquares;
class TextRevealer;

// The interview of the new-user road (TEAM_SELECT_INTERVIEW): three questions with two pictured answers
// each; the answer letters, "a" left and "b" right, are stored once all three are given, then the road
// goes on to the franchise choice.
class TeamSelect_Interview_Slide : public Slide {
public:
    static constexpr int QUESTION_COUNT = 3;
    static constexpr float OUTRO_WAIT = 3.0f;

    // Intro part.
    platform::SceneObject* introTalk = nullptr;
    platform::SceneObject* leftSideInterviewer = nullptr;
    platform::SceneObject* speechBubbleHolder = nullptr;
    platform::Text* introLabel = nullptr;
    CustomButton* buttonIntroStart = nullptr;
    CustomButton* buttonIntroHaveTeamAlready = nullptr;
    platform::FadeGroup* canvasGroupIntroButtons = nullptr;
    // Question part.
    platform::SceneObject* questionsObj = nullptr;
    platform::Text* questionText = nullptr;
    TextRevealer* textRevealer = nullptr;
    ProgressSquares* stepSquares = nullptr;
    // The two answers.
    platform::FadeGroup* choicesObj = nullptr;
    platform::Image* choiceLeftImage = nullptr;
    platform::Image* choiceRightImage = nullptr;
    platform::Text* choiceLeftText = nullptr;
    platform::Text* choiceRightText = nullptr;
    CustomButton* choiceLeftButton = nullptr;
    CustomButton* choiceRightButton = nullptr;
    ButtonClickBehaviour* clickBehaviourLeft = nullptr;
    ButtonClickBehaviour* clickBehaviourRight = nullptr;
    // The chosen answer.
    platform::FadeGroup* selectedChoiceObj = nullptr;
    platform::Image* selectedChoiceImage = nullptr;
    platform::Text* selectedChoiceText = nullptr;
    platform::FadeGroup* effecHolder = nullptr;
    platform::SceneObject* lineObject = nullptr;
    platform::SceneObject* outroObj = nullptr;
    // Pictures of questions 2 and 3 (question 1's are the layout's).
    platform::SpritePtr interViewImage2A, interviewImage2B, interViewImage3A, interviewImage3B;

    std::string chosenInterviewPath;
    int interviewStep = 1;

    void StartInterview();
    // x is 'a' (left) or 'b' (right).
    void ChooseAnswer(char x);

protected:
    void OnEnable() override;

private:
    void FillQuestion(int n);
    void SetChoicesInteractable(bool interactable);
    void RevealQuestionText(const std::string& term);
    // The answers fade in; they take a press once they show.
    void FadeChoicesIn(float delay);
    void PlayIntroAnimation();
    void TypeGreeting();
    void AnimateChosenAnswer(int n);
    void AfterChosenAnswer(int n);
    void NextQuestion(int n);
    void Closing();
    platform::TweenHandle Own(platform::TweenHandle handle);

    platform::SpritePtr imageLeft1_, imageRight1_;
};

} // namespace Quorvela
