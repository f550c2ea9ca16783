#pragma once
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestWorld.h"

#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace Quorvela::testing_research {

// Draws the screen offscreen into the test's data folder and loads it back (also kept in
// $QUORVELA_KEEP_DNA_SHOTS when set). The modal layer's turning glow rings are left out: the software
// renderer fails on some of their turned quads that reach past the screen's edge.
inline std::shared_ptr<platform::Texture> Shoot(platform::Renderer& renderer,
                                                testing_support::TestWorld& world, ModalManager* modals,
                                                const std::string& name) {
    if (modals)
        for (auto* glow : {modals->glowRectA, modals->glowRectB, modals->glowRectC})
            if (glow)
                glow->SetActive(false);
    const auto path = world.DataFolder() / (name + ".png");
    if (!renderer.Capture(path))
        return nullptr;
    auto shot = platform::LoadTexture(path);
    if (const char* keep = std::getenv("QUORVELA_KEEP_DNA_SHOTS"); keep && shot)
        platform::SavePng(*shot, std::string(keep) + "/" + name + ".png");
    return shot;
}

// Puts the scene's pages on a drawn canvas of the game's size (the overlay scene's page canvas is
// not drawn); call before a page opens.
inline void DrawPages(PageManager* pages) {
    auto* main = pages->mainCanvas;
    if (!main->GetComponent<platform::Canvas>()) {
        auto* canvas = main->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->SetMatchWidthOrHeight(0.5f);
    }
    platform::RectTransform::Of(pages->pageHolder)->Stretch();
}

// Whether the object's screen rectangle holds the colour.
inline bool Has(const platform::Texture& shot, platform::SceneObject* object, platform::Color colour) {
    const auto r = platform::RectTransform::Of(object)->WorldRect();
    return testing_support::BoxHas(shot, int(r.x), int(r.y), int(r.XMax()), int(r.YMax()), colour, 8);
}

} // namespace Quorvela::testing_research
