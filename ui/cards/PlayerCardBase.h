#pragma once
#include "model/SkillCircleType.h"
#include "ui/cards/PlayerCardConfig.h"

#include "platform/engine/Component.h"
#include "platform/scene3d/RenderTexture.h"

#include <memory>

namespace platform {
class Image;
class RawImage;
class Text;
class Texture;
} // namespace platform

namespace Quorvela {

class Player;
class PlayerCardViewer;
class SkillCircleLogic;
struct PlayerCardAdditionalData;

// The elements every player card face shares: the full name, the charge (red below the low-energy
// line), the brutality or protection value with its icon, the three skill circles (one for a goalkeeper)
// with the bottom strip in the centre line's material, the rarity sprite and, on 3D faces, the rendered
// model. Any element may be missing from a face's layout and is then skipped. An empty bot or a locked
// slot shows only the name and " --".
class PlayerCardBase : public platform::Component {
public:
    static constexpr int LOW_ENERGY_THRESHOLD = 25;
    // How far the new-user skill description moves up on a flat card of an offered player.
    static constexpr float SKILL_DESCRIPTION_OFFER_RAISE = 0.105f;

    // The asset of the last set-up; null before.
    const PlayerCardConfig* config = nullptr;
    // A tall front face: chooses the tall bottom materials.
    bool isFront = false;
    platform::Text* labelName = nullptr;
    platform::Text* labelCharge = nullptr;
    platform::Text* labelBrutality = nullptr;
    platform::Image* imageBrutalityIcon = nullptr;
    SkillCircleLogic* skillCircleLogic = nullptr;
    platform::Text* labelSkillCircleLeft = nullptr;
    platform::Text* labelSkillCircleRight = nullptr;
    platform::Text* skillDescription = nullptr;
    platform::Image* imageBottom = nullptr;
    platform::Image* imageRarity = nullptr;
    platform::RawImage* playerPicture = nullptr;

    SkillCircleType CurrentLeftType() const { return currentLeftType_; }
    SkillCircleType CurrentCenterType() const { return currentCenterType_; }
    SkillCircleType CurrentRightType() const { return currentRightType_; }

    // A flat front face.
    virtual void Setup2D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                         std::shared_ptr<PlayerCardAdditionalData> additionalData);
    // A face of the 3D player card: front when it is the viewer's cover; the picture shows the texture.
    virtual void Setup3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                         platform::RenderTexturePtr renderTexture, PlayerCardViewer* playerCardController3D);
    // A front face in 3D outside the 3D player card (the match effects' cards).
    virtual void SetupMatch3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                              platform::RenderTexturePtr renderTexture);
    // Hides the picture, empties the texts and draws the three circles at 0.
    virtual void ResetData();
    // Shows or hides the name, charge and brutality labels and the brutality icon.
    void ToggleContent(bool toggle);

    // The circles of the skill sums: one goalkeeper circle, or the largest line in the centre (ties to
    // attack, then midfield) between the other two.
    void SetSkillCircles(int attack, int midfield, int defence, int goalkeeper, bool isGoalkeeper);
    void DrawSkillCircles(SkillCircleType leftType, SkillCircleType centerType, SkillCircleType rightType,
                          int leftVal, int centerVal, int rightVal);

protected:
    void SetupPageElements(const std::shared_ptr<Player>& data, const PlayerCardConfig* playerCardConfig,
                           bool is3D, const std::shared_ptr<PlayerCardAdditionalData>& additionalData);
    void ShowPicture(platform::RenderTexturePtr renderTexture);

private:
    void SetBottomMaterial(SkillCircleType type);

    SkillCircleType currentLeftType_ = SkillCircleType::PLAYER_DEFENSE;
    SkillCircleType currentCenterType_ = SkillCircleType::PLAYER_ATTACK;
    SkillCircleType currentRightType_ = SkillCircleType::PLAYER_MIDFIELD;
};

} // namespace Quorvela
