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
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {
struct State {
    std::unique_ptr<RenderBackend> backend;
    std::function<std::unique_ptr<RenderBackend>()> make; // the backend, when it is made on first use
    std::uint64_t engineGeneration = 0;
    bool reportedNoBackend = false;
    int lastItems = 0;
};

State& TheState() {
    static State state;
    return state;
}

struct Collector {
    Camera& camera;
    RenderList& list;
    Matrix4 viewProjection;
    Quaternion cameraRotation;
    int order = 0;

    float ViewDepth(const Matrix4& model, Vec3 localCentre) const {
        return list.view.MultiplyPoint(model.MultiplyPoint(localCentre)).z;
    }

    // True when the box (in model space) lies wholly outside one side of the view.
    bool OutsideView(const Matrix4& model, Vec3 lo, Vec3 hi) const {
        Matrix4 clip = viewProjection * model;
        int outside[6] = {};
        for (int i = 0; i < 8; ++i) {
            Vec3 p{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
            Vec3 v = clip.MultiplyPoint(p);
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
                 bool transient) {
        Vec3 centre = (mesh->BoundsMin() + mesh->BoundsMax()) * 0.5f;
        float depth = ViewDepth(model, centre);
        for (std::size_t s = 0; s < mesh->SubMeshCount(); ++s)
            list.items.push_back({mesh, s, renderer.MaterialFor(s), model, depth, order++, transient});
    }

    void Renderers(SceneObject& o) {
        Matrix4 model = Transform3D(o).LocalToWorld();
        for (auto* r : o.GetComponents<MeshRenderer>()) {
            if (!r->Enabled() || !r->GetMesh())
                continue;
            const auto& mesh = r->GetMesh();
            if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r)) {
                if (!skinned->updateWhenOffscreen && OutsideView(model, mesh->BoundsMin(), mesh->BoundsMax()))
                    continue;
                auto posed = std::make_shared<Mesh>();
                skinned->BakeMesh(*posed);
                AddMesh(posed, *r, model, true);
            } else {
                AddMesh(mesh, *r, model, false);
            }
        }
        for (auto* p : o.GetComponents<ParticleSystem>()) {
            if (!p->Enabled() || p->ParticleCount() == 0 || p->InCanvas())
                continue;
            auto quads = std::make_shared<Mesh>();
            p->BuildBillboards(cameraRotation, *quads);
            static const MaterialPtr fallback = Material::Create("Particle", "Default-Particle");
            MaterialPtr material = p->material ? p->material : fallback;
            float depth = ViewDepth(model, {});
            list.items.push_back({quads, 0, material, Matrix4{}, depth, order++, true});
        }
        if (auto* canvas = o.GetComponent<WorldCanvas>(); canvas && canvas->Enabled())
            CanvasItems(*canvas, ViewDepth(model, {}));
    }

    void CanvasItems(const WorldCanvas& canvas, float depth) {
        static const MaterialPtr uiDefault = Material::Create("UI", "Default-UI");
        std::vector<WorldCanvas::Item> items;
        canvas.CollectItems(items);
        for (const auto& item : items) {
            std::shared_ptr<const Texture> texture;
            Rect uv{0, 0, 1, 1};
            if (auto* image = dynamic_cast<Image*>(item.graphic)) {
                if (const auto& sprite = image->GetSprite(); sprite && sprite->texture) {
                    texture = sprite->texture;
                    float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
                    // Sprite rects count from the top; texture v counts from the bottom.
                    uv = {sprite->rect.x / w, 1 - sprite->rect.YMax() / h, sprite->rect.width / w,
                          sprite->rect.height / h};
                }
            } else if (auto* raw = dynamic_cast<RawImage*>(item.graphic)) {
                texture = raw->GetTexture();
                if (!texture)
                    continue;
                Rect r = raw->UvRect();
                uv = {r.x, 1 - r.y - r.height, r.width, r.height};
            } else {
                continue; // texts are not drawn in world space
            }
            Color c = item.graphic->GetColor();
            c.a *= item.alpha;
            auto quad = std::make_shared<Mesh>();
            const Rect& r = item.rect;
            quad->positions = {
                {r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.y, 0}};
            quad->normals.assign(4, Vec3{0, 0, -1});
            quad->uvs = {{uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}};
            quad->colors.assign(4, c);
            // Both windings: a card's back may face the camera.
            quad->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
            auto* own = item.graphic->GetSceneObject().GetComponent<GraphicMaterial>();
            MaterialPtr base = own && own->material ? own->material : uiDefault;
            auto material = base->Copy();
            material->SetMainTexture(texture);
            list.items.push_back({quad, 0, material, item.world, depth, order++, true});
        }
    }

    void Walk(SceneObject& o) {
        if (!o.ActiveSelf())
            return;
        if (Layers::Mask(o.Layer()) & camera.cullingMask)
            Renderers(o);
        for (auto& child : o.Children())
            Walk(*child);
    }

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

void RenderSystem::Install(std::unique_ptr<RenderBackend> backend) {
    TheState().backend = std::move(backend);
    TheState().make = nullptr;
    TheState().reportedNoBackend = false;
}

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
    Collector collector{camera, list, list.projection * list.view,
                        Transform3D(camera.GetSceneObject()).Rotation()};
    auto roots = SceneManager::Instance().Roots();
    for (auto* root : roots)
        collector.Lights(*root);
    for (auto* root : roots)
        collector.Walk(*root);
    // Opaque first, near to far; then the rest by queue, far to near, keeping the order of equal depths.
    std::stable_sort(list.items.begin(), list.items.end(), [](const RenderItem& a, const RenderItem& b) {
        int qa = a.material ? a.material->RenderQueue() : 2000,
            qb = b.material ? b.material->RenderQueue() : 2000;
        if (qa != qb)
            return qa < qb;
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
    state.lastItems = static_cast<int>(list.items.size());
    if (!state.backend->Draw(list, target))
        return false;
    target->NoteRendered();
    return true;
}

void RenderSystem::RenderCameras() {
    for (auto* camera : Camera::All())
        if (camera->IsActiveAndEnabled())
            Render(*camera);
}

int RenderSystem::LastItemCount() {
    return TheState().lastItems;
}

} // namespace platform
