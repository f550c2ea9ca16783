#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Blending of a material's pixels over what is drawn already.
enum class BlendMode { Opaque, Alpha, Additive };

// A shader program by name, as GLSL 3.30 core sources. Sources start after the version line, which the
// backend adds together with one "#define NAME" per keyword the material turns on.
//
// Vertex inputs: location 0 aPosition (vec3), 1 aNormal (vec3), 2 aUv (vec2), 3 aColor (vec4).
// Uniforms set by the backend: uModel, uView, uProjection (mat4), uLightCount (int), uLightDirection[4]
// and uLightColor[4] (vec3, direction the light travels), uAmbient (vec3). Material properties are set
// by their names: floats as float, colours as vec4, textures as sampler2D ("_MainTex" white when unset).
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
    BlendMode blend = BlendMode::Opaque; // the default of materials made with the shader
    bool depthWrite = true;
    // The sources also build with "#define INSTANCED": then the model matrix comes as vertex input
    // aModel (mat4 at locations 4 to 7) and "_Color" as aInstanceColor (vec4 at 8), so that parts sharing
    // a mesh and differing only in those are drawn in one call.
    bool instancing = false;
};

// The shaders known by name. Built in: "Unlit", "Lit", "Particle", "UI", "Grayscale"; the game adds its
// own (a zone overlay) with Register.
class ShaderLibrary {
public:
    // Adds or replaces a shader; the backend compiles it when it first draws with it.
    static void Register(ShaderSource source);
    // Null when no shader has the name.
    static const ShaderSource* Find(std::string_view name);
    static std::vector<std::string> Names();
    // Bumped by every registration, so backends drop programs of replaced shaders.
    static unsigned Revision();
};

} // namespace platform
