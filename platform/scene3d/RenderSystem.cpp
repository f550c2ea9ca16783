/*
 * Turns the scene into a sorted list of draw items for a camera and hands it to a backend.
 * EnsureInstalled hooks RenderCameras into the engine's Layout phase; that calls Render for active
 * cameras, and Render calls Collect, whose Collector walks the scene roots twice: once for lights,
 * then for meshes, particles and world canvases. The backend, the factory that may make it later,
 * the glyph store and the last item count sit in one static State that these calls share without a
 * lock.
 */
#include "platform/scene3d/RenderSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/RenderBackend.h"
#include "platform/scene3d/SkinnedMeshRenderer.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/scene3d/WorldTextGlyphs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace platform {
namespace {
// At most one of backend and make is set: Install clears make, InstallOnFirstUse clears backend,
// and Render empties make as it fills backend.
struct State {
    std::unique_ptr<RenderBackend> backend;
    std::function<std::unique_ptr<RenderBackend>()> make; // the backend, when it is made on first use
    // Generation of the engine that already has the frame hook; EnsureInstalled compares it to
    // avoid hooking twice.
    std::uint64_t engineGeneration = 0;
    bool reportedNoBackend = false;
    int lastItems = 0;
    WorldTextGlyphs glyphs;
};

State& TheState() {
    static State state;
    return state;
}

// Glyph pixels per unit of a world canvas (the card's interface units): twice what the card shows at
// full screen, so its texts stay sharp when it is drawn larger.
constexpr float kWorldTextPixelsPerUnit = 2;
// Bounds on a glyph's size in pixels. TextQuads scales back by the clamped size, so reaching a
// bound changes sharpness, not the size on the canvas.
constexpr int kSmallestGlyphPixels = 8;
constexpr int kLargestGlyphPixels = 256;

// Length of the first column: how far the matrix stretches the x axis, whatever its rotation. A
// uniform scale of 3 gives 3; the y and z scales are not looked at.
float AxisLength(const Matrix4& m) {
    return std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]);
}

// Quads of a picture in a graphic's rect space, gathered into one mesh per texture.
struct QuadBatch {
    // A vector, so the meshes keep the order in which their textures were first used; CanvasItems
    // numbers its items in that order. A null texture is a key like the others and stands for an
    // untextured image.
    std::vector<std::pair<std::shared_ptr<const Texture>, std::shared_ptr<Mesh>>> meshes;

    void Add(std::shared_ptr<const Texture> texture, const Rect& r, const Rect& uv, Color c) {
        auto it =
            std::find_if(meshes.begin(), meshes.end(), [&](const auto& m) { return m.first == texture; });
        if (it == meshes.end()) {
            meshes.emplace_back(std::move(texture), std::make_shared<Mesh>());
            it = std::prev(meshes.end());
        }
        Mesh& quad = *it->second;
        // Read before the corners go in, so the indices point at this quad's own four vertices:
        // the second quad has base 4 and its first triangle is 4, 5, 6.
        auto base = static_cast<std::uint32_t>(quad.positions.size());
        quad.positions.insert(
            quad.positions.end(),
            {{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.y, 0}});
        quad.normals.insert(quad.normals.end(), 4, Vec3{0, 0, -1});
        quad.uvs.insert(quad.uvs.end(),
                        {{uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}});
        quad.colors.insert(quad.colors.end(), 4, c);
        // Both windings: a card's back may face the camera.
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 2u, 1u, 0u, 3u, 2u})
            quad.indices.push_back(base + k);
    }
};

// Sprite rects count from the top; texture v counts from the bottom.
Rect SpriteUv(const Sprite& sprite) {
    // The sprite must have a texture, which is read here without a check. In a texture 100 high, a
    // sprite at y 10 with height 20 ends at 30 from the top, so its v starts at 1 - 0.3 = 0.7 and
    // spans 0.2.
    float w = static_cast<float>(sprite.texture->Width()), h = static_cast<float>(sprite.texture->Height());
    return {sprite.rect.x / w, 1 - sprite.rect.YMax() / h, sprite.rect.width / w, sprite.rect.height / h};
}

