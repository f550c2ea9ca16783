#pragma once
#include "ui/navigation/Slide.h"

namespace platform {
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

// The loading page's only slide: a bar that fills in nine equal steps while start-up creates the
// client's services.
class Loading_Slide : public Slide {
public:
    platform::SceneObject* fill = nullptr;
    float fillBarMaxLength = 0;
    int currentProgress = 0;

    void OnLoaderUpdate();

protected:
    void Awake() override;
};

// The templates of the loading page ("Pages/Loading_Page").
class Loading_Page {
public:
    static constexpr char TEMPLATE[] = "Loading_Page";
    static void RegisterTemplate();
};

} // namespace Quorvela
