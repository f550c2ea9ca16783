/*
 * Drives the dialog that settles a new robot's name with the server's help. Setup stores the
 * position and sends the first request; the shuffle button sends the same request again, so the
 * stored position has to outlive Setup. Between request and reply the loading overlay is up and
 * the shuffle is off, and OnName ends both states. The confirm button passes on whichever ids the
 * last good reply left in nameIDs.
 */
#include "research/chamber/BuildChamberNamePlayer_Modal.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using P = TemplateBlocks;

// The widgets are stored in the modal's fields before the object is switched on at the end,
// because Awake reads labelHeader, buttonConfirm and buttonShuffle and skips those that are null.
void BuildChamberNamePlayer_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "BuildChamberNamePlayer_Modal", {900, 620});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 620}, ShapeSprites::RoundedRect(900, 620, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<BuildChamberNamePlayer_Modal>();
        modal->modalType = ModalType::BUILD_CHAMBER_NAME_PLAYER;
        modal->labelHeader = P::Caption(object, "labelHeader", {800, 80}, 44, {0, 220});
        modal->labelName = P::Caption(object, "labelName", {640, 90}, 48, {-50, 60});
        auto* shuffle = P::Picture(object, "buttonShuffle", {100, 100}, ShapeSprites::Circle(100, true),
                                   {0.3f, 0.5f, 0.9f, 1}, {360, 60});
        modal->buttonShuffle = shuffle->GetSceneObject().AddComponent<CustomButton>();
        modal->buttonShuffle->clickBehaviour = P::Input(&shuffle->GetSceneObject());
        modal->buttonConfirm = P::Child(object, "buttonConfirm", {460, 120}, {0, -180})
                                   ->GetSceneObject()
                                   .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

void BuildChamberNamePlayer_Modal::Awake() {
    if (labelHeader)
        labelHeader->SetText(LocalizeHelper::Get("Players/Select player name"));
    if (buttonConfirm)
        buttonConfirm->Setup(LocalizeHelper::Get("Players/Build Player"), [this] {
            // The handler runs before the modal is hidden and gets a reference to this modal's own
            // array, so a receiver that needs the ids later has to copy them.
            if (OnIDsSelected)
                OnIDsSelected(nameIDs);
            if (auto* modals = ModalManager::Instance())
                modals->Hide();
        });
    if (buttonShuffle)
        buttonShuffle->Setup("", [this] { RequestName(); });
}

void BuildChamberNamePlayer_Modal::Setup(const std::string& position) {
    playerPosition = position;
    RequestName();
}

void BuildChamberNamePlayer_Modal::RequestName() {
    PageManager::ShowLoadingOverlay();
    // Off until OnName runs, so that a second tap cannot start another request whose reply would
    // compete with this one.
    if (buttonShuffle)
        buttonShuffle->SetIsInteractable(false);
    // The lambda uses a raw this, so the callback is tied to the modal by a weak handle.
    APICallManager::Instance().Post(
        platform::HttpFields{{"type", playerPosition}}, "player/get-random-name",
        APICallManager::SuccessCallback(WeakThis<BuildChamberNamePlayer_Modal>(),
                                        [this](const platform::Json& reply) { OnName(reply); }),
        {});
}

void BuildChamberNamePlayer_Modal::OnName(const platform::Json& reply) {
    std::string first, model, last;
    const platform::Json* data = JsonRead::Present(reply, "data");
    const platform::Json* error = JsonRead::Present(reply, "error");
    // Names and ids are read only from an object under "data" with no "error" beside it. The lines
    // after this block run for a refused reply too, so the overlay goes away and the shuffle can
    // be tried again.
    if (data && data->is_object() && !error) {
        auto text = [data](const char* key) {
            const platform::Json* value = JsonRead::Present(*data, key);
            return value ? JsonRead::TextOf(*value) : std::string();
        };
        first = text("first");
        model = text("model");
        last = text("last");
        const char* ids[] = {"first_id", "model_id", "last_id"};
        // The keys stand in the order of nameIDs: first_id goes to index 0, model_id to 1 and
        // last_id to 2, which is the order OnIDsSelected receives.
        for (std::size_t i = 0; i < nameIDs.size(); ++i)
            JsonRead::Field(*data, ids[i], nameIDs[i]);
    }
    if (labelName)
        labelName->SetText(first + " " + model + " " + last);
    if (buttonShuffle)
        buttonShuffle->SetIsInteractable(true);
    PageManager::HideLoadingOverlay();
}

} // namespace Quorvela