// A text's characters as quads in its rect space, placed as the flat painter places them.
void TextQuads(Text& text, float unitsToPixels, float alpha, WorldTextGlyphs& glyphs, QuadBatch& batch) {
    // CanvasItems passes 0 pixels per unit when the canvas or the text is scaled to nothing; there
    // is nothing to show then.
    if (text.GetText().empty() || unitsToPixels <= 0)
        return;
    // One shared texel for the strike lines. Being the same texture each time, it lets the strikes
    // of a text gather in a single mesh.
    static const auto white = Texture::Create(1, 1, {1, 1, 1, 1}, "WorldTextWhite");
    const TextInfo& info = text.GetTextInfo();
    const auto& colors = text.DrawnColors();
    // Colours run parallel to the characters; the loop ends at the shorter of the two.
    for (std::size_t i = 0; i < info.characters.size() && i < colors.size(); ++i) {
        const TextCharacter& ch = info.characters[i];
        if (!ch.visible || ch.size <= 0)
            continue;
        Color c = Color::FromBytes(colors[i].r, colors[i].g, colors[i].b, colors[i].a);
        c.a *= alpha;
        // About half of one step of an 8-bit alpha (1/255 is 0.0039), so such a character would
        // not show.
        if (c.a <= 0.002f)
            continue;
        // Sheet sprites keep their own colours: they take just the alpha from the text, and
        // neither a glyph nor a strike is drawn for them.
        if (ch.isSprite) {
            if (auto sprite = Text::SheetSprite(ch.sprite);
                sprite && sprite->texture && sprite->texture->Width() > 0 && sprite->texture->Height() > 0)
                batch.Add(sprite->texture, ch.Box(), SpriteUv(*sprite), {1, 1, 1, c.a});
            continue;
        }
        // Size 20 at 2 pixels per unit gives 40 pixels and a scale of 2. Size 200 would need 400,
        // is held at 256, and gets a scale of 1.28, so dividing by the scale still lands on the
        // right size in units.
        int px = std::clamp(static_cast<int>(std::lround(ch.size * unitsToPixels)), kSmallestGlyphPixels,
                            kLargestGlyphPixels);
        float scale = static_cast<float>(px) / ch.size; // pixels per unit, after the clamp
        const auto& face = info.faces[static_cast<std::size_t>(ch.face)];
        if (const auto* g = glyphs.Find(ch.character, px, face)) {
            // Glyph measures are in pixels and are divided by the scale to get units. y grows
            // upward here, so the rect starts at top - h. With scale 2, a glyph 24 pixels wide
            // covers 12 units.
            float w = g->width / scale, h = g->height / scale, top = ch.baseline + g->ascent / scale;
            batch.Add(g->page, {ch.x, top - h, w, h}, g->uv, c);
        }
        if (ch.strike) {
            // At least one glyph pixel thick, so the line does not vanish in small text: size 20
            // at scale 2 compares 0.5 with 1.2 and takes 1.2.
            float thickness = std::max(1 / scale, ch.size * 0.06f);
            batch.Add(white, {ch.x, ch.baseline + ch.ascent * 0.3f - thickness / 2, ch.advance, thickness},
                      {0, 0, 1, 1}, c);
        }
    }
}

// Lives for one Collect call: it refers to that call's camera and list and appends to the list as
// it walks. order numbers the items across the whole walk, which makes it the final tie-breaker of
// the sort.
struct Collector {
    Camera& camera;
    RenderList& list;
    Matrix4 viewProjection;
    Quaternion cameraRotation;
    int order = 0;

    // View-space z of a point given in model space; the sort in Collect takes a larger value as
    // farther away.
    float ViewDepth(const Matrix4& model, Vec3 localCentre) const {
        return list.view.MultiplyPoint(model.MultiplyPoint(localCentre)).z;
    }

