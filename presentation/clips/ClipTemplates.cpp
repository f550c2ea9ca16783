#include "presentation/clips/ClipTemplates.h"

#include "presentation/clips/ClipController.h"
#include "presentation/clips/SetDisplay.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/AnimationClip.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Math3D.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshRenderer.h"

#include <cmath>
#include <functional>
#include <map>

namespace Quorvela::Dravonel::Animation {

namespace {

using platform::Json;
using platform::SceneObject;
using platform::Vec3;
using Target = ClipController::TargetType;

// One point of an actor's path on the pitch: time, x along the pitch (home goal at -20), z across it.
struct At {
    float t, x, z;
};
// One point of the camera's path: time, where it stands and what it looks at.
struct Shot {
    float t;
    Vec3 position, lookAt{}; // the ball's path has no look
};

Json Curve(const char* property, const std::vector<std::pair<float, float>>& keys) {
    Json list = Json::array();
    for (const auto& [t, v] : keys)
        list.push_back(Json::array({t, v}));
    return Json{{"path", ""}, {"property", property}, {"keys", list}};
}

platform::AnimationClipPtr MakeClip(const std::string& name, float length, Json curves) {
    std::string error;
    auto clip = platform::AnimationClip::FromJson(
        Json{{"name", name}, {"length", length}, {"loop", false}, {"frameRate", 30}, {"curves", curves}},
        error);
    if (!clip)
        platform::Log::Error("built-in clip " + name + " does not read: " + error);
    return clip;
}

// Yaw in degrees of a step from a to b; the previous yaw when the actor stands still.
float Yaw(const At& a, const At& b, float previous) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    if (std::abs(dx) < 1e-3f && std::abs(dz) < 1e-3f)
        return previous;
    return std::atan2(dx, dz) * 180.0f / 3.14159265f;
}

platform::AnimationClipPtr ActorClip(const std::string& name, float length, const std::vector<At>& path) {
    std::vector<std::pair<float, float>> xs, zs, yaws;
    float yaw = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        xs.emplace_back(path[i].t, path[i].x);
        zs.emplace_back(path[i].t, path[i].z);
        if (i + 1 < path.size())
            yaw = Yaw(path[i], path[i + 1], yaw);
        yaws.emplace_back(path[i].t, yaw);
    }
    return MakeClip(
        name, length,
        Json::array({Curve("position.x", xs), Curve("position.z", zs), Curve("rotation.y", yaws)}));
}

platform::AnimationClipPtr BallClip(const std::string& name, float length, const std::vector<Shot>& path) {
    std::vector<std::pair<float, float>> xs, ys, zs;
    for (const auto& p : path) {
        xs.emplace_back(p.t, p.position.x);
        ys.emplace_back(p.t, p.position.y);
        zs.emplace_back(p.t, p.position.z);
    }
    return MakeClip(name, length,
                    Json::array({Curve("position.x", xs), Curve("position.y", ys), Curve("position.z", zs)}));
}

