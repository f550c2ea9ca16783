/*
 * Builds a list of starters from which one is picked for a job, and reports the pick by player id.
 * RegisterTemplate supplies the modal's layout and the factory for its rows. InitPlayerSelect then
 * sets the texts, drops the rows of the previous opening and creates one row per eligible player,
 * each filled by its own Init. A tap runs OnButtonClicked with the row's id and then hides the
 * modal. The job type steers all of it: the texts, the filter, the two values and the highlight.
 */
#include "tactics/TacticsPlayerSelect_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "tactics/TacticsTemplateParts.h"
#include "tactics/pitch/SkillNumbers.h"
#include "ui/buttons/CustomButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <charconv>

namespace Quorvela {

namespace {
using Type = TacticsPlayerSelect_Modal::TacticsPlayerModalType;

// Localization keys: the header, then the names of the two values in the order in which a row
// shows them.
struct Texts {
    const char* header;
    const char* first;
    const char* second;
};

// The value names have to match what TacticsPlayerSelectButton::Init puts into value1 and value2.
// A type outside the enum gets a general header and null value keys; SetModalTexts stops before it
// would look those up.
Texts TextsOf(Type type) {
    switch (type) {
    case Type::CORNER:
        return {"Matches/Tactics/SelectCornerKickTaker", "Players/Attributes/Technique",
                "Players/Attributes/Vision"};
    case Type::FREEKICKS:
        return {"Matches/Tactics/SelectFreeKickTaker", "Players/Attributes/Shooting",
                "Players/Attributes/Technique"};
    case Type::PENALTY:
        return {"Matches/Tactics/SelectPenaltyTaker", "Players/Attributes/Shooting", "Clubs/Expertise/AI"};
    case Type::CAPTAIN:
        return {"Matches/Tactics/SelectCaptain", "Players/Headers/Quality", "Clubs/Expertise/AI"};
    }
    return {"Players/Transfer/Select Player", nullptr, nullptr};
}

// The bounds mirror the enumerators 0 to 3. A new job has to be added here as well as in TextsOf
// and in the row's Init, or its list stays empty.
bool Known(Type type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value <= 3;
}

void Tint(SkillNumbers* numbers, ColorPresets preset) {
    if (numbers && numbers->skillNumber)
        numbers->skillNumber->SetColor(UIColorPresets::GetColorF(preset));
}
} // namespace

// For a penalty the tip reads as the "showing values" text, a space, then the shooting and
// intelligence names joined by " & ".
void TacticsPlayerSelect_Modal::SetModalTexts(TacticsPlayerModalType type) {
    const Texts texts = TextsOf(type);
    if (text_Header)
        text_Header->SetText(LocalizeHelper::Get(texts.header));
    if (!text_Tip)
        return;
    // Leaves before the null keys of an unknown type are used, and wipes the tip of an earlier
    // opening.
    if (!Known(type)) {
        text_Tip->SetText("");
        return;
    }
    text_Tip->SetText(LocalizeHelper::Get("Matches/Tactics/ShowingValues") + " " +
                      LocalizeHelper::Get(texts.first) + " & " + LocalizeHelper::Get(texts.second));
}

// Can be called again on the same modal, since it starts by removing the old rows. For an unknown
// type, or with the template or container unset, the header is still set but the list stays empty.
void TacticsPlayerSelect_Modal::InitPlayerSelect(const std::vector<PlayerPtr>& players,
                                                 std::int64_t currentSelected, TacticsPlayerModalType type) {
    if (listContainer)
        listContainer->DestroyChildren();
    // These are plain pointers to the rows just destroyed, so they are dropped before any return
    // below.
    spawnedButtons.clear();
    SetModalTexts(type);
    if (!Known(type) || !button_Player || !listContainer)
        return;
    for (const auto& player : players) {
        // A player whose reply named no slot (position 0) is not on the pitch either.
        if (!player || player->fieldPositionEnum == MatchPlayer::FieldPositions::NONE ||
            static_cast<int>(player->fieldPositionEnum) == 0 || player->IsSub(false))
            continue;
        // Keepers are offered for the captaincy alone.
        if (player->isGoalkeeper && type != TacticsPlayerModalType::CAPTAIN)
            continue;
        auto* row = button_Player(listContainer);
        if (!row)
            continue;
        row->GetTransform().SetLocalScale({1, 1, 1});
        // Init comes before the id is read, because Init is what stores it. The colours set
        // further down also depend on this order, as Init greys both numbers.
        row->Init(player, type);
        const std::int64_t id = row->id;
        if (row->thisButton) {
            // The modal owns its rows, which own these callbacks.
            row->thisButton->Setup(platform::RichText::Escape(player->GetName(Player::Names::NameType::FULL)),
                                   MainButtonColorPreset::WHITE_STANDARD, [this, id] {
                                       // Read at tap time, which lets the opener assign
                                       // OnButtonClicked after the rows exist. While it is unset a
                                       // tap does nothing and the modal stays open.
                                       if (!OnButtonClicked)
                                           return;
                                       // The choice is reported first and the modal hidden second,
                                       // so the handler runs with the modal still up.
                                       OnButtonClicked(id);
                                       if (auto* modals = ModalManager::Instance())
                                           modals->Hide();
                                   });
            // At most the row of the present holder matches; an id that belongs to no listed
            // player highlights nothing.
            if (id == currentSelected) {
                row->thisButton->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
                row->SetValueColors(type);
            }
        }
        spawnedButtons.push_back(row);
    }
}

// to_chars without a precision writes the shortest text that reads back as the same float and
// ignores the locale: 87.5 gives "87.5%" and 100 gives "100%". It adds no terminator, hence the
// string built from the range. If it fails the result is "0%".
std::string TacticsPlayerSelectButton::AiText(float ai) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, ai);
    return (error == std::errc() ? std::string(buffer, end) : std::string("0")) + "%";
}

