#pragma once
#include "platform/engine/Component.h"

#include <functional>

namespace platform {
class Image;
}

namespace Quorvela {

// Keeps a rounded picture drawn at the size its rectangle has, so the corners stay round when a widget
// is laid out at another size than its template's. It sits on the image's object and redraws once the
// rectangle's whole-pixel size changes.
class RoundedFill : public platform::Component {
public:
    // Corner radius in pixels.
    int radius = 30;
    // Called with the new size instead of replacing the image's picture (for widgets that switch between
    // several pictures); empty: the image gets a rounded rectangle of the new size.
    std::function<void(int width, int height)> refit;

    // Puts a fitter on the image's object, fits it at once and returns it (null for no image).
    static RoundedFill* Attach(platform::Image* image, int radius,
                               std::function<void(int width, int height)> refit = {});
    // Redraws now when the size changed since the last fit.
    void Fit();

protected:
    void LateUpdate() override { Fit(); }

private:
    int width_ = -1, height_ = -1;
};

} // namespace Quorvela
