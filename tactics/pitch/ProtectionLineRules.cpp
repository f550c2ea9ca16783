#include "tactics/pitch/ProtectionLineRules.h"

#include <array>

namespace Quorvela {

using P = MatchPlayer::FieldPositions;
using Item = ProtectionLineRules::Item;

P ProtectionLineRules::Mirror(P position) {
    switch (position) {
    case P::DL:
        return P::DR;
    case P::DR:
        return P::DL;
    case P::DCL:
        return P::DCR;
    case P::DCR:
        return P::DCL;
    case P::DML:
        return P::DMR;
    case P::DMR:
        return P::DML;
    case P::DMCL:
        return P::DMCR;
    case P::DMCR:
        return P::DMCL;
    case P::ML:
        return P::MR;
    case P::MR:
        return P::ML;
    case P::MCL:
        return P::MCR;
    case P::MCR:
        return P::MCL;
    case P::OML:
        return P::OMR;
    case P::OMR:
        return P::OML;
    case P::OMCL:
        return P::OMCR;
    case P::OMCR:
        return P::OMCL;
    case P::FCL:
        return P::FCR;
    case P::FCR:
        return P::FCL;
    default:
        return position;
    }
}

namespace {

using Row = std::array<P, 3>;
using Pair = std::array<P, 2>;
constexpr Row kBack{P::DCL, P::DC, P::DCR};
constexpr Row kMid{P::MCL, P::MC, P::MCR};
constexpr Row kFront{P::FCL, P::FC, P::FCR};
constexpr Pair kHolding{P::DMCL, P::DMCR};
constexpr Pair kAttacking{P::OMCL, P::OMCR};

// The rules are written for the left side; a right-side player runs them mirrored, so every position
// named here is exchanged left for right before it is looked up or drawn.
class Lines {
public:
    Lines(ProtectionLineRules::Occupancy occupied, bool mirrored, std::vector<Item>& out)
        : occupied_(occupied), mirrored_(mirrored), out_(out) {}

    // The same player, with the names taken as written (for the exceptions of the right side).
    Lines Unmirrored() const { return Lines(occupied_, false, out_); }
    Lines Mirrored() const { return Lines(occupied_, !mirrored_, out_); }

    bool Has(P p) const { return occupied_.Has(At(p)); }
    void Full(P p) const { Add(p, false); }
    void Dashed(P p) const { Add(p, true); }
    void Line(P p, bool dashed) const { Add(p, dashed); }

    template <std::size_t N> int Count(const std::array<P, N>& slots) const {
        int count = 0;
        for (P p : slots)
            count += Has(p) ? 1 : 0;
        return count;
    }
    template <std::size_t N> void FirstOf(const std::array<P, N>& slots, bool dashed) const {
        for (P p : slots)
            if (Has(p)) {
                Line(p, dashed);
                return;
            }
    }
    // Two or more of the row: full to a, else to b; exactly one: dashed to it.
    void NearPick(const Row& row, P a, P b) const {
        const int count = Count(row);
        if (count >= 2)
            Full(Has(a) ? a : b);
        else if (count == 1)
            FirstOf(row, true);
    }
    void DashedSpread(const Row& row) const {
        if (Count(row) == 3) {
            Dashed(row[1]);
            return;
        }
        for (P p : row)
            Dashed(p);
    }
    void FullSpread(const Row& row) const {
        switch (Count(row)) {
        case 1:
            FirstOf(row, false);
            break;
        case 2:
            for (P p : row)
                Dashed(p);
            break;
        case 3:
            Full(row[1]);
            Dashed(row[0]);
            Dashed(row[2]);
            break;
        default:
            break;
        }
    }
    // Both: full to the first; one: dashed to it.
    void PairPick(const Pair& pair) const {
        if (Count(pair) == 2)
            Full(pair[0]);
        else
            FirstOf(pair, true);
    }
    // PairPick, and with the pair empty a dashed line to the first occupied slot of the fallback row.
    void PairPickOr(const Pair& pair, const Row& fallback) const {
        if (Count(pair) == 0)
            FirstOf(fallback, true);
        else
            PairPick(pair);
    }
    // The centre is occupied and the sides are both occupied or both empty.
    bool CentreRule(const Row& row) const { return Has(row[1]) && Has(row[0]) == Has(row[2]); }

private:
    P At(P p) const { return mirrored_ ? ProtectionLineRules::Mirror(p) : p; }
    void Add(P p, bool dashed) const {
        if (Has(p))
            out_.push_back({At(p), dashed});
    }

