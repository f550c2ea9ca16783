/*
 * Runs the slide from its first showing to each saved choice. OnShow posts the load,
 * OnTacticsReply parses the answer into _players and _tactics, and Fill wires the buttons and
 * fades the content in. A picker then reports back through OnPicked, which updates the record and
 * the display before the server has answered and puts them back if the save hands over another
 * taker. Roles are addressed by an index from 0 to 3 that RoleAt, RoleId, ROLE_CALLS and
 * roleSaves_ must all read in the same order. Build creates the widgets that the other methods
 * expect.
 */
#include "tactics/TacticsAdvanced_Slide.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "tactics/TacticsFocusSelect_Modal.h"
#include "tactics/TacticsTemplateParts.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <exception>

namespace Quorvela {

// Gathers a role's widgets from the named fields at the moment of the call, so the result is a
// snapshot of pointers and is useful only once Build has set them. Index 3 and anything above it
// fall to the captain.
TacticsAdvanced_Slide::Role TacticsAdvanced_Slide::RoleAt(std::size_t role) const {
    switch (role) {
    case 0:
        return {freeKickDropdown, freeKickerFrame, freeKickPlayer, PickerKind::FREEKICKS, ROLE_CALLS[0]};
    case 1:
        return {penaltyDropdown, penaltyKickerFrame, penaltyKickPlayer, PickerKind::PENALTY, ROLE_CALLS[1]};
    case 2:
        return {cornerKickDropdown, cornerKickerFrame, cornerKickPlayer, PickerKind::CORNER, ROLE_CALLS[2]};
    default:
        return {captainDropdown, captainFrame, captainPlayer, PickerKind::CAPTAIN, ROLE_CALLS[3]};
    }
}

// Returns a reference into _tactics, creating an empty record first so that there is always
// something to refer to. Don't keep the reference across a reply: OnTacticsReply replaces the
// record it points into.
std::int64_t& TacticsAdvanced_Slide::RoleId(std::size_t role) {
    if (!_tactics)
        _tactics = std::make_shared<TacticsStyle::Tactics>();
    switch (role) {
    case 0:
        return _tactics->freekick;
    case 1:
        return _tactics->penalty;
    case 2:
        return _tactics->corners;
    default:
        return _tactics->captain;
    }
}

void TacticsAdvanced_Slide::OnEnable() {
    Slide::OnEnable();
    if (contentCanvasGroup)
        contentCanvasGroup->SetAlpha(0);
}

std::string TacticsAdvanced_Slide::GetSlideName() {
    return LocalizeHelper::Get("Players/Tactics/Advanced");
}

void TacticsAdvanced_Slide::OnShow() {
    Slide::OnShow();
    // Shown again while the first load is under way, it asks once.
    if (!isFirstLoad || loadRequested_)
        return;
    // Set before the call goes out, so that a callback clearing it cannot be overwritten
    // afterwards. isFirstLoad is a separate flag that only Fill clears, which is why a failed load
    // can be repeated and a successful one is not.
    loadRequested_ = true;
    ShowLoadingOverlay();
    // Both callbacks use a raw this, so the weak handle passed beside each of them has to stay.
    APICallManager::Instance().Post(
        GET_TACTICS,
        APICallManager::SuccessCallback(WeakThis<TacticsAdvanced_Slide>(),
                                        [this](const platform::Json& reply) { OnTacticsReply(reply); }),
        APICallManager::FailCallback(WeakThis<TacticsAdvanced_Slide>(), [this](auto&&...) {
            // The next showing asks again.
            loadRequested_ = false;
            HideLoadingOverlay();
        }));
}

void TacticsAdvanced_Slide::OnTacticsReply(const platform::Json& reply) {
    // Cleared ahead of every exit: the failure paths below leave isFirstLoad true, and together
    // the two flags let the next showing ask again.
    loadRequested_ = false;
    const platform::Json* data = JsonRead::Present(reply, "data");
    // An error entry wins even when data came along with it.
    if (JsonRead::Present(reply, "error") || !data) {
        // The slide stays transparent; the overlay must not stay up over a slide that shows nothing.
        platform::Log::Warning(
            "tactics/get-tactics: no tactics in the reply; the advanced slide stays empty");
        HideLoadingOverlay();
        return;
    }
    // Either part may be absent: no players gives an empty squad, no tactics a default record. If
    // the tactics throw, _players already holds the new squad, but Fill is not reached and nothing
    // of it is shown.
    try {
        const platform::Json* list = JsonRead::Present(*data, "players");
        _players = list ? MatchPlayer::PlayersFromToken(*list) : std::vector<PlayerPtr>{};
        const platform::Json* tactics = JsonRead::Present(*data, "tactics");
        _tactics =
            tactics ? TacticsStyle::TacticsFromToken(*tactics) : std::make_shared<TacticsStyle::Tactics>();
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("tactics/get-tactics: the advanced tactics could not be read: ") +
                             failure.what());
        HideLoadingOverlay();
        return;
    }
    Fill();
}

