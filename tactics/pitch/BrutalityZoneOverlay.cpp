/*
 * Shows a material's zone switches as coloured rectangles over the pitch. LateUpdate compares the
 * material's revision with the one last drawn and calls Refresh when they differ. Refresh builds
 * the pictures on first use, then hides, shows and shifts them. The zone table and pictures_ share
 * one index, so both must keep the same order and length.
 */
#include "tactics/pitch/BrutalityZoneOverlay.h"

#include "ui/visuals/MaterialProperties.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

namespace {
// Wide zones stay inside the pitch's 600 units.
constexpr platform::Vec2 kZoneSize{150, 120};
// Rows lie 104 apart while a zone is 120 high, so neighbouring rows overlap by 16.
constexpr float kBackRow = 156, kHoldingRow = 260, kMidRow = 364, kAttackingRow = 468, kFrontRow = 572;
// A wide zone ends at 222 + 75 = 297, just inside half the pitch, 300. Two zones at -75 and 75
// meet exactly in the middle.
constexpr float kWide = 222, kSide = 100, kShared = 50, kPair = 75;
} // namespace

const std::vector<BrutalityZoneOverlay::Zone>& BrutalityZoneOverlay::Zones() {
    static const std::vector<Zone> zones = {
        {"_DL", -kWide, kBackRow, true},
        {"_DCL", -kSide, kBackRow, false},
        {"_DCCL", -kShared, kBackRow, false},
        {"_DC", 0, kBackRow, false},
        {"_DCCR", kShared, kBackRow, false},
        {"_DCR", kSide, kBackRow, false},
        {"_DR", kWide, kBackRow, true},
        {"_DML", -kWide, kHoldingRow, true},
        {"_DMCL", -kPair, kHoldingRow, false},
        {"_DMC", 0, kHoldingRow, false},
        {"_DMCR", kPair, kHoldingRow, false},
        {"_DMR", kWide, kHoldingRow, true},
        {"_ML", -kWide, kMidRow, true},
        {"_MCL", -kSide, kMidRow, false},
        {"_MCCL", -kShared, kMidRow, false},
        {"_MC", 0, kMidRow, false},
        {"_MCCR", kShared, kMidRow, false},
        {"_MCR", kSide, kMidRow, false},
        {"_MR", kWide, kMidRow, true},
        {"_OML", -kWide, kAttackingRow, true},
        {"_OMCL", -kPair, kAttackingRow, false},
        {"_OMC", 0, kAttackingRow, false},
        {"_OMCR", kPair, kAttackingRow, false},
        {"_OMR", kWide, kAttackingRow, true},
        {"_FCL", -kSide, kFrontRow, false},
        {"_FCCL", -kShared, kFrontRow, false},
        {"_FC", 0, kFrontRow, false},
        {"_FCCR", kShared, kFrontRow, false},
        {"_FCR", kSide, kFrontRow, false},
    };
    return zones;
}

// The guard makes this a one-time step, as a second run would append duplicates and break the
// shared index.
void BrutalityZoneOverlay::Build() {
    if (!pictures_.empty())
        return;
    auto shape = ShapeSprites::RoundedRect(static_cast<int>(kZoneSize.x), static_cast<int>(kZoneSize.y), 40);
    for (const auto& zone : Zones()) {
        auto* rect = platform::RectTransform::Create(std::string(zone.name), &GetSceneObject());
        // Anchored at the bottom centre, which is the origin the table's x and y are measured
        // from.
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetSizeDelta(kZoneSize);
        auto* picture = rect->GetSceneObject().AddComponent<platform::Image>();
        picture->SetSprite(shape);
        picture->SetColor(ZONE_COLOUR);
        // Touches must pass through to whatever lies under the zones.
        picture->SetRaycastTarget(false);
        rect->GetSceneObject().SetActive(false);
        pictures_.push_back(picture);
    }
}

void BrutalityZoneOverlay::Refresh() {
    auto* properties = GetSceneObject().GetComponent<MaterialProperties>();
    if (!properties)
        return;
    Build();
    const auto& material = properties->Material();
    shownRevision_ = material->Revision();
    const float height = platform::RectTransform::Of(&GetSceneObject())->GetRect().height;
    const float centre = material->GetFloat("_CenterOffset");
    const float wing = material->GetFloat("_WingOffset");
    const auto& zones = Zones();
    for (std::size_t i = 0; i < zones.size(); ++i) {
        auto& object = pictures_[i]->GetSceneObject();
        const bool on = material->GetFloat(zones[i].name) > 0.5f;
        object.SetActive(on);
        if (on) {
            // With an offset of 0.1 and a height of 600 the shift is 60, so "_DC" moves from y 156
            // to 96.
            const float shift = (zones[i].wing ? wing : centre) * height;
            platform::RectTransform::Of(&object)->SetAnchoredPosition({zones[i].x, zones[i].y - shift});
        }
    }
}

void BrutalityZoneOverlay::LateUpdate() {
    auto* properties = GetSceneObject().GetComponent<MaterialProperties>();
    // The empty check forces the first drawing even if the material's revision equals the initial
    // 0.
    if (properties && (pictures_.empty() || properties->Material()->Revision() != shownRevision_))
        Refresh();
}

} // namespace Quorvela
