/*
 * Builds DNA records from short descriptions and runs the DNA modals in a test scene. Tests fill
 * Strand values, MakeDNAs turns them into shared records, and OpenPicker shows the picker on them.
 * What the picker hands back collects in the scene's two lists, which a test reads after driving
 * the modal. Ids stand for whole records in the checks, with -1 for a gap, so order and empty
 * places compare in one expectation.
 */
#pragma once
#include "tests/squad/items/ItemModalTestSupport.h"

#include "model/DNAInfo.h"
#include "research/DNAFilter.h"
#include "research/dna/DNACardInfo_Modal.h"
#include "research/dna/DNAPicker_Modal.h"
#include "research/dna/DNAScroller.h"
#include "research/dna/DNAScrollerGroup.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/modals/ModalManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela::testing_research {

using namespace testing_card;

// A DNA record as the cache hands it out. Skills: the eight values; the three largest are its skill set.
struct Strand {
    std::int64_t id = 1;
    int rarity = 1;
    std::string position = "m";
    std::string name = "Ana Bot";
    int available = 1;
    int personality = 0; // > 0 brutal, < 0 protective
    std::vector<int> skills{10, 9, 8, 1, 1, 1, 1, 1};
    std::int64_t sellValue = 100;
};

// Derives the dependent fields from the strand, so position number, keeper flag and skill set
// cannot disagree with their sources.
inline std::shared_ptr<DNAInfo> MakeDNA(const Strand& s) {
    auto dna = std::make_shared<DNAInfo>();
    dna->ID = s.id;
    dna->Rarity = static_cast<RarityConfig::Rarity>(s.rarity);
    dna->Position = s.position;
    dna->PositionInt = DNAInfo::ConvertPositionToInt(s.position);
    dna->IsGoalKeeper = s.position == "g";
    dna->Names = std::make_shared<DNAInfo::PlayerNames>();
    dna->Names->fullName = s.name;
    // "Ana Bot" has its last space at 3, so the last name is "Bot". Without a space, npos + 1
    // wraps to 0 and the whole name is kept.
    dna->Names->lastName = s.name.substr(s.name.rfind(' ') + 1);
    dna->Personality->type = s.personality > 0   ? Player::PersonalityType::BRUTAL
                             : s.personality < 0 ? Player::PersonalityType::PROTECTIVE
                                                 : Player::PersonalityType::NONE;
    // The sign only picks the type: -3 gives PROTECTIVE with value 3.
    dna->Personality->value = s.personality < 0 ? -s.personality : s.personality;
    dna->SkillsArray = s.skills;
    dna->SkillSet = DNAInfo::SkillSetFrom(s.skills);
    dna->Available = s.available;
    dna->Total = s.available;
    dna->SellValue = s.sellValue;
    return dna;
}

// Keeps the order given and does not make ids unique: strands left at the default all share id 1.
inline std::vector<std::shared_ptr<DNAInfo>> MakeDNAs(const std::vector<Strand>& strands) {
    std::vector<std::shared_ptr<DNAInfo>> list;
    for (const auto& s : strands)
        list.push_back(MakeDNA(s));
    return list;
}

inline std::vector<std::int64_t> IdsOf(const std::vector<std::shared_ptr<DNAInfo>>& list) {
    std::vector<std::int64_t> ids;
    for (const auto& record : list)
        ids.push_back(record ? record->ID : -1);
    return ids;
}

// The client's modal layer with the DNA modals registered as the app registers them, the credit effects
// and a fake game server.
class ResearchScene : public ItemModalScene {
protected:
    // The base set-up comes first because modals is used here. Each modal needs both its template
    // and its config entry.
    void SetUp() override {
        ItemModalScene::SetUp();
        DNACardInfo_Modal::RegisterTemplate();
        DNAPicker_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::DNA_CARD_INFO, "DnaCardInfo_Modal"});
        modals->modalConfig.modals.push_back({ModalType::DNA_PICKER, "DnaPicker_Modal"});
    }

    // Opens the picker as a host does; prepare runs on the panel before the set-up (locks, exclusions).
    DNAPicker_Modal* OpenPicker(const std::vector<std::shared_ptr<DNAInfo>>& list, DNAFilter::Options options,
                                std::function<void(DNAFilter&)> prepare = {}) {
        // The expectation does not stop the test, so callers get null when the modal is missing or
        // of another type.
        auto* modal = dynamic_cast<DNAPicker_Modal*>(modals->SetModal(ModalType::DNA_PICKER));
        EXPECT_NE(modal, nullptr);
        if (!modal)
            return nullptr;
        if (prepare)
            prepare(*modal->dnaFilter);
        // list and options are copied because the callback is stored in the manager. The handlers
        // are attached after Setup, so a filter update raised inside Setup would not reach
        // reported.
        modals->OnBeforeShow = [this, modal, list, options] {
            modal->Setup(list, options);
            modal->OnReturn = [this](std::shared_ptr<DNAInfo> picked) { this->picked.push_back(picked); };
            modal->OnFilterUpdate = [this](const DNAFilter::Options& o) { reported.push_back(o); };
        };
        modals->Show();
        world.Advance(1);
        return modal;
    }

    // The ids on the browser's visible page, -1 for an empty place.
    static std::vector<std::int64_t> VisiblePage(const DNAScroller& scroller) {
        // The result has GROUP_SIZE entries whatever is shown: places past the end of dnaToShow
        // give -1.
        std::vector<std::int64_t> ids;
        for (int i = 0; i < DNAScroller::GROUP_SIZE; ++i) {
            const std::size_t at = scroller.currentGroupStartIndex + i;
            ids.push_back(at < scroller.dnaToShow.size() ? scroller.dnaToShow[at]->ID : -1);
        }
        return ids;
    }

    // Filled in call order and not emptied by OpenPicker, so a second opening adds to the same
    // lists.
    std::vector<std::shared_ptr<DNAInfo>> picked;
    std::vector<DNAFilter::Options> reported;
};

} // namespace Quorvela::testing_research
