/*
 * Poses a mesh on the CPU from the bones' current transforms. SetBones records, for each bone, a
 * matrix from the renderer's space into that bone's; BakeMesh joins it with the bone's present
 * pose and blends the results by vertex weight. Both work relative to the renderer's own
 * transform, so moving renderer and bones together leaves the baked mesh unchanged.
 */
#include "platform/scene3d/SkinnedMeshRenderer.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Transform3D.h"

namespace platform {

void SkinnedMeshRenderer::SetBones(std::vector<SceneObject*> bones) {
    bones_ = std::move(bones);
    bindPoses_.clear();
    Matrix4 toWorld = Transform3D(GetSceneObject()).LocalToWorld();
    // Null bones get an entry too, so that bindPoses_ keeps the indices of bones_.
    for (auto* bone : bones_)
        bindPoses_.push_back(bone ? Transform3D(*bone).WorldToLocal() * toWorld : Matrix4{});
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    const auto& mesh = GetMesh();
    if (!mesh) {
        out = Mesh{};
        return;
    }
    out.positions = mesh->positions;
    out.normals = mesh->normals;
    out.uvs = mesh->uvs;
    out.colors = mesh->colors;
    out.indices = mesh->indices;
    out.subMeshes = mesh->subMeshes;
    out.weights.clear();
    if (mesh->weights.size() != mesh->positions.size() || bones_.empty()) {
        out.MarkChanged();
        return;
    }
    Matrix4 toLocal = Transform3D(GetSceneObject()).WorldToLocal();
    std::vector<Matrix4> skin(bones_.size());
    std::vector<bool> valid(bones_.size());
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        valid[b] = bones_[b] != nullptr && b < bindPoses_.size();
        // Right after binding this product is the identity, so the mesh bakes to its own shape.
        if (valid[b])
            skin[b] = toLocal * Transform3D(*bones_[b]).LocalToWorld() * bindPoses_[b];
    }
    for (std::size_t v = 0; v < mesh->positions.size(); ++v) {
        const auto& w = mesh->weights[v];
        Vec3 p{}, n{};
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            int b = w.bone[k];
            if (w.weight[k] <= 0 || b < 0 || std::size_t(b) >= skin.size() || !valid[b])
                continue;
            p = p + skin[b].MultiplyPoint(mesh->positions[v]) * w.weight[k];
            if (v < mesh->normals.size())
                n = n + skin[b].MultiplyVector(mesh->normals[v]) * w.weight[k];
            total += w.weight[k];
        }
        // Weights of 0.5 and 0.25 whose third bone is missing sum to 0.75; dividing by that keeps
        // the vertex from shrinking toward the origin.
        if (total > 0) {
            out.positions[v] = p * (1.0f / total);
            if (v < out.normals.size())
                out.normals[v] = Normalize(n);
        }
    }
    out.MarkChanged();
}

} // namespace platform