// Order matters here: Setup gives each role button an empty label, and the loop over the squad
// then writes the holders' names. The other way round the names would be wiped.
void TacticsAdvanced_Slide::Fill() {
    if (tacticsStyle && _tactics)
        tacticsStyle->InitStyle(*_tactics);
    // The slide owns its buttons, which own these callbacks.
    for (std::size_t role = 0; role < ROLE_COUNT; ++role)
        if (auto* button = RoleAt(role).dropdown)
            button->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this, role] { OpenPicker(role); });
    if (focusSideDropdown)
        focusSideDropdown->Setup(LocalizeHelper::FocusSide(_tactics ? _tactics->focusSide : 0),
                                 MainButtonColorPreset::WHITE_STANDARD, [this] { OpenFocusPicker(); });
    // Checks every player against every role, because one player may hold several. With freekick
    // and captain both 7, player 7 matches at roles 0 and 3 and fills both frames. A role whose id
    // matches nobody keeps its blank label and the frame that Build left inactive.
    for (const auto& player : _players)
        for (std::size_t role = 0; role < ROLE_COUNT; ++role)
            if (player && player->id == RoleId(role)) {
                const Role r = RoleAt(role);
                if (r.frame) {
                    r.frame->Setup(player, false);
                    r.frame->GetSceneObject().SetActive(true);
                }
                // Escaped because the label takes rich text; a name containing markup characters
                // would otherwise be read as formatting.
                if (r.dropdown)
                    r.dropdown->UpdateLabel(
                        platform::RichText::Escape(player->GetName(Player::Names::NameType::SHORT)));
            }
    LeanTweenHelper::FadeInContent(contentCanvasGroup);
    // Reached only after a reply that could be parsed; from here on OnShow makes no further
    // request.
    isFirstLoad = false;
    HideLoadingOverlay();
}

void TacticsAdvanced_Slide::OpenPicker(std::size_t role) {
    auto* modals = ModalManager::Instance();
    // No manager, no modal and a modal of another class all end as a null picker, so the one check
    // below covers the three cases.
    auto* picker =
        modals ? dynamic_cast<TacticsPlayerSelect_Modal*>(modals->SetModal(ModalType::TACTICS_PLAYER_SELECT))
               : nullptr;
    if (!picker) {
        platform::Log::Warning("TacticsAdvanced_Slide: the player picker could not be opened");
        return;
    }
    // The current holder's id goes in with the squad. Content and callback are both set before
    // Show, so the picker never appears without them.
    picker->InitPlayerSelect(_players, RoleId(role), RoleAt(role).kind);
    // Holds the slide weakly, since the picker belongs to the modal manager and may still report a
    // click after the slide is gone. The role is captured by value and says which field the answer
    // belongs to.
    picker->OnButtonClicked = [owner = WeakThis<TacticsAdvanced_Slide>(), role](std::int64_t id) {
        if (auto* slide = owner.Get())
            slide->OnPicked(role, id);
    };
    modals->Show();
}

// Shows the choice without waiting for the server. With holder 5 and pick 9, before is 5, the
// record becomes 9, "9" is handed to the save along with "5", and the frame shows player 9. Should
// the callback then receive "5", record and frame return to player 5.
void TacticsAdvanced_Slide::OnPicked(std::size_t role, std::int64_t playerId) {
    // Copied before the assignment, as RoleId returns the field itself and the old id would be
    // lost.
    const std::int64_t before = RoleId(role);
    RoleId(role) = playerId;
    roleSaves_[role].Save(std::to_string(playerId), std::to_string(before),
                          platform::Weak<void>(WeakThis<TacticsAdvanced_Slide>()),
                          [this, role](const std::string& taken) {
                              // The server holds another taker: the slide shows that one again.
                              const std::int64_t held = std::strtoll(taken.c_str(), nullptr, 10);
                              // Text that is not a number parses to 0, which normally matches no
                              // squad member and so shows the role as empty.
                              RoleId(role) = held;
                              ShowHolder(role, SquadPlayer(held));
                          });
    ShowHolder(role, SquadPlayer(playerId));
}

