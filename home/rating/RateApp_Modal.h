#pragma once
#include "ui/modals/Modal.h"

#include "client/services/DeltaDNAEngageHelper.h"

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/Material.h"

#include <array>
#include <string>

namespace platform {
class Image;
class InputField;
class SceneObject;
class Slider;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PPMainButton;

// The rate-the-game prompt (RATE_APP): one to five stars. Five stars lead to the game's store page; fewer
// ask what to improve and send the answer with an optional comment to the game server. Every answer, and
// a prompt closed without one, is stored on the device so that the engagement helper waits before asking
// again.
class RateApp_Modal : public Modal {
public:
    using Value = DeltaDNAEngageHelper::RateAppValue;

    static constexpr char PREFAB[] = "Modals/RateApp_Modal";
    static constexpr char SAVE_RATING_CALL[] = "user/save-rating";
    static constexpr int SLIDER_INDEX_START = 2;
    static constexpr int SLIDER_INDEX_MAX = 4;
    static constexpr const char* QUORVELA_RATE_APP_TIMESTAMP = DeltaDNAEngageHelper::RATE_APP_TIMESTAMP_KEY;
    static constexpr const char* QUORVELA_RATE_APP_LAST_VALUE = DeltaDNAEngageHelper::RATE_APP_LAST_VALUE_KEY;
    static void RegisterTemplate();

    platform::SceneObject* rateView = nullptr;
    platform::SceneObject* submitView = nullptr;
    platform::SceneObject* thanksView = nullptr;
    platform::Image* imageStaff = nullptr;
    platform::Text* labelStaffTitle = nullptr;
    platform::Text* labelRateHeader = nullptr;
    platform::Text* labelRateDescription = nullptr;
    PPMainButton* buttonRateSubmit = nullptr;
    platform::Slider* slider = nullptr;
    std::array<ButtonClickBehaviour*, 5> sliderButtons{};
    std::array<platform::Image*, 5> imageStars{};
    // The stars above the rating draw with it.
    platform::MaterialPtr greyscaleMaterial = platform::Material::Create("Grayscale", "greyscale");
    platform::InputField* inputField = nullptr;
    platform::Text* labelInputFieldDefault = nullptr;
    platform::Text* labelSubmitHeader = nullptr;
    PPMainButton* buttonSubmitConfirm = nullptr;
    PPMainButton* buttonSubmitCancel = nullptr;
    platform::Text* labelThanksHeader = nullptr;
    PPMainButton* buttonThanksOkay = nullptr;

    int CurrentSliderIndex() const { return currentSliderIndex; }
    int CurrentRating() const { return currentSliderIndex + 1; }

    void OnSliderChanged(float value);
    void RatingSubmit();
    void CommentSubmit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int currentSliderIndex = SLIDER_INDEX_START;
    bool hasSubmitted = false;
    platform::ScopedSubscription sliderSubscription;
    platform::ScopedSubscription inputSelected_;

    static void SaveUserData(Value value);
    static void OpenStorePage();
};

} // namespace Quorvela
