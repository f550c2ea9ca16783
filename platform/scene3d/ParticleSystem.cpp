/*
 * Spawns, moves and retires particles, then shows them either as pooled UI images or as
 * camera-facing quads. Play starts the clock; Simulate first ages the living particles, then adds
 * those due from bursts and from the steady rate. SyncSprites mirrors the list into child objects
 * under a Canvas, while BuildBillboards writes it into a mesh the caller provides. Every spawn
 * goes through SpawnOne, which enforces maxParticles.
 */
#include "platform/scene3d/ParticleSystem.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ParticleSystem::Awake() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::Play() {
    // Simulate stops at the first burst that is not yet due, so the list must be in time order.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // Calling Play while already playing keeps the clock and the place in the burst list.
    if (!playing_) {
        time_ = 0;
        carry_ = 0;
        nextBurst_ = 0;
    }
    playing_ = true;
}

// Without clear, living particles keep moving until their lifetime ends.
void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
    SyncSprites();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    // A negative maxParticles counts as 0.
    const auto count = std::min(particles.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
    SyncSprites();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        SpawnOne();
}

void ParticleSystem::SpawnOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles)
        return;
    std::uniform_real_distribution<float> unit(0, 1);
    constexpr float kPi = 3.14159265358979f;
    // Directions fill a cone around +y, up to coneAngle degrees from the axis.
    float spread = coneAngle * kPi / 180 * unit(random_);
    float around = 2 * kPi * unit(random_);
    Vec3 dir{std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around)};
    Particle p;
    // Speed varies by a quarter either way: 4 gives 3 to 5.
    p.velocity = dir * (startSpeed * (0.75f + 0.5f * unit(random_)));
    // The lower bound keeps the fade in Simulate from dividing by zero.
    p.lifetime = std::max(0.01f, startLifetime * (0.8f + 0.4f * unit(random_)));
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0)
        return;
    // Ageing and removal come before spawning, so dead particles free their places and new ones
    // start unaged.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.color.a = fadeOut ? startColor.a * std::max(0.0f, 1 - p.age / p.lifetime) : startColor.a;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_)
        return;
    // The minimum lets the loop below advance even when duration is 0.
    float cycle = std::max(duration, 0.001f);
    time_ += dt;
    // Bursts due within this step, cycle by cycle.
    for (;;) {
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= std::min(time_, cycle)) {
            Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // With a looping cycle of 2, a step from 1.9 to 2.2 fires the bursts up to 2, wraps to 0.2
        // and fires those up to 0.2.
        if (time_ < cycle || !looping)
            break;
        time_ -= cycle;
        nextBurst_ = 0;
    }
    if (IsEmitting()) {
        // The fraction is carried over: 25 per second at steps of 0.02 adds 0.5, so a particle
        // appears every second step.
        carry_ += emissionRate * dt;
        int whole = static_cast<int>(carry_);
        carry_ -= static_cast<float>(whole);
        Emit(whole);
    }
    // A one-shot system counts as playing until its last particle is gone.
    if (!looping && time_ >= duration && particles_.empty())
        playing_ = false;
}

void ParticleSystem::Update() {
    Simulate(platform::Time::DeltaTime() * simulationSpeed);
}

void ParticleSystem::LateUpdate() {
    SyncSprites();
}

void ParticleSystem::OnDisable() {
    if (spriteHolder_)
        spriteHolder_->SetActive(false);
}

bool ParticleSystem::InCanvas() const {
    return GetSceneObject().GetComponentInParent<Canvas>() != nullptr;
}

void ParticleSystem::SyncSprites() {
    // The holder is made when there is first something to show under a Canvas; later calls go on
    // even with no particles, to hide old images.
    if (!spriteHolder_ && (particles_.empty() || !InCanvas()))
        return;
    if (!spriteHolder_) {
        spriteHolder_ = &RectTransform::Create("Particles", &GetSceneObject())->GetSceneObject();
        spriteHolder_->SetAsFirstSibling();
    }
    spriteHolder_->SetActive(true);
    std::size_t shown = 0;
    for (const auto& p : particles_) {
        SceneObject* child = spriteHolder_->Child(shown);
        if (!child) {
            child = &RectTransform::Create("Particle", spriteHolder_)->GetSceneObject();
            child->AddComponent<Image>()->SetRaycastTarget(false);
        }
        child->SetActive(true);
        auto* rect = child->GetComponent<RectTransform>();
        rect->SetSizeDelta({p.size, p.size});
        rect->SetAnchoredPosition({p.position.x, p.position.y});
        auto* image = child->GetComponent<Image>();
        image->SetSprite(sprite);
        image->SetColor(p.color);
        ++shown;
    }
    // Surplus images are switched off and kept for reuse.
    for (std::size_t i = shown; i < spriteHolder_->ChildCount(); ++i)
        spriteHolder_->Child(i)->SetActive(false);
}

// Rebuilds the mesh in world space with four vertices and two triangles per particle. The object's
// transform moves the centres but does not scale the quads.
void ParticleSystem::BuildBillboards(Quaternion cameraRotation, Mesh& out) const {
    out.positions.clear();
    out.normals.clear();
    out.uvs.clear();
    out.colors.clear();
    out.indices.clear();
    out.subMeshes.clear();
    Matrix4 toWorld = Transform3D(GetSceneObject()).LocalToWorld();
    Vec3 right = cameraRotation.Rotate({1, 0, 0}), up = cameraRotation.Rotate({0, 1, 0});
    Vec3 normal = cameraRotation.Rotate({0, 0, -1});
    for (const auto& p : particles_) {
        Vec3 c = toWorld.MultiplyPoint(p.position);
        float h = p.size * 0.5f;
        auto base = static_cast<std::uint32_t>(out.positions.size());
        // Clockwise from the lower left as the camera sees it, matching the front faces of Mesh.
        const Vec3 corners[] = {c - right * h - up * h, c - right * h + up * h, c + right * h + up * h,
                                c + right * h - up * h};
        const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            out.positions.push_back(corners[k]);
            out.normals.push_back(normal);
            out.uvs.push_back(uvs[k]);
            out.colors.push_back(p.color);
        }
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    out.MarkChanged();
}

} // namespace platform
