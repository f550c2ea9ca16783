/*
 * Checks which lines are drawn from a player to the slots around him, given the slots that are
 * occupied. A table of worked line-ups holds the expected full and dashed lines, and Check
 * compares them with the result of LinesFor as sorted text. The table is run as written and again
 * with left and right exchanged, except for rows that opt out. Two more tests hold rules that need
 * no worked row: a line ends on another occupied slot, and the goalkeeper, the bench and positions
 * without a slot draw nothing.
 */
#include "tactics/pitch/ProtectionLineRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

using P = MatchPlayer::FieldPositions;
using Item = ProtectionLineRules::Item;

// The second member of an Item is its dashed flag, so false gives a full line.
Item Full(P p) {
    return {p, false};
}
Item Dashed(P p) {
    return {p, true};
}

// The lines are the complete expected result for this position: an extra line fails just as a
// missing one does.
struct Protector {
    P position;
    std::vector<Item> lines;
};
// Protectors may be fewer than the occupied slots, and those left out are not checked. The
// 3-2-2-1-2 row, for instance, lists four of its eleven.
struct LineUp {
    const char* name;
    std::vector<P> occupied;
    std::vector<Protector> protectors;
    // False where an exception of the right side keeps the mirrored line-up from mirroring the lines.
    bool mirrors = true;
};

// Turns a list into text that is equal for equal sets, and that names the slots when a comparison
// fails. Items are sorted by target, with a full line before a dashed one to the same target. A
// line that appears twice stays twice in the text, so a duplicate is noticed. The list is taken by
// value, which leaves the caller's order alone.
std::string Describe(std::vector<Item> items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::pair(static_cast<int>(a.target), a.dashed) <
               std::pair(static_cast<int>(b.target), b.dashed);
    });
    std::string text;
    for (const auto& item : items)
        text += std::string(item.dashed ? "dashed " : "full ") + MatchPlayer::FieldPositionText(item.target) +
                "; ";
    return text;
}

// Adds the slots one by one; an empty list gives an empty pitch, which one of the tests below
// relies on.
ProtectionLineRules::Occupancy Occupancy(const std::vector<P>& positions) {
    ProtectionLineRules::Occupancy occupied;
    for (P p : positions)
        occupied.Add(p);
    return occupied;
}

// Exchanges left and right in the occupied slots, the protectors and the targets, and keeps each
// line's dashed flag. In the row where FC has FCL beside him and no attacking midfielder, the full
// line to FCL and the dashed one to MCR become a full line to FCR and a dashed one to MCL. The
// name is kept, so a failure is told from the unmirrored one by the test it occurs in.
LineUp Mirrored(const LineUp& lineUp) {
    LineUp mirrored{lineUp.name, {}, {}, true};
    for (P p : lineUp.occupied)
        mirrored.occupied.push_back(ProtectionLineRules::Mirror(p));
    for (const auto& protector : lineUp.protectors) {
        Protector side{ProtectionLineRules::Mirror(protector.position), {}};
        for (const auto& item : protector.lines)
            side.lines.push_back({ProtectionLineRules::Mirror(item.target), item.dashed});
        mirrored.protectors.push_back(side);
    }
    return mirrored;
}

