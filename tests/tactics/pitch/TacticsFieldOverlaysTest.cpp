/*
 * Places players by position text on a test field and checks the two overlays that depend on their
 * personalities: lines joining protectors to nearby occupied slots, and zone values written into
 * brutMat for brutal players. A test places a line-up, triggers a redraw and compares the result
 * as plain text, with Drawn() for the lines and LitZones() for the zones. Lines appear one frame
 * after the request, while zones can be read straight after the call. The display mode ties both
 * together, since it decides whether zones are lit and whether lines are opaque.
 */
#include "tests/tactics/pitch/PitchFixture.h"

#include "tactics/pitch/LineRendererProt.h"
#include "tactics/pitch/RenderLineClass.h"
#include "ui/buttons/CustomButton.h"
#include "ui/visuals/MaterialProperties.h"

#include "platform/engine/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UILineRenderer.h"

#include <set>

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;
using Kind = Player::PersonalityType;

// LitZones() looks at these names and no others, so a zone missing here could light up unnoticed.
// Names such as _DCCL stand between two slots: they are lit by a player of a neighbouring slot, as
// when dcl and dcr are both brutal and dc is empty.
constexpr const char* kZoneSwitches[] = {"_DL",   "_DCL",  "_DCCL", "_DC",   "_DCCR", "_DCR", "_DR",   "_DML",
                                         "_DMCL", "_DMC",  "_DMCR", "_DMR",  "_ML",   "_MCL", "_MCCL", "_MC",
                                         "_MCCR", "_MCR",  "_MR",   "_OML",  "_OMCL", "_OMC", "_OMCR", "_OMR",
                                         "_FCL",  "_FCCL", "_FC",   "_FCCR", "_FCR"};

class TacticsFieldOverlaysTest : public PitchFixture {
protected:
    // Looked up through field at each call instead of being cached, so it goes with whatever field
    // points to at that moment.
    LineRendererProt* Lines() const { return field->GetSceneObject().GetComponent<LineRendererProt>(); }

    // Players on the positions, with the personality given for some of them; ids from 1.
    void Place(const std::vector<std::pair<std::string, Kind>>& line) {
        std::vector<PlayerPtr> players;
        // Ids follow the order of the list, so Player(2) in a test is the second pair given to
        // Place().
        std::int64_t id = 1;
        for (auto& [position, kind] : line)
            players.push_back(MakePlayer(id++, position, 40, kind));
        Init(players);
    }

    // Starts a redraw and runs the frame it waits for.
    void Redraw() {
        // SetProtLines() only requests the redraw. Without the step RenderLines would still be as
        // it was before the call.
        field->SetProtLines();
        world.Step();
    }

    // "<from> <to>" and the kind of every line, in drawing order.
    std::vector<std::string> Drawn() const {
        // The result keeps direction, kind and order, so a comparison fails when a line is drawn
        // from the wrong end or at the wrong place in the order.
        std::vector<std::string> drawn;
        for (auto* line : Lines()->RenderLines)
            drawn.push_back(line->GetSceneObject().Name() + (line->isDashed ? " dashed" : " full"));
        return drawn;
    }

    std::set<std::string> LitZones() const {
        std::set<std::string> lit;
        for (const char* zone : kZoneSwitches) {
            const float value = field->brutMat->GetFloat(zone);
            // A value between 0 and 1 fails the test but lets the walk go on. EXPECT is needed
            // here because a fatal ASSERT can't be used in a function that returns a value.
            EXPECT_TRUE(value == 0 || value == 1) << zone;
            if (value == 1)
                lit.insert(zone);
        }
        return lit;
    }
};

// --- Protection lines ---

