/*
 * Helpers for the tests of the match card faces and of the reveal modal. Card builds a card from
 * the regular template with chosen counts, and RecordingMatchCardViewer takes the place of the 3D
 * viewer and notes each opening. Register has to run in a test's SetUp, before something opens a
 * viewer.
 */
#pragma once
#include "tests/ui/modals/OverlayScene.h"

#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCardConfig.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/MatchCardViewer.h"

#include <memory>
#include <vector>

namespace Quorvela::testing_matchcards {

using platform::SceneObject;

// A card of the type and rarity with these copy counts.
inline std::shared_ptr<MatchCard> Card(MatchCardType type, int rarity, int amount, int current = 0,
                                       int next = 0) {
    auto card = MatchCard::CreateMatchCardTemplate(type, static_cast<RarityConfig::Rarity>(rarity), amount);
    card->Current = current;
    card->Next = next;
    return card;
}

inline bool Shown(platform::Component* part) {
    return part->GetSceneObject().ActiveSelf();
}

// A 3D match card that only records how it was opened.
class RecordingMatchCardViewer : public MatchCardViewer {
public:
    struct Opening {
        std::shared_ptr<MatchCard> card;
        MatchCardAdditionalData data;
    };
    // Static, so it outlives the viewer objects and also the single test; Register empties it.
    static inline std::vector<Opening> openings;
    // Missing data is recorded as a default one, so a test can read the fields without a null
    // check.
    void Setup(std::shared_ptr<MatchCard> card, std::shared_ptr<MatchCardAdditionalData> data) override {
        openings.push_back({std::move(card), data ? *data : MatchCardAdditionalData{}});
    }
    // Closes through the manager, without an animation of its own.
    void CloseMatchCard() override { GameCardManager::Hide(); }

    static void Register() {
        openings.clear();
        platform::Resources::Register("MatchCard/MatchCard3D", [](SceneObject* parent) {
            auto* object = SceneObject::Create("MatchCard3D", parent);
            object->AddComponent<RecordingMatchCardViewer>();
            return object;
        });
    }
};

} // namespace Quorvela::testing_matchcards
