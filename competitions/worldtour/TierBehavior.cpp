/*
 * Switches a tier between an expanded form, with a wide layout and a titled label, and a completed
 * form, with a narrow layout, bare number, points and stamp. CompleteTier and ShowCompletedTier
 * share Completed and differ in animation and label position. The tier field must be set before
 * either form is shown, since its number goes into the text.
 */
#include "competitions/worldtour/TierBehavior.h"

#include "core/localization/LocalizeHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

void Show(platform::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void MoveLabelY(platform::Text* label, float y) {
    if (!label)
        return;
    auto& transform = label->GetSceneObject().GetTransform();
    const auto at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, y, at.z});
}

std::string PointsText(int points) {
    return std::to_string(points) + " " + LocalizeHelper::Get("Tournaments/points.abbr_pts");
}

} // namespace

// The argument is ignored; the title is built from the tier field, so tier 2 shows the localized
// word followed by 2.
void TierBehavior::ExpandTier(int) {
    if (layoutElement)
        layoutElement->SetMinWidth(150);
    Show(divider, true);
    if (tierNumber) {
        tierNumber->SetFontSize(40);
        tierNumber->SetFontSizeMax(40);
        tierNumber->SetText(LocalizeHelper::Get("Tournaments/Tier") + " " + std::to_string(tier));
    }
    MoveLabelY(pointsLabel, -38.5f);
}

void TierBehavior::Completed(int tierPoints) {
    Show(pointHolder, true);
    points = tierPoints;
    if (pointsLabel)
        pointsLabel->SetText(PointsText(points));
    Show(completetionStamp, true);
    Show(divider, false);
    if (tierNumber) {
        tierNumber->SetFontSize(33);
        tierNumber->SetText(std::to_string(tier));
    }
    if (layoutElement)
        layoutElement->SetMinWidth(37);
}

void TierBehavior::CompleteTier(int tierPoints) {
    Completed(tierPoints);
    // Completed has already activated the stamp, so it starts at double size and shrinks to 1,
    // like being pressed on.
    if (completetionStamp) {
        completetionStamp->GetTransform().SetLocalScale({2, 2, 2});
        platform::Tweens::Scale(completetionStamp, 1.0f, 0.5f)
            .SetEase(platform::Ease::OutExpo)
            .SetOwner(WeakThis<TierBehavior>());
    }
    MoveLabelY(pointsLabel, -24);
}

void TierBehavior::ShowCompletedTier(int tierPoints) {
    Completed(tierPoints);
}

// Shows points and stamp but leaves width, divider and title alone, so an expanded tier stays
// expanded.
void TierBehavior::CloseTier(int tierPoints) {
    Show(pointHolder, true);
    points = tierPoints;
    if (pointsLabel)
        pointsLabel->SetText(PointsText(points));
    Show(completetionStamp, true);
}

void TierBehavior::HidePointsAndStamp() {
    Show(pointHolder, false);
    Show(completetionStamp, false);
}

} // namespace Quorvela
