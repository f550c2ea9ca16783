#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace platform {

class Graphic;
class Text;

// A one-line text the player types into. A click (or ActivateInputField) starts editing; typed text and
// Backspace change it, Return submits and ends editing, as does selecting something else. What was typed
// is shown literally in the text component (escaped, so it cannot open rich-text tags); the placeholder
// shows while the text is empty. The field takes the taps over its own rect whatever its parts are drawn
// with: where its object has no graphic that takes them, it gets an invisible one.
class InputField : public Selectable, public PointerClickHandler, public SelectHandler {
public:
    InputField() = default;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnSubmit;
    // Raised when the field is selected to be edited (a tap on it, or ActivateInputField).
    Event<> OnSelected;

    // The colour marking selected text while editing.
    Color SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(Color color) { selectionColor_ = color; }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // Characters allowed (0: no limit); a longer text is cut.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void Refresh();
    void EndEdit();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Color selectionColor_{0.66f, 0.81f, 1, 0.75f};
    Weak<Text> textComponent_;
    Weak<Graphic> placeholder_;
};

} // namespace platform
