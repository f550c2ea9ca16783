/*
 * Builds a hidden text bubble and later fills and reveals its parts. Build creates the objects and
 * stores them in the component's pointers; SetBoxInfo writes the text, switches on effects and
 * records whether the box survives being hidden. OnDisable acts on that flag, so the caller has to
 * set it before hiding a box it wants to reuse.
 */
#include "club/sponsor/MiniGameTextBoxSystem.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void MiniGameTextBoxSystem::SetBoxInfo(const std::string& textLine1, const std::string& textLine2,
                                       bool showSfx, bool doNotDestory) {
    dontDestory = doNotDestory;
    if (textBoxText) {
        textBoxText->SetText(textLine1);
        if (!textLine2.empty())
            textBoxText->SetText(textLine1 + " \n" + textLine2);
    }
    if (!showSfx)
        return;
    // The highlight strip is not among these, so it stays as Build left it, hidden.
    for (auto* effect : {vertUpperSfx, vertLowerSfx, particleSystemObj})
        if (effect)
            effect->SetActive(true);
}

void MiniGameTextBoxSystem::triggerEmitter() {
    if (emitter)
        emitter->Emit(emitterCount);
}

// The flag starts out false, so a box that is hidden before SetBoxInfo asked to keep it is
// destroyed. Pointers held elsewhere must allow for that.
void MiniGameTextBoxSystem::OnDisable() {
    if (!dontDestory)
        GetSceneObject().Destroy();
}

MiniGameTextBoxSystem* MiniGameTextBoxSystem::Build(platform::SceneObject* parent, const std::string& name,
                                                    float width, float height) {
    auto* root = &TemplateBlocks::Child(parent, name, {width, height})->GetSceneObject();
    // Switched off before the parts are added, so a half-built box is not shown.
    root->SetActive(false);
    TemplateBlocks::Picture(root, "bubble", {width, height},
                            ShapeSprites::RoundedRect(static_cast<int>(width), static_cast<int>(height), 36),
                            {0.98f, 0.96f, 0.88f, 1});
    auto* box = root->AddComponent<MiniGameTextBoxSystem>();
    // Makes a thin bar 40 units narrower than the box, centred horizontally at the given height
    // and hidden. For a box 200 high the upper one sits at 86 and the lower one at -86.
    const auto strip = [root, width](const char* stripName, float y) {
        auto* strip = &TemplateBlocks::Picture(root, stripName, {width - 40, 8}, ShapeSprites::Plain(),
                                               {0.95f, 0.62f, 0.1f, 1}, {0, y})
                           ->GetSceneObject();
        strip->SetActive(false);
        return strip;
    };
    box->vertUpperSfx = strip("vertUpperSfx", height / 2 - 14);
    box->vertLowerSfx = strip("vertLowerSfx", -height / 2 + 14);
    box->highlightSfx = strip("highlightSfx", 0);
    box->particleSystemObj =
        &TemplateBlocks::Child(root, "particleSystemObj", {width, height})->GetSceneObject();
    box->emitter = box->particleSystemObj->AddComponent<platform::ParticleSystem>();
    ParticlePictures::Give(*box->emitter);
    box->particleSystemObj->SetActive(false);
    box->textBoxText = TemplateBlocks::Caption(root, "textBoxText", {width - 60, height - 30}, 34);
    box->textBoxText->SetColor({0.16f, 0.15f, 0.13f, 1});
    return box;
}

} // namespace Quorvela
