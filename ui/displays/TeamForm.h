#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
} // namespace platform

namespace Quorvela {

// A row of result markers (win, draw, loss) from a form text of the letters W, D and L, the oldest
// faintest. The markers go under the child "Form".
class TeamForm : public platform::Component {
public:
    static constexpr char FORM_HOLDER[] = "Form";

    std::string formString;
    // Most results shown.
    int limit = 10;
    // Marker pictures for win, draw and loss.
    platform::SpritePtr w, d, l;
    float markerSize = 40;
    float markerSpacing = 8;
    bool loadOnStart = false;

    // One shown marker: its letter after the mapping ('W', 'D' or 'L') and its alpha.
    struct Marker {
        char type = 'W';
        float alpha = 1;
    };
    // The markers a form shows with a limit: the last `limit` results, alpha rising from 0.25 to 1.
    // A single shown result is fully opaque.
    static std::vector<Marker> MarkersFor(const std::string& form, int limit);

    void ShowForm(const std::string& form);
    void SetForm(const std::string& form, int limit);
    // 'D' the draw marker, 'L' the loss marker, any other letter the win marker.
    const platform::SpritePtr& GetElem(char type) const;
    void SetElemSprite(platform::Image* marker, char type, float alpha);
    static void clearTransform(platform::SceneObject* parent);

protected:
    void Start() override;
};

} // namespace Quorvela
