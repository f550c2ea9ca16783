#pragma once
#include "platform/engine/Component.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Quorvela {

// The float properties of a picture's material (shader switches and animated values), by name. Stands
// in for the engine's material until 3D drawing brings one; the interface only sets and reads them.
class MaterialProperties : public platform::Component {
public:
    std::string materialName;

    void SetFloat(std::string_view name, float value) { values_[std::string(name)] = value; }
    // 0 for a property never set.
    float GetFloat(std::string_view name) const {
        auto it = values_.find(std::string(name));
        return it == values_.end() ? 0.0f : it->second;
    }
    bool HasProperty(std::string_view name) const { return values_.count(std::string(name)) > 0; }

    // Shader keywords: named switches, off unless enabled.
    void EnableKeyword(std::string_view name) { keywords_.insert(std::string(name)); }
    void DisableKeyword(std::string_view name) { keywords_.erase(std::string(name)); }
    bool IsKeywordEnabled(std::string_view name) const { return keywords_.count(std::string(name)) > 0; }

private:
    std::map<std::string, float> values_;
    std::set<std::string> keywords_;
};

} // namespace Quorvela
