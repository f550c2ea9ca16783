#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <string>

namespace platform {
class Image;
class InputField;
class Text;
} // namespace platform

namespace Quorvela {

class CrossPromoCodes_Slide;
class PPMainButton;

// One game card of the cross-promotion page: reach league level 3 in the other game, type in the code it
// gives out, and claim the reward shown; Play opens the game's page.
class CrossPromoTemplate : public platform::Component {
public:
    enum class Game { QUORVELA = 0, PELLAR = 1, NESTRUM = 2, TRVL = 3, VM = 4 };
    static constexpr int GAMES = 5;
    static constexpr char CLAIM_CALL[] = "user/claim-promo";

    struct GameInfo {
        Game game;
        const char* key;
        const char* header;
        const char* shortTitle;
        const char* rowTitle;
    };
    static const std::array<GameInfo, GAMES>& Games();
    static const GameInfo* Find(std::string_view key);

    std::string textReplace;
    std::string gameToClaim;
    CrossPromoCodes_Slide* parentSlide = nullptr;
    platform::Text* header = nullptr;
    platform::Text* objective = nullptr;
    platform::Text* invalidCode = nullptr;
    platform::Text* reward = nullptr;
    platform::Text* placeholder = nullptr;
    platform::InputField* codeField = nullptr;
    PPMainButton* claimButton = nullptr;
    PPMainButton* playButton = nullptr;
    platform::Image* background = nullptr;
    std::array<platform::SpritePtr, GAMES> backgroundSprite{};

    void Setup(Game type, CrossPromoCodes_Slide* parent, bool claimable, bool claimed, int amount);
    void ClaimPromoCode();
    void OnPromoClaimSuccess(const platform::Json& reply);
    void PlayGameRedirect(Game type);

protected:
    void OnDisable() override;

private:
    void OnCodeChanged(const std::string& text);

    platform::ScopedSubscription codeChanged_;
};

} // namespace Quorvela
