/*
 * Holds the single ambient colour behind Light's static accessors, dark grey until SetAmbient
 * replaces it.
 */
#include "platform/scene3d/Light.h"

namespace platform {
namespace {
Color& AmbientColor() {
    static Color ambient{0.2f, 0.2f, 0.2f, 1};
    return ambient;
}
} // namespace

Color Light::Ambient() {
    return AmbientColor();
}

void Light::SetAmbient(Color ambient) {
    AmbientColor() = ambient;
}

} // namespace platform
