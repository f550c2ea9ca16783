/*
 * Animates the canisters of a suggested build. Setup spawns them and slides the row and its
 * backdrop in, MoveCanister shrinks one while it flies to its slot, and RemoveBackdrop lowers and
 * fades the backdrop. The list holds weak references in strand order, so a canister that has been
 * destroyed is skipped. Setup appends to that list, so ClearList has to empty it before another
 * row is built or the indices no longer match the strands.
 */
#include "research/buildchamber/ResearchBuildChamberCanisters.h"

#include "core/tween/LeanTweenHelper.h"
#include "model/DNAInfo.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/visuals/Canister.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Quorvela {

using platform::Ease;
using platform::Tweens;

void ResearchBuildChamberCanisters::Setup(const std::vector<std::shared_ptr<DNAInfo>>& dnaList,
                                          std::function<void()> OnComplete) {
    // The flag records whether the load succeeded; after a failure the next Setup tries again.
    if (!canisterPrefab)
        canisterPrefab = PrefabResourceLoader::Load(PrefabResourceType::CANISTER);
    const int n = static_cast<int>(dnaList.size());
    for (int i = 0; i < n; ++i) {
        platform::SceneObject* object =
            canisterPrefab && canisterHolder
                ? PrefabResourceLoader::Instantiate(PrefabResourceType::CANISTER, canisterHolder)
                : nullptr;
        auto* canister = object ? object->GetComponent<Canister>() : nullptr;
        if (canister && dnaList[i])
            canister->SetMaterial(*dnaList[i], true);
        // An empty reference is stored when no canister could be made, so index i still stands for
        // strand i.
        canisters.push_back(canister ? canister->WeakThis<Canister>() : platform::Weak<Canister>());
        if (object) {
            object->GetTransform().SetLocalScale({canisterScale, canisterScale, canisterScale});
            object->GetTransform().SetLocalPosition({i * HORIZONTAL_INTERVAL, 0, 0});
        }
    }
    // Half the distance between the first and last canister. Twelve strands give 12 * 0.45 * 0.5 -
    // 0.225 = 2.475, half of 11 * 0.45 = 4.95, so a holder at -2.475 centres the row. It starts at
    // three times that to the right, 7.425.
    const float x = n * HORIZONTAL_INTERVAL * 0.5f - 0.225f;
    if (canisterHolder) {
        auto& holder = canisterHolder->GetTransform();
        holder.SetLocalPosition({3 * x, holder.LocalPosition().y, 0});
        Tweens::MoveLocalX(canisterHolder, -x, 0.4f)
            .SetEase(Ease::OutQuad)
            .SetOwner(Owner())
            .OnComplete([this, OnComplete] {
                Tweens::DelayedCall(
                    PAUSE_BEFORE_MOVE,
                    [OnComplete] {
                        if (OnComplete)
                            OnComplete();
                    },
                    Owner());
            });
    } else if (OnComplete) {
        // With no holder to slide, the same 0.4 + 1.0 = 1.4 seconds pass before the action runs.
        Tweens::DelayedCall(0.4f + PAUSE_BEFORE_MOVE, OnComplete, Owner());
    }
    if (backdropObject) {
        auto& backdrop = backdropObject->GetTransform();
        backdrop.SetLocalPosition({0, -3, backdrop.LocalPosition().z});
        Tweens::MoveLocalY(backdropObject, -0.414f, 0.3f)
            .SetDelay(0.15f)
            .SetEase(Ease::OutQuad)
            .SetOwner(Owner());
    }
    if (backdropMeshRenderer)
        Tweens::Value(0.0f, BACKDROP_ALPHA_TO, 0.5f, [this](float a) { SetBackdropAlpha(a); })
            .SetEase(Ease::InQuad)
            .SetOwner(Owner());
    WidgetSound::Play(&SoundConfig::buildChamberCanistersAppear);
}

void ResearchBuildChamberCanisters::MoveCanister(int index, std::function<void()> OnStart,
                                                 std::function<void()> OnComplete) {
    if (index < 0 || index >= static_cast<int>(canisters.size()) || !canisters[index].Get())
        return;
    if (OnStart)
        OnStart();
    auto* object = &canisters[index].Get()->GetSceneObject();
    Tweens::Scale(object, 0.0f, CANISTER_MOVE_SPEED).SetEase(Ease::InQuad);
    // The delay of 0.3375 is three quarters of the 0.45 second flight, so the slot begins to flash
    // just before the canister lands.
    if (index < SLOTS)
        if (auto* flash = flashCanvasGroups[index])
            Tweens::DelayedCall(
                0.3375f, [flash] { LeanTweenHelper::FlashEffect(flash, 1.5f); }, Owner());
    // Without a destination point the canister shrinks where it stands.
    platform::Vec3 to = object->GetTransform().LocalPosition();
    if (index < SLOTS && destinationPoints[index]) {
        const auto point = destinationPoints[index]->GetTransform().LocalPosition();
        // Landing points are in the row's space but the canister moves in the holder's, so the
        // holder's offset is subtracted. With twelve strands the holder rests at -2.475, and a
        // point at -1.825 becomes 0.65.
        const auto holder =
            canisterHolder ? canisterHolder->GetTransform().LocalPosition() : platform::Vec3{};
        to = {point.x - holder.x, point.y - holder.y, point.z - holder.z};
    }
    Tweens::MoveLocal(object, to, CANISTER_MOVE_SPEED)
        .SetEase(Ease::InQuad)
        .SetOwner(Owner())
        .OnComplete([OnComplete] {
            if (OnComplete)
                OnComplete();
            WidgetSound::Play(&SoundConfig::buildChamberCanisterMoveEnd);
        });
    WidgetSound::Play(&SoundConfig::buildChamberCanisterMove);
}

void ResearchBuildChamberCanisters::RemoveBackdrop() {
    if (backdropObject)
        Tweens::MoveLocalY(backdropObject, -2, REMOVE_BACKDROP_SPEED)
            .SetEase(Ease::OutQuad)
            .SetOwner(Owner());
    // The fade takes 0.15 seconds and the move 0.6, so the backdrop is invisible well before it
    // stops.
    if (backdropMeshRenderer)
        Tweens::Value(BACKDROP_ALPHA_TO, 0.0f, 0.15f, [this](float a) { SetBackdropAlpha(a); })
            .SetEase(Ease::OutQuad)
            .SetOwner(Owner());
}

void ResearchBuildChamberCanisters::ClearList() {
    for (auto& canister : canisters)
        if (auto* alive = canister.Get())
            alive->GetSceneObject().Destroy();
    canisters.clear();
}

// Needs a non-null renderer; both callers check for it before they start the tween.
void ResearchBuildChamberCanisters::SetBackdropAlpha(float alpha) {
    auto colour = backdropMeshRenderer->GetColor();
    colour.a = alpha;
    backdropMeshRenderer->SetColor(colour);
}

} // namespace Quorvela
