/*
 * Declares two developer pages and the slide that shows sample widgets. The slide holds plain
 * pointers to widgets placed from outside, and OnShow fills them. State of its own is limited to
 * the radio group and two skill circle groups, which OnShow sets up.
 */
#pragma once
#include "ui/cards/PPSkillCirclePlayerGroupController.h"
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
}

namespace Quorvela {

// Forward declarations are enough, as these types appear below just behind pointers. The skill
// circle group controller is a member by value, so its header has to be included.
class DNAInfo;
class PhotoShootRequester;
class PPClubLogoFrame;
class PPDNACard;
class PPFormButtonCheckBox;
class PPFormButtonRadio;
class PPFormButtonRadioController;
class PPLeagueLevelBadge;
class PPMainButton;
class PPMainButtonDivided;
class PPPlayerCard2D;
class PPProgressBar;
class PPSkillCircle;

// The developer pages (no members of their own).
class Test_Page : public GamePage {};
class ModelTest_Page : public GamePage {};

// Shows the interface widgets with fixed sample values.
class Test_Slide : public Slide {
public:
    static constexpr char TITLE[] = "TEST TEST TEST 010101010";

    // The widget pointers start as null and the slide does not delete them. They have to be
    // assigned before OnShow to take part in it.
    PPMainButton* button = nullptr;
    PPMainButtonDivided* buttonDivided = nullptr;
    PPProgressBar* progressBar = nullptr;
    PPFormButtonCheckBox* checkBox = nullptr;
    PPFormButtonRadio* radioButtonA = nullptr;
    PPFormButtonRadio* radioButtonB = nullptr;
    PPFormButtonRadio* radioButtonC = nullptr;
    // A to C go to groupA_ and AA to CC to groupB_, while AAA to DDD are set up one by one with a
    // type of their own.
    PPSkillCircle* skillCircleA = nullptr;
    PPSkillCircle* skillCircleB = nullptr;
    PPSkillCircle* skillCircleC = nullptr;
    PPSkillCircle* skillCircleAA = nullptr;
    PPSkillCircle* skillCircleBB = nullptr;
    PPSkillCircle* skillCircleCC = nullptr;
    PPSkillCircle* skillCircleAAA = nullptr;
    PPSkillCircle* skillCircleBBB = nullptr;
    PPSkillCircle* skillCircleCCC = nullptr;
    PPSkillCircle* skillCircleDDD = nullptr;
    PhotoShootRequester* req = nullptr;
    PPDNACard* dnaCard = nullptr;
    PPClubLogoFrame* clubLogoA = nullptr;
    PPClubLogoFrame* clubLogoB = nullptr;
    PPLeagueLevelBadge* llb1 = nullptr;
    PPLeagueLevelBadge* llb2 = nullptr;
    PPPlayerCard2D* playerCard = nullptr;
    platform::Image* spriteTest = nullptr;
    // One per entry of DevPageActions, in its order.
    std::vector<PPMainButton*> actionButtons;

    std::string GetSlideName() override { return TITLE; }
    void OnShow() override;

    // The blueprint the DNA card shows: fixed names, skills and figures.
    static std::shared_ptr<DNAInfo> SampleDNA();
    // Null until the first OnShow. The reference follows the member, so a caller that wants to
    // keep one particular group across shows must copy the pointer.
    const std::shared_ptr<PPFormButtonRadioController>& RadioGroup() const { return radioGroup_; }

private:
    // Shared with the radio buttons' set-up; the Apply button's callback refers to it weakly.
    std::shared_ptr<PPFormButtonRadioController> radioGroup_;
    PPSkillCirclePlayerGroupController groupA_;
    PPSkillCirclePlayerGroupController groupB_;
};

} // namespace Quorvela
