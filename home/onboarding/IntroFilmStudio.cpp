/*
 * Builds a small 3D scene of primitive meshes and films it into a render texture that the page
 * shows as a picture. Build lays the pitch, sets out two teams of four robots and a ball, then
 * adds a light and a camera that pick the scene out by its layer. Two endless tweens, owned by the
 * slide, move the ball and the camera; the robots stand still.
 */
#include "home/onboarding/IntroFilmStudio.h"

#include "home/onboarding/IntroVideo_Page.h"
#include "home/onboarding/IntroVideo_Slide.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RawImage.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Goal lines fall at x = -12 and 12, touchlines at z = -7.5 and 7.5.
constexpr float kPitchLength = 24, kPitchWidth = 15;

platform::MaterialPtr Lit(platform::Color colour, const std::string& name) {
    auto material = platform::Material::Create("Lit", name);
    material->SetMainColor(colour);
    return material;
}

// The position is local to the parent, so a robot's parts move and turn with it. Mesh and material
// are shared pointers, and one material may serve many parts.
SceneObject* Part(SceneObject* parent, const std::string& name, std::shared_ptr<platform::Mesh> mesh, Vec3 at,
                  platform::MaterialPtr material) {
    auto* object = SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterials({std::move(material)});
    return object;
}

void Pitch(SceneObject* studio) {
    // The slab is 0.1 thick and centred at -0.05, which puts the turf's surface at y = 0. It
    // reaches 2 units past the lines on every side.
    Part(studio, "grass", platform::Mesh::Box({kPitchLength + 4, 0.1f, kPitchWidth + 4}), {0, -0.05f, 0},
         Lit({0.16f, 0.5f, 0.22f, 1}, "FilmGrass"));
    auto chalk = Lit({0.92f, 0.95f, 0.92f, 1}, "FilmChalk");
    const float half = kPitchLength / 2, side = kPitchWidth / 2;
    // Markings are 0.02 thick and centred at 0.01, so they rest on the turf with their tops just
    // above it; level with the turf, the two surfaces would flicker.
    Part(studio, "halfwayLine", platform::Mesh::Box({0.12f, 0.02f, kPitchWidth}), {0, 0.01f, 0}, chalk);
    for (float z : {-side, side})
        Part(studio, "touchline", platform::Mesh::Box({kPitchLength, 0.02f, 0.12f}), {0, 0.01f, z}, chalk);
    for (float x : {-half, half}) {
        Part(studio, "goalLine", platform::Mesh::Box({0.12f, 0.02f, kPitchWidth}), {x, 0.01f, 0}, chalk);
        Part(studio, "goal", platform::Mesh::Box({0.15f, 1.2f, 3.6f}), {x, 0.6f, 0},
             Lit({0.95f, 0.95f, 0.95f, 0.6f}, "FilmGoal"));
    }
    Part(studio, "centreSpot", platform::Mesh::Cylinder(0.25f, 0.02f, 16), {0, 0.01f, 0}, chalk);
}

// A robot player: legs, a body in its team's colour, a head with a lit visor.
void Robot(SceneObject* studio, const std::string& name, Vec3 at, float turn,
           const platform::MaterialPtr& team, const platform::MaterialPtr& metal,
           const platform::MaterialPtr& visor) {
    // The robot's origin lies between its feet: legs fill 0 to 0.6, the body 0.625 to 1.275 and
    // the head 1.33 to 1.63. A spot with y = 0 therefore stands it on the turf.
    auto* robot = SceneObject::Create(name, studio);
    robot->GetTransform().SetLocalPosition(at);
    robot->GetTransform().SetLocalEulerAngles({0, turn, 0});
    for (float x : {-0.14f, 0.14f})
        Part(robot, "leg", platform::Mesh::Box({0.16f, 0.6f, 0.18f}), {x, 0.3f, 0}, metal);
    Part(robot, "body", platform::Mesh::Box({0.55f, 0.65f, 0.32f}), {0, 0.95f, 0}, team);
    Part(robot, "head", platform::Mesh::Box({0.34f, 0.3f, 0.3f}), {0, 1.48f, 0}, metal);
    // The head's face is at z = -0.15; the visor is 0.02 deep and centred at -0.16, so it sits on
    // the face instead of being buried in it.
    Part(robot, "visor", platform::Mesh::Box({0.26f, 0.07f, 0.02f}), {0, 1.5f, -0.16f}, visor);
}

} // namespace

