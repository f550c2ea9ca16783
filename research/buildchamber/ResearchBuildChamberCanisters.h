#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
} // namespace platform

namespace Quorvela {

class Canister;
class DNAInfo;

// The row of DNA canisters a suggested build brings into the chamber: one canister per strand slides in
// before a backdrop, waits, and each then flies into its slot, where the slot flashes. Every tween and
// delayed step is tied to this row, so nothing runs once the chamber is gone.
class ResearchBuildChamberCanisters : public platform::Component {
public:
    static constexpr int SLOTS = 12;
    static constexpr float HORIZONTAL_INTERVAL = 0.45f;
    static constexpr float CANISTER_MOVE_SPEED = 0.45f;
    static constexpr float REMOVE_BACKDROP_SPEED = 0.6f;
    static constexpr float PAUSE_BEFORE_MOVE = 1.0f;
    static constexpr float BACKDROP_ALPHA_TO = 0.6f;

    // Positions in the row's own space: where canister i lands for slot i.
    std::array<platform::SceneObject*, SLOTS> destinationPoints{};
    platform::SceneObject* canisterHolder = nullptr;
    // The backdrop's picture, whose opacity is animated, and the object moved in and out.
    platform::Image* backdropMeshRenderer = nullptr;
    platform::SceneObject* backdropObject = nullptr;
    std::array<platform::FadeGroup*, SLOTS> flashCanvasGroups{};
    // The template's canister is scaled to this within the row.
    float canisterScale = 0.6f;
    bool canisterPrefab = false;
    std::vector<platform::Weak<Canister>> canisters;

    // Builds the row for the strands and brings it in; OnComplete runs once it has arrived and paused.
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>& dnaList, std::function<void()> OnComplete);
    // Flies canister index into slot index; a canister that is gone calls neither action.
    void MoveCanister(int index, std::function<void()> OnStart, std::function<void()> OnComplete);
    void RemoveBackdrop();
    void ClearList();

private:
    void SetBackdropAlpha(float alpha);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<ResearchBuildChamberCanisters>()); }
};

} // namespace Quorvela
