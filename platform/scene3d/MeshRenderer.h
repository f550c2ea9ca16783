#pragma once
#include "platform/engine/Component.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"

#include <memory>
#include <vector>

namespace platform {

// Draws a mesh with one material per sub-mesh (the last material serves any sub-mesh beyond the list).
// Shared materials may be used by many renderers; Materials() gives this renderer copies of its own
// (made once, on first use), so setting a colour on one part changes no other.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    MaterialPtr SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(MaterialPtr material) { SetSharedMaterials({std::move(material)}); }
    // This renderer's own copies of its materials.
    const std::vector<MaterialPtr>& Materials();
    MaterialPtr GetMaterial() { return Materials().empty() ? nullptr : Materials()[0]; }
    // The material drawing sub-mesh i; null when there are none.
    MaterialPtr MaterialFor(std::size_t subMesh) const;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<MaterialPtr> materials_;
    bool ownCopies_ = false;
};

} // namespace platform