// Serves both a fresh pick and a reverted one, so it has to clear as well as fill: a null player
// blanks the label and hides the frame, which would otherwise keep the previous portrait.
void TacticsAdvanced_Slide::ShowHolder(std::size_t role, const PlayerPtr& player) {
    const Role r = RoleAt(role);
    // No holder (id 0 or a player not in the squad) clears what the previous holder left shown.
    const std::string name =
        player ? platform::RichText::Escape(player->GetName(Player::Names::NameType::SHORT)) : "";
    if (r.name)
        r.name->SetText(name);
    if (r.dropdown)
        r.dropdown->UpdateLabel(name);
    if (r.frame) {
        r.frame->GetSceneObject().SetActive(player != nullptr);
        if (player)
            r.frame->Setup(player, false);
    }
}

// Returns the first match, or null when the squad lacks the id; ShowHolder accepts that null.
TacticsAdvanced_Slide::PlayerPtr TacticsAdvanced_Slide::SquadPlayer(std::int64_t id) const {
    for (const auto& player : _players)
        if (player && player->id == id)
            return player;
    return nullptr;
}

void TacticsAdvanced_Slide::OpenFocusPicker() {
    auto* modals = ModalManager::Instance();
    auto* picker =
        modals ? dynamic_cast<TacticsFocusSelect_Modal*>(modals->SetModal(ModalType::TACTICS_FOCUS_SELECT))
               : nullptr;
    if (!picker) {
        platform::Log::Warning("TacticsAdvanced_Slide: the focus picker could not be opened");
        return;
    }
    // The picker receives this shared record, so one must exist even if no load has succeeded.
    if (!_tactics)
        _tactics = std::make_shared<TacticsStyle::Tactics>();
    // The save queue is a member of the slide and is passed by address, hence the weak owner next
    // to it. This callback gets the side as a number and has to translate it, while
    // OnButtonClicked below gets text that is ready to show.
    picker->SetContent(_tactics, &focusSave_, platform::Weak<void>(WeakThis<TacticsAdvanced_Slide>()),
                       [this](int side) {
                           if (focusSet)
                               focusSet->SetText(LocalizeHelper::FocusSide(side));
                       });
    picker->OnButtonClicked = [owner = WeakThis<TacticsAdvanced_Slide>()](const std::string& side) {
        if (auto* slide = owner.Get(); slide && slide->focusSet)
            slide->focusSet->SetText(side);
    };
    modals->Show();
}

// --- Layout ---

namespace {
using platform::SceneObject;
using platform::Vec2;
constexpr platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 at) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, at);
    text->SetColor(kLight);
    return text;
}

const platform::Color kIconOnWhite{0.15f, 0.18f, 0.25f, 1};

CustomButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 at) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    button->GetTransform().SetLocalPosition({at.x, at.y, 0});
    return button;
}
} // namespace