// Euler angles as a continuous run, so that keys never spin the long way round.
float Unwrap(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

platform::AnimationClipPtr CameraClip(const std::string& name, float length, const std::vector<Shot>& shots) {
    std::vector<std::pair<float, float>> xs, ys, zs, pitches, yaws;
    for (const auto& s : shots) {
        const Vec3 forward{s.lookAt.x - s.position.x, s.lookAt.y - s.position.y, s.lookAt.z - s.position.z};
        const Vec3 euler = platform::Quaternion::LookRotation(forward).EulerAngles();
        xs.emplace_back(s.t, s.position.x);
        ys.emplace_back(s.t, s.position.y);
        zs.emplace_back(s.t, s.position.z);
        pitches.emplace_back(s.t, Unwrap(euler.x));
        yaws.emplace_back(s.t, Unwrap(euler.y));
    }
    return MakeClip(name, length,
                    Json::array({Curve("position.x", xs), Curve("position.y", ys), Curve("position.z", zs),
                                 Curve("rotation.x", pitches), Curve("rotation.y", yaws)}));
}

struct Role {
    Target target;
    std::vector<At> path;
};

struct ClipDescription {
    std::string id;
    float length;
    std::vector<Shot> ball{};
    std::vector<Role> roles{};
    std::vector<std::vector<Shot>> camera{};
    // Speed as a function of normalised time: {time, speed} keys.
    std::vector<std::pair<float, float>> speed{{0, 1}, {1, 1}};
    bool sign = false;
};

const Target kHome[] = {Target::att1, Target::att2, Target::att3, Target::att4, Target::att5};
const Target kAway[] = {Target::def1, Target::def2, Target::def3, Target::def4, Target::def5};

// Each intro clip's length: the four of them and the second before them match the intro's own flow.
constexpr float kIntro = 2.0f;

// The two sides walking from the tunnel at the near touchline to a line each side of the halfway line.
ClipDescription Intro1() {
    ClipDescription d{"intro1", kIntro};
    d.ball = {{0, {0, 0.2f, 0}}, {kIntro, {0, 0.2f, 0}}};
    for (int i = 0; i < 5; ++i) {
        const float z = -6 + 3.0f * static_cast<float>(i);
        d.roles.push_back({kHome[i], {{0, -1, -12}, {kIntro, -3, z}}});
        d.roles.push_back({kAway[i], {{0, 1, -12}, {kIntro, 3, z}}});
    }
    d.roles.push_back({Target::referee, {{0, 0, -12}, {kIntro, 0, -8}}});
    d.camera = {{{0, {-6, 3, -18}, {0, 1, -10}}, {kIntro, {0, 6, -20}, {0, 1, -2}}}};
    return d;
}

// The home line seen from close by, the camera running along it.
ClipDescription IntroLine(const std::string& id, bool home) {
    ClipDescription d{id, kIntro};
    const float side = home ? -1.0f : 1.0f;
    d.ball = {{0, {0, 0.2f, 0}}, {kIntro, {0, 0.2f, 0}}};
    for (int i = 0; i < 5; ++i) {
        const float z = -6 + 3.0f * static_cast<float>(i);
        d.roles.push_back({kHome[i], {{0, -3, z}, {kIntro, -3, z}}});
        d.roles.push_back({kAway[i], {{0, 3, z}, {kIntro, 3, z}}});
    }
    d.roles.push_back({Target::gk, {{0, side * 6, -1}, {kIntro, side * 6, 1}}});
    d.camera = {{{0, {side * 10, kIntro, -8}, {side * 3, 1.2f, -6}},
                 {kIntro, {side * 10, kIntro, 8}, {side * 3, 1.2f, 6}}}};
    return d;
}

// Kick-off positions: the sides run to their halves, the referee to the centre circle.
ClipDescription Intro5() {
    ClipDescription d{"intro5", kIntro};
    d.ball = {{0, {0, 0.2f, 0}}, {kIntro, {0, 0.2f, 0}}};
    for (int i = 0; i < 5; ++i) {
        const float z = -6 + 3.0f * static_cast<float>(i);
        d.roles.push_back(
            {kHome[i], {{0, -3, z}, {kIntro, -4.0f - 2.0f * static_cast<float>(i % 3), z * 1.5f}}});
        d.roles.push_back(
            {kAway[i], {{0, 3, z}, {kIntro, 4.0f + 2.0f * static_cast<float>(i % 3), z * 1.5f}}});
    }
    d.roles.push_back({Target::referee, {{0, 0, -8}, {kIntro, 1, -2}}});
    d.camera = {{{0, {0, 6, -20}, {0, 0, 0}}, {kIntro, {0, 14, -18}, {0, 0, 0}}}};
    return d;
}

ClipDescription Kickoff() {
    ClipDescription d{"kickoff", 3.0f};
    d.ball = {{0, {0, 0.2f, 0}}, {0.8f, {0, 0.2f, 0}}, {1.4f, {-4, 0.2f, 1}}, {3, {-8, 0.2f, 3}}};
    d.roles = {{Target::att1, {{0, -0.6f, 0}, {0.8f, -0.3f, 0}, {3, -2, 0.5f}}},
               {Target::att2, {{0, -4, 1}, {1.4f, -4, 1}, {3, -8, 3}}},
               {Target::def1, {{0, 5, -2}, {3, 1, -1}}},
               {Target::def2, {{0, 5, 2}, {3, 1, 2}}},
               {Target::referee, {{0, 2, -6}, {3, 0, -5}}}};
    d.camera = {{{0, {0, 6, -14}, {0, 0, 0}}, {3, {-5, 7, -15}, {-5, 0, 1}}}};
    return d;
}

// A shot from the edge of the box into the away goal at (y, z) of the goal mouth, the keeper diving the
// wrong way; wide of it (z beyond the posts) for a miss.
ClipDescription Shot(const std::string& id, float y, float z, bool slowMotion) {
    ClipDescription d{id, 3.5f};
    d.ball = {
        {0, {10, 0.2f, 2}}, {1.2f, {12, 0.2f, 1}}, {2.0f, {19.8f, y, z}}, {3.5f, {20.5f, 0.3f, z * 0.9f}}};
    d.roles = {
        {Target::att1, {{0, 8, 3}, {1.2f, 11.5f, 1.2f}, {3.5f, 14, 0}}},
        {Target::att2, {{0, 6, -4}, {3.5f, 12, -3}}},
        {Target::def1, {{0, 14, 2}, {3.5f, 15, 0.5f}}},
        {Target::def2, {{0, 15, -3}, {3.5f, 16, -1.5f}}},
        {Target::gk, {{0, 19, 0}, {1.6f, 19, z > 0 ? -1.0f : 1.0f}, {3.5f, 19.4f, z > 0 ? -1.6f : 1.6f}}}};
    d.camera = {{{0, {4, 5, -10}, {11, 0.5f, 1}}, {1.6f, {9, 4, -9}, {16, 1, 0}}},
                {{0, {12, 3, -8}, {19, 1.5f, z * 0.5f}}, {1.9f, {14, 2.5f, -6}, {20, 1.5f, z * 0.6f}}}};
    // The shot in slow motion.
    if (slowMotion)
        d.speed = {{0, 1}, {0.45f, 1}, {0.5f, 0.4f}, {0.65f, 0.4f}, {0.7f, 1}, {1, 1}};
    return d;
}

// A shot the keeper reaches at (y, z).
ClipDescription Save(const std::string& id, float y, float z) {
    ClipDescription d{id, 3.0f};
    d.ball = {{0, {12, 0.2f, -1}}, {1.0f, {14, 0.2f, 0}}, {1.8f, {19.2f, y, z}}, {3, {16, 0.2f, z * 2.5f}}};
    d.roles = {{Target::att1, {{0, 11, -1.5f}, {1.0f, 13.6f, -0.3f}, {3, 15, 0}}},
               {Target::def1, {{0, 13, 2}, {3, 15, 1}}},
               {Target::gk, {{0, 19, 0}, {1.6f, 19, z * 0.7f}, {1.9f, 19.2f, z}, {3, 19.2f, z * 1.1f}}}};
    d.camera = {{{0, {8, 5, -9}, {15, 0.5f, 0}}, {3, {12, 4, -8}, {19, 1, z * 0.5f}}}};
    return d;
}

ClipDescription Yellow() {
    ClipDescription d{"yellow", 3.0f};
    d.ball = {{0, {-2, 0.2f, 1}}, {3, {-2, 0.2f, 1}}};
    d.roles = {{Target::def1, {{0, -1, 0}, {3, -1, 0}}},
               {Target::att1, {{0, -3, 1}, {3, -3, 1.5f}}},
               {Target::referee, {{0, -6, -4}, {1.5f, -2, -1}, {3, -2, -1}}}};
    d.camera = {{{0, {-2, 3, -8}, {-2, 1, 0}}, {3, {-1, 2.2f, -5}, {-1.5f, 1.2f, -0.5f}}}};
    return d;
}

// The substitution: the fourth official raises the board, one player leaves, the other comes on.
ClipDescription Subin() {
    ClipDescription d{"subin", 5.0f};
    d.ball = {{0, {30, -5, 0}}, {5, {30, -5, 0}}};
    d.roles = {{Target::referee3, {{0, 1, -13.5f}, {5, 1, -13.5f}}},
               {Target::att1, {{0, -2, -10}, {2.5f, -0.5f, -13}, {5, -0.5f, -15}}},
               {Target::att2, {{0, -0.5f, -15}, {2.5f, -0.5f, -13}, {5, -2, -10}}}};
    d.camera = {{{0, {0, 3, -22}, {0, 1, -13}}, {5, {-2, 3, -21}, {-0.5f, 1, -12}}}};
    d.sign = true;
    return d;
}

const std::vector<std::function<ClipDescription()>>& Descriptions() {
    static const std::vector<std::function<ClipDescription()>> all{
        Intro1,
        [] { return IntroLine("intro2", true); },
        [] { return IntroLine("intro3", false); },
        Intro5,
        Kickoff,
        [] { return Shot("goal_top_left", 2.2f, -2.8f, true); },
        [] { return Shot("goal_top_right", 2.2f, 2.8f, true); },
        [] { return Shot("goal_low_left", 0.4f, -2.9f, false); },
        [] { return Shot("miss1", 1.4f, 5.0f, false); },
        [] { return Save("save1", 0.6f, -1.4f); },
        [] { return Save("save3", 1.2f, 1.8f); },
        // The scripted first match's own names.
        [] { return Shot("Clip_Goal_03", 2.0f, -2.5f, true); },
        [] { return Shot("Clip_Goal_07", 0.5f, 2.7f, true); },
        [] { return Save("Clip_Penalty_Save_01", 0.8f, -1.6f); },
        Yellow,
        Subin};
    return all;
}

// The substitution board: a yellow plate whose own material shows the number of the player coming on.
SceneObject* SignBoard(SceneObject* parent) {
    auto* board = SceneObject::Create("SignBoard", parent);
    auto* plate = SceneObject::Create("Plate", board);
    plate->GetTransform().SetLocalPosition({0, 2.2f, 0});
    auto* renderer = plate->AddComponent<platform::MeshRenderer>();
    renderer->SetMesh(platform::Mesh::Box({0.9f, 0.6f, 0.08f}));
    auto material = platform::Material::Create("Lit");
    material->SetColor("_Color", platform::Color{1, 0.85f, 0.1f, 1});
    renderer->SetSharedMaterial(std::move(material));
    auto* display = board->AddComponent<SetDisplay>();
    display->_mesh = renderer;
    return board;
}

SceneObject* BuildClip(const ClipDescription& d, SceneObject* parent) {
    auto* root = SceneObject::Create(d.id, parent);
    auto* clip = root->AddComponent<ClipController>();
    clip->_videoName = d.id;
    // The ball first: its clip's length is the clip's nominal length.
    clip->_clips.push_back({Target::ball, BallClip(d.id + "_ball", d.length, d.ball)});
    for (const auto& role : d.roles)
        clip->_clips.push_back(
            {role.target, ActorClip(d.id + "_" + std::string(ClipController::TargetName(role.target)),
                                    d.length, role.path)});
    for (std::size_t i = 0; i < d.camera.size(); ++i) {
        const float length = d.camera[i].back().t;
        clip->_cameraClips.push_back(
            CameraClip(d.id + "_camera" + std::to_string(i + 1), length, d.camera[i]));
    }
    clip->_speed = platform::AnimationCurve::Linear(d.speed);
    if (d.sign) {
        ClipController::PropSetup sign;
        sign.prefab = SignBoard;
        // The board goes up beside the fourth official and stays up.
        sign.clip = MakeClip(d.id + "_sign", d.length,
                             Json::array({Curve("position.x", {{0, 1.8f}, {d.length, 1.8f}}),
                                          Curve("position.z", {{0, -13.5f}, {d.length, -13.5f}}),
                                          Curve("position.y", {{0, -1}, {0.8f, 0}, {d.length, 0}})}));
        clip->_props.push_back(std::move(sign));
    }
    return root;
}

} // namespace

const std::vector<std::string>& ClipTemplates::Ids() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (const auto& describe : Descriptions())
            list.push_back(describe().id);
        return list;
    }();
    return ids;
}

void ClipTemplates::Register() {
    for (const auto& describe : Descriptions()) {
        const std::string path = "Clips/" + describe().id;
        if (platform::Resources::Has(path))
            continue;
        platform::Resources::Register(
            path, [describe](SceneObject* parent) { return BuildClip(describe(), parent); });
    }
}

} // namespace Quorvela::Dravonel::Animation
