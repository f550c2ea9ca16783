#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The match-cards page (MATCHES_MATCH_CARDS): a plain page with one slide, MatchesMatchCards_Slide.
class MatchesMatchCards_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "MatchesMatchCards_Page";
    // Fifteen kinds of match card exist; the grid has a view for each.
    static constexpr int CARD_KINDS = 15;

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// A page class of the negotiation mini-game whose show and hide do nothing.
class NegotiationGame_Page : public GamePage {
public:
    platform::SceneObject* uiOverlay = nullptr;
};

} // namespace Quorvela
