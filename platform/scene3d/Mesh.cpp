/*
 * Generates primitive meshes, merges several meshes into one and checks or measures the result.
 * The primitives append vertices through a Builder and join them by the returned indices; round
 * bodies hand a profile to Revolve and close flat ends with Cap. Vertices are duplicated wherever
 * a normal or texture coordinate changes, so edges stay sharp and textures do not run backwards at
 * the seam. Positions, normals and texture coordinates grow together, one entry per vertex, as
 * Validate demands.
 */
#include "platform/scene3d/Mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kPi = 3.14159265358979f;

struct Builder {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(n);
        mesh->uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh->positions.size() - 1);
    }
    // Clockwise as seen from outside: the front face in this left-handed space.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
    }
    // Corners go clockwise around the outline; the shared diagonal runs from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Done(std::string name) {
        mesh->name = std::move(name);
        return mesh;
    }
};

// A surface of revolution about y from a profile of (radius, y, normal) rows, bottom to top.
struct ProfilePoint {
    float radius, y;
    Vec2 normal; // (outward, up)
};

// Each row gets segments + 1 vertices: the last repeats the first position but has u = 1 instead
// of 0. The profile needs at least two rows, because v divides by rows - 1, and must run upwards
// or the triangles face inwards.
void Revolve(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    std::uint32_t start = static_cast<std::uint32_t>(b.mesh->positions.size());
    int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * s / segments;
            float c = std::cos(a), sn = std::sin(a);
            const auto& p = profile[r];
            b.Vertex({p.radius * c, p.y, p.radius * sn},
                     Normalize({p.normal.x * c, p.normal.y, p.normal.x * sn}),
                     {static_cast<float>(s) / segments, static_cast<float>(r) / (rows - 1)});
        }
    }
    std::uint32_t stride = segments + 1;
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            // i0 and i1 lie on the lower row, j0 and j1 straight above them; start skips vertices
            // already in the builder.
            std::uint32_t i0 = start + r * stride + s, i1 = i0 + 1;
            std::uint32_t j0 = i0 + stride, j1 = j0 + 1;
            // A band with no radius at either end has no area. At a tip one of the two triangles
            // collapses, which does no harm.
            if (profile[r].radius > 0 || profile[r + 1].radius > 0)
                b.Quad(i0, j0, j1, i1);
        }
}

void Cap(Builder& b, float radius, float y, bool up, int segments) {
    Vec3 n{0, up ? 1.0f : -1.0f, 0};
    std::uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(b.mesh->positions.size());
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * s / segments;
        b.Vertex({radius * std::cos(a), y, radius * std::sin(a)}, n,
                 {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
        // Angles run from x towards z, which is counter-clockwise seen from above, so the upper
        // cap takes its rim vertices in reverse.
        if (up)
            b.Triangle(centre, first + s + 1, first + s);
        else
            b.Triangle(centre, first + s, first + s + 1);
    }
}
} // namespace

SubMesh Mesh::GetSubMesh(std::size_t i) const {
    // Without a list, any i yields the whole index range; with one, an i past its end yields an
    // empty range.
    if (subMeshes.empty())
        return {0, static_cast<std::uint32_t>(indices.size())};
    return i < subMeshes.size() ? subMeshes[i] : SubMesh{};
}

Vec3 Mesh::BoundsMin() const {
    if (positions.empty())
        return {};
    // Starting from a real vertex matters: starting from zero would stretch the box to the origin
    // for a mesh lying wholly at positive coordinates.
    Vec3 lo = positions[0];
    for (auto p : positions)
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    return lo;
}

Vec3 Mesh::BoundsMax() const {
    if (positions.empty())
        return {};
    Vec3 hi = positions[0];
    for (auto p : positions)
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    return hi;
}

// Replaces earlier weights and sizes the list by the present vertices, so positions must be filled
// first. A default BoneWeight already gives slot 0 full weight.
void Mesh::SetSingleBone(int bone) {
    BoneWeight w;
    w.bone[0] = bone;
    weights.assign(positions.size(), w);
    MarkChanged();
}

// Stops at the first problem and leaves error untouched on success. Colours and weights may be
// missing, normals and texture coordinates may not.
bool Mesh::Validate(std::string& error) const {
    std::size_t n = positions.size();
    if (normals.size() != n || uvs.size() != n || (!colors.empty() && colors.size() != n) ||
        (!weights.empty() && weights.size() != n)) {
        error = "attribute lists differ in length";
        return false;
    }
    if (indices.size() % 3 != 0) {
        error = "index count is not a multiple of 3";
        return false;
    }
    for (auto i : indices)
        if (i >= n) {
            error = "index " + std::to_string(i) + " past " + std::to_string(n) + " vertices";
            return false;
        }
    // The sum is taken in size_t, so where that is 64 bits wide a large firstIndex cannot wrap
    // round to a small value.
    for (const auto& s : subMeshes)
        if (std::size_t(s.firstIndex) + s.indexCount > indices.size()) {
            error = "sub-mesh past the index list";
            return false;
        }
    return true;
}

