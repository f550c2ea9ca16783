/*
 * Builds a figure out of scaled capsules and a small studio scene around it. FigureLayout yields a
 * flat list of places, and BuildPrimitiveFigure turns each into an object with its own material on
 * one shared mesh. BuildDemoScene adds a camera, light, particles and a card, then puts up a
 * separate screen canvas. The camera and the raw image on that canvas hold the same render
 * texture, which is the only link between the studio and the screen.
 */
#include "platform/scene3d/Demo3D.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace platform {
namespace {
// One part relative to the figure's root: position, size before the widening done in
// BuildPrimitiveFigure, and angles in degrees.
struct PartPlace {
    Vec3 at, scale, euler;
};

// A humanoid spread of parts: torso, head, arms with fingers, legs with feet, then whatever is left
// as a crest of spikes on the back.
std::vector<PartPlace> FigureLayout(int parts) {
    // The fixed body has 38 places: 6 for the torso, 2 for the head and 15 for each side. The
    // default of 40 therefore leaves two spikes.
    std::vector<PartPlace> out;
    for (int i = 0; i < 6; ++i)
        out.push_back({{0, 0.95f + i * 0.1f, 0}, {0.34f - i * 0.01f, 0.09f, 0.2f}, {0, 0, 90}});
    out.push_back({{0, 1.72f, 0}, {0.2f, 0.24f, 0.2f}, {}});
    out.push_back({{0, 1.72f, -0.09f}, {0.12f, 0.05f, 0.06f}, {0, 0, 90}});
    // Mirrors the limbs: s flips the x offsets and the lean of the arms, while y and z stay the
    // same on both sides.
    for (int side : {-1, 1}) {
        float s = static_cast<float>(side);
        out.push_back({{0.24f * s, 1.45f, 0}, {0.1f, 0.1f, 0.1f}, {}});
        out.push_back({{0.3f * s, 1.28f, 0}, {0.08f, 0.28f, 0.08f}, {0, 0, 10 * s}});
        out.push_back({{0.34f * s, 1.02f, 0}, {0.07f, 0.26f, 0.07f}, {0, 0, 5 * s}});
        out.push_back({{0.36f * s, 0.84f, 0}, {0.06f, 0.08f, 0.05f}, {}});
        for (int f = 0; f < 5; ++f)
            out.push_back(
                {{(0.33f + 0.015f * f) * s, 0.77f, -0.03f + 0.015f * f}, {0.012f, 0.05f, 0.012f}, {}});
        out.push_back({{0.1f * s, 0.9f, 0}, {0.1f, 0.1f, 0.1f}, {}});
        out.push_back({{0.11f * s, 0.68f, 0}, {0.1f, 0.34f, 0.1f}, {}});
        out.push_back({{0.11f * s, 0.32f, 0}, {0.08f, 0.32f, 0.08f}, {}});
        out.push_back({{0.11f * s, 0.05f, -0.05f}, {0.07f, 0.05f, 0.14f}, {90, 0, 0}});
        out.push_back({{0.11f * s, 0.05f, -0.16f}, {0.05f, 0.04f, 0.05f}, {90, 0, 0}});
        out.push_back({{0.11f * s, 0.08f, 0.05f}, {0.05f, 0.05f, 0.05f}, {}});
    }
    // Spikes climb in columns of 12, each column 0.01 further back. Spike 13 stands at y = 1.05
    // and z = 0.13.
    for (int i = 0; static_cast<int>(out.size()) < parts; ++i)
        out.push_back(
            {{0, 1.0f + 0.05f * (i % 12), 0.12f + 0.01f * (i / 12)}, {0.02f, 0.05f, 0.02f}, {-30, 0, 0}});
    // Cuts the list when fewer parts than the body's 38 are asked for. The end goes first, so the
    // leg and arm of side 1 vanish before those of side -1.
    out.resize(static_cast<std::size_t>(parts));
    return out;
}
} // namespace

SceneObject* BuildPrimitiveFigure(SceneObject* parent, int parts) {
    auto* root = SceneObject::Create("Figure", parent);
    // One shared capsule of about 150 triangles; each part scales it.
    static const auto capsule = Mesh::Capsule(0.5f, 2, 11, 3);
    int index = 0;
    for (const auto& place : FigureLayout(parts)) {
        auto* part = SceneObject::Create("Part" + std::to_string(index), root);
        part->GetTransform().SetLocalPosition(place.at);
        // Only x and z are doubled, so the head's {0.2, 0.24, 0.2} becomes a local scale of {0.4,
        // 0.24, 0.4}.
        part->GetTransform().SetLocalScale({place.scale.x * 2, place.scale.y, place.scale.z * 2});
        part->GetTransform().SetLocalEulerAngles(place.euler);
        auto* renderer = part->AddComponent<MeshRenderer>();
        renderer->SetMesh(capsule);
        auto material = Material::Create("Lit", "Part" + std::to_string(index));
        // Seven tints repeat along the parts. Part 3 gets hue 3/7, about 0.43, which gives red
        // 0.72 and blue 0.74; part 7 looks like part 0 again.
        float hue = static_cast<float>(index % 7) / 7;
        material->SetMainColor({0.55f + 0.4f * hue, 0.6f, 0.95f - 0.5f * hue, 1});
        renderer->SetSharedMaterial(material);
        ++index;
    }
    return root;
}