    // True when the box (in model space) lies wholly outside one side of the view.
    bool OutsideView(const Matrix4& model, Vec3 lo, Vec3 hi) const {
        // Tests the eight corners in clip space. The answer is true when a single side has all of
        // them beyond it, so a box that misses the view past a corner, with its points split
        // between two sides, is still kept. The test can keep too much but does not drop a box
        // that reaches into view.
        Matrix4 clip = viewProjection * model;
        int outside[6] = {};
        for (int i = 0; i < 8; ++i) {
            Vec3 p{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
            Vec3 v = clip.MultiplyPoint(p);
            // The bottom row of the matrix gives w. Comparing x, y and z with -w and w avoids a
            // division, which would flip signs for corners behind the camera.
            float w = clip.m[3] * p.x + clip.m[7] * p.y + clip.m[11] * p.z + clip.m[15];
            outside[0] += v.x < -w;
            outside[1] += v.x > w;
            outside[2] += v.y < -w;
            outside[3] += v.y > w;
            outside[4] += v.z < -w;
            outside[5] += v.z > w;
        }
        for (int k : outside)
            if (k == 8)
                return true;
        return false;
    }

    void AddMesh(std::shared_ptr<const Mesh> mesh, const MeshRenderer& renderer, const Matrix4& model,
                 Vec3 centre, bool transient) {
        // Sub-meshes share the depth of the whole mesh, so among equal queues they stay in
        // sub-mesh order through their rising order numbers.
        float depth = ViewDepth(model, centre);
        for (std::size_t s = 0; s < mesh->SubMeshCount(); ++s)
            list.items.push_back({mesh, s, renderer.MaterialFor(s), model, depth, order++, transient});
    }

    void Renderers(SceneObject& o) {
        // One matrix serves the mesh renderers, the particle depth and the canvas scale of this
        // object.
        Matrix4 model = Transform3D(o).LocalToWorld();
        for (auto* r : o.GetComponents<MeshRenderer>()) {
            if (!r->Enabled() || !r->GetMesh())
                continue;
            const auto& mesh = r->GetMesh();
            auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r);
            // What lies wholly outside the view would only cost the rasteriser its vertices. A skinned
            // mesh asked to pose offscreen too is kept: its pose may reach into view.
            bool keepOffscreen = skinned && skinned->updateWhenOffscreen;
            // For a skinned mesh these are the bounds of the unposed mesh. Testing them before
            // BakeMesh saves the posing of characters that are culled.
            Vec3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
            if (!keepOffscreen && OutsideView(model, lo, hi))
                continue;
            if (skinned) {
                // A fresh mesh for each collection, so the shared source mesh stays unposed and
                // the list alone keeps the pose alive. The depth uses the posed bounds.
                auto posed = std::make_shared<Mesh>();
                skinned->BakeMesh(*posed);
                AddMesh(posed, *r, model, (posed->BoundsMin() + posed->BoundsMax()) * 0.5f, true);
            } else {
                AddMesh(mesh, *r, model, (lo + hi) * 0.5f, false);
            }
        }
        for (auto* p : o.GetComponents<ParticleSystem>()) {
            // Systems inside a 2D canvas are drawn by that canvas as images; adding them here
            // would show them twice.
            if (!p->Enabled() || p->ParticleCount() == 0 || p->InCanvas())
                continue;
            auto quads = std::make_shared<Mesh>();
            p->BuildBillboards(cameraRotation, *quads);
            if (OutsideView(Matrix4{}, quads->BoundsMin(), quads->BoundsMax()))
                continue; // moving particles out of sight would make an unchanged view look changed
            static const MaterialPtr fallback = Material::Create("Particle", "Default-Particle");
            MaterialPtr material = p->material ? p->material : fallback;
            // The quads are already in world space, hence the identity matrix in the item and in
            // the test above. The depth is that of the system's origin, so the particles of one
            // system sort as a unit.
            float depth = ViewDepth(model, {});
            list.items.push_back({quads, 0, material, Matrix4{}, depth, order++, true});
        }
        if (auto* canvas = o.GetComponent<WorldCanvas>(); canvas && canvas->Enabled())
            CanvasItems(*canvas, AxisLength(model), ViewDepth(model, {}));
    }