TEST_F(TacticsFieldOverlaysTest, ARedrawJoinsProtectorsToTheirSlotsOnceTheFrameIsOver) {
    // DL is the one protector. DCL and ML get a line from it, while GK, DCR and MCL are there to
    // show that occupied slots further away get none.
    Place({{"gk", Kind::NONE},
           {"dl", Kind::PROTECTIVE},
           {"dcl", Kind::NONE},
           {"dcr", Kind::NONE},
           {"ml", Kind::NONE},
           {"mcl", Kind::NONE}});
    field->SetProtLines();
    // Still empty right after the request, which proves that the work waits for the frame.
    EXPECT_TRUE(Lines()->RenderLines.empty());
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"DL DCL full", "DL ML full"}));

    // Line points are in the field's local space, so the slots' world positions are converted with
    // this transform before comparing.
    auto* own = &field->GetSceneObject();
    for (auto* line : Lines()->RenderLines) {
        auto* renderer = line->lineToRender;
        EXPECT_EQ(renderer->LineThickness(), LineRendererProt::FULL_THICKNESS);
        EXPECT_EQ(renderer->GetTexture(), Lines()->renderFull);
        EXPECT_NEAR(renderer->GetColor().r, 0, 0.01);
        EXPECT_NEAR(renderer->GetColor().g, 0x75 / 255.0, 0.01);
        EXPECT_NEAR(renderer->GetColor().b, 1, 0.01);
        EXPECT_EQ(line->canvasOwnGroup->Alpha(), 1);
        EXPECT_EQ(line->GetSceneObject().Parent(), Lines()->fieldObj);
        ASSERT_EQ(renderer->Points().size(), 2u);
        // Point 0 must lie on the slot the line comes from and point 1 on the slot it goes to,
        // which is why the order of this list matters.
        const auto ends = {line->objToConnectFrom, line->objToConnectTo};
        int i = 0;
        for (auto* end : ends) {
            const auto at = own->GetTransform().InverseTransformPoint(end->GetTransform().Position());
            EXPECT_NEAR(renderer->Points()[i].x, at.x, 0.01);
            EXPECT_NEAR(renderer->Points()[i].y, at.y, 0.01);
            ++i;
        }
    }
    // Positions are gathered from midfield back to the keeper, not in the order in which the
    // players were placed. This order decides which protector is handled first and so the drawing
    // order.
    EXPECT_EQ(Lines()->currentPositions, (std::vector<P>{P::ML, P::MCL, P::DL, P::DCL, P::DCR, P::GK}));
    EXPECT_EQ(Lines()->currentProtFieldBoxes, std::vector<FieldPositionBox*>{Slot(P::DL)});

    // A line keeps its ends until the next redraw, however the slots move.
    const auto before = Lines()->RenderLines.front()->lineToRender->Points();
    // The stance moves the slots. The points were copied beforehand because the later redraw
    // replaces the line that owned them.
    field->SetFieldStance(static_cast<int>(TacticsField::FieldStance::ALL_OUT));
    world.Step();
    EXPECT_EQ(Lines()->RenderLines.front()->lineToRender->Points()[1].y, before[1].y);
    Redraw();
    EXPECT_NE(Lines()->RenderLines.front()->lineToRender->Points()[1].y, before[1].y);
}

// Calls CreateNewLine() directly, without any protectors, to pin the rule for two requests on the
// same pair of slots.
TEST_F(TacticsFieldOverlaysTest, AFullRequestReplacesADashedLineInEitherOrder) {
    Init(Squad());
    auto* lines = Lines();
    auto* a = &Slot(P::DL)->GetSceneObject();
    auto* b = &Slot(P::ML)->GetSceneObject();
    auto* c = &Slot(P::DCL)->GetSceneObject();
    struct Case {
        const char* name;
        // From, to and whether the line is dashed.
        std::vector<std::tuple<platform::SceneObject*, platform::SceneObject*, bool>> requests;
        std::vector<std::string> drawn;
    };
    // A pair counts as the same in both directions. In the first row the dashed DL to ML line is
    // dropped when the full ML to DL request comes, and the new line goes to the end, after DL to
    // DCL. In the second row the full line is already there, so the later dashed request adds
    // nothing and the order stays.
    const std::vector<Case> cases = {
        {"dashed, then full the other way",
         {{a, b, true}, {a, c, false}, {b, a, false}},
         {"DL DCL full", "ML DL full"}},
        {"full, then dashed", {{a, b, false}, {a, c, false}, {b, a, true}}, {"DL ML full", "DL DCL full"}},
        {"dashed twice", {{a, b, true}, {b, a, true}}, {"DL ML dashed"}},
        {"full twice", {{a, b, false}, {a, b, false}}, {"DL ML full"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Drops the lines of the row before, otherwise its pairs would count as already drawn.
        lines->ResetLines();
        for (auto& [from, to, dashed] : row.requests)
            lines->CreateNewLine(from, to, dashed);
        // No frame is run first: CreateNewLine() takes effect at once, unlike SetProtLines().
        EXPECT_EQ(Drawn(), row.drawn);
        for (auto* line : lines->RenderLines)
            EXPECT_EQ(line->lineToRender->LineThickness(),
                      line->isDashed ? LineRendererProt::DASHED_THICKNESS : LineRendererProt::FULL_THICKNESS);
        world.Step();
    }
}

// Five requests give four lines. ML leaves a dashed line to DL and a full one to DMCL. DL then
// adds DCL, its full request to ML removes the dashed line and is appended, and DMCL comes last.
TEST_F(TacticsFieldOverlaysTest, TwoProtectorsAskingForOnePairDrawOneFullLine) {
    // DL asks for a full line to ML and ML for a dashed one to DL; ML is handled first.
    Place({{"gk", Kind::NONE},
           {"dl", Kind::PROTECTIVE},
           {"dcl", Kind::NONE},
           {"dcr", Kind::NONE},
           {"dmcl", Kind::NONE},
           {"dmcr", Kind::NONE},
           {"ml", Kind::PROTECTIVE}});
    Redraw();
    // The full line takes the dashed one's place at the end of the drawing order.
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"ML DMCL full", "DL DCL full", "DL ML full", "DL DMCL full"}));
}