SceneObject* BuildDemoScene() {
    // The studio stands far from the origin so that no other camera sees it.
    auto* root = SceneObject::Create("Demo3D");
    root->GetTransform().SetLocalPosition({0, 0, 5000});

    auto* cameraObject = SceneObject::Create("Camera", root);
    cameraObject->GetTransform().SetLocalPosition({0, 1.1f, -4.2f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->backgroundColor = Color::FromBytes(0x1b, 0x26, 0x3b);
    auto target = RenderTexture::Create(900, 600, 24, "Demo3D");
    camera->SetTargetTexture(target);

    auto* sun = SceneObject::Create("Sun", root);
    sun->GetTransform().SetLocalEulerAngles({35, 30, 0});
    sun->AddComponent<Light>()->intensity = 1.1f;
    // Set on the Light class and not on an object under the root, so the ambient colour is not
    // tied to this scene's objects.
    Light::SetAmbient({0.25f, 0.25f, 0.3f, 1});

    auto* figure = BuildPrimitiveFigure(root);
    figure->GetTransform().SetLocalPosition({-0.9f, 0, 0});
    // A whole turn per loop ends where it began, so the restart does not show.
    Tweens3D::RotateAround(figure, {0, 1, 0}, 360, 6).SetLoops(-1);

    auto* burstObject = SceneObject::Create("Burst", root);
    burstObject->GetTransform().SetLocalPosition({0.2f, 0.4f, 0.5f});
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    burst->duration = 1.5f;
    // No steady emission: the particles come from the burst entry alone. Their lifetime of 1.2 is
    // shorter than the duration of 1.5, so one burst has died out before the next.
    burst->emissionRate = 0;
    burst->bursts = {{0, 80}};
    burst->startSpeed = 2.2f;
    burst->startLifetime = 1.2f;
    burst->startSize = 0.08f;
    burst->coneAngle = 40;
    burst->gravity = {0, -2.5f, 0};
    burst->startColor = Color::FromBytes(0xff, 0xb3, 0x1a);
    burst->Play();

    // The card: a front picture with a stripe and a badge on it, turned toward the figure.
    auto* card = RectTransform::Create("Card", root);
    card->GetSceneObject().AddComponent<WorldCanvas>();
    card->SetSizeDelta({1, 1.4f});
    card->GetTransform().SetLocalPosition({1.1f, 1.0f, 0});
    card->GetTransform().SetLocalEulerAngles({-10, -35, 8});
    // Adds a flat coloured picture under the card. Sizes are in the card's own units, where the
    // whole card is 1 by 1.4, so a width of 1 spans it.
    auto picture = [&](const char* name, Vec2 at, Vec2 size, Color color) {
        auto* rect = RectTransform::Create(name, &card->GetSceneObject());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        rect->GetSceneObject().AddComponent<Image>()->SetColor(color);
        return rect;
    };
    picture("Front", {0, 0}, {1, 1.4f}, Color::FromBytes(0xe8, 0xe2, 0xd0));
    picture("Stripe", {0, 0.35f}, {1, 0.3f}, Color::FromBytes(0x29, 0xab, 0xe2));
    picture("Badge", {0.25f, -0.4f}, {0.3f, 0.3f}, Color::FromBytes(0xd9, 0x3a, 0x3a));
    Tweens3D::RotateAround(&card->GetSceneObject(), {0, 1, 0}, 25, 2, Eases3D::OutElastic)
        .SetLoops(-1, LoopType::PingPong);

    // The picture on the screen, over the bottom of the interface.
    auto* viewRoot = RectTransform::Create("Demo3DView");
    auto* canvas = viewRoot->GetSceneObject().AddComponent<Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetSortOrder(10);
    auto* view = RectTransform::Create("Picture", &viewRoot->GetSceneObject());
    view->SetAnchors({0.5f, 0}, {0.5f, 0});
    // The same 900 by 600 as the render texture, so the picture keeps its proportions.
    view->SetSizeDelta({900, 600});
    view->SetAnchoredPosition({0, 340});
    auto* raw = view->GetSceneObject().AddComponent<RawImage>();
    raw->SetTexture(target);
    // Pointer input passes through the picture to the interface it covers.
    raw->SetRaycastTarget(false);
    return root;
}

} // namespace platform
