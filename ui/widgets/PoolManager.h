#pragma once
#include "ui/widgets/PoolGroup.h"
#include "ui/widgets/PoolablePrefabConfig.h"
#include "ui/widgets/PoolablePrefabType.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <map>
#include <vector>

namespace platform {
class RectTransform;
}

namespace Quorvela {

class PoolablePrefab;

// Makes the pooled widgets: every fetch builds a new widget of the kind from the widget table, inside
// the placer's rectangle. Lives on the page manager's object, one per run.
class PoolManager : public platform::Component {
public:
    // The pool manager; made on the page manager's object on first use. Null while there is no page
    // manager (nothing is made then).
    static PoolManager* Instance();
    static bool IsInstantiated();

    // The widget table, read when the pool manager wakes (the widget templates that nothing else has
    // registered are registered then too).
    PoolablePrefabConfig poolablePrefabConfig;
    // Widgets handed back, by kind (fetches do not take from it).
    std::map<PoolablePrefabType, std::vector<platform::Weak<PoolablePrefab>>> pool;
    std::map<PoolGroup, std::vector<platform::Weak<PoolablePrefab>>> poolGroups;
    // Groups are never switched, so this stays empty.
    std::vector<platform::Weak<PoolablePrefab>> activePoolGroup;

    // A new widget of the kind inside the placer's rectangle: it takes over the placer's scale (the
    // placer is left at scale 1) and its size. Null when the kind has no template or the template makes
    // no widget.
    PoolablePrefab* FetchPoolablePrefab(PoolablePrefabType type,
                                        platform::RectTransform* placerRectTransform);
    // Resets the widget and keeps it under the pool manager (nothing for none).
    void ReturnToPool(PoolablePrefab* widget);
    // The group's list, made empty on first request.
    std::vector<platform::Weak<PoolablePrefab>>& GetPoolGroup(PoolGroup group);
    // Groups are not switched or released: these do nothing.
    void SetActivePoolGroup(PoolGroup) {}
    void ReleasePoolGroup(PoolGroup) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quorvela