TEST_F(TacticsFieldOverlaysTest, NoProtectorOrOnlyAGoalkeeperAndSubstitutesDrawNothing) {
    Place({{"gk", Kind::NONE}, {"dl", Kind::PROTECTIVE}, {"dcl", Kind::NONE}});
    Redraw();
    // Stops the test here if nothing was drawn, because front() on an empty vector is undefined.
    ASSERT_FALSE(Lines()->RenderLines.empty());
    // The line's object is destroyed by the redraw, so only its name is kept.
    const std::string old = Lines()->RenderLines.front()->GetSceneObject().Name();
    // The protector leaves; the next redraw removes every old line.
    field->RemovePlayerFromField(Player(2), true);
    Redraw();
    EXPECT_TRUE(Lines()->RenderLines.empty());
    // The scene object must be gone from the parent too, not just its entry in RenderLines.
    EXPECT_EQ(Lines()->fieldObj->Find(old), nullptr);

    Rebuild();
    Place({{"gk", Kind::PROTECTIVE},
           {"dl", Kind::NONE},
           {"dcl", Kind::NONE},
           {"dc", Kind::NONE},
           {"sub1", Kind::PROTECTIVE},
           {"sub2", Kind::NONE}});
    Redraw();
    EXPECT_TRUE(Lines()->RenderLines.empty());
    // Both the keeper and the substitute are found as protectors, so the empty result comes from
    // where they stand and not from a failed search.
    EXPECT_EQ(Lines()->currentProtFieldBoxes.size(), 2u);
}

TEST_F(TacticsFieldOverlaysTest, HiddenLinesStayHiddenAcrossModesUntilTheNextRedraw) {
    Place({{"gk", Kind::NONE}, {"dl", Kind::PROTECTIVE}, {"dcl", Kind::NONE}, {"ml", Kind::NONE}});
    Redraw();
    ASSERT_EQ(Lines()->RenderLines.size(), 2u);
    // Hiding switches the renderer itself off. A mode works on the alpha of the line's group
    // instead, so the two are independent.
    field->ToggleProtLines(false);
    // Modes 1 and 0 want lines and mode 3 does not. Going through both kinds shows that no mode
    // change enables a hidden renderer again.
    for (int mode : {1, 0, 3, 0}) {
        field->SetToggleForBrutProt(mode);
        world.Step();
        for (auto* line : Lines()->RenderLines)
            EXPECT_FALSE(line->lineToRender->Enabled()) << mode;
    }
    Redraw();
    ASSERT_EQ(Lines()->RenderLines.size(), 2u);
    for (auto* line : Lines()->RenderLines) {
        EXPECT_TRUE(line->lineToRender->Enabled());
        EXPECT_EQ(line->canvasOwnGroup->Alpha(), 1);
    }
}

TEST_F(TacticsFieldOverlaysTest, AModeWithoutLinesKeepsNewLinesTransparent) {
    Place({{"gk", Kind::NONE}, {"dl", Kind::PROTECTIVE}, {"dcl", Kind::NONE}, {"ml", Kind::NONE}});
    Redraw();
    // Mode 2 shows zones without lines. Existing lines turn transparent at once, with no frame in
    // between.
    field->SetToggleForBrutProt(2);
    for (auto* line : Lines()->RenderLines)
        EXPECT_EQ(line->canvasOwnGroup->Alpha(), 0);
    // The redraw still creates both lines in this mode and gives them the current visibility, so a
    // later mode change can show them without another redraw.
    Redraw();
    ASSERT_EQ(Lines()->RenderLines.size(), 2u);
    for (auto* line : Lines()->RenderLines)
        EXPECT_EQ(line->canvasOwnGroup->Alpha(), 0);
    EXPECT_FALSE(Lines()->AlphaVisibilityBool);
    field->SetToggleForBrutProt(1);
    for (auto* line : Lines()->RenderLines)
        EXPECT_EQ(line->canvasOwnGroup->Alpha(), 1);
}

