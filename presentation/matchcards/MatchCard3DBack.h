#pragma once
#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class FadeGroup;
class Text;
} // namespace platform

namespace Quorvela {

class MatchCard;
class MatchCard3DController;
class MatchCardConfig;
class PPMainButton;
class PPProgressBar;

// A back side of the 3D match card: the description, the copies held against the copies the next
// rarity needs, and during a live match the card's name and the Activate button that plays it.
class MatchCard3DBack : public platform::Component {
public:
    static constexpr float PROGRESS_FADE_DELAY = 2.5f;
    static constexpr float PROGRESS_FADE_TIME = 0.5f;

    // Template parts; labelName may be absent.
    const MatchCardConfig* config = nullptr;
    PPProgressBar* progressBar = nullptr;
    platform::Text* labelProgressBar = nullptr;
    platform::Text* labelLevelUpIn = nullptr;
    platform::Text* labelDescription = nullptr;
    platform::Text* labelName = nullptr;
    platform::FadeGroup* progressBarHolder = nullptr;
    platform::FadeGroup* activateButtonHolder = nullptr;
    PPMainButton* activateButton = nullptr;
    MatchCard3DController* matchCardController = nullptr;

    // showUpgradeEffect: the progress fades in late, after the viewer's longer auto-swipe wait.
    void Setup(std::shared_ptr<MatchCard> card, bool showUpgradeEffect);

    // The bar's fill and its label for copies held against the next rarity's total: every copy counts,
    // so 30 of 70 reads "30/70". A record without a next total shows a full bar and no count.
    struct Progress {
        float fill = 0;
        std::string label;
    };
    static Progress ProgressOf(const MatchCard& card);

protected:
    void OnEnable() override;
};

} // namespace Quorvela
