/*
 * Builds four views that show a player's name, feeds them names that contain markup, and compares
 * the label's plain text with the name it was given. A table pairs each view's description with a
 * function that creates the view and returns its name label, so the loop at the end can run every
 * name through every view.
 */
#include "tests/ui/cards/CardsFixture.h"

#include "model/DNAInfo.h"
#include "model/Player.h"
#include "squad/PlayersSquadCellView.h"
#include "squad/transfer/PlayerTransferAttributesCellView.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/cards/PlayerCard2DFront.h"
#include "ui/cards/PlayerCard2D_Poolable.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Names come from the server: in any label that shows one, a name that holds rich-text tags reads as
// written and changes nothing else in the label.
namespace Quorvela {
namespace {

std::shared_ptr<Player::Names> NamesOf(const std::string& name) {
    auto names = std::make_shared<Player::Names>();
    // All four name fields hold the same text, so the result does not depend on which of them a
    // label reads.
    names->name = names->fullName = names->shortName = names->lastName = name;
    return names;
}

std::shared_ptr<Player> PlayerNamed(const std::string& name) {
    auto player = std::make_shared<Player>();
    player->id = 7;
    player->names = NamesOf(name);
    return player;
}

class HostileNamesTest : public CardsFixture {};

TEST_F(HostileNamesTest, EveryLabelOfAPlayersNameShowsTheNameAsWritten) {
    using Shows = std::function<platform::Text*(const std::string& name)>;
    // Both cards need one step of the world before the placer's prefab is asked for, and give null
    // if none was placed; the rows' labels are read right after SetData.
    const std::vector<std::pair<const char*, Shows>> labels = {
        {"2D player card",
         [&](const std::string& name) -> platform::Text* {
             auto* placer = MakePlacer<PPPlayerCard2D>("Card", {260, 360});
             placer->Setup(PlayerNamed(name));
             world.Step();
             auto* card = placer->PlacedPrefab();
             return card ? card->playerCard2DFront->labelName : nullptr;
         }},
        {"DNA card",
         [&](const std::string& name) -> platform::Text* {
             auto dna = std::make_shared<DNAInfo>();
             dna->Names = NamesOf(name);
             auto* placer = MakePlacer<PPDNACard>("DNA", {400, 520});
             placer->Setup(dna, false);
             world.Step();
             auto* card = placer->PlacedPrefab();
             return card ? card->labelName : nullptr;
         }},
        {"squad row",
         [&](const std::string& name) -> platform::Text* {
             auto* row = PlayersSquadCellView::Create(canvas);
             row->SetData({PlayerNamed(name)});
             return row->playerNameLabel;
         }},
        {"transfer attributes row",
         [&](const std::string& name) -> platform::Text* {
             auto* row = PlayerTransferAttributesCellView::Create(canvas);
             row->SetData(PlayerTransferAttributesScrollerData(PlayerNamed(name)), [] {});
             return row->playerNameLabel;
         }},
    };
    // The names cover a closed tag pair, a line break, a tag left open and a tag at the end.
    for (const std::string name :
         {"<color=#ff0000>Vex</color>", "Vex<br>Holloway", "<b>Vex", "Vex <size=90>"}) {
        for (const auto& [where, show] : labels) {
            SCOPED_TRACE(std::string(where) + ": " + name);
            auto* label = show(name);
            ASSERT_NE(label, nullptr);
            // For `<b>Vex` the label has to give back all six characters, not just the last three.
            EXPECT_EQ(label->PlainText(), name);
        }
    }
}

} // namespace
} // namespace Quorvela