TEST_F(TacticsFieldOverlaysTest, AFailedRedrawIsLoggedAndKeepsWhatItMade) {
    Place({{"gk", Kind::NONE}, {"dl", Kind::PROTECTIVE}, {"dcl", Kind::NONE}, {"ml", Kind::NONE}});
    // Kept so that the second half can put the parent back. Without a parent the creation of a
    // line fails.
    auto* parent = Lines()->fieldObj;
    Lines()->fieldObj = nullptr;
    Redraw();
    // The failure is caught inside the redraw and logged twice over, as a general message and as
    // the cause, so nothing reaches the test as an exception.
    EXPECT_TRUE(world.Logged("There was an issue with one of the prot lines trying to be set"));
    EXPECT_TRUE(world.Logged("Error: the protection lines have no parent object"));
    EXPECT_TRUE(Lines()->RenderLines.empty());
    world.ClearLogs();
    Lines()->fieldObj = parent;
    // The next redraw works as usual, so a failure leaves nothing behind that blocks later ones.
    Redraw();
    EXPECT_EQ(Lines()->RenderLines.size(), 2u);
}

// --- Brutality zones and modes ---

TEST_F(TacticsFieldOverlaysTest, EachBrutalPlayerLightsTheZoneHisRowChooses) {
    struct Case {
        std::vector<std::pair<std::string, Kind>> line;
        std::set<std::string> lit;
    };
    const Kind B = Kind::BRUTAL, N = Kind::NONE;
    // The zone depends on who else stands in the row, brutal or not. A lone dmcr lights the centre
    // _DMC, but with a plain player on dmcl he lights his own _DMCR. Likewise mcl beside mc lights
    // _MC, since a pair of centre and side is drawn shifted. The last row shows that a keeper and
    // a substitute light nothing.
    const std::vector<Case> cases = {
        {{{"dcl", B}, {"dc", B}, {"dcr", B}}, {"_DCL", "_DC", "_DCR"}},
        {{{"dcl", B}, {"dcr", B}}, {"_DCCL", "_DCCR"}},
        {{{"dc", B}, {"dcr", B}}, {"_DCCL", "_DC"}},
        {{{"dcl", B}}, {"_DC"}},
        {{{"dcr", B}}, {"_DC"}},
        {{{"dc", B}}, {"_DC"}},
        {{{"fc", B}, {"fcl", B}}, {"_FCCR", "_FC"}},
        {{{"fc", B}, {"fcl", N}, {"fcr", N}}, {"_FC"}},
        {{{"mcl", B}, {"mc", N}}, {"_MC"}},
        {{{"mcr", B}, {"mc", N}, {"mcl", N}}, {"_MCR"}},
        {{{"dmcr", B}}, {"_DMC"}},
        {{{"dmcr", B}, {"dmcl", N}}, {"_DMCR"}},
        {{{"omcl", B}, {"omcr", B}}, {"_OMCL", "_OMCR"}},
        {{{"dl", B}, {"dml", B}, {"omr", B}, {"mr", B}}, {"_DL", "_DML", "_OMR", "_MR"}},
        {{{"gk", B}, {"sub1", B}, {"dl", N}}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line.front().first + " and " + std::to_string(row.line.size() - 1) + " more");
        Rebuild();
        Place(row.line);
        field->SetBrutFields();
        EXPECT_EQ(LitZones(), row.lit);
    }
}

