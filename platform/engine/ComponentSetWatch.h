#pragma once

namespace platform {

class SceneObject;

// Told whenever an object gains or loses a component, so that whatever keeps an object's components at
// hand (a layout group holds its children's) can let them go. There is one watcher: the interface
// layer's, installed when it first needs it.
using ComponentSetWatcher = void (*)(SceneObject& object);
void SetComponentSetWatcher(ComponentSetWatcher watcher);
void ComponentSetChanged(SceneObject& object);

} // namespace platform
