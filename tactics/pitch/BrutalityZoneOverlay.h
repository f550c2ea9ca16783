#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class Image;
}

namespace Quorvela {

class MaterialProperties;

// Draws the brutality zones of the pitch's overlay material as flat pictures: one translucent zone for
// every switch of the material that is on, moved toward the own goal by "_CenterOffset" (central zones)
// or "_WingOffset" (wide zones), in parts of the overlay's height. Sits on the overlay object beside its
// MaterialProperties and follows every change of the material, once per frame at most.
class BrutalityZoneOverlay : public platform::Component {
public:
    static constexpr platform::Color ZONE_COLOUR{0.9f, 0.1f, 0.08f, 0.35f};

    struct Zone {
        std::string_view name; // the material's switch, also the zone picture's object name
        float x, y;            // centre, from the overlay's centre and its bottom edge, at no offset
        bool wing;
    };
    static const std::vector<Zone>& Zones();

    // Brings the pictures in line with the material now.
    void Refresh();

protected:
    void LateUpdate() override;

private:
    void Build();

    std::vector<platform::Image*> pictures_;
    std::uint64_t shownRevision_ = 0;
};

} // namespace Quorvela