// The player must not be null; InitPlayerSelect filters such entries out.
void TacticsPlayerSelectButton::Init(const std::shared_ptr<MatchPlayer>& player, Type type) {
    Tint(value1, ColorPresets::HEADER_GREY);
    Tint(value2, ColorPresets::HEADER_GREY);
    if (value2)
        value2->GetSceneObject().SetActive(true);
    id = player->id;
    if (playerPic)
        playerPic->Setup(player, false);
    // Stands in when the player carries no skills, so the numbers come from a default Skills. It
    // has to outlive the reference below, so it is a named local.
    const Skills none;
    const Skills& skills = player->skills ? *player->skills : none;
    switch (type) {
    // Corners show technique and vision, free kicks shooting and technique, in the order of the
    // tip.
    case Type::CORNER:
    case Type::FREEKICKS:
        if (value1)
            value1->SetSkill(type == Type::CORNER ? skills.Technique : skills.Shooting);
        if (value2)
            value2->SetSkill(type == Type::CORNER ? skills.Vision : skills.Technique);
        break;
    case Type::PENALTY:
    case Type::CAPTAIN:
        if (value1) {
            if (type == Type::PENALTY) {
                value1->SetSkill(skills.Shooting);
            } else {
                // A captain's first value is the quality circle, which sits at the same place as
                // value1, so the number makes way for it. Rows are created anew for each list, so
                // nothing has to bring it back.
                value1->RemoveBackgroud();
                value1->GetSceneObject().SetActive(false);
            }
        }
        if (value2) {
            value2->SetValueWithString(AiText(player->artificialIntelligence));
            value2->RemoveBackgroud();
        }
        if (type == Type::CAPTAIN && skillCircle) {
            skillCircle->GetSceneObject().SetActive(true);
            // Groups 1, 2 and 3 are attack, midfield and defence; whatever else comes back is
            // drawn as goalkeeping, which fits a keeper standing for captain.
            const int group = player->FieldPosToInt();
            const SkillCircleType circle = group == 1   ? SkillCircleType::PLAYER_ATTACK
                                           : group == 2 ? SkillCircleType::PLAYER_MIDFIELD
                                           : group == 3 ? SkillCircleType::PLAYER_DEFENSE
                                                        : SkillCircleType::PLAYER_GOALKEEPER;
            skillCircle->Setup(circle, player->GetBestQualityVal(), false);
        }
        break;
    }
}

