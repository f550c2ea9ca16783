#include "tests/tactics/pitch/LineUpFixture.h"

#include "core/RarityConfig.h"
#include "tactics/pitch/BrutalityZoneOverlay.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"

#include <cmath>
#include <cstdlib>

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;

class TacticsFieldDrawingTest : public PitchFixture {
protected:
    // Eleven epic starters in a 4-4-2 and five substitutes, all charged (a token's frame greys without
    // energy).
    void FillPitch() {
        auto players = Squad();
        players.resize(14);
        players.push_back(MakePlayer(24, "sub4"));
        players.push_back(MakePlayer(25, "sub5"));
        for (auto& player : players) {
            player->Rarity = RarityConfig::Rarity::EPIC;
            player->status->charge = 100;
        }
        Init(players);
    }

    std::shared_ptr<platform::Texture> Shot(const std::string& name) {
        world.Advance(0.2);
        auto file = world.DataFolder() / (name + ".png");
        EXPECT_TRUE(renderer->Capture(file));
        if (const char* keep = std::getenv("QUORVELA_KEEP_PITCH_SHOT"))
            platform::SavePng(*platform::LoadTexture(file), std::string(keep) + "-" + name + ".png");
        return platform::LoadTexture(file);
    }

    // The slot's centre on the screen, in pixels from the bottom-left corner.
    platform::Vec2 Centre(P position) const {
        auto rect = platform::RectTransform::Of(&Slot(position)->GetSceneObject())->WorldRect();
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    static bool Near(platform::Color drawn, platform::Color expected) {
        return std::abs(drawn.r - expected.r) < 0.04f && std::abs(drawn.g - expected.g) < 0.04f &&
               std::abs(drawn.b - expected.b) < 0.04f;
    }
    static platform::Color Pixel(const platform::Texture& shot, platform::Vec2 at) {
        return shot.GetPixel(static_cast<int>(std::lround(at.x)),
                             shot.Height() - 1 - static_cast<int>(std::lround(at.y)));
    }

    std::unique_ptr<platform::Renderer> renderer =
        platform::Renderer::Create(platform::RendererKind::Offscreen);
};

TEST_F(TacticsFieldDrawingTest, TokensStandOnTheirSlotsAndMoveUpInAllOut) {
    ASSERT_TRUE(renderer);
    FillPitch();
    const platform::Color epic = RarityConfig::GetRaritySimpleColor(RarityConfig::Rarity::EPIC);
    const platform::Color orange = UIColorPresets::GetColorF(ColorPresets::ORANGE);
    // The token's frame disc sits 25 units (scaled 0.55) above the slot's centre.
    const platform::Vec2 frame{0, 25 * 0.55f};
    // The right of a pitch slot's ring: 75 below the centre, radius 55 (its bottom and left lie under
    // the goalkeeper's token, for a centre-back).
    const platform::Vec2 ringSide{-2 + 55 - 3, -75};

    auto normal = Shot("normal");
    ASSERT_TRUE(normal);
    for (P position : {P::GK, P::DL, P::DCL, P::MCR, P::FCL, P::SUB1, P::SUB5}) {
        SCOPED_TRACE(MatchPlayer::FieldPositionText(position));
        EXPECT_TRUE(Near(Pixel(*normal, Centre(position) + frame), epic));
    }
    // Empty slots show no token, only their ring.
    EXPECT_FALSE(Near(Pixel(*normal, Centre(P::DC) + frame), epic));
    EXPECT_TRUE(Near(Pixel(*normal, Centre(P::DC) + ringSide), orange));
    EXPECT_TRUE(Near(Pixel(*normal, Centre(P::DCL) + ringSide), orange));
    const platform::Vec2 normalFullBack = Centre(P::DL);
    const platform::Vec2 normalCentreBack = Centre(P::DCL);

    field->SetFieldStance(static_cast<int>(TacticsField::FieldStance::ALL_OUT));
    auto allOut = Shot("all-out");
    ASSERT_TRUE(allOut);
    // The defence row rises from 104 to 156, 52 units; its centre sub-row drops 39 inside it, so the
    // centre-backs rise 13. The goalkeeper row stays.
    EXPECT_NEAR(Centre(P::DL).y - normalFullBack.y, 52, 0.5);
    EXPECT_NEAR(Centre(P::DCL).y - normalCentreBack.y, 13, 0.5);
    for (P position : {P::DL, P::DCL, P::GK}) {
        SCOPED_TRACE(MatchPlayer::FieldPositionText(position));
        EXPECT_TRUE(Near(Pixel(*allOut, Centre(position) + frame), epic));
    }
    EXPECT_TRUE(Near(Pixel(*allOut, Centre(P::DL) + ringSide), orange));
    // Where the full-back's frame was drawn before, its name plate is now.
    EXPECT_FALSE(Near(Pixel(*allOut, normalFullBack + frame), epic));
}

TEST_F(TacticsFieldDrawingTest, ABestFourFourTwoFillDrawsTokensOnItsSlotsAndTheBench) {
    ASSERT_TRUE(renderer);
    http->Route(platform::HttpMethod::Post, "/api/v1/tactics/set-full-lineup",
                platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"));
    // Two keepers, five defenders, six midfielders and three forwards, none on the pitch yet, and a
    // reserve who stays off.
    auto players = TypedSquad();
    players.push_back(Skilled(41, Type::attacker, 5, 5, 5, 5));
    for (auto& player : players) {
        player->Rarity = RarityConfig::Rarity::EPIC;
        player->status->charge = 100;
    }
    Init(players);
    const platform::Color epic = RarityConfig::GetRaritySimpleColor(RarityConfig::Rarity::EPIC);
    const platform::Vec2 frame{0, 25 * 0.55f};

    field->tacticsPresetPositions = Formation442();
    field->tacticsPresetUseBest = true;
    field->RefreshField();
    // The fill ends after 0.3 s and a frame; the tokens fly back in 0.4 s.
    world.Advance(1);
    auto filled = Shot("best-442");
    ASSERT_TRUE(filled);
    for (P position : {P::GK, P::DL, P::DCL, P::DCR, P::DR, P::ML, P::MCL, P::MCR, P::MR, P::FCL, P::FCR,
                       P::SUB1, P::SUB2, P::SUB3, P::SUB4, P::SUB5}) {
        SCOPED_TRACE(MatchPlayer::FieldPositionText(position));
        EXPECT_TRUE(Near(Pixel(*filled, Centre(position) + frame), epic));
    }
    // The 4-4-2 leaves the centre slots of each row empty.
    for (P position : {P::DC, P::MC, P::FC, P::DMCL, P::OMCL}) {
        SCOPED_TRACE(MatchPlayer::FieldPositionText(position));
        EXPECT_FALSE(Near(Pixel(*filled, Centre(position) + frame), epic));
    }
    EXPECT_FALSE(Player(41)->onField);
}

TEST_F(TacticsFieldDrawingTest, ProtectionLinesAndBrutalityZonesShowInModeZeroAndNotInModeThree) {
    ASSERT_TRUE(renderer);
    auto players = Squad();
    // Protective full backs and right forward; brutal left midfielders and left forward.
    for (int id : {2, 5, 11})
        players[id - 1]->Personality->type = Player::PersonalityType::PROTECTIVE;
    for (int id : {6, 7, 10})
        players[id - 1]->Personality->type = Player::PersonalityType::BRUTAL;
    Init(players);
    field->SetToggleForBrutProt(0);
    field->SetProtLines();
    world.Step();

    // Half-way along the full line from the left back to the left centre-back.
    const platform::Vec2 lineMiddle = (Centre(P::DL) + Centre(P::DCL)) * 0.5f;
    // Inside the left midfielder's zone, beside his token.
    auto* zone = field->brutFieldOBJ->Find("_ML");
    ASSERT_NE(zone, nullptr);
    auto zoneRect = platform::RectTransform::Of(zone)->WorldRect();
    const platform::Vec2 inZone{zoneRect.x + zoneRect.width / 2 + 60, zoneRect.y + zoneRect.height / 2 + 35};

    const platform::Color blue{0, 0x75 / 255.0f, 1, 1};
    const platform::Color grass{0.13f, 0.45f, 0.2f, 1};
    const platform::Color tint = BrutalityZoneOverlay::ZONE_COLOUR;
    const platform::Color zoneOnGrass{grass.r + (tint.r - grass.r) * tint.a,
                                      grass.g + (tint.g - grass.g) * tint.a,
                                      grass.b + (tint.b - grass.b) * tint.a, 1};

    auto both = Shot("overlays-mode-0");
    ASSERT_TRUE(both);
    EXPECT_TRUE(Near(Pixel(*both, lineMiddle), blue));
    EXPECT_TRUE(Near(Pixel(*both, inZone), zoneOnGrass));

    field->SetToggleForBrutProt(3);
    auto none = Shot("overlays-mode-3");
    ASSERT_TRUE(none);
    EXPECT_FALSE(Near(Pixel(*none, lineMiddle), blue));
    EXPECT_TRUE(Near(Pixel(*none, inZone), grass));
}

} // namespace
} // namespace Quorvela::tactics_test
