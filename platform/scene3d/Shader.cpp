/*
 * Holds the GLSL sources of the built-in shaders and a registry that finds shaders by name. The
 * registry fills itself with the built-ins when first used, joining one common vertex stage to
 * each fragment stage; Register then adds or replaces entries and raises a revision that users can
 * compare to notice changes. A mutex guards each access to the map and the revision.
 */
#include "platform/scene3d/Shader.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

// The text has no #version line and tests INSTANCED without defining it, so both must be put in
// front when it is compiled. A mat4 attribute fills four locations, 4 to 7, which is why the
// instance colour sits at 8. Normals go through the inverse transpose, which keeps them
// perpendicular under uneven scaling.
const char* kCommonVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
// One of many drawn together: the model matrix and the main colour come with each instance.
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aInstanceColor;
flat out vec4 vInstanceColor;
#define uModel aModel
#else
uniform mat4 uModel;
#endif
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vUv;
uniform vec2 uMainTexOffset;
out vec4 vColor;
out vec3 vNormal;
void main() {
#ifdef INSTANCED
    vInstanceColor = aInstanceColor;
#endif
    vUv = aUv + uMainTexOffset;
    vColor = aColor;
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    gl_Position = uProjection * uView * uModel * vec4(aPosition, 1.0);
}
)";

// "_Color" of the fragment stages: per instance when drawn together.
const char* kMainColor = R"(
#ifdef INSTANCED
flat in vec4 vInstanceColor;
#define _Color vInstanceColor
#else
uniform vec4 _Color;
#endif
)";

// Uses _Color without declaring it, as the other fragment stages do; the Registry puts kMainColor
// in front.
const char* kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv) * _Color * vColor;
}
)";

// Light directions point the way the light travels, hence the minus in the dot product. A surface
// turned away gets just the ambient part; one facing a light of 0.8 under ambient 0.2 gets 1.0.
// The arrays hold four lights, the most that a render list carries.
const char* kLitFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
uniform sampler2D _MainTex;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 base = texture(_MainTex, vUv) * _Color * vColor;
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    fragColor = vec4(base.rgb * light, base.a);
}
)";

// Interface pictures: _Hue turns the colour about the grey axis by that many degrees.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform float _Hue;
out vec4 fragColor;
vec3 hueTurn(vec3 c, float degrees) {
    float a = radians(degrees);
    vec3 k = vec3(0.57735);
    return c * cos(a) + cross(k, c) * sin(a) + k * dot(k, c) * (1.0 - cos(a));
}
void main() {
    vec4 c = texture(_MainTex, vUv) * _Color * vColor;
    fragColor = vec4(hueTurn(c.rgb, _Hue), c.a);
}
)";

// The weights add up to 1, so white stays white, while pure red becomes 0.299. Tint and vertex
// colour are applied first and so turn grey too.
const char* kGrayscaleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, vUv) * _Color * vColor;
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(g, g, g, c.a);
}
)";

struct Registry {
    std::mutex mutex;
    // The transparent comparison lets Find look up a string_view without building a string.
    std::map<std::string, ShaderSource, std::less<>> shaders;
    unsigned revision = 1;
    Registry() {
        auto add = [this](const char* name, const char* fragment, BlendMode blend, bool depthWrite) {
            shaders[name] = {name,  kCommonVertex, std::string(kMainColor) + fragment,
                             blend, depthWrite,    true};
        };
        add("Unlit", kUnlitFragment, BlendMode::Opaque, true);
        add("Lit", kLitFragment, BlendMode::Opaque, true);
        // Same fragment stage as Unlit, but blended and without depth writes, so a quad does not
        // hide blended ones drawn after it.
        add("Particle", kUnlitFragment, BlendMode::Alpha, false);
        add("UI", kUiFragment, BlendMode::Alpha, false);
        add("Grayscale", kGrayscaleFragment, BlendMode::Alpha, false);
    }
};

Registry& TheRegistry() {
    // Built on first use, so the built-ins are present before a Register or Find from anywhere,
    // even during static initialisation.
    static Registry registry;
    return registry;
}
} // namespace

void ShaderLibrary::Register(ShaderSource source) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::string name = source.name;
    // Replaces a shader of the same name, built-ins included.
    r.shaders[name] = std::move(source);
    ++r.revision;
}

const ShaderSource* ShaderLibrary::Find(std::string_view name) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.shaders.find(name);
    // The pointer outlives the lock: entries are never removed and map nodes do not move.
    // Registering the same name again changes what it points at.
    return it == r.shaders.end() ? nullptr : &it->second;
}

std::vector<std::string> ShaderLibrary::Names() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    // Names come out sorted, as the map keeps them.
    for (auto& [name, _] : r.shaders)
        names.push_back(name);
    return names;
}

unsigned ShaderLibrary::Revision() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Starts at 1 with the built-ins and rises by one for each Register, replacements included.
    return r.revision;
}

} // namespace platform