    // Gives every item of the canvas the depth of the canvas's origin. Equal depths leave the
    // order numbers to decide, so items with the same queue are drawn in the order CollectItems
    // lists them.
    void CanvasItems(const WorldCanvas& canvas, float canvasScale, float depth) {
        static const MaterialPtr uiDefault = Material::Create("UI", "Default-UI");
        std::vector<WorldCanvas::Item> items;
        canvas.CollectItems(items);
        for (const auto& item : items) {
            QuadBatch batch;
            if (auto* image = dynamic_cast<Image*>(item.graphic)) {
                // Stays null for an image without a sprite, which is still drawn as a plain tinted
                // quad; a RawImage without a texture is skipped.
                std::shared_ptr<const Texture> texture;
                Rect uv{0, 0, 1, 1};
                if (const auto& sprite = image->GetSprite(); sprite && sprite->texture) {
                    texture = sprite->texture;
                    uv = SpriteUv(*sprite);
                }
                batch.Add(std::move(texture), item.rect, uv, Tinted(*item.graphic, item.alpha));
            } else if (auto* raw = dynamic_cast<RawImage*>(item.graphic)) {
                if (!raw->GetTexture())
                    continue;
                Rect r = raw->UvRect();
                // Flips v as SpriteUv does, but in fractions: y 0.1 with height 0.2 starts at 0.7.
                batch.Add(raw->GetTexture(), item.rect, {r.x, 1 - r.y - r.height, r.width, r.height},
                          Tinted(*item.graphic, item.alpha));
            } else if (auto* text = dynamic_cast<Text*>(item.graphic)) {
                // The text's own scale within the canvas sets how many glyph pixels a unit gets.
                float relative = canvasScale > 0 ? AxisLength(item.world) / canvasScale : 0;
                // Dividing out the canvas's scale makes glyph size independent of how large the
                // canvas is in the world: a canvas at 0.01 holding a text at 0.02 gives 2, so 4
                // pixels per unit.
                TextQuads(*text, kWorldTextPixelsPerUnit * relative, item.alpha, TheState().glyphs, batch);
            } else {
                continue;
            }
            auto* own = item.graphic->GetSceneObject().GetComponent<GraphicMaterial>();
            MaterialPtr base = own && own->material ? own->material : uiDefault;
            for (auto& [texture, mesh] : batch.meshes) {
                // Out of sight it would only cost a draw, and make an unchanged view look changed.
                if (OutsideView(item.world, mesh->BoundsMin(), mesh->BoundsMax()))
                    continue;
                // The base may be shared by many graphics, so the texture is set on a copy;
                // setting it on the base would change them all.
                auto material = base->Copy();
                material->SetMainTexture(texture);
                list.items.push_back({mesh, 0, material, item.world, depth, order++, true});
            }
        }
    }

    static Color Tinted(const Graphic& graphic, float alpha) {
        Color c = graphic.GetColor();
        c.a *= alpha;
        return c;
    }

    // An inactive object hides its whole subtree, while a layer outside the camera's mask hides
    // just the object itself: its children are still visited and judged by their own layers.
    void Walk(SceneObject& o) {
        if (!o.ActiveSelf())
            return;
        if (Layers::Mask(o.Layer()) & camera.cullingMask)
            Renderers(o);
        for (auto& child : o.Children())
            Walk(*child);
    }

    // Lights are taken without regard to the camera's culling mask. The first four enabled ones in
    // scene order win; later ones are passed over.
    void Lights(SceneObject& o) {
        if (!o.ActiveSelf())
            return;
        for (auto* light : o.GetComponents<Light>()) {
            if (!light->Enabled() || list.lights.size() >= 4)
                continue;
            Color c = light->color;
            list.lights.push_back(
                {Transform3D(o).Forward(),
                 {c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, 1}});
        }
        for (auto& child : o.Children())
            Lights(*child);
    }
};
} // namespace

// Dropping make as well means a factory left from InstallOnFirstUse cannot replace this backend
// later. Clearing the flag lets the missing backend be logged once more.
void RenderSystem::Install(std::unique_ptr<RenderBackend> backend) {
    TheState().backend = std::move(backend);
    TheState().make = nullptr;
    TheState().reportedNoBackend = false;
}

// Install has to come first, since it clears make.
void RenderSystem::InstallOnFirstUse(std::function<std::unique_ptr<RenderBackend>()> make) {
    Install(nullptr);
    TheState().make = std::move(make);
}

