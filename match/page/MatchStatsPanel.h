#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchController;
class PercentageBar;

// The statistics of both clubs as numbers and two-coloured bars in the clubs' colours: shots, shots on
// target, set pieces, cards, and ball possession once the match is over.
class MatchStatsPanel : public platform::Component {
public:
    platform::SceneObject* posession = nullptr;
    platform::Text *P_Home = nullptr, *P_Away = nullptr, *S_Home = nullptr, *S_Away = nullptr,
                   *T_Home = nullptr, *T_Away = nullptr, *SP_Home = nullptr, *SP_Away = nullptr,
                   *C_Home = nullptr, *C_Away = nullptr;
    PercentageBar *posBar = nullptr, *shotsBar = nullptr, *targetBar = nullptr, *setBar = nullptr,
                  *cardsBar = nullptr;

    static MatchStatsPanel* Build(platform::SceneObject* parent);

    void InitStats(MatchController* controller);
    void UpdateStats();

private:
    platform::Weak<MatchController> _controller;
};

} // namespace Quorvela
