/*
 * Stores the materials, turns them into private copies on the first Materials() call and lets the
 * last one serve surplus sub-meshes.
 */
#include "platform/scene3d/MeshRenderer.h"

namespace platform {

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    // The new list counts as shared, so Materials() will copy it afresh.
    ownCopies_ = false;
}

const std::vector<MaterialPtr>& MeshRenderer::Materials() {
    if (!ownCopies_) {
        for (auto& m : materials_)
            if (m)
                m = m->Copy();
        ownCopies_ = true;
    }
    return materials_;
}

MaterialPtr MeshRenderer::MaterialFor(std::size_t subMesh) const {
    if (materials_.empty())
        return nullptr;
    return materials_[subMesh < materials_.size() ? subMesh : materials_.size() - 1];
}

} // namespace platform