void IntroFilmStudio::Build(SceneObject* page, platform::RawImage* film, IntroVideo_Slide* slide) {
    auto* studio = SceneObject::Create("filmStudio", page);
    // A world position, unlike the local ones below, so the page's own place does not shift the
    // studio.
    studio->GetTransform().SetPosition({0, -6000, 0});
    Pitch(studio);
    auto metal = Lit({0.55f, 0.58f, 0.64f, 1}, "FilmMetal");
    auto visor = Lit({0.3f, 0.85f, 1, 1}, "FilmVisor");
    auto home = Lit({0.85f, 0.25f, 0.2f, 1}, "FilmHome");
    auto away = Lit({0.2f, 0.45f, 0.9f, 1}, "FilmAway");
    const Vec3 homeSpots[] = {{-3, 0, -2.5f}, {-5, 0, 2}, {-1.2f, 0, 0.8f}, {-8, 0, -1}};
    const Vec3 awaySpots[] = {{2.5f, 0, 1.5f}, {4.5f, 0, -2}, {1.2f, 0, -1}, {8, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        Robot(studio, "homeRobot" + std::to_string(i), homeSpots[i], 90, home, metal, visor);
        Robot(studio, "awayRobot" + std::to_string(i), awaySpots[i], -90, away, metal, visor);
    }
    auto* ball = Part(studio, "ball", platform::Mesh::Sphere(0.18f, 16, 10), {0, 0.18f, 0},
                      Lit({1, 1, 1, 1}, "FilmBall"));
    // Must come after the pitch, robots and ball are added: a mesh created later would miss this
    // call. The camera and light below select by mask.
    platform::Layers::SetLayerRecursively(*studio, RENDER_LAYER);

    auto* light = SceneObject::Create("filmLight", studio);
    light->GetTransform().SetLocalEulerAngles({50, 30, 0});
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(RENDER_LAYER);
    auto* cameraObject = SceneObject::Create("filmCamera", studio);
    cameraObject->GetTransform().SetLocalPosition({-4, 9, -14});
    // From 9 up, a downward tilt of 32 degrees meets the ground about 14.4 away, near x = -1.5, z
    // = 0.2, so the view opens close to the centre spot.
    cameraObject->GetTransform().SetLocalEulerAngles({32, 10, 0});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 55;
    camera->cullingMask = platform::Layers::Mask(RENDER_LAYER);
    camera->backgroundColor = IntroVideo_Page::FILM_STAND_IN; // the night sky
    // One texture joins the two sides: the camera draws into it and the film picture shows it.
    auto target = platform::RenderTexture::Create(WIDTH, HEIGHT, 16, "introFilm");
    camera->SetTargetTexture(target);
    film->SetTexture(target);

    // The play: the ball passed to and fro between the front robots, the camera drifting along the
    // touchline and back.
    const platform::Weak<void> owner(slide->WeakThis<IntroVideo_Slide>());
    // The ends lie 0.2 short of homeRobot2 at x = -1.2 and awayRobot2 at x = 1.2, and y stays at
    // the ball's radius so that it rolls on the turf. A pass takes 1.6 seconds, there and back
    // 3.2.
    platform::Tweens::Value(Vec3{-1.0f, 0.18f, 0.8f}, Vec3{1.0f, 0.18f, -1}, 1.6f,
                            [ball](Vec3 at) { ball->GetTransform().SetLocalPosition(at); })
        .SetLoops(-1, platform::LoopType::PingPong)
        .SetOwner(owner);
    // Starts exactly where the camera was placed, so the first frame does not jump. The angle
    // stays fixed, so the view slides along the pitch with the camera.
    platform::Tweens::Value(Vec3{-4, 9, -14}, Vec3{3, 8.5f, -14}, 12,
                            [cameraObject](Vec3 at) { cameraObject->GetTransform().SetLocalPosition(at); })
        .SetLoops(-1, platform::LoopType::PingPong)
        .SetOwner(owner);
}

} // namespace Quorvela
