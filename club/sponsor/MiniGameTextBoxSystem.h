#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace platform {
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// The speech-bubble text box of the club's mini-games: one or two lines, optional decorative effects,
// a particle burst its own animation triggers. Unless told to stay (the keep flag of the last
// SetBoxInfo), hiding the box destroys it.
class MiniGameTextBoxSystem : public platform::Component {
public:
    platform::ParticleSystem* emitter = nullptr;
    int emitterCount = 12;
    platform::Text* textBoxText = nullptr;
    platform::SceneObject* vertUpperSfx = nullptr;
    platform::SceneObject* vertLowerSfx = nullptr;
    platform::SceneObject* highlightSfx = nullptr;
    platform::SceneObject* particleSystemObj = nullptr;
    bool dontDestory = false;

    // " \n" joins a non-empty second line; effects are only ever switched on here.
    void SetBoxInfo(const std::string& textLine1, const std::string& textLine2, bool showSfx,
                    bool doNotDestory);
    // Called by the box's appear animation.
    void triggerEmitter();

    // A box template of the mini-games under the parent: picture, label and the three effect objects
    // (hidden), inactive until shown.
    static MiniGameTextBoxSystem* Build(platform::SceneObject* parent, const std::string& name, float width,
                                        float height);

protected:
    void OnDisable() override;
};

} // namespace Quorvela