// Every protector's lines in the worked line-ups, compared as sets (the order of items is the drawing
// order only).
const std::vector<LineUp>& WorkedLineUps() {
    // Built on the first call and then shared by both table tests. A line's style belongs to the
    // protector, not to the pair: in the 4-4-2, DL draws a full line to ML while ML draws a dashed
    // one to DL. Rows ending in false cannot be mirrored. With two forwards before OMCL and OMCR,
    // both forwards draw to OMCL; the mirrored row would have the same slots occupied but expect
    // OMCR, and both cannot hold.
    static const std::vector<LineUp> lineUps = {
        {"4-4-2",
         {P::GK, P::DL, P::DCL, P::DCR, P::DR, P::ML, P::MCL, P::MCR, P::MR, P::FCL, P::FCR},
         {{P::DL, {Full(P::DCL), Full(P::ML)}},
          {P::DCL, {Full(P::DCR), Full(P::DL), Dashed(P::MCL)}},
          {P::ML, {Dashed(P::DL), Full(P::MCL)}},
          {P::MCL, {Full(P::MCR), Full(P::ML), Dashed(P::DCL), Dashed(P::FCL)}},
          {P::FCL, {Full(P::FCR), Dashed(P::MCL)}},
          {P::DR, {Full(P::DCR), Full(P::MR)}},
          {P::DCR, {Full(P::DCL), Full(P::DR), Dashed(P::MCR)}},
          {P::MR, {Dashed(P::DR), Full(P::MCR)}},
          {P::MCR, {Full(P::MCL), Full(P::MR), Dashed(P::DCR), Dashed(P::FCR)}},
          {P::FCR, {Full(P::FCL), Dashed(P::MCR)}}}},
        {"4-2-2-1-1",
         {P::GK, P::DL, P::DCL, P::DCR, P::DR, P::DMCL, P::DMCR, P::ML, P::MR, P::OMCL, P::FC},
         {{P::DMCL, {Full(P::DMCR), Dashed(P::DCL), Dashed(P::DL), Dashed(P::ML)}},
          {P::DMCR, {Full(P::DMCL), Dashed(P::DCR), Dashed(P::DR), Dashed(P::MR)}},
          {P::ML, {Dashed(P::DL), Full(P::DMCL), Full(P::OMCL)}},
          {P::MR, {Dashed(P::DR), Full(P::DMCR), Full(P::OMCL)}},
          {P::OMCL, {Dashed(P::ML), Dashed(P::MR), Full(P::FC)}},
          {P::FC, {Full(P::OMCL)}}}},
        {"3-2-2-1-2",
         {P::GK, P::DCL, P::DC, P::DCR, P::DML, P::DMR, P::MCL, P::MCR, P::OMCL, P::FCL, P::FCR},
         {{P::DC, {Full(P::DCL), Full(P::DCR), Dashed(P::MCL), Dashed(P::MCR)}},
          {P::OMCL, {Dashed(P::MCL), Dashed(P::MCR), Dashed(P::FCL), Dashed(P::FCR)}},
          {P::FCL, {Full(P::FCR), Full(P::OMCL)}},
          {P::FCR, {Full(P::FCL), Full(P::OMCL)}}},
         false},
        {"centre-back with the right partner only",
         {P::DC, P::DCR, P::DL, P::DML},
         {{P::DC, {Full(P::DCR), Full(P::DL), Full(P::DML)}}}},
        {"holding pair before DC and DCR",
         {P::DMCL, P::DMCR, P::DC, P::DCR},
         {{P::DMCL, {Full(P::DMCR)}}, {P::DMCR, {Full(P::DMCL), Dashed(P::DCR)}}}},
        {"full front and attacking midfield",
         {P::FCL, P::FC, P::FCR, P::OML, P::OMCL, P::OMCR, P::OMR},
         {{P::FCL, {Full(P::FC), Full(P::OML), Full(P::OMCL)}},
          {P::FCR, {Full(P::FC), Full(P::OMR), Full(P::OMCL)}},
          {P::FC, {Full(P::FCL), Full(P::FCR), Full(P::OMCL), Full(P::OMCR)}}},
         false},
        {"two forwards before both attacking midfielders",
         {P::FCL, P::FCR, P::OMCL, P::OMCR},
         {{P::FCL, {Full(P::FCR), Full(P::OMCL)}}, {P::FCR, {Full(P::FCL), Full(P::OMCL)}}},
         false},
        {"lone left centre-back before a full midfield",
         {P::DCL, P::MCL, P::MC, P::MCR, P::DL, P::DR},
         {{P::DCL, {Dashed(P::DL), Dashed(P::DR), Dashed(P::MC)}}}},
        // The written exceptions of the right side.
        {"DMCR skips MC when the midfield is not balanced",
         {P::DMCL, P::DMCR, P::MC, P::MCR},
         {{P::DMCL, {Full(P::DMCR), Dashed(P::MC)}}, {P::DMCR, {Full(P::DMCL), Dashed(P::MCR)}}},
         false},
        {"DMCR joins MC when the midfield is balanced",
         {P::DMCL, P::DMCR, P::MC},
         {{P::DMCL, {Full(P::DMCR), Dashed(P::MC)}}, {P::DMCR, {Full(P::DMCL), Dashed(P::MC)}}}},
        {"FC with only FCL beside him",
         {P::FC, P::FCL, P::OMCL, P::OMCR},
         {{P::FC, {Full(P::FCL), Full(P::OMCL)}}},
         false},
        {"FC with only FCR beside him",
         {P::FC, P::FCR, P::OMCL, P::OMCR},
         {{P::FC, {Full(P::FCR), Full(P::OMCL)}}},
         false},
        {"FC with one partner and no attacking midfielder",
         {P::FC, P::FCL, P::MCL, P::MCR},
         {{P::FC, {Full(P::FCL), Dashed(P::MCR)}}}},
        {"a lone centre-back before both holding midfielders",
         {P::DC, P::DL, P::DR, P::DMCL, P::DMCR},
         {{P::DC, {Dashed(P::DR), Dashed(P::DL), Dashed(P::DMCL), Dashed(P::DMCR)}}}},
        {"a lone left centre-back before one holding midfielder",
         {P::DCL, P::DL, P::DR, P::DMCR},
         {{P::DCL, {Dashed(P::DR), Dashed(P::DL), Full(P::DMCR)}}}},
        {"DML with two centre-backs, both holding midfielders and one in midfield",
         {P::DML, P::DL, P::DCL, P::DCR, P::DMCL, P::DMCR, P::MC, P::OML},
         {{P::DML, {Full(P::DL), Full(P::DCL), Full(P::DMCL), Dashed(P::MC), Dashed(P::OML)}}}},
        {"DML with one centre-back, one holding midfielder and ML",
         {P::DML, P::DL, P::DC, P::ML, P::DMCR, P::MCL, P::MCR},
         {{P::DML, {Full(P::DL), Dashed(P::DMCR), Full(P::MCL), Full(P::ML)}}}},
        {"OML with ML, two forwards and the attacking pair",
         {P::OML, P::ML, P::FC, P::FCR, P::OMCL, P::OMCR, P::MCL, P::MCR},
         {{P::OML, {Full(P::ML), Full(P::FC), Full(P::OMCL), Full(P::MCL)}}}},
        {"OML without ML and with one attacking midfielder",
         {P::OML, P::DML, P::FCR, P::OMCR, P::MC},
         {{P::OML, {Dashed(P::DML), Full(P::FCR), Dashed(P::OMCR), Dashed(P::MC)}}}},
        {"MC with only MCR beside him",
         {P::MC, P::MCR, P::ML, P::DML, P::OML, P::DMCL, P::OMCR},
         {{P::MC,
           {Full(P::MCR), Full(P::ML), Full(P::DML), Full(P::OML), Dashed(P::DMCL), Dashed(P::OMCR)}}}},
        {"MC alone in midfield without either pair",
         {P::MC, P::ML, P::MR, P::DCL, P::DC, P::DCR, P::FC},
         {{P::MC, {Dashed(P::ML), Dashed(P::MR), Dashed(P::DC), Dashed(P::FC)}}}},
        {"OMCL with his partner, three forwards and three central midfielders",
         {P::OMCL, P::OMCR, P::FCL, P::FC, P::FCR, P::ML, P::MCL, P::MC, P::MCR},
         {{P::OMCL, {Full(P::OMCR), Full(P::FCL), Full(P::FC), Dashed(P::ML), Full(P::MCL), Full(P::MC)}}}},
        {"DMCL alone with two centre-backs and two central midfielders",
         {P::DMCL, P::DCL, P::DC, P::MCL, P::MCR, P::DML, P::DMR},
         {{P::DMCL,
           {Dashed(P::DCL), Dashed(P::DC), Dashed(P::MCL), Dashed(P::MCR), Dashed(P::DML), Dashed(P::DMR)}}}},
        {"DMCL alone with one centre-back and an empty midfield",
         {P::DMCL, P::DC, P::ML, P::MR},
         {{P::DMCL, {Full(P::DC), Dashed(P::ML), Dashed(P::MR)}}}},
    };
    return lineUps;
}

