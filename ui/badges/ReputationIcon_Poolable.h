#pragma once
#include "model/ReputationIconConfig.h"
#include "ui/widgets/PoolablePrefab.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include <functional>
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;

// The manager's reputation rank: its picture and translated name, tappable when given a callback.
class ReputationIcon_Poolable : public PoolablePrefab {
public:
    using Action = std::function<void()>;

    // The shared table when not set.
    const ReputationIconConfig* config = nullptr;
    platform::Image* image = nullptr;
    platform::Text* label = nullptr;
    CustomButton* button = nullptr;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::MANAGER_REPUTATION_ICON; }
    // With flip, the image and label are mirrored on top of their current orientation.
    void Setup(ReputationIconConfig::ManagerReputationType type, Action onClickCallback, bool flip);
};

class PPReputationIcon : public PoolablePrefabPlacer {
public:
    using Action = std::function<void()>;
    static constexpr int MIN_LEVEL = 0;
    static constexpr int MAX_LEVEL = 20;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::MANAGER_REPUTATION_ICON; }
    ReputationIcon_Poolable* PlacedPrefab() const { return placed_.Get(); }

    void Setup(ReputationIconConfig::ManagerReputationType type, Action onClickCallback, bool flip);
    // A level outside 0..20 is logged and shown as the first rank.
    void Setup(int managerReputationLevel, Action onClickCallback, bool flip);

private:
    platform::Weak<ReputationIcon_Poolable> placed_;
};

} // namespace Quorvela
