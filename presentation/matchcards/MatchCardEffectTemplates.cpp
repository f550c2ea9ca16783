/*
 * Registers a build function for each of fifteen card effects, so that loading a card type's path
 * makes a root object with the effect component and its shapes. Eight types share FieldZone, four
 * have a Build function of their own, and three need nothing beyond the component. The builders
 * run when a path is loaded, not at registration; they fill the component's pointers, lists and
 * material records, which the effect then works with. Most parts that appear later are built
 * hidden, by a FadeGroup at alpha 0 or by being inactive.
 */
#include "presentation/matchcards/MatchCardEffectTemplates.h"

#include "presentation/effects/MatchEffectAnimatedPlayerCard.h"
#include "presentation/matchcards/MatchCardEffect_IonCannon.h"
#include "presentation/matchcards/MatchCardFieldEffects.h"
#include "presentation/matchcards/MatchCardPlayerCardEffects.h"
#include "presentation/matchcards/MatchCardStrikeEffects.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <functional>
#include <type_traits>

namespace Quorvela {
namespace {

using P = TemplateBlocks;
using platform::Color;
using platform::SceneObject;

// Relies on PrefabResourceType listing the card effects in MatchCardType's order, 15 places
// further on: type 1 becomes 16 and type 15 becomes 30. An entry inserted into either enum before
// or among these breaks the match.
std::string PathOf(MatchCardType type) {
    return PrefabResourceLoader::PathOf(static_cast<PrefabResourceType>(static_cast<int>(type) + 15));
}

template <class Effect>
void RegisterEffect(MatchCardType type, std::function<void(Effect&, SceneObject&)> build) {
    const std::string path = PathOf(type);
    // The part after the last slash. Without a slash rfind gives npos, and npos + 1 wraps to 0, so
    // the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    // Captures by value, because the function runs long after RegisterEffect has returned.
    platform::Resources::Register(path, [type, build, name](SceneObject* parent) {
        auto* root = SceneObject::Create(name, parent);
        auto* effect = root->AddComponent<Effect>();
        // Set before build runs, so a builder can already read the type.
        effect->matchCardType = type;
        build(*effect, *root);
        return root;
    });
}

// A bare rect without a picture, used to group parts so that they can be moved, scaled or switched
// as one.
SceneObject* Holder(SceneObject* parent, const char* name, platform::Vec2 size = {10, 10},
                    platform::Vec2 position = {0, 0}) {
    return &P::Child(parent, name, size, position)->GetSceneObject();
}

platform::FadeGroup* Faded(SceneObject* object, float alpha) {
    auto* group = object->AddComponent<platform::FadeGroup>();
    group->SetAlpha(alpha);
    return group;
}

// The picture is at least 64 across whatever the disc's size: a control point of 2 uses 64, the
// zone of 220 uses 220.
platform::Image* Disc(SceneObject* parent, const char* name, float size, Color color, platform::Vec2 at = {0, 0}) {
    // Small discs are scaled up by the effects; their picture keeps a round edge at that size.
    return P::Picture(parent, name, {size, size}, ShapeSprites::Circle(std::max(64, static_cast<int>(size)), true),
                      color, at);
}

// The picture is made at exactly the ring's size, without Disc's minimum of 64.
platform::Image* Ring(SceneObject* parent, const char* name, float size, Color color) {
    return P::Picture(parent, name, {size, size}, ShapeSprites::Circle(static_cast<int>(size), false), color);
}

// Pairs a new Unlit material with the graphics it is for. The list may be empty and filled later
// through Add, as the fire planes and lightning bolts do.
MatchCardEffectMaterial Material(const char* name, std::initializer_list<platform::Graphic*> users) {
    MatchCardEffectMaterial material;
    material.material = platform::Material::Create("Unlit", name);
    for (auto* graphic : users)
        material.Add(graphic);
    return material;
}

// Returned without being started, so the caller decides when to call Play. Rate sets the density:
// at 40 with a lifetime of 0.8, about 32 particles are alive at once.
ParticleEmitter* Emitter(SceneObject* parent, const char* name, Color color, float rate) {
    auto* object = Holder(parent, name);
    auto* emitter = object->AddComponent<ParticleEmitter>();
    emitter->startColor = color;
    emitter->emissionRate = rate;
    auto& system = emitter->System();
    system.startSize = 14;
    system.startSpeed = 90;
    system.startLifetime = 0.8f;
    system.coneAngle = 60;
    return emitter;
}

// The field object of a field-only member: a tinted zone with its mark and a slow glitter.
void FieldZone(MatchCardFieldOnlyEffect& effect, SceneObject& root, Color color, bool ring) {
    // Zone, mark and glitter all hang on this one holder, so placing it in the slide takes them
    // along.
    auto* holder = Holder(&root, "fieldEffectHolder", {220, 220});
    // The zone takes the colour's red, green and blue but its own alpha of 0.28, so the mark in
    // the full colour stands out on it.
    Disc(holder, "zone", 220, {color.r, color.g, color.b, 0.28f});
    if (ring)
        Ring(holder, "mark", 150, color);
    else
        Disc(holder, "mark", 60, color);
    Emitter(holder, "glitter", color, 6)->Play();
    effect.fieldEffectHolder = holder;
}

// Adds one entry to each of the two lists, so the same index finds a figure's fade group and its
// label. The figure starts invisible.
void FloatingFigure(MatchCardStrikeEffect& effect, SceneObject* holder, Color color) {
    auto* group = Holder(holder, "numbers", {200, 60}, {0, 40});
    effect.canvasGroupDamangeNumbers.push_back(Faded(group, 0));
    auto* label = P::Caption(group, "dmgNumber", {200, 60}, 44);
    label->SetColor(color);
    effect.dmgNumbers.push_back(label);
}

void BuildHellFire(MatchCardEffect_HellFire& e, SceneObject& root) {
    auto* field = Holder(&root, "fieldEffectHolder", {300, 300});
    e.fieldEffectHolder = field;
    auto* ripple = Ring(field, "blastRipple", 100, Color::FromBytes(255, 170, 60));
    auto* plane = Disc(field, "blastPlane", 100, Color::FromBytes(255, 90, 20));
    e.blastRipple = &ripple->GetSceneObject();
    e.blastPlane = &plane->GetSceneObject();
    // Ripple, plane and laser each get a material of their own, so one can change without the
    // others.
    e.materialRipple = Material("HellFireRipple", {ripple});
    e.materialPlane = Material("HellFirePlane", {plane});
    auto* laser = P::Picture(field, "laser", {12, 400}, ShapeSprites::Plain(), Color::FromBytes(255, 60, 40), {0, 200});
    e.materialLaser = Material("HellFireLaser", {laser});
    e.laserJointPoint = &laser->GetSceneObject();
    e.meteorSprite = &Disc(field, "meteorSprite", 70, Color::FromBytes(255, 200, 90), {0, 140})->GetSceneObject();

    e.firePlanesHolder = Holder(field, "firePlanesHolder", {300, 300});
    std::vector<platform::Graphic*> flames;
    for (int i = 0; i < 3; ++i) {
        // Gives x = -70, 0 and 70; planes 60 wide leave gaps of 10 between them.
        const float x = static_cast<float>(i - 1) * 70;
        // This plane is the loop's own and hides the blast disc of the same name declared above.
        auto* plane = Holder(e.firePlanesHolder, "firePlane", {60, 90}, {x, 0});
        flames.push_back(P::Picture(plane, "flame", {60, 90}, ShapeSprites::RoundedRect(60, 90, 28),
                                    Color::FromBytes(255, 120, 20)));
        auto* point1 = Disc(plane, "controlPoint1", 2, Color::FromBytes(255, 210, 60), {0, 10});
        auto* point2 = Disc(plane, "controlPoint2", 2, Color::FromBytes(255, 70, 20), {0, -10});
        flames.push_back(point1);
        flames.push_back(point2);
        // The three control point lists grow in step with firePlanes, so index i means the same
        // plane in all four. The third point is a bare holder without a picture, and so is not
        // among the flames.
        e.firePlanesControlPoint1.push_back(&point1->GetSceneObject());
        e.firePlanesControlPoint2.push_back(&point2->GetSceneObject());
        e.firePlanesControlPoint3.push_back(Holder(plane, "controlPoint3"));
        plane->SetActive(false);
        e.firePlanes.push_back(plane);
    }
    // One material serves all the flames: three graphics on each of three planes, nine in total.
    e.materialFirePlane = Material("HellFireFirePlane", {});
    for (auto* flame : flames)
        e.materialFirePlane.Add(flame);
    e.damageNumbersHolder = Holder(field, "damageNumbersHolder", {200, 60});
    FloatingFigure(e, e.damageNumbersHolder, Color::FromBytes(255, 60, 40));
}

void BuildGammaTornado(MatchCardEffect_GammaTornado& e, SceneObject& root) {
    auto* field = Holder(&root, "fieldEffectHolder", {300, 300});
    e.fieldEffectHolder = field;
    // Plane and ripple share this holder apart from the tornado, so the impact can be handled
    // without touching it.
    e.fieldImpactHolder = Holder(field, "fieldImpactHolder", {200, 200});
    auto* plane = Disc(e.fieldImpactHolder, "impactPlane", 200, Color::FromBytes(60, 255, 120, 120));
    auto* ripple = Ring(e.fieldImpactHolder, "impactRipple", 240, Color::FromBytes(160, 255, 190));
    e.materialPlane = Material("GammaPlane", {plane});
    e.materialRipple = Material("GammaRipple", {ripple});
    e.tornadoHolder = Holder(field, "tornadoHolder", {90, 220});
    P::Picture(e.tornadoHolder, "tornado", {90, 220}, ShapeSprites::RoundedRect(90, 220, 40),
               Color::FromBytes(120, 255, 170, 200));
    // Shared by the three lightning bolts, although the member is called materialFirePlane.
    e.materialFirePlane = Material("GammaLightning", {});
    for (int i = 0; i < 3; ++i) {
        auto* bolt = Holder(field, "lightningPlane", {8, 30}, {static_cast<float>(i - 1) * 60, 20});
        auto* image = P::Picture(bolt, "bolt", {8, 30}, ShapeSprites::Plain(), Color::FromBytes(220, 255, 230));
        e.materialFirePlane.Add(image);
        // Inactive until the effect shows it; the bolts stand at x = -60, 0 and 60.
        bolt->SetActive(false);
        e.lightningPlanes.push_back(bolt);
    }
    e.buffNumbersHolder = Holder(field, "buffNumbersHolder", {200, 60});
    FloatingFigure(e, e.buffNumbersHolder, Color::FromBytes(0, 253, 51));
}

void BuildIonCannon(MatchCardEffect_IonCannon& e, SceneObject& root) {
    auto* field = Holder(&root, "fieldEffectHolder", {1000, 600});
    e.fieldEffectHolder = field;
    auto* darkness = P::Picture(field, "darknessEffect", {1000, 600}, ShapeSprites::Plain(), {0, 0, 0.05f, 1});
    // The picture itself is opaque; the group's alpha of 0 keeps the pitch visible until the
    // effect raises it.
    e.darknessEffect = Faded(&darkness->GetSceneObject(), 0);
    auto* spot = Disc(field, "blackSpot", 180, Color::FromBytes(20, 10, 10));
    e.blackSpot = Faded(&spot->GetSceneObject(), 0);
    // Pairs the address of each member pointer with its colour, so the loop can make the flash and
    // store it through slot.
    const std::pair<SceneObject**, Color> flashes[] = {{&e.fireEffectRed, Color::FromBytes(255, 40, 40)},
                                                       {&e.fireEffectYellow, Color::FromBytes(255, 220, 40)},
                                                       {&e.fireEffectWhite, Color::FromBytes(255, 255, 255)}};
    for (const auto& [slot, color] : flashes) {
        auto* flash = &Disc(field, "fireEffect", 20, color)->GetSceneObject();
        // The group is not kept: the members hold the flash object, and its fade group has to be
        // fetched from there.
        Faded(flash, 0);
        *slot = flash;
    }
    e.lightning = Emitter(field, "lightning", Color::FromBytes(150, 200, 255), 40);
    // Lightning runs from the moment of building, while the smoke below is left for the effect to
    // start.
    e.lightning->Play();
    e.smokeParticles = Emitter(field, "smokeParticles", Color::FromBytes(90, 90, 90), 30);
}

// The empty builder still leaves a root with the component and its card type set, which is all
// these members get here.
template <class Effect> void RegisterCardMember(MatchCardType type) {
    RegisterEffect<Effect>(type, [](Effect&, SceneObject&) {});
}

// The ice block stands in the card camera's layer, where the middle card is drawn.
void BuildCryoCube(MatchCardEffect_CryoCube& e, SceneObject& root) {
    auto* ice = SceneObject::Create("iceBlock", &root);
    ice->GetTransform().SetLocalPosition({2000, 0, -0.5f});
    ice->AddComponent<platform::WorldCanvas>();
    auto* rect = P::Child(ice, "ice", {300, 420});
    // Brings the 300 by 420 picture to 3.9 by 5.46 units, since this world canvas has no scale of
    // its own.
    rect->GetTransform().SetLocalScale({0.013f, 0.013f, 1});
    auto* layers = &rect->GetSceneObject();
    // Three layers of equal size on the same spot, each with its own fade group at alpha 0, so
    // they can be faded in separately.
    const std::pair<platform::FadeGroup**, Color> parts[] = {
        {&e.iceUnderlay, Color::FromBytes(150, 220, 255, 110)},
        {&e.iceOverlay, Color::FromBytes(210, 245, 255, 140)},
        {&e.finishedBoc, Color::FromBytes(235, 250, 255, 90)}};
    for (const auto& [slot, color] : parts) {
        auto* image = P::Picture(layers, "iceLayer", {300, 420}, ShapeSprites::RoundedRect(300, 420, 30), color);
        *slot = Faded(&image->GetSceneObject(), 0);
    }
    // Comes last because it reaches only the children that exist by now; a layer added afterwards
    // would not be covered.
    platform::Layers::SetLayerRecursively(*ice,
                                          platform::Layers::NameToLayer(MatchEffectAnimatedPlayerCard::CARD_LAYER));
}

} // namespace

void MatchCardEffectTemplates::Register() {
    MatchEffectAnimatedPlayerCard::RegisterTemplate();
    using T = MatchCardType;
    // The tag carries nothing but a type: a generic lambda can read the effect class from it
    // through decltype, without a template argument being spelled out at the call.
    auto field = [](T type, Color color, bool ring, auto tag) {
        using Effect = typename decltype(tag)::type;
        // Colour and ring are copied into the builder, as it outlives this call of the lambda.
        RegisterEffect<Effect>(type, [color, ring](Effect& e, SceneObject& root) { FieldZone(e, root, color, ring); });
    };
    field(T::CROSSHAIR, Color::FromBytes(255, 70, 70), true, std::type_identity<MatchCardEffect_Crosshair>{});
    field(T::DEFENSIVE_WALL, Color::FromBytes(90, 160, 255), false, std::type_identity<MatchCardEffect_DefensiveWall>{});
    field(T::BLITZ_ATTACK, Color::FromBytes(255, 230, 60), true, std::type_identity<MatchCardEffect_BlitzAttack>{});
    field(T::SAFE_ZONE, Color::FromBytes(80, 230, 140), false, std::type_identity<MatchCardEffect_SafeZone>{});
    field(T::INFERNO, Color::FromBytes(255, 120, 30), false, std::type_identity<MatchCardEffect_Inferno>{});
    field(T::MEMORY_OVERRIDE, Color::FromBytes(190, 110, 255), true, std::type_identity<MatchCardEffect_MemoryOverride>{});
    field(T::IRON_FIST, Color::FromBytes(180, 180, 200), false, std::type_identity<MatchCardEffect_IronFist>{});
    field(T::QUANTUM_CONFUSER, Color::FromBytes(60, 230, 230), true, std::type_identity<MatchCardEffect_QuantumConfuser>{});
    // These four have parts of their own, so each names its builder instead of going through
    // FieldZone.
    RegisterEffect<MatchCardEffect_HellFire>(T::HELL_FIRE, BuildHellFire);
    RegisterEffect<MatchCardEffect_GammaTornado>(T::GAMMATORNADO, BuildGammaTornado);
    RegisterEffect<MatchCardEffect_IonCannon>(T::ION_CANNON, BuildIonCannon);
    RegisterEffect<MatchCardEffect_CryoCube>(T::CRYO_CUBE, BuildCryoCube);
    RegisterCardMember<MatchCardEffect_AchillesHealer>(T::ACHILLES_HEALER);
    RegisterCardMember<MatchCardEffect_Antiserum>(T::ANTISERUM);
    RegisterCardMember<MatchCardEffect_ForceField>(T::FORCE_FIELD);
}

} // namespace Quorvela
