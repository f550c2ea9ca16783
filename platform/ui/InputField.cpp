#include "platform/ui/InputField.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {
// Code points of UTF-8 text, counted by lead bytes.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Cuts UTF-8 text after that many code points, never inside one.
void CutTo(std::string& s, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            continue;
        if (n == count) {
            s.resize(i);
            return;
        }
        ++n;
    }
}

void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80)
            return;
    }
}

// Typed text without control characters (a one-line field takes no line breaks or tabs).
std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F)
            out.push_back(static_cast<char>(c));
    return out;
}
} // namespace

void InputField::Awake() {
    Selectable::Awake();
    auto& object = GetSceneObject();
    for (auto* graphic : object.GetComponents<Graphic>())
        if (graphic->RaycastTarget())
            return;
    // A background drawn by a child that takes no taps would let a tap fall through to what lies behind.
    object.AddComponent<Image>()->SetColor({0, 0, 0, 0});
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text ? text->WeakThis<Text>() : Weak<Text>();
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder ? placeholder->WeakThis<Graphic>() : Weak<Graphic>();
    Refresh();
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0 && CodePoints(text) > static_cast<std::size_t>(characterLimit_))
        CutTo(text, static_cast<std::size_t>(characterLimit_));
    bool changed = text != text_;
    text_ = std::move(text);
    Refresh();
    if (changed && notify)
        OnValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (auto* label = textComponent_.Get())
        label->SetText(RichText::Escape(text_));
    if (auto* placeholder = placeholder_.Get())
        placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable())
        return;
    focused_ = true;
    if (EventSystem::Selected() != &GetSceneObject())
        EventSystem::SetSelected(&GetSceneObject());
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    EndEdit();
    if (EventSystem::Selected() == &GetSceneObject())
        EventSystem::SetSelected(nullptr);
}

void InputField::EndEdit() {
    if (!focused_)
        return;
    focused_ = false;
    OnEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    if (!IsInteractable())
        return;
    focused_ = true;
    OnSelected.Invoke();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_)
        return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string text = text_;
    if (Input::GetKeyDown(Key::Backspace))
        PopCodePoint(text);
    text += Printable(Input::InputString());
    if (text != text_)
        Set(std::move(text), true);
    if (Input::GetKeyDown(Key::Return)) {
        OnSubmit.Invoke(text_);
        DeactivateInputField();
    }
}

} // namespace platform