    ProtectionLineRules::Occupancy occupied_;
    bool mirrored_;
    std::vector<Item>& out_;
};

void FullBack(const Lines& l) {
    l.NearPick(kBack, P::DCL, P::DC);
    l.Full(P::DML);
    if (l.Has(P::ML))
        l.Full(P::ML);
    else
        l.Dashed(P::OML);
    l.PairPick(kHolding);
}

// The centre-back whose partner stands on the right (DCR, or DC seen from DCL).
void CentreBackWithPartner(const Lines& l, P partnerFirst, P partnerSecond) {
    l.FirstOf(Pair{partnerFirst, partnerSecond}, false);
    l.Full(P::DL);
    l.Full(P::DML);
    l.PairPickOr(kHolding, kMid);
}

// A lone centre-back in the middle of the back line.
void LoneCentreBackCover(const Lines& l) {
    if (l.Count(kHolding) == 2) {
        l.Dashed(P::DMCL);
        l.Dashed(P::DMCR);
    } else if (l.Count(kHolding) == 1) {
        l.FirstOf(kHolding, false);
    } else {
        l.DashedSpread(kMid);
    }
}

// The back line and the midfield line: three central slots between two wide ones. The centre player and
// the left one with nobody inside him cover the lines before and behind; with a partner inside they
// lean toward him.
struct CentralLine {
    Row row;
    P wideLeft, wideRight;
    void (*cover)(const Lines&);
    void (*withPartner)(const Lines&, P, P);
};

void LeftOfLine(const Lines& l, const CentralLine& line) {
    if (l.Has(line.row[1]) || l.Has(line.row[2])) {
        line.withPartner(l, line.row[1], line.row[2]);
        return;
    }
    l.Dashed(line.wideRight);
    l.Dashed(line.wideLeft);
    line.cover(l);
}

void CentreOfLine(const Lines& l, const CentralLine& line) {
    const bool left = l.Has(line.row[0]), right = l.Has(line.row[2]);
    if (left == right) {
        l.Line(right ? line.row[2] : line.wideRight, !right);
        l.Line(left ? line.row[0] : line.wideLeft, !left);
        line.cover(l);
    } else if (right) {
        line.withPartner(l, line.row[2], line.row[2]);
    } else {
        line.withPartner(l.Mirrored(), line.row[2], line.row[2]);
    }
}

void WideHoldingMidfielder(const Lines& l) {
    l.Full(P::DL);
    if (l.Count(kBack) >= 2)
        l.Full(l.Has(P::DCL) ? P::DCL : P::DC);
    l.PairPick(kHolding);
    l.NearPick(kMid, P::MCL, P::MC);
    if (l.Has(P::ML))
        l.Full(P::ML);
    else
        l.Dashed(P::OML);
}

// A central midfielder of a pair (holding or attacking) without his partner: spreads over the rows
// before and behind him.
void LonePairMidfielder(const Lines& l, const Row& ahead, const Row& behind, P wideLeft, P wideRight) {
    l.FullSpread(ahead);
    l.FullSpread(behind);
    l.Dashed(wideLeft);
    l.Dashed(wideRight);
    if (l.Count(kMid) == 0) {
        l.Dashed(P::ML);
        l.Dashed(P::MR);
    }
}

void LeftHoldingMidfielder(const Lines& l, bool rightSide) {
    if (!l.Has(P::DMCR)) {
        LonePairMidfielder(l, kBack, kMid, P::DML, P::DMR);
        return;
    }
    l.Full(P::DMCR);
    l.Full(P::DML);
    if (l.CentreRule(kBack))
        l.Dashed(P::DC);
    else if (l.Has(P::DCR) && l.Count(kBack) == 1)
        l.Dashed(P::DCR);
    if (l.Has(P::DCL) && (l.Has(P::DC) || l.Has(P::DCR)))
        l.Dashed(P::DCL);
    // The right one joins the centre midfielder only when the midfield line is balanced.
    if (!rightSide || l.CentreRule(kMid))
        l.Dashed(P::MC);
    l.Dashed(P::MCL);
    l.Dashed(P::DL);
    l.Dashed(P::ML);
}

void WideMidfielder(const Lines& l) {
    if (l.Has(P::DML))
        l.Full(P::DML);
    else
        l.Dashed(P::DL);
    l.Full(P::OML);
    l.NearPick(kMid, P::MCL, P::MC);
    l.FirstOf(kAttacking, false);
    l.FirstOf(kHolding, false);
}

void MidfielderWithPartner(const Lines& l, P partnerFirst, P partnerSecond) {
    l.FirstOf(Pair{partnerFirst, partnerSecond}, false);
    l.Full(P::ML);
    l.Full(P::DML);
    l.Full(P::OML);
    l.PairPickOr(kHolding, kBack);
    l.PairPickOr(kAttacking, kFront);
}

void LoneCentralMidfielderCover(const Lines& l) {
    l.Full(P::DMCL);
    l.Full(P::DMCR);
    l.Full(P::OMCL);
    l.Full(P::OMCR);
    if (l.Count(kHolding) == 0)
        l.DashedSpread(kBack);
    if (l.Count(kAttacking) == 0)
        l.DashedSpread(kFront);
}

constexpr CentralLine kBackLine{kBack, P::DL, P::DR, LoneCentreBackCover, CentreBackWithPartner};
constexpr CentralLine kMidLine{kMid, P::ML, P::MR, LoneCentralMidfielderCover, MidfielderWithPartner};

void WideAttackingMidfielder(const Lines& l) {
    if (l.Has(P::ML))
        l.Full(P::ML);
    else
        l.Dashed(P::DML);
    l.FirstOf(kFront, false);
    l.PairPick(kAttacking);
    l.NearPick(kMid, P::MCL, P::MC);
}

void LeftAttackingMidfielder(const Lines& l) {
    if (!l.Has(P::OMCR)) {
        LonePairMidfielder(l, kFront, kMid, P::OML, P::OMR);
        return;
    }
    l.Full(P::OMCR);
    l.FirstOf(kFront, false);
    if (l.Count(kFront) == 3)
        l.Full(P::FC);
    if (l.Has(P::OML))
        l.Full(P::OML);
    else
        l.Dashed(P::ML);
    l.FirstOf(kMid, false);
    if (l.Count(kMid) == 3)
        l.Full(P::MC);
}

// A forward with a partner beside him. The line back to the attacking pair goes to the first of OMCL and
// OMCR as written, on either side of the pitch; the fallback row is read as the caller gives it.
void ForwardWithPartner(const Lines& l, const Pair& partner, P wide, const Row& fallback) {
    l.FirstOf(partner, false);
    l.Full(wide);
    const Lines fixed = l.Unmirrored();
    if (fixed.Count(kAttacking) > 0)
        fixed.FirstOf(kAttacking, false);
    else
        l.FirstOf(fallback, true);
}

void LeftForward(const Lines& l) {
    if (l.Has(P::FC) || l.Has(P::FCR)) {
        ForwardWithPartner(l, Pair{P::FC, P::FCR}, P::OML, kMid);
        return;
    }
    l.Full(P::OML);
    l.Full(P::OMCL);
    l.Full(P::OMCR);
    l.Full(P::OMR);
    if (l.Count(kAttacking) == 0)
        l.DashedSpread(kMid);
}

void CentreForward(const Lines& l) {
    const bool left = l.Has(P::FCL), right = l.Has(P::FCR);
    if (left == right) {
        l.Full(right ? P::FCR : P::OMR);
        l.Full(left ? P::FCL : P::OML);
        l.Full(P::OMCL);
        l.Full(P::OMCR);
        if (l.Count(kAttacking) == 0)
            l.DashedSpread(kMid);
    } else if (right) {
        ForwardWithPartner(l, Pair{P::FCR, P::FCR}, P::OML, kMid);
    } else {
        ForwardWithPartner(l, Pair{P::FCL, P::FCL}, P::OMR, Row{P::MCR, P::MC, P::MCL});
    }
}

} // namespace

void ProtectionLineRules::AppendLinesFor(P position, Occupancy occupied, std::vector<Item>& out) {
    occupied.Add(position);
    const Lines left(occupied, false, out);
    const Lines right(occupied, true, out);
    switch (position) {
    case P::DL:
        FullBack(left);
        break;
    case P::DR:
        FullBack(right);
        break;
    case P::DCL:
        LeftOfLine(left, kBackLine);
        break;
    case P::DCR:
        LeftOfLine(right, kBackLine);
        break;
    case P::DC:
        CentreOfLine(left, kBackLine);
        break;
    case P::DML:
        WideHoldingMidfielder(left);
        break;
    case P::DMR:
        WideHoldingMidfielder(right);
        break;
    case P::DMCL:
        LeftHoldingMidfielder(left, false);
        break;
    case P::DMCR:
        LeftHoldingMidfielder(right, true);
        break;
    case P::ML:
        WideMidfielder(left);
        break;
    case P::MR:
        WideMidfielder(right);
        break;
    case P::MCL:
        LeftOfLine(left, kMidLine);
        break;
    case P::MCR:
        LeftOfLine(right, kMidLine);
        break;
    case P::MC:
        CentreOfLine(left, kMidLine);
        break;
    case P::OML:
        WideAttackingMidfielder(left);
        break;
    case P::OMR:
        WideAttackingMidfielder(right);
        break;
    case P::OMCL:
        LeftAttackingMidfielder(left);
        break;
    case P::OMCR:
        LeftAttackingMidfielder(right);
        break;
    case P::FCL:
        LeftForward(left);
        break;
    case P::FCR:
        LeftForward(right);
        break;
    case P::FC:
        CentreForward(left);
        break;
    default:
        break;
    }
}

std::vector<Item> ProtectionLineRules::LinesFor(P position, Occupancy occupied) {
    std::vector<Item> items;
    AppendLinesFor(position, occupied, items);
    return items;
}

} // namespace Quorvela
