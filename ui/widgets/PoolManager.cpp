/*
 * Builds widgets from templates to fit a placer and takes back the ones handed in. The manager is
 * created on demand: Instance adds the component to the page manager's object, Awake claims the
 * shared slot and loads the widget table, and OnDestroy gives the slot up. A fetch asks that table
 * for a template function, runs it under the placer, then fits scale and size.
 */
#include "ui/widgets/PoolManager.h"
#include "platform/engine/ComponentSlot.h"

#include "core/DebugLog.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/PoolablePrefab.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

platform::ComponentSlot<PoolManager>& Registered() {
    return platform::Singleton<platform::ComponentSlot<PoolManager>>([](auto& slot) { slot.Reset(); });
}

} // namespace

PoolManager* PoolManager::Instance() {
    if (auto* manager = Registered().Get())
        return manager;
    DebugLog::Log("<color=green>******************** This is the first time PoolManager is instantiated "
                  "********************</color>");
    auto* pages = PageManager::Instance();
    if (!pages)
        return nullptr;
    // The slot is read again afterwards because the claim in Awake is what makes a manager the
    // current one.
    pages->GetSceneObject().AddComponent<PoolManager>();
    return Registered().Get();
}

bool PoolManager::IsInstantiated() {
    return Registered().Alive();
}

void PoolManager::Awake() {
    // A manager that fails to claim the slot stops here, before it registers templates or loads a
    // table.
    if (!Registered().Claim(*this, platform::SlotTaken::RemoveObject))
        return;
    GetSceneObject().DontDestroyOnLoad();
    WidgetTemplates::RegisterMissing();
    poolablePrefabConfig = PoolablePrefabConfig::Load();
}

void PoolManager::OnDestroy() {
    Registered().Release(*this);
}

PoolablePrefab* PoolManager::FetchPoolablePrefab(PoolablePrefabType type,
                                                 platform::RectTransform* placerRectTransform) {
    if (!placerRectTransform)
        return nullptr;
    // Empty when the table has no row for the kind or the row's template is not among the
    // resources.
    auto make = poolablePrefabConfig.LoadPoolablePrefab(type);
    if (!make) {
        platform::Log::Error("no widget template for kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    auto& placer = placerRectTransform->GetSceneObject();
    auto* object = make(&placer);
    if (!object)
        return nullptr;
    auto* widget = object->GetComponent<PoolablePrefab>();
    if (!widget) {
        platform::Log::Error("widget template for kind " + std::to_string(static_cast<int>(type)) +
                             " makes no widget");
        // Otherwise the useless object would stay behind under the placer.
        object->Destroy();
        return nullptr;
    }
    // The scale moves from the placer to the widget.
    object->GetTransform().SetLocalScale(placer.GetTransform().LocalScale());
    // The widget is the placer's child, so a scale of 2 left on both would show it at 4.
    placer.GetTransform().SetLocalScale({1, 1, 1});
    // A widget that names no root rectangle gets its own object's, stored so that later users find
    // it.
    auto* root = widget->mainRectTransform ? widget->mainRectTransform : platform::RectTransform::Of(object);
    widget->mainRectTransform = root;
    root->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, placerRectTransform->Width());
    root->SetSizeWithCurrentAnchors(platform::Axis::Vertical, placerRectTransform->Height());
    return widget;
}

void PoolManager::ReturnToPool(PoolablePrefab* widget) {
    if (!widget)
        return;
    widget->OnReset();
    widget->GetSceneObject().SetParent(&GetSceneObject(), false);
    // Weak entries do not keep a widget alive, so a reader must check each one before use.
    pool[widget->GetPrefabType()].push_back(widget->WeakThis<PoolablePrefab>());
}

std::vector<platform::Weak<PoolablePrefab>>& PoolManager::GetPoolGroup(PoolGroup group) {
    // References into a std::map stay valid when other groups are added later.
    return poolGroups[group];
}

} // namespace Quorvela
