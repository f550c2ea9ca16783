/*
 * Creates three particle emitters under one holder and starts, stops and colours them as a group.
 * StartEmission clears the emitters, applies the style's colours and then plays them, so a style
 * change shows at the next start or after a direct SetStats call. Emitters that are null are
 * skipped throughout.
 */
#include "ui/visuals/ConfettiController.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

constexpr platform::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1},
    kBlack{0, 0, 0, 1}, kYellow{1, 0.92156863f, 0.015686275f, 1};

} // namespace

ConfettiController* ConfettiController::Create(platform::SceneObject* parent, const std::string& name,
                                               platform::Vec2 size) {
    auto* holder = &TemplateBlocks::Child(parent, name, size)->GetSceneObject();
    auto* controller = holder->AddComponent<ConfettiController>();
    // The array holds the addresses of the controller's three fields, so the loop can fill each
    // one; index 0 creates "system1" and stores it in the first field.
    ParticleEmitter** systems[] = {&controller->system1, &controller->system2, &controller->system3};
    for (int i = 0; i < 3; ++i)
        *systems[i] = platform::SceneObject::Create("system" + std::to_string(i + 1), holder)
                          ->AddComponent<ParticleEmitter>();
    return controller;
}

// The colours are in system order: style2 gives systems 1 and 3 yellow and system 2 blue. A number
// cast to the enum from outside 1 to 4 matches no case and reaches the empty result.
std::optional<std::array<platform::Color, 3>> ConfettiController::StyleColors(ColorStyles style) {
    switch (style) {
    case ColorStyles::style1:
        return std::array<platform::Color, 3>{kRed, kWhite, kBlue};
    case ColorStyles::style2:
        return std::array<platform::Color, 3>{kYellow, kBlue, kYellow};
    case ColorStyles::style3:
        return std::array<platform::Color, 3>{kWhite, kGreen, kBlue};
    case ColorStyles::style4:
        return std::array<platform::Color, 3>{kBlack, kYellow, kRed};
    }
    return std::nullopt;
}

// Colours are set before Play so that the first particles already carry them. The flag is raised
// last because ClearEmission lowers it.
void ConfettiController::StartEmission() {
    ClearEmission();
    SetStats();
    for (auto* system : {system1, system2, system3})
        if (system)
            system->Play();
    isEmitting = true;
}

void ConfettiController::ClearEmission() {
    isEmitting = false;
    for (auto* system : {system1, system2, system3})
        if (system)
            system->Stop(true);
}

// With an unknown style the emitters keep the colours they had.
void ConfettiController::SetStats() {
    auto colors = StyleColors(styleController);
    if (!colors)
        return;
    ParticleEmitter* systems[] = {system1, system2, system3};
    for (std::size_t i = 0; i < 3; ++i)
        if (systems[i])
            systems[i]->startColor = (*colors)[i];
}

} // namespace Quorvela