// Goes with the blue highlight and must follow Init, which tints the numbers grey. Corner and
// free-kick rows keep their grey.
void TacticsPlayerSelectButton::SetValueColors(Type type) {
    if (type == Type::CAPTAIN || type == Type::PENALTY)
        Tint(value2, ColorPresets::WHITE);
}

TacticsPlayerSelectButton* TacticsPlayerSelectButton::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "TacticsPlayerSelectButton", {760, 110});
    auto* object = &root->GetSceneObject();
    auto* row = object->AddComponent<TacticsPlayerSelectButton>();
    row->thisButton = WidgetTemplates::BuildCustomButton(object, "thisButton", {760, 104});
    row->playerPic = TacticsTemplateParts::Portrait(object, "playerPic", 90, {-320, 0});
    // Builds a number on a rounded badge; x is the offset from the row's centre.
    auto number = [object](const std::string& name, float x) {
        auto* badge = TemplateBlocks::Picture(object, name, {80, 56}, ShapeSprites::RoundedRect(80, 56, 12),
                                              {1, 1, 1, 1}, {x, 0});
        auto* numbers = badge->GetSceneObject().AddComponent<SkillNumbers>();
        numbers->skillNumber = TemplateBlocks::Caption(&badge->GetSceneObject(), "skillNumber", {80, 56}, 28);
        return numbers;
    };
    row->value1 = number("value1", 220);
    row->value2 = number("value2", 320);
    // Shares x = 220 with value1 and starts hidden. Init swaps the two for the captaincy.
    auto* circle = TemplateBlocks::Child(object, "skillCircle", {80, 80}, {220, 0});
    row->skillCircle = circle->GetSceneObject().AddComponent<PPSkillCircle>();
    circle->GetSceneObject().SetActive(false);
    object->SetActive(true);
    return row;
}

// Stores a builder under the modal's path; the layout is made when that builder runs, not here.
// Call this before the modal is first opened.
void TacticsPlayerSelect_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, LOAD_PATH, {860, 1500});
        auto* object = &root->GetSceneObject();
        object->AddComponent<platform::FadeGroup>();
        TemplateBlocks::Picture(object, "background", {860, 1500}, ShapeSprites::RoundedRect(860, 1500, 40),
                                {0.12f, 0.17f, 0.30f, 0.97f});
        auto* modal = object->AddComponent<TacticsPlayerSelect_Modal>();
        modal->modalType = ModalType::TACTICS_PLAYER_SELECT;
        modal->text_Header = TemplateBlocks::Caption(object, "text_Header", {800, 70}, 40, {0, 680});
        modal->text_Tip = TemplateBlocks::Caption(object, "text_Tip", {800, 50}, 26, {0, 620});
        auto* list = TemplateBlocks::Child(object, "listContainer", {780, 1160}, {0, -30});
        auto* layout = list->GetSceneObject().AddComponent<platform::VerticalLayoutGroup>();
        // The layout places the rows but leaves their size alone, so they keep the 110 units of
        // their template. With a spacing of 6, ten rows take 10 * 110 + 9 * 6 = 1154 of the
        // container's 1160.
        layout->SetSpacing(6);
        layout->SetChildAlignment(platform::TextAlignment::Top);
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        modal->listContainer = &list->GetSceneObject();
        modal->button_Player = [](platform::SceneObject* parent) {
            return TacticsPlayerSelectButton::Create(parent);
        };
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