// Has 24 vertices rather than 8, since each of the three faces meeting at a corner needs its own
// normal.
std::shared_ptr<Mesh> Mesh::Box(Vec3 size) {
    Builder b;
    Vec3 h = size * 0.5f;
    // Each face: normal, and two in-plane axes u, v with u × v = n in the left-handed sense.
    struct Face {
        Vec3 n, u, v;
    };
    const Face faces[] = {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                          {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};
    for (const auto& f : faces) {
        // Picks a corner of the cube from -1 to 1, then stretches it by the half sizes.
        auto corner = [&](float su, float sv) {
            Vec3 p = f.n + f.u * su + f.v * sv;
            return Vec3{p.x * h.x, p.y * h.y, p.z * h.z};
        };
        auto a = b.Vertex(corner(-1, -1), f.n, {0, 0});
        auto c = b.Vertex(corner(1, -1), f.n, {1, 0});
        auto d = b.Vertex(corner(1, 1), f.n, {1, 1});
        auto e = b.Vertex(corner(-1, 1), f.n, {0, 1});
        b.Quad(a, e, d, c);
    }
    return b.Done("Box");
}

// The profile climbs from the south pole (-90 degrees) to the north pole. The defaults give 17
// rows of 25 vertices, 425 in all.
std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        float a = -kPi / 2 + kPi * r / rings;
        profile.push_back({radius * std::cos(a), radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    Builder b;
    Revolve(b, profile, segments);
    return b.Done("Sphere");
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below twice
    // the radius gives 0, so the result is a sphere of that radius and taller than asked.
    float half = std::max(height / 2 - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        float a = -kPi / 2 + (kPi / 2) * r / rings;
        profile.push_back({radius * std::cos(a), -half + radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    // Both halves include their equator row, and the band between those two rows forms the
    // straight side.
    for (int r = 0; r <= rings; ++r) {
        float a = (kPi / 2) * r / rings;
        profile.push_back({radius * std::cos(a), half + radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    Builder b;
    Revolve(b, profile, segments);
    return b.Done("Capsule");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    float h = height / 2;
    Revolve(b, {{radius, -h, {1, 0}}, {radius, h, {1, 0}}}, segments);
    Cap(b, radius, h, true, segments);
    Cap(b, radius, -h, false, segments);
    return b.Done("Cylinder");
}

// The base lies at y = 0 and the tip at y = height. The side normal is (height, radius) scaled to
// unit length: radius 0.5 and height 1 give (0.894, 0.447), at right angles to the slope.
std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    float slope = std::atan2(radius, height);
    Vec2 n{std::cos(slope), std::sin(slope)};
    Revolve(b, {{radius, 0, n}, {0, height, n}}, segments);
    Cap(b, radius, 0, false, segments);
    return b.Done("Cone");
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    Builder b;
    float w = width / 2, h = height / 2;
    Vec3 n{0, 0, -1};
    auto a = b.Vertex({-w, -h, 0}, n, {0, 0});
    auto c = b.Vertex({w, -h, 0}, n, {1, 0});
    auto d = b.Vertex({w, h, 0}, n, {1, 1});
    auto e = b.Vertex({-w, h, 0}, n, {0, 1});
    b.Quad(a, e, d, c);
    return b.Done("Quad");
}

std::shared_ptr<Mesh> Mesh::Disc(float radius, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    Vec3 n{0, 0, -1};
    auto centre = b.Vertex({0, 0, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * s / segments;
        b.Vertex({radius * std::cos(a), radius * std::sin(a), 0}, n,
                 {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s)
        b.Triangle(centre, centre + 2 + s, centre + 1 + s);
    return b.Done("Disc");
}

// A first pass finds out whether any part brings colours or weights, because such a list must then
// cover every vertex, including those of parts without them. Null meshes are skipped.
std::shared_ptr<Mesh> Mesh::Merge(const std::vector<Part>& parts, bool keepSubMeshes) {
    auto out = std::make_shared<Mesh>();
    out->name = "Merged";
    bool anyWeights = false, anyColors = false;
    for (const auto& p : parts)
        if (p.mesh) {
            anyWeights = anyWeights || p.bone >= 0 || !p.mesh->weights.empty();
            anyColors = anyColors || !p.mesh->colors.empty();
        }
    for (const auto& p : parts) {
        if (!p.mesh)
            continue;
        const Mesh& m = *p.mesh;
        auto base = static_cast<std::uint32_t>(out->positions.size());
        // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled,
        // (0.707, 0.707, 0) becomes (0.447, 0.894, 0) after normalising.
        Matrix4 normalMatrix = p.transform.Inverse().Transposed();
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            out->positions.push_back(p.transform.MultiplyPoint(m.positions[i]));
            out->normals.push_back(
                Normalize(normalMatrix.MultiplyVector(i < m.normals.size() ? m.normals[i] : Vec3{0, 1, 0})));
            out->uvs.push_back(i < m.uvs.size() ? m.uvs[i] : Vec2{});
            if (anyColors)
                out->colors.push_back(i < m.colors.size() ? m.colors[i] : Color{});
            if (anyWeights) {
                // The part's bone wins over the mesh's own weights; with neither, the default
                // binds the vertex fully to bone 0.
                BoneWeight w;
                if (p.bone >= 0)
                    w.bone[0] = p.bone;
                else if (i < m.weights.size())
                    w = m.weights[i];
                out->weights.push_back(w);
            }
        }
        for (std::size_t s = 0; s < m.SubMeshCount(); ++s) {
            SubMesh sub = m.GetSubMesh(s);
            auto first = static_cast<std::uint32_t>(out->indices.size());
            // Part indices count from 0, so base shifts them to where this part's vertices begin.
            for (std::uint32_t k = 0; k < sub.indexCount; ++k)
                out->indices.push_back(base + m.indices[sub.firstIndex + k]);
            if (keepSubMeshes)
                out->subMeshes.push_back({first, sub.indexCount});
        }
    }
    return out;
}

} // namespace platform