// The two nested traces put the line-up's name and the protector's slot into a failure message.
// EXPECT lets the remaining protectors be checked after a failure.
void Check(const LineUp& lineUp) {
    SCOPED_TRACE(lineUp.name);
    const auto occupied = Occupancy(lineUp.occupied);
    for (const auto& protector : lineUp.protectors) {
        SCOPED_TRACE(MatchPlayer::FieldPositionText(protector.position));
        EXPECT_EQ(Describe(ProtectionLineRules::LinesFor(protector.position, occupied)),
                  Describe(protector.lines));
    }
}

TEST(ProtectionLineRulesTest, WorkedLineUps) {
    for (const auto& lineUp : WorkedLineUps())
        Check(lineUp);
}

// Needs no second table, so a new row is tested on both sides unless it sets mirrors to false. Do
// that only where the rules favour one side, or half of the check is lost without notice.
TEST(ProtectionLineRulesTest, MirroredLineUpsDrawMirroredLines) {
    for (const auto& lineUp : WorkedLineUps())
        if (lineUp.mirrors)
            Check(Mirrored(lineUp));
}

TEST(ProtectionLineRulesTest, EveryItemNamesAnotherOccupiedSlot) {
    // Every position a protector can stand on, with each of a few line-ups around him.
    const std::vector<std::vector<P>> lineUps = {
        {P::GK, P::DL, P::DCL, P::DCR, P::DR, P::ML, P::MCL, P::MCR, P::MR, P::FCL, P::FCR},
        {P::GK, P::DL, P::DCL, P::DC, P::DCR, P::DR, P::DMCL, P::MC, P::OMCR, P::FC, P::OML},
        {},
    };
    // With the empty line-up no target can be occupied, so a line drawn from any position would
    // fail there.
    for (const auto& positions : lineUps)
        for (int value = 1; value <= 31; ++value) {
            // The protector is taken by number, whether or not his own slot is in the line-up, so
            // LinesFor is also asked about players the occupancy does not hold. A position
            // numbered above 31 would not be reached by this loop.
            const auto position = static_cast<P>(value);
            auto occupied = Occupancy(positions);
            for (const auto& item : ProtectionLineRules::LinesFor(position, occupied)) {
                EXPECT_NE(item.target, position);
                EXPECT_TRUE(occupied.Has(item.target)) << MatchPlayer::FieldPositionText(item.target);
            }
        }
}

TEST(ProtectionLineRulesTest, GoalkeeperBenchAndSlotlessPositionsDrawNothing) {
    // Fills the slots in front of the goalkeeper and two on the bench, so an empty result comes
    // from the protector's own position and not from a lack of neighbours. SUB1 is occupied and
    // SUB5 is not, and both must draw nothing.
    const auto everyone = Occupancy({P::GK, P::DL, P::DCL, P::DC, P::DCR, P::DR, P::SUB1, P::SUB2});
    for (P position : {P::GK, P::SUB1, P::SUB5, P::DMC, P::OMC, P::NONE})
        EXPECT_TRUE(ProtectionLineRules::LinesFor(position, everyone).empty())
            << MatchPlayer::FieldPositionText(position);
}

} // namespace
} // namespace Quorvela
