#pragma once
#include "social/crosspromo/CrossPromoTemplate.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class ScrollRectExtended;

// The cross-promotion page (CROSS_PROMO): a card for each of the maker's other games whose code can be
// claimed here, and a row for each game where this game's own code can be used, fetched on request.
class CrossPromoCodes_Slide : public Slide {
public:
    using Game = CrossPromoTemplate::Game;
    static constexpr char GAMES_CALL[] = "user/get-promo-games";
    static constexpr char CODE_CALL[] = "user/get-promo-code";

    // One game's reward-code row and what is known of its code.
    struct RewardRow {
        bool activePromoFor = false;
        bool hasGottenCode = false;
        bool hasBeenClaimed = false;
        std::string codeFor;
        platform::SceneObject* row = nullptr;
        platform::Text* rewardText = nullptr;
        platform::Text* codeText = nullptr;
        CustomButton* activate = nullptr;
        platform::SceneObject* levelRequirement = nullptr;
    };

    // --- Layout ---
    // Makes a card under the card layout (the card template).
    std::function<CrossPromoTemplate*(platform::SceneObject*)> cardTemplate;
    platform::SceneObject* cardLayout = nullptr;
    platform::RectTransform* pagePanel = nullptr;
    platform::Text* topDescription = nullptr;
    ScrollRectExtended* scrollRect = nullptr;
    platform::SceneObject* layoutForPromosCodesObj = nullptr;
    std::array<RewardRow, CrossPromoTemplate::GAMES> rows{};

    // --- State ---
    bool hasRewardsCodes = false;
    std::string gameToFecthCodeFor;
    std::vector<CrossPromoTemplate*> cards;

    std::string GetSlideName() override;

    void Load();
    // After a claim whose reply was lost: that card again as the server holds it, the page as it is.
    void ReloadCard(CrossPromoTemplate& card);
    void OnDataSuccess(const platform::Json& reply);
    CrossPromoTemplate* InstantiateCrossPromoTemplate(const platform::Json& gameToken, Game gameType);
    void UpdateRewardButtons();
    void SetRewardButton(Game game);
    static std::string LabelFormatter(const std::string& header, const std::string& text);
    void GetRewardCode(const std::string& key);
    void OnCodeSuccess(const platform::Json& reply);

    RewardRow& Row(Game game) { return rows[static_cast<std::size_t>(game)]; }

protected:
    void OnEnable() override;
};

} // namespace Quorvela
