#pragma once
#include "ui/modals/Modal.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/SceneObject.h"

#include <functional>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;

// What the two ranking sorters share: a header, one button per choice with the current one blue, and a
// close 0.2 s after a pick (one per showing, however many buttons are tapped).
class RankingSorter_Modal : public Modal {
public:
    static constexpr float CLOSE_DELAY = 0.2f;

    platform::SceneObject* buttonHolder = nullptr;
    platform::Text* headerLabel = nullptr;

    // Waits CLOSE_DELAY, then hides the modal.
    void CloseModal();

protected:
    // The header term of the subclass.
    virtual const char* HeaderTerm() const = 0;
    void OnEnable() override;
    // A new choice button under buttonHolder, below the earlier ones.
    CustomButton* AddButton(const std::string& label, bool current, std::function<void()> onPick);
    // Builds a sorter template: its root, header and button holder.
    template <class M>
    static platform::SceneObject* BuildTemplate(platform::SceneObject* parent, const char* name,
                                                ModalType type) {
        auto* object = Root(parent, name);
        auto* modal = object->template AddComponent<M>();
        modal->modalType = type;
        return BuildParts(modal, object);
    }

private:
    static platform::SceneObject* Root(platform::SceneObject* parent, const char* name);
    static platform::SceneObject* BuildParts(RankingSorter_Modal* modal, platform::SceneObject* object);
    bool closing_ = false;
    int buttons_ = 0;
};

} // namespace Quorvela
