/*
 * Builds and dresses the parts of a bracket row: a club's strip, a score box, their colours and
 * their touch handling. MakeSide creates the objects once, and the other functions then work on
 * the Side it returned, so a row can be refilled with another club without being rebuilt. Touches
 * on a strip take two ways: SetClubTap gives the click a page to open, while RelayTouches passes
 * drags and presses to a callback, from which Deliver can hand them to the scroller.
 */
#include "competitions/knockout/KnockOutRowParts.h"

#include "competitions/knockout/KnockOutScroller.h"

#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela::KnockOutRowParts {

using platform::SceneObject;
using platform::TextAlignment;
using platform::Vec2;

// Offsets are measured from the strip's centre, so everything hangs on its left edge. For a width
// of 300, left is -150: the logo sits at -126, the name is 240 wide around 20 (from -100 to 140),
// and the manager's name is 220 wide around 30, which leaves room for the icon at -93.
Side MakeSide(SceneObject* parent, const std::string& prefix, int index, Vec2 size, Vec2 position) {
    const std::string n = std::to_string(index);
    Side side;
    auto* strip =
        &TemplateBlocks::Child(parent, prefix + "clubBackground" + n, size, position)->GetSceneObject();
    side.background = strip->AddComponent<platform::Image>();
    side.background->SetSprite(ShapeSprites::Plain());
    side.tapArea = TemplateBlocks::Input(strip);
    const float left = -size.x / 2;
    side.logo = TemplateBlocks::Child(strip, prefix + "clubLogo" + n, {60, 66}, {left + 24, 0})
                    ->GetSceneObject()
                    .AddComponent<PPClubLogoFrame>();
    // The scale shrinks the whole frame, so its 60 by 66 area covers about 21 by 23 units of the
    // strip.
    side.logo->GetSceneObject().GetTransform().SetLocalScale({0.35f, 0.35f, 1});
    const float textWidth = size.x - 60;
    side.name = TemplateBlocks::Caption(strip, prefix + "clubName" + n, {textWidth, size.y / 2}, size.y / 3,
                                        {left + 50 + textWidth / 2, size.y / 5}, TextAlignment::Left);
    // Texts and icon take no touches themselves, so they don't cover the strip's own tap area.
    side.name->SetRaycastTarget(false);
    side.managerIcon = TemplateBlocks::Picture(strip, prefix + "managerIcon" + n, {14, 14}, nullptr,
                                               {1, 1, 1, 1}, {left + 57, -size.y / 4});
    IconTable::Show(side.managerIcon, "manager");
    side.managerIcon->SetRaycastTarget(false);
    side.managerName = TemplateBlocks::Caption(
        strip, prefix + "managerName" + n, {textWidth - 20, size.y / 2.5f}, size.y / 4,
        {left + 70 + (textWidth - 20) / 2, -size.y / 4}, TextAlignment::Left);
    side.managerName->SetRaycastTarget(false);
    return side;
}

platform::Text* MakeScore(SceneObject* parent, const std::string& name, Vec2 position, Vec2 size,
                          platform::Image** background) {
    auto* box = TemplateBlocks::Picture(parent, name + "Background", size, ShapeSprites::Plain(),
                                        {1, 1, 1, 1}, position);
    box->SetRaycastTarget(false);
    // The background is handed out only to callers that want to recolour it; null is accepted.
    if (background)
        *background = box;
    // The label is a child of its box and has the same size, so it moves and hides together with
    // the box.
    auto* label = TemplateBlocks::Caption(&box->GetSceneObject(), name, size, size.y * 0.6f);
    label->SetRaycastTarget(false);
    return label;
}

void Fill(platform::Image* image, MainButtonColorPreset preset) {
    if (image)
        image->SetColor(MainButtonDefinitions::GetColorPreset(preset));
}

void Paint(platform::Text* label, ColorPresets preset) {
    if (label)
        label->SetColor(UIColorPresets::GetColorF(preset));
}

// Parts that are null are skipped here, whereas SetShown and SetNames need the labels to exist.
void ColourSide(const Side& side, bool ownClub) {
    const auto text = ownClub ? ColorPresets::WHITE : ColorPresets::HEADER_GREY;
    Paint(side.name, text);
    Paint(side.managerName, text);
    if (side.managerIcon)
        side.managerIcon->SetColor(UIColorPresets::GetColorF(text));
    Fill(side.background,
         ownClub ? MainButtonColorPreset::BLUE_ALTERNATIVE : MainButtonColorPreset::WHITE_STANDARD);
}

// Only the texts and the icon are switched; background, logo and tap area stay as they are.
void SetShown(const Side& side, bool shown) {
    side.name->GetSceneObject().SetActive(shown);
    side.managerName->GetSceneObject().SetActive(shown);
    side.managerIcon->GetSceneObject().SetActive(shown);
}

void SetNames(const Side& side, const std::string& clubName, const std::string& managerName) {
    side.name->SetText(platform::RichText::Escape(clubName));
    side.managerName->SetText(platform::RichText::Escape(managerName));
}

// The handler is replaced on each call, so a refilled row can't open the club it showed before.
// The id is captured by value and stays valid after the caller's data is gone.
void SetClubTap(ButtonClickBehaviour* tapArea, std::int64_t clubId) {
    if (!tapArea)
        return;
    if (clubId == 0) {
        tapArea->OnButtonClick = nullptr;
        return;
    }
    tapArea->OnButtonClick = [clubId] {
        PageManager::Navigate(PageState::CLUB, PageOptions::GetInstance("club_id", std::to_string(clubId)),
                              true, 0);
    };
}

// Each handler keeps its own copy of relay, so whatever relay refers to must live as long as the
// tap area can be touched. tapArea must not be null.
void RelayTouches(ButtonClickBehaviour* tapArea,
                  std::function<void(int, platform::PointerEventData&)> relay) {
    tapArea->OnOnDrag = [relay](platform::PointerEventData& e) { relay(DRAG, e); };
    tapArea->OnOnPointerDown = [relay](platform::PointerEventData& e) { relay(DOWN, e); };
    tapArea->OnOnPointerUp = [relay](platform::PointerEventData& e) { relay(END, e); };
}

void Deliver(KnockOutScroller* bracket, int touch, platform::PointerEventData& event) {
    if (!bracket)
        return;
    // Any value other than DRAG and DOWN is treated as the end of the touch.
    if (touch == DRAG)
        bracket->OnDrag(event);
    else if (touch == DOWN)
        bracket->OnPointerDown(event);
    else
        bracket->OnEndDrag(event);
}

} // namespace Quorvela::KnockOutRowParts
