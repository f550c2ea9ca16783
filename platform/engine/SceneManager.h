#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class SceneObject;

// Progress of a scene load started with LoadSceneAsync; the load happens at the start of the next frame.
struct SceneLoadOperation {
    int sceneIndex = -1;
    bool isDone = false;
    float progress = 0;
};

// The roots of the current scene and of the objects kept across scenes, scenes by index, and the
// objects waiting for destruction at the end of the frame.
class SceneManager {
public:
    static SceneManager& Instance();

    // A scene is a function that builds its objects.
    void RegisterScene(int index, std::function<void()> build);
    bool HasScene(int index) const { return scenes_.count(index) > 0; }
    // Destroys every root not kept across scenes, then builds the scene. False when the index is unknown.
    bool LoadScene(int index);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);
    int ActiveSceneIndex() const { return activeScene_; }

    // Kept roots first, then the roots of the current scene, in creation order.
    std::vector<SceneObject*> Roots() const;
    // An object by path from a root ("Canvas/Page/Title").
    SceneObject* Find(std::string_view path) const;

    // Frame-loop use.
    void ProcessPendingLoads();
    // Culled subtrees are passed by unless asked for (the application's pause, focus and quit reach all).
    void CollectActiveComponents(std::vector<std::shared_ptr<Component>>& out, bool withCulled = false) const;
    void QueueDestroy(SceneObject* object);
    void QueueComponentDestroy(SceneObject* object);
    void FlushDestroyed();
    // Destroys everything, kept objects included (tear-down and tests).
    void Clear();

    // Object tree use.
    void AddRoot(std::shared_ptr<SceneObject> object);
    std::shared_ptr<SceneObject> RemoveRoot(SceneObject* object);
    void MarkKept(SceneObject* object);
    bool IsRoot(const SceneObject* object) const;

private:
    std::map<int, std::function<void()>> scenes_;
    std::vector<std::shared_ptr<SceneObject>> keptRoots_;
    std::vector<std::shared_ptr<SceneObject>> sceneRoots_;
    std::vector<std::weak_ptr<SceneObject>> destroyQueue_;
    std::vector<std::weak_ptr<SceneObject>> componentDestroyQueue_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pendingLoads_;
    int activeScene_ = -1;
};

} // namespace platform