// Builds the whole slide in code and stores each widget in the field that the other methods read.
// The object is kept inactive until the last step, so additions belong before the final SetActive.
SceneObject* TacticsAdvanced_Slide::Build(SceneObject* slidesContainer) {
    auto* rect = platform::RectTransform::Create("TacticsAdvanced_Slide", slidesContainer);
    rect->Stretch(0, 0, 0, 140);
    auto* object = &rect->GetSceneObject();
    // Wired while inactive, so the slide finds its parts when it is first enabled.
    object->SetActive(false);
    object->AddComponent<platform::FadeGroup>();
    auto* content = &TemplateBlocks::Child(object, "content", {1000, 1700})->GetSceneObject();
    auto* slide = object->AddComponent<TacticsAdvanced_Slide>();
    // A separate group from the one on the slide's own object: this is the one OnEnable makes
    // transparent and Fill fades in.
    slide->contentCanvasGroup = content->AddComponent<platform::FadeGroup>();

    auto* styleObject =
        &TemplateBlocks::Child(content, "tacticsStyle", {900, 220}, {0, 650})->GetSceneObject();
    auto* style = styleObject->AddComponent<TacticsStyle>();
    style->text_Style = Label(styleObject, "text_Style", {560, 70}, 40, {0, 40});
    style->button_Left = Button(styleObject, "button_Left", {110, 110}, {-380, 40});
    style->button_Right = Button(styleObject, "button_Right", {110, 110}, {380, 40});
    // The arrows carry no text; their icons say which way they turn the style, dark on the white button.
    IconTable::Show(TemplateBlocks::Picture(&style->button_Left->GetSceneObject(), "icon", {80, 80}, nullptr),
                    "arrow_left", kIconOnWhite);
    IconTable::Show(
        TemplateBlocks::Picture(&style->button_Right->GetSceneObject(), "icon", {80, 80}, nullptr),
        "arrow_right", kIconOnWhite);
    style->indicatorOn = TemplateBlocks::Tinted(TemplateBlocks::Disc(24), {1, 0.6f, 0.15f, 1});
    style->indicatorOff = TemplateBlocks::Tinted(TemplateBlocks::Disc(24), {0.5f, 0.55f, 0.65f, 1});
    // Each pass adds one indicator and one attack image, so both vectors share the style's index.
    // All indicators start with the off sprite, and the images are fully transparent one-unit
    // placeholders.
    for (int i = 0; i < TacticsStyle::STYLE_COUNT; ++i) {
        // Dots stand 50 apart starting at -125: index 0 at -125, index 1 at -75, index 5 at 125.
        // The row is therefore centred only for six styles; another count needs another start.
        const float x = -125.f + 50.f * static_cast<float>(i);
        style->indicators.push_back(TemplateBlocks::Picture(styleObject, "indicator" + std::to_string(i),
                                                            {24, 24}, style->indicatorOff, {1, 1, 1, 1},
                                                            {x, -50}));
        auto* picture = TemplateBlocks::Picture(styleObject, "image_Attack" + std::to_string(i), {1, 1},
                                                ShapeSprites::Plain(), {1, 1, 1, 0});
        style->image_Attacks.push_back(picture);
    }
    slide->tacticsStyle = style;

    // The last three members point at the slide's own pointer fields, so the loop below can assign
    // the widgets it creates directly to them.
    struct RoleLayout {
        const char* title;
        const char* dropdown;
        const char* frame;
        CustomButton** button;
        PlayerProfileFrame** frameField;
        platform::Text** nameField;
    };
    // Listed in screen order from top to bottom, which differs from the index order of RoleAt. The
    // two need not agree, because these rows name their fields and carry no role index.
    const RoleLayout layouts[] = {
        {"Matches/Tactics/SelectCaptain", "captainDropdown", "captainFrame", &slide->captainDropdown,
         &slide->captainFrame, &slide->captainPlayer},
        {"Matches/Tactics/SelectFreeKickTaker", "freeKickDropdown", "freeKickerFrame",
         &slide->freeKickDropdown, &slide->freeKickerFrame, &slide->freeKickPlayer},
        {"Matches/Tactics/SelectCornerKickTaker", "cornerKickDropdown", "cornerKickerFrame",
         &slide->cornerKickDropdown, &slide->cornerKickerFrame, &slide->cornerKickPlayer},
        {"Matches/Tactics/SelectPenaltyTaker", "penaltyDropdown", "penaltyKickerFrame",
         &slide->penaltyDropdown, &slide->penaltyKickerFrame, &slide->penaltyKickPlayer},
    };
    // Centre height of the current row. The four roles land at 380, 140, -100 and -340, each with
    // its title 80 higher, so the first title is at 460.
    float y = 380;
    for (const auto& layout : layouts) {
        Label(content, std::string(layout.dropdown) + "Title", {800, 50}, 28, {0, y + 80})
            ->SetText(LocalizeHelper::Get(layout.title));
        *layout.frameField = TacticsTemplateParts::Portrait(content, layout.frame, 110, {-330, y});
        (*layout.frameField)->GetSceneObject().SetActive(false);
        *layout.button = Button(content, layout.dropdown, {520, 100}, {60, y});
        // The role's name shows on its picker button.
        *layout.nameField = (*layout.button)->buttonLabel;
        y -= 240;
    }
    // The loop leaves y at -580, one step below the last role, so the focus title sits at -500,
    // its button at -580 and the chosen side at -650. Adding a role moves this block down by 240.
    Label(content, "focusSideTitle", {800, 50}, 28, {0, y + 80})
        ->SetText(LocalizeHelper::Get("Matches/Tactics/Focus side"));
    slide->focusSideDropdown = Button(content, "focusSideDropdown", {520, 100}, {0, y});
    slide->focusSet = Label(content, "focusSet", {520, 50}, 26, {0, y - 70});
    object->SetActive(true);
    return object;
}

} // namespace Quorvela
