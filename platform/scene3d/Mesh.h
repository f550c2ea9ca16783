#pragma once
#include "platform/engine/Math.h"
#include "platform/scene3d/Math3D.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Up to four bones move a vertex; weights add up to 1 (unused slots have weight 0).
struct BoneWeight {
    std::array<int, 4> bone{0, 0, 0, 0};
    std::array<float, 4> weight{1, 0, 0, 0};
};

// Triangles of one material: a range of the mesh's index list.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Geometry in the object's own space: positions, normals, texture coordinates, vertex colours and
// (for skinned meshes) bone weights, with triangle lists per material. With no 3D assets models are
// built from the primitive builders below; each primitive is one sub-mesh centred on the origin.
// Renderers upload a mesh on first use and again whenever its revision changes.
class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;       // empty: white
    std::vector<BoneWeight> weights; // empty, or one per vertex
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes; // empty: one sub-mesh over every index

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    std::size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(std::size_t i) const;
    // Bounding box corners in local space; zeros for an empty mesh.
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;
    // Every vertex moved by one bone with full weight.
    void SetSingleBone(int bone);
    // False, with the reason, when indices point past the vertices or attribute lists disagree in size.
    bool Validate(std::string& error) const;

    std::uint64_t Revision() const { return revision_; }
    // Call after changing the lists.
    void MarkChanged() { ++revision_; }

    // Primitives; sizes in local units, segments are clamped to at least 3 (rings to at least 2).
    static std::shared_ptr<Mesh> Box(Vec3 size = {1, 1, 1});
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Upright along y: total height including the two half-sphere caps.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 24,
                                         int rings = 8);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 24);
    // Facing -z (towards a camera that looks along +z), in the x-y plane.
    static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
    static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 24);

    struct Part {
        std::shared_ptr<const Mesh> mesh;
        Matrix4 transform; // from the part's space into the merged mesh's
        int bone = -1;     // -1: keep the part's own weights
    };
    // One mesh of all parts; with keepSubMeshes every part's sub-meshes stay apart (one material each),
    // otherwise all triangles form a single sub-mesh.
    static std::shared_ptr<Mesh> Merge(const std::vector<Part>& parts, bool keepSubMeshes = false);

private:
    std::uint64_t revision_ = 1;
};

} // namespace platform