TEST_F(TacticsFieldOverlaysTest, AnyZoneRedrawClearsTheOffsetsAndOldZones) {
    Place({{"dc", Kind::BRUTAL}, {"dl", Kind::NONE}});
    // The offsets and the _FCR zone are leftovers set by hand. Nobody stands on FCR, so a redraw
    // that only added zones would leave it lit.
    field->brutMat->SetFloat("_CenterOffset", 0.04f);
    field->brutMat->SetFloat("_WingOffset", 0.05f);
    field->brutMat->SetFloat("_FCR", 1);
    field->SetBrutFields();
    EXPECT_EQ(field->brutMat->GetFloat("_CenterOffset"), 0);
    EXPECT_EQ(field->brutMat->GetFloat("_WingOffset"), 0);
    EXPECT_EQ(LitZones(), std::set<std::string>{"_DC"});
    // While zones are not wanted a redraw changes nothing.
    field->ToggleBrut(false);
    EXPECT_TRUE(LitZones().empty());
    // The brutal player is still on DC, so it is the switch alone that keeps this call from
    // lighting his zone.
    field->SetBrutFields();
    EXPECT_TRUE(LitZones().empty());
    // Switching on redraws the zones by itself, with no call to SetBrutFields().
    field->ToggleBrut(true);
    EXPECT_EQ(LitZones(), std::set<std::string>{"_DC"});
}

TEST_F(TacticsFieldOverlaysTest, TheModeTableSwitchesZonesLinesAndThePicture) {
    Place({{"dc", Kind::BRUTAL}, {"dl", Kind::PROTECTIVE}, {"dcl", Kind::NONE}});
    Redraw();
    struct Mode {
        int mode;
        platform::SpritePtr picture;
        bool zones, lines;
    };
    // Mode 0 shows both overlays, 1 the lines, 2 the zones and 3 neither. A number past the table,
    // here 9, behaves as mode 0.
    const std::vector<Mode> modes = {{0, field->toggleSpriteBrutProt, true, true},
                                     {1, field->ToggleSpriteProt, false, true},
                                     {2, field->ToggleSpriteBrut, true, false},
                                     {3, field->ToggleSpriteBrutProtOff, false, false},
                                     {9, field->toggleSpriteBrutProt, true, true}};
    for (const auto& row : modes) {
        SCOPED_TRACE(row.mode);
        field->SetToggleForBrutProt(row.mode);
        EXPECT_EQ(field->toggleSpriteButton->GetSprite(), row.picture);
        EXPECT_EQ(field->brutToggleCurrent, row.zones);
        // DC holds the one brutal player, so a mode with zones lights exactly one.
        EXPECT_EQ(LitZones().size(), row.zones ? 1u : 0u);
        EXPECT_EQ(Lines()->AlphaVisibilityBool, row.lines);
    }
    // A negative mode changes nothing.
    field->SetToggleForBrutProt(3);
    // Mode 3 is set first because there both overlays are off. Had the negative mode fallen back
    // to mode 0, the zones and the picture would have changed.
    field->SetToggleForBrutProt(-1);
    EXPECT_FALSE(field->brutToggleCurrent);
    EXPECT_EQ(field->toggleSpriteButton->GetSprite(), field->ToggleSpriteBrutProtOff);
}

TEST_F(TacticsFieldOverlaysTest, StoredModesOutOfRangeOrUnsetApplyAsTheyShould) {
    // Presses the toggle button and returns the mode that is current after the press.
    auto click = [&] {
        world.Advance(1);
        field->toggleBrutProtButton->GetSceneObject().GetComponent<platform::Button>()->Click();
        return field->currentToggle;
    };
    const std::vector<std::pair<std::string, Kind>> line = {{"dc", Kind::BRUTAL}, {"dl", Kind::PROTECTIVE}};

    // Must be stored before Place(), because the mode is read while the field is set up.
    platform::Settings::SetInt(TacticsField::LAST_TOGGLE_KEY, 7);
    Place(line);
    // The stored number is kept as it is although it applies as mode 0. The next click then wraps
    // to 0 instead of counting on to 8.
    EXPECT_EQ(field->currentToggle, 7);
    EXPECT_EQ(field->toggleSpriteButton->GetSprite(), field->toggleSpriteBrutProt);
    EXPECT_TRUE(field->brutToggleCurrent);
    EXPECT_EQ(LitZones(), std::set<std::string>{"_DC"});
    EXPECT_EQ(click(), 0);

    platform::Settings::DeleteKey(TacticsField::LAST_TOGGLE_KEY);
    Rebuild();
    Place(line);
    // With nothing stored the mode is -1, which switches nothing, so both overlays keep their
    // initial visible state. One click counts from -1 to 0.
    EXPECT_EQ(field->currentToggle, -1);
    EXPECT_TRUE(field->brutToggleCurrent);
    EXPECT_TRUE(Lines()->AlphaVisibilityBool);
    EXPECT_EQ(click(), 0);
}

} // namespace
} // namespace Quorvela::tactics_test
