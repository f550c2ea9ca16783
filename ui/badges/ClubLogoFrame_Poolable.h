#pragma once
#include "ui/widgets/PoolablePrefab.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

namespace platform {
class Image;
class SceneObject;
} // namespace platform

namespace Quorvela {

// A club's logo in its frame; the logo is hidden when the club has no picture.
class ClubLogoFrame_Poolable : public PoolablePrefab {
public:
    platform::Image* logo = nullptr;
    platform::Image* background = nullptr;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::CLUB_LOGO_FRAME; }
    void Setup(int id, bool useBackground);
};

class PPClubLogoFrame : public PoolablePrefabPlacer {
public:
    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::CLUB_LOGO_FRAME; }
    ClubLogoFrame_Poolable* PlacedPrefab() const { return placed_.Get(); }
    platform::SceneObject* Setup(int id, bool useBackGround);

private:
    platform::Weak<ClubLogoFrame_Poolable> placed_;
};

} // namespace Quorvela