RenderBackend* RenderSystem::Backend() {
    return TheState().backend.get();
}

void RenderSystem::EnsureInstalled() {
    if (!Engine::HasCurrent())
        return;
    auto& engine = Engine::Current();
    auto& state = TheState();
    // Repeated calls within one engine generation stop here; a second hook would render each
    // camera twice a frame.
    if (state.engineGeneration == engine.Generation())
        return;
    state.engineGeneration = engine.Generation();
    engine.AddFrameHook(FramePhase::Layout, [] { RenderCameras(); });
}

RenderList RenderSystem::Collect(Camera& camera) {
    RenderList list;
    list.view = camera.ViewMatrix();
    list.projection = camera.ProjectionMatrix();
    list.viewport = camera.rect;
    list.clearColor = camera.clearFlags == CameraClear::SolidColor;
    list.clearDepth = camera.clearFlags != CameraClear::Nothing;
    list.background = camera.backgroundColor;
    list.ambient = Light::Ambient();
    // Must precede Walk, which looks up the glyphs of this pass.
    TheState().glyphs.BeginPass();
    Collector collector{camera, list, list.projection * list.view,
                        Transform3D(camera.GetSceneObject()).Rotation()};
    auto roots = SceneManager::Instance().Roots();
    for (auto* root : roots)
        collector.Lights(*root);
    for (auto* root : roots)
        collector.Walk(*root);
    // Opaque first, near to far; then the rest by queue, far to near, keeping the order of equal depths.
    std::stable_sort(list.items.begin(), list.items.end(), [](const RenderItem& a, const RenderItem& b) {
        // Items without a material sort as queue 2000 and as opaque.
        int qa = a.material ? a.material->RenderQueue() : 2000,
            qb = b.material ? b.material->RenderQueue() : 2000;
        if (qa != qb)
            return qa < qb;
        // With depths 3 and 8 in one queue, opaque items draw 3 first, so the nearer one hides
        // pixels of the farther; blended items draw 8 first, so the nearer one blends over it.
        bool opaque = !a.material || a.material->Blend() == BlendMode::Opaque;
        if (a.viewDepth != b.viewDepth)
            return opaque ? a.viewDepth < b.viewDepth : a.viewDepth > b.viewDepth;
        return a.order < b.order;
    });
    return list;
}

bool RenderSystem::Render(Camera& camera) {
    if (camera.cullingMask == 0)
        return false; // selects nothing: a camera that only orders its canvas
    auto& state = TheState();
    if (!state.backend && state.make) {
        // Until a camera has something to draw or a colour to fill with, the backend would only clear its
        // target to transparent, which a new target already is.
        const bool fills = camera.clearFlags == CameraClear::SolidColor && camera.backgroundColor.a > 0;
        if (!fills && Collect(camera).items.empty())
            return false;
        // make is emptied before it is called, so it runs once even if it returns null; the branch
        // below then handles the missing backend.
        state.backend = std::exchange(state.make, nullptr)();
    }
    if (!state.backend) {
        if (!state.reportedNoBackend) {
            Log::Info("3D rendering is off (no OpenGL context): cameras draw nothing");
            state.reportedNoBackend = true;
        }
        return false;
    }
    RenderTexturePtr target = camera.TargetTexture();
    if (!target)
        target = camera.ScreenTexture();
    RenderList list = Collect(camera);
    if (!camera.TargetTexture())
        list.viewport = {0, 0, 1, 1}; // the screen picture covers just the viewport
    // Counts the list handed to the backend; the early returns above leave the previous count in
    // place.
    state.lastItems = static_cast<int>(list.items.size());
    if (!state.backend->Draw(list, target))
        return false;
    // Reached only after a successful Draw, so a failed one does not count as a new picture.
    target->NoteRendered();
    return true;
}

// Cameras are taken in the order Camera::All gives; nothing is sorted here. A camera that draws
// nothing does not stop the rest.
void RenderSystem::RenderCameras() {
    for (auto* camera : Camera::All())
        if (camera->IsActiveAndEnabled())
            Render(*camera);
}

int RenderSystem::LastItemCount() {
    return TheState().lastItems;
}

} // namespace platform
