/*
 * Checks what a player card face displays for a given player, using a face assembled by hand from
 * bare scene objects. The fixture wires labels, images and the skill circle into the face, and the
 * tests then pass players through Setup2D, SetupMatch3D or Setup3D and read the widgets back.
 * Several tests set up the same face repeatedly, so they also check that a new player replaces
 * what the previous one left behind.
 */
#include "ui/cards/PlayerCardBase.h"
#include "core/DateAndTimeHelper.h"
#include "model/Player.h"
#include "tests/support/TestWorld.h"
#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/overlays/PlayerCardAdditionalData.h"
#include "ui/overlays/PlayerCardViewer.h"
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace Quorvela {
namespace {

using T = SkillCircleType;

// A viewer that only names its cover.
class CoverOnlyViewer : public PlayerCardViewer {
public:
    // Null until a test assigns it, so at first no face is the front cover.
    const PlayerCardBase* cover = nullptr;
    void LoadData(std::shared_ptr<Player>, bool, std::shared_ptr<PlayerCardAdditionalData>) override {}
    void LoadData(const std::string&, bool, std::shared_ptr<PlayerCardAdditionalData>) override {}
    void ClosePlayerCard() override {}
    const PlayerCardBase* FrontCover() const override { return cover; }
};

class PlayerCardBaseTest : public ::testing::Test {
protected:
    // Builds the widgets as children of one root and stores them in the face's fields. The face
    // must be fully wired before a test calls a setup method, since the tests read their results
    // back through these same fields.
    void SetUp() override {
        auto* root = &platform::RectTransform::Create("Face")->GetSceneObject();
        face = root->AddComponent<PlayerCardBase>();
        auto text = [&](const char* name) {
            return platform::RectTransform::Create(name, root)
                ->GetSceneObject()
                .AddComponent<platform::Text>();
        };
        auto image = [&](const char* name) {
            return platform::RectTransform::Create(name, root)
                ->GetSceneObject()
                .AddComponent<platform::Image>();
        };
        face->labelName = text("LabelName");
        face->labelCharge = text("LabelCharge");
        face->labelBrutality = text("LabelBrutality");
        face->labelSkillCircleLeft = text("LabelSkillCircleLeft");
        face->labelSkillCircleRight = text("LabelSkillCircleRight");
        face->skillDescription = text("SkillDescription");
        face->imageBrutalityIcon = image("ImageBrutalityIcon");
        face->imageBottom = image("ImageBottom");
        face->imageRarity = image("ImageRarity");
        auto* circle = &platform::RectTransform::Create("SkillCircle", root)->GetSceneObject();
        face->skillCircleLogic = circle->AddComponent<SkillCircleLogic>();
        // The number inside the circle belongs to the circle logic, so its text object is a child
        // of the circle and not of the root.
        face->skillCircleLogic->textLabel =
            platform::RectTransform::Create("Value", circle)->GetSceneObject().AddComponent<platform::Text>();
        face->playerPicture = platform::RectTransform::Create("Picture", root)
                                  ->GetSceneObject()
                                  .AddComponent<platform::RawImage>();
        world.Step();
    }

    // Makes a field player with a full name, a personality of +7 and EPIC rarity. The result is a
    // fresh object on each call, so a test may change it, as the goalkeeper and rarity tests do,
    // without affecting other cases.
    static std::shared_ptr<Player> Robot(int charge, int a, int m, int d) {
        auto p = std::make_shared<Player>();
        p->names = std::make_shared<Player::Names>();
        p->names->fullName = "Ada Gearwright";
        p->names->name = "Ada";
        p->status = std::make_shared<Player::Status>();
        p->status->charge = charge;
        p->skillSum = std::make_shared<Player::SkillSum>();
        p->skillSum->attack = a;
        p->skillSum->midfield = m;
        p->skillSum->defense = d;
        p->Personality = Player::PersonalityInfo::FromSigned(7);
        p->Rarity = RarityConfig::Rarity::EPIC;
        return p;
    }
    // Reads the active flag of the scene object, which is separate from the Enabled flag of the
    // component. The personality and picture checks use Enabled instead, so the two must not be
    // swapped.
    static bool Shown(platform::Component* c) { return c->GetSceneObject().ActiveSelf(); }

    // Members are constructed in this order, so the world exists before the config is loaded and
    // is destroyed after it. The face is a plain pointer to a component that SetUp adds.
    testing_support::TestWorld world;
    PlayerCardConfig config = PlayerCardConfig::Default();
    PlayerCardBase* face = nullptr;
};

TEST_F(PlayerCardBaseTest, ChargeTurnsRedAtTheLowEnergyLine) {
    struct Case {
        int charge;
        ColorPresets colour;
        const char* material;
    };
    // The two neighbours 25 and 26 pin the boundary: 25 still counts as low and turns red, 26 is
    // the first normal value. Zero is shown as a red number, not as a missing one.
    const Case cases[] = {{25, ColorPresets::RED, "EnergyChargeRed"},
                          {26, ColorPresets::TOPBAR_PAGENAME, "EnergyChargeBlue"},
                          {0, ColorPresets::RED, "EnergyChargeRed"}};
    for (const auto& c : cases) {
        face->SetupMatch3D(Robot(c.charge, 10, 10, 10), &config, nullptr);
        EXPECT_EQ(face->labelCharge->GetText(), std::to_string(c.charge));
        EXPECT_EQ(face->labelCharge->GetColor(), UIColorPresets::GetColorF(c.colour)) << c.charge;
        EXPECT_EQ(FontMaterial::NameOf(face->labelCharge), c.material) << c.charge;
    }
    // A flat face keeps its label style.
    auto* flat = platform::SceneObject::Create("Flat")->AddComponent<PlayerCardBase>();
    // Only the charge label is assigned here, so Setup2D also has to cope with a face whose other
    // parts were left unset. A charge of 10 would select the red material on a match face.
    flat->labelCharge = platform::SceneObject::Create("Charge")->AddComponent<platform::Text>();
    flat->Setup2D(Robot(10, 1, 1, 1), &config, nullptr);
    EXPECT_EQ(FontMaterial::NameOf(flat->labelCharge), "");
}

TEST_F(PlayerCardBaseTest, PlaceholdersShowOnlyTheNameAndDashes) {
    for (auto player : {Player::GetEmptyBot(), Player::GetLockedBot()}) {
        // A real player goes in first, so the placeholder has to hide parts and replace texts that
        // were just filled, instead of passing on a face that was never used.
        face->Setup2D(Robot(50, 20, 10, 10), &config, nullptr);
        face->Setup2D(player, &config, nullptr);
        EXPECT_EQ(face->labelCharge->GetText(), " --");
        // A placeholder takes the normal charge colour, not the red of an empty battery.
        EXPECT_EQ(face->labelCharge->GetColor(), UIColorPresets::GetColorF(ColorPresets::TOPBAR_PAGENAME));
        EXPECT_EQ(face->labelName->GetText(), player->GetName(Player::Names::NameType::FULL));
        EXPECT_EQ(face->skillDescription->GetText(), "");
        const std::vector<platform::Component*> hiddenParts{
            face->labelBrutality,       face->imageBrutalityIcon,    face->skillCircleLogic,
            face->labelSkillCircleLeft, face->labelSkillCircleRight, face->imageBottom,
            face->imageRarity};
        for (auto* hidden : hiddenParts)
            EXPECT_FALSE(Shown(hidden)) << hidden->GetSceneObject().Name();
        EXPECT_TRUE(Shown(face->labelName));
    }
}

// The centre goes to the largest of attack, midfield and defense, and a tie goes to the earlier of
// the three. The other two lines fill the sides: defense is on the left unless it holds the
// centre, in which case midfield moves there. For 10, 20, 30 defense takes the centre, midfield
// goes left with "20" and attack goes right.
TEST_F(PlayerCardBaseTest, TheLargestLineTakesTheCentreAndTheStripItsMaterial) {
    struct Case {
        int a, m, d;
        T left, centre, right;
        const char* left_value;
    };
    const Case cases[] = {
        {40, 40, 10, T::PLAYER_DEFENSE, T::PLAYER_ATTACK, T::PLAYER_MIDFIELD, "10"},
        {10, 40, 40, T::PLAYER_DEFENSE, T::PLAYER_MIDFIELD, T::PLAYER_ATTACK, "40"},
        {10, 20, 30, T::PLAYER_MIDFIELD, T::PLAYER_DEFENSE, T::PLAYER_ATTACK, "20"},
        {0, 0, 0, T::PLAYER_DEFENSE, T::PLAYER_ATTACK, T::PLAYER_MIDFIELD, "0"},
    };
    for (const auto& c : cases) {
        face->Setup2D(Robot(50, c.a, c.m, c.d), &config, nullptr);
        EXPECT_EQ(face->CurrentLeftType(), c.left) << c.a << c.m << c.d;
        EXPECT_EQ(face->CurrentCenterType(), c.centre) << c.a << c.m << c.d;
        EXPECT_EQ(face->CurrentRightType(), c.right) << c.a << c.m << c.d;
        EXPECT_EQ(face->labelSkillCircleLeft->GetText(), c.left_value);
        EXPECT_EQ(face->labelSkillCircleLeft->GetColor(), SkillCircleDefinitions::GetColorInfo(c.left).label);
        EXPECT_EQ(face->skillCircleLogic->typeOfSkill, c.centre);
        // The strip follows the centre type twice: in which material is chosen and in its _Hue
        // colour, which must equal the frame colour of that type. A new line type therefore needs
        // both a material and a colour entry.
        auto material =
            face->imageBottom->GetSceneObject().GetComponent<platform::GraphicMaterial>()->material;
        EXPECT_EQ(material, config.GetBottomMaterial(c.centre, true));
        EXPECT_EQ(material->GetColor("_Hue"), SkillCircleDefinitions::GetColorInfo(c.centre).frame);
    }
}

// A goalkeeper reports the same type on both sides and hides the side labels, leaving the centre
// circle alone. The strip depends on whether the viewer names this face as its cover: wide when it
// does not, tall when it does.
TEST_F(PlayerCardBaseTest, AGoalkeeperHasOneCircleAndTheWideStripOffTheCover) {
    auto keeper = Robot(50, 5, 5, 5);
    keeper->isGoalkeeper = true;
    keeper->skillSum->goalkeeper = 33;
    auto* viewer = platform::SceneObject::Create("Card")->AddComponent<CoverOnlyViewer>();
    face->Setup3D(keeper, &config, nullptr, viewer);
    EXPECT_FALSE(face->isFront);
    EXPECT_EQ(face->CurrentLeftType(), T::PLAYER_GOALKEEPER);
    EXPECT_EQ(face->CurrentRightType(), T::PLAYER_GOALKEEPER);
    EXPECT_FALSE(Shown(face->labelSkillCircleLeft));
    EXPECT_FALSE(Shown(face->labelSkillCircleRight));
    EXPECT_EQ(face->skillCircleLogic->typeOfSkill, T::PLAYER_GOALKEEPER);
    EXPECT_EQ(face->imageBottom->GetSceneObject().GetComponent<platform::GraphicMaterial>()->material,
              config.bottomWideGoalkeeper);
    // Only the cover changes between the two setups. Running Setup3D again on the same face must
    // flip isFront and swap the wide strip for the tall one.
    viewer->cover = face;
    face->Setup3D(keeper, &config, nullptr, viewer);
    EXPECT_TRUE(face->isFront);
    EXPECT_EQ(face->imageBottom->GetSceneObject().GetComponent<platform::GraphicMaterial>()->material,
              config.bottomTallGoalkeeper);
}

// The sign of the value picks the icon and the label shows its size without the sign, so -4 gives
// "4" with the protection icon. For 0 the text is still written, but label and icon are disabled.
TEST_F(PlayerCardBaseTest, PersonalityShowsItsIconOrNothing) {
    struct Case {
        int sent;
        bool shown;
        // A pointer to a config field, so the table can name an icon before a config object is
        // involved. It is resolved against the fixture's config in the loop.
        platform::SpritePtr PlayerCardConfig::*icon;
    };
    const Case cases[] = {{7, true, &PlayerCardConfig::brutalityIcon},
                          {-4, true, &PlayerCardConfig::protectionIcon},
                          {0, false, nullptr}};
    for (const auto& c : cases) {
        auto p = Robot(50, 10, 10, 10);
        p->Personality = Player::PersonalityInfo::FromSigned(c.sent);
        face->Setup2D(p, &config, nullptr);
        EXPECT_EQ(face->labelBrutality->GetText(), std::to_string(std::abs(c.sent)));
        EXPECT_EQ(face->labelBrutality->Enabled(), c.shown) << c.sent;
        EXPECT_EQ(face->imageBrutalityIcon->Enabled(), c.shown) << c.sent;
        // The row for 0 has a null member pointer, which must not be applied to the config.
        if (c.icon) {
            EXPECT_EQ(face->imageBrutalityIcon->GetSprite(), config.*c.icon);
        }
    }
}

TEST_F(PlayerCardBaseTest, RaritySpritesAndTheirFallback) {
    EXPECT_EQ(config.GetRaritySprite(RarityConfig::Rarity::LEGENDARY), config.legendary);
    // Values outside the enum fall back to common here, both below and above the range. The lookup
    // by plain int behaves differently at the top: 9 gives mythical, while -2 gives common.
    EXPECT_EQ(config.GetRaritySprite(static_cast<RarityConfig::Rarity>(0)), config.common);
    EXPECT_EQ(config.GetRaritySprite(static_cast<RarityConfig::Rarity>(9)), config.common);
    EXPECT_EQ(config.GetRaritySprite(9), config.mythical);
    EXPECT_EQ(config.GetRaritySprite(-2), config.common);
    auto p = Robot(50, 10, 10, 10);
    // The same fallback has to hold when an unknown rarity arrives on a player and goes through a
    // whole card setup.
    p->Rarity = static_cast<RarityConfig::Rarity>(12);
    face->Setup2D(p, &config, nullptr);
    EXPECT_EQ(face->imageRarity->GetSprite(), config.common);
    // Every copy of the build's config shares the strip materials.
    EXPECT_EQ(PlayerCardConfig::Default().bottomTallAttack, config.bottomTallAttack);
}

TEST_F(PlayerCardBaseTest, OnlyAFlatOfferedCardRaisesTheNewUsersSkillDescription) {
    // The accessor returns a reference, so this assignment sets the stored creation date. Making
    // it equal to the current time turns the user into a brand-new one.
    DateAndTimeHelper::UserCreatedDate() = DateAndTimeHelper::CurrentDateTimeInSeconds();
    auto offer = std::make_shared<PlayerCardAdditionalData>();
    offer->IsTransferMarketPlayer = true;
    auto& description = face->skillDescription->GetSceneObject().GetTransform();
    // The match face gets no offer data and its description stays at height 0 although it has
    // text. The flat face with the offer is then moved up by the fixed raise.
    face->SetupMatch3D(Robot(50, 10, 30, 10), &config, nullptr);
    EXPECT_FLOAT_EQ(description.LocalPosition().y, 0);
    EXPECT_NE(face->skillDescription->GetText(), "");
    face->Setup2D(Robot(50, 10, 30, 10), &config, offer);
    EXPECT_FLOAT_EQ(description.LocalPosition().y, PlayerCardBase::SKILL_DESCRIPTION_OFFER_RAISE);
}

// Toggling hides the name, charge and personality widgets but leaves the rarity image visible.
// Resetting clears texts, icon and picture and returns the circles to their default types.
TEST_F(PlayerCardBaseTest, ResetAndContentToggle) {
    auto texture = platform::RenderTexture::Create(8, 8);
    face->SetupMatch3D(Robot(60, 10, 10, 30), &config, texture);
    EXPECT_TRUE(face->playerPicture->Enabled());
    EXPECT_EQ(face->playerPicture->GetTexture(), texture);
    face->ToggleContent(false);
    const std::vector<platform::Component*> content{face->labelName, face->labelCharge, face->labelBrutality,
                                                    face->imageBrutalityIcon};
    for (auto* c : content)
        EXPECT_FALSE(Shown(c));
    EXPECT_TRUE(Shown(face->imageRarity));
    face->ToggleContent(true);
    EXPECT_TRUE(Shown(face->labelCharge));
    face->ResetData();
    EXPECT_FALSE(face->playerPicture->Enabled());
    EXPECT_EQ(face->labelName->GetText(), "");
    EXPECT_EQ(face->labelCharge->GetText(), "");
    EXPECT_EQ(face->labelBrutality->GetText(), "");
    EXPECT_EQ(face->imageBrutalityIcon->GetSprite(), nullptr);
    // With 10, 10, 30 the face had midfield, defense and attack from left to right. After the
    // reset it has the arrangement that a player with three zeros gets, and the right label drops
    // from 10 to 0.
    EXPECT_EQ(face->CurrentLeftType(), T::PLAYER_DEFENSE);
    EXPECT_EQ(face->CurrentCenterType(), T::PLAYER_ATTACK);
    EXPECT_EQ(face->CurrentRightType(), T::PLAYER_MIDFIELD);
    EXPECT_EQ(face->labelSkillCircleRight->GetText(), "0");
}

} // namespace
} // namespace Quorvela
