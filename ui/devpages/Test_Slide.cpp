/*
 * Fills a page of interface widgets with sample values, mostly fixed, with a random progress bar
 * and a random kit. OnShow does all the set-up in one pass and skips single widgets that were not
 * placed. The radio buttons and the Apply button work together through radioGroup_, which is made
 * anew on each show. SampleDNA builds the data for the DNA card separately, so it can also be
 * called without a slide.
 */
#include "ui/devpages/Test_Slide.h"

#include "core/DebugLog.h"
#include "model/ClubKit.h"
#include "model/DNAInfo.h"
#include "model/Player.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/devpages/DevPageActions.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/Random.h"

namespace Quorvela {

// Returns a new object on each call, so a caller may change its copy without affecting others.
std::shared_ptr<DNAInfo> Test_Slide::SampleDNA() {
    auto dna = std::make_shared<DNAInfo>();
    dna->ID = 1;
    dna->Names = std::make_shared<Player::Names>();
    dna->Names->fullName = "Sample Blueprint";
    dna->Names->name = dna->Names->fullName;
    dna->Rarity = RarityConfig::Rarity::EPIC;
    dna->Personality = Player::PersonalityInfo::FromSigned(3);
    dna->Appearance = std::make_shared<PlayerAppearance>();
    dna->SkillsArray = {7, 9, 4, 6, 3, 8, 5, 2};
    // Derived from SkillsArray, so the array has to be filled first; a change to the numbers must
    // stay above this line.
    dna->SkillSet = DNAInfo::SkillSetFrom(dna->SkillsArray);
    dna->Available = 2;
    return dna;
}

void Test_Slide::OnShow() {
    const auto& actions = DevPageActions::All();
    // Buttons and actions are paired by index and the shorter list ends the loop. With five
    // buttons and three actions, the last two buttons are not set up.
    for (std::size_t i = 0; i < actionButtons.size() && i < actions.size(); ++i)
        if (actionButtons[i])
            actionButtons[i]->Setup(actions[i].label, actions[i].run);
    std::string coin = SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL);
    if (buttonDivided)
        buttonDivided->Setup("Open 130 DNA Strings", "4500" + coin, "2000" + coin,
                             [] { DebugLog::Log("Button divided clicked!"); });
    if (progressBar) {
        // Drawn one by one: the order of arguments is up to the compiler, and a seeded world must
        // show the same bar everywhere.
        auto filled = static_cast<float>(platform::Random::Range(0, 100));
        // The draw gives 0 to 99, so the flag is false for one value in a hundred.
        auto rightBar = platform::Random::Range(0, 100) != 0;
        progressBar->Setup(filled, rightBar, ColorPresets::RED, ColorPresets::GREEN);
    }
    if (checkBox)
        checkBox->Setup("Good graphics", true, [](bool active) {
            DebugLog::Log(std::string("Button is active: ") + (active ? "true" : "false"));
        });
    // The group must exist before the loop below, since each radio button receives it in Setup.
    // Showing the slide again replaces the slide's reference with a new group.
    radioGroup_ = std::make_shared<PPFormButtonRadioController>();
    PPFormButtonRadio* radios[] = {radioButtonA, radioButtonB, radioButtonC};
    const char* captions[] = {"Radio Button A", "Radio Button B", "Radio Button C"};
    for (int i = 0; i < 3; ++i)
        if (radios[i])
            radios[i]->Setup(captions[i], radioGroup_, {});
    // Comes after the loop, when the radio buttons that were placed have been set up with the
    // group.
    radioGroup_->SetStartTogglePosition(2);
    if (button) {
        // A weak reference, so the Apply callback does not keep the group alive. Once the group is
        // gone, lock gives null and a click logs nothing.
        std::weak_ptr<PPFormButtonRadioController> group = radioGroup_;
        button->Setup("Apply", [group] {
            if (auto radio = group.lock())
                DebugLog::Log("Selected index: " + std::to_string(radio->SelectedIndex()));
        });
    }
    groupA_.Setup(skillCircleA, skillCircleB, skillCircleC, 90, 50, 100, 0, false);
    groupB_.Setup(skillCircleAA, skillCircleBB, skillCircleCC, 60, 80, 20, 0, false);
    struct Single {
        PPSkillCircle* placer;
        SkillCircleType type;
        int value;
    };
    // Unlike the two groups above, these circles stand alone, so each row carries its own type and
    // value and is checked for null here.
    for (const auto& single : {Single{skillCircleAAA, SkillCircleType::CLUB_ATTACK, 340},
                               Single{skillCircleBBB, SkillCircleType::CLUB_MIDFIELD, 80},
                               Single{skillCircleCCC, SkillCircleType::CLUB_DEFENSE, 270},
                               Single{skillCircleDDD, SkillCircleType::CLUB_GOALKEEPER, 12}})
        if (single.placer)
            single.placer->Setup(single.type, single.value, true);
    if (req) {
        // Set before SetTexture, so that the requester already has the shirt view when the kit is
        // handed over.
        req->photoType = PlayerModelViewModes::SHIRT;
        req->SetTexture(std::shared_ptr<const ClubKit>(ClubKit::CreateRandom(false)), true);
    }
    if (playerCard)
        playerCard->Setup(Player::GetEmptyBot());
    if (clubLogoA)
        clubLogoA->Setup(15, true);
    if (clubLogoB)
        clubLogoB->Setup(1000, true);
    if (llb1)
        llb1->Setup(LeaguelLevelType::NORMAL, 2, false);
    if (llb2)
        llb2->Setup(LeaguelLevelType::GOLD, 40, false);
    if (dnaCard)
        dnaCard->Setup(SampleDNA());
}

} // namespace Quorvela
