#pragma once
#include "ui/helpers/PrefabResourceType.h"

#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The resource path of each fixed template kind, and building one.
class PrefabResourceLoader {
public:
    // The path of the kind; empty for a value outside the table.
    static std::string PathOf(PrefabResourceType type);
    // Whether the kind's template is registered (false for a value outside the table).
    static bool Load(PrefabResourceType type);
    // Builds the kind's template under parent; null when the kind or its template does not exist.
    static platform::SceneObject* Instantiate(PrefabResourceType type, platform::SceneObject* parent);
};

} // namespace Quorvela
