#pragma once
#include "home/rewards/LoginRewardModal.h"

#include "core/RarityConfig.h"
#include "model/Gift.h"

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Countdown;
class EffectTutorialArrow;
class PPMainButton;

// The login gifts of days 2 to 4 (LOGIN_REWARD_2_TO_4): three day slots side by side, the claimed days
// with a check mark, the current one with its countdown or its claim button. While the gift is claimable
// the modal is left only through the claim; otherwise its close control flies the gift to the home page.
class LoginReward2to4_Modal : public LoginRewardModal {
public:
    static constexpr char PREFAB[] = "Modals/LoginReward2To4_Modal";
    static constexpr float TUTORIAL_HAND_DELAY = 5;
    static void RegisterTemplate();

    std::array<platform::SceneObject*, 3> headerObj{};
    std::array<platform::Text*, 3> headerLabel{};
    std::array<platform::SceneObject*, 3> giftImageObj{};
    std::array<platform::Image*, 3> giftImage{};
    platform::SpritePtr checkmarkSprite;
    std::array<PPMainButton*, 3> claimBtn{};
    std::array<Countdown*, 3> countdown{};
    std::array<platform::SceneObject*, 3> countdownObj{};
    std::array<platform::SceneObject*, 2> splitters{};
    platform::Weak<EffectTutorialArrow> effect;

    bool giftClaimable = false;
    std::string giftType;
    RarityConfig::Rarity giftRarity = RarityConfig::Rarity::SUPER_RARE;
    int giftDayIndex = 0;

    void SetData(const Gift& gift) override;
    void CloseModal();
    void Claim();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClaimed(const platform::Json& reply) override;

private:
    void Intro();
    void ShowClaimButton(int slot);
    void HideArrow();
};

} // namespace Quorvela
