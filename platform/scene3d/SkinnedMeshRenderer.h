#pragma once
#include "platform/scene3d/Math3D.h"
#include "platform/scene3d/MeshRenderer.h"

#include <vector>

namespace platform {

class SceneObject;

// A mesh whose vertices follow bones: scene objects (in this renderer's own subtree, so held raw) whose
// current pose moves the vertices weighted to them. Bind poses map the mesh's space into each bone's
// at the time of binding. Skinning runs on the CPU when the mesh is drawn. With updateWhenOffscreen
// off, a model whose bind-pose bounds lie outside a camera's view is neither skinned nor drawn there.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    bool updateWhenOffscreen = false;

    const std::vector<SceneObject*>& Bones() const { return bones_; }
    // Binds the bones in their current pose.
    void SetBones(std::vector<SceneObject*> bones);
    const std::vector<Matrix4>& BindPoses() const { return bindPoses_; }
    SceneObject* RootBone() const { return rootBone_; }
    void SetRootBone(SceneObject* bone) { rootBone_ = bone; }

    // The mesh in this renderer's space with the bones' current pose; weights naming a missing bone
    // leave the vertex where the mesh has it.
    void BakeMesh(Mesh& out) const;

private:
    std::vector<SceneObject*> bones_;
    std::vector<Matrix4> bindPoses_;
    SceneObject* rootBone_ = nullptr;
};

} // namespace platform
