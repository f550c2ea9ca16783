/*
 * Shows what the factory yields at the current level and the two after it, and lets the player buy
 * the next level. SetData keeps the page reply, takes level and cost from it and fills three
 * sections, each from its own yield under "output". ButtonPress posts the upgrade, and a good
 * reply starts a timed animation that raises the shared level and refills the current section from
 * the yield already held for the next level. No new data is fetched until the animation ends, when
 * the modal hides and the page reloads. Hiding is blocked in between.
 */
#include "club/factory/FactoryUpgrade_Modal.h"

#include "club/staff/StaffTexts.h"

#include "core/APICallManager.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

using platform::Json;
using platform::Tweens;

// Adds up the amounts of the entries of one type; with items of 2 and 3 and a matchcard of 1,
// "item" gives 5. Entries that are malformed, of another type or without a whole-number amount are
// skipped, and an amount that NumberInRange turns down adds 0.
int SumOf(const Json& yield, const char* type) {
    const Json* items = yield.is_object() ? JsonRead::Present(yield, "items") : nullptr;
    int sum = 0;
    if (items && items->is_array())
        for (const auto& entry : *items) {
            const Json* kind = entry.is_object() ? JsonRead::Present(entry, "type") : nullptr;
            const Json* amount = entry.is_object() ? JsonRead::Present(entry, "amount") : nullptr;
            if (kind && kind->is_string() && *kind == type && amount && amount->is_number_integer())
                // Held at a count's most, however many entries a yield lists.
                sum = std::min(kMostCount,
                               sum + NumberInRange<int>(*amount, "amount", 0, kMostCount).value_or(0));
        }
    return sum;
}

// An empty object counts as no yield, so its section is hidden instead of showing zeros.
bool Filled(const Json* yield) {
    return yield && yield->is_object() && !yield->empty();
}

// Passes null through, so callers can hand over parts that may be unset; Show and SetX skip a null
// object.
template <class W> platform::SceneObject* ObjectOf(W* widget) {
    return widget ? &widget->GetSceneObject() : nullptr;
}

void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Reads the position back first so that y and z stay as the layout set them.
void SetX(platform::SceneObject* object, float x) {
    if (!object)
        return;
    auto position = object->GetTransform().LocalPosition();
    position.x = x;
    object->GetTransform().SetLocalPosition(position);
}

} // namespace

// The level lives in DataManager and not in the modal, so a raise made here is seen by other
// readers and outlasts the modal.
int FactoryUpgrade_Modal::CurrentLevel() {
    return DataManager::Instance().FactoryLevel;
}

void FactoryUpgrade_Modal::SetCurrentLevel(int level) {
    DataManager::Instance().FactoryLevel = level;
}

int FactoryUpgrade_Modal::ItemCounter(const Json& yield) {
    return SumOf(yield, "item");
}

int FactoryUpgrade_Modal::BoosterCounter(const Json& yield) {
    return SumOf(yield, "matchcard");
}

// Here level is the factory's current level, not the section's own. One below the maximum, NEXT is
// shown and BOTTOM is not, as there is no second level above. The yield is checked first, so a
// true result also means the pointer can be used.
bool FactoryUpgrade_Modal::SectionShown(SectionIndex section, int level, const Json* yield) {
    if (!Filled(yield))
        return false;
    if (section == NEXT)
        return level < FACTORY_MAX_LEVEL;
    if (section == BOTTOM)
        return level <= FACTORY_MAX_LEVEL - 2;
    return true;
}

void FactoryUpgrade_Modal::OnEnable() {
    Modal::OnEnable();
    // Set on each enable because a failed fill blanks the current label. The bottom label gets its
    // text once, in RegisterTemplate.
    if (sections[CURRENT].label)
        sections[CURRENT].label->SetText(LocalizeHelper::Get("Clubs/Current level") + ":");
    if (sections[NEXT].label)
        sections[NEXT].label->SetText(LocalizeHelper::Get("Clubs/Next level") + ":");
}

void FactoryUpgrade_Modal::OnDisable() {
    EffectTutorialArrow::HideIn(tutorialArrow);
    // Released here as well as at the end of the animation, so a modal disabled halfway does not
    // leave hiding blocked.
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(false);
    Modal::OnDisable();
}

// The stored reply dates from before the upgrade. If it was fetched at level 3, "current_level"
// describes 3 and "current_plus1" describes 4, so once the upgrade is done the current section has
// to read "current_plus1". The result belongs to pageData and must not be kept across a SetData.
const Json* FactoryUpgrade_Modal::YieldOf(SectionIndex section) const {
    const Json* output = pageData.is_object() ? JsonRead::Present(pageData, "output") : nullptr;
    if (!output || !output->is_object())
        return nullptr;
    const char* key = section == CURRENT ? (userHasUpgraded ? "current_plus1" : "current_level")
                      : section == NEXT  ? "current_plus1"
                                         : "current_plus2";
    return JsonRead::Present(*output, key);
}

void FactoryUpgrade_Modal::SetData(const Json& data) {
    pageData = data;
    if (data.is_null() || !data.is_object())
        return;
    // A level that is missing, not a whole number or turned down by the range check leaves the
    // known level as it was. The same goes for a missing cost below.
    if (const Json* level = JsonRead::Present(data, "level"); level && level->is_number_integer())
        if (const auto read = NumberInRange<int>(*level, "level", 0, kMostCount))
            SetCurrentLevel(*read);
    if (const Json* cost = JsonRead::Present(data, "upgrade_cost"); cost && cost->is_number_integer())
        upgradeCost = cost->get<std::int64_t>();
    const int level = CurrentLevel();
    if (level == 1 &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_FACTORY_UPGRADE)) {
        // Marked when the arrow is shown and not when the upgrade succeeds, so opening the modal
        // again at level 1 does not bring the arrow back.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_FACTORY_UPGRADE);
        // The arrow points at the upgrade button wherever this layout puts it.
        EffectTutorialArrow::ShowAt(tutorialArrow, button ? &button->GetSceneObject() : nullptr, -90);
    }
    if (button) {
        button->Setup(LocalizeHelper::Get("Clubs/Factory/Upgrade factory"),
                      UtilityFunctions::CashToString(static_cast<double>(upgradeCost), false, true) +
                          SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL),
                      [this] { ButtonPress(); });
        if (auto* placed = button->PlacedPrefab())
            placed->UseConfirm(static_cast<int>(upgradeCost));
    }
    // The maximum-level label sits where the button was, so the two must not be visible together.
    if (level >= FACTORY_MAX_LEVEL) {
        Show(ObjectOf(button), false);
        Show(dividerBottom, false);
        if (maxLevelLabel) {
            maxLevelLabel->GetSceneObject().SetActive(true);
            maxLevelLabel->SetText(LocalizeHelper::Get("Clubs/Factory/Factory at max"));
        }
    }
    // Each section gets the level it displays: at level 3 these are 3, 4 and 5. SetSectionInfo
    // takes the section index off again, so all three checks in SectionShown see 3.
    SetSectionInfo(CURRENT, level);
    SetSectionInfo(NEXT, level + 1);
    SetSectionInfo(BOTTOM, level + 2);
}

void FactoryUpgrade_Modal::SetCounts(const Section& s, int items, int cards) {
    if (s.amount1)
        s.amount1->SetText("x" + std::to_string(items));
    if (s.amount2)
        s.amount2->SetText("x" + std::to_string(cards));
}

void FactoryUpgrade_Modal::HideSectionInfo(SectionIndex section) {
    auto& s = sections[static_cast<std::size_t>(section)];
    for (auto* object : {ObjectOf(s.value), ObjectOf(s.description), ObjectOf(s.amount1), ObjectOf(s.amount2),
                         ObjectOf(s.image1), ObjectOf(s.image2)})
        Show(object, false);
    if (section == NEXT)
        Show(ObjectOf(s.label), false);
}

// Fills one section, or hides it when SectionShown refuses. It runs from SetData for all three
// sections and again during the upgrade animation for the current one, where the texts appear in
// steps.
void FactoryUpgrade_Modal::SetSectionInfo(SectionIndex section, int level) {
    auto& s = sections[static_cast<std::size_t>(section)];
    const Json* yield = YieldOf(section);
    const int ownLevel = section == CURRENT ? CurrentLevel() : level;
    if (!SectionShown(section, level - static_cast<int>(section), yield)) {
        // Only a missing current yield is reported as an error. The other two sections are also
        // absent near the maximum level, where hiding them is normal.
        if (section == CURRENT) {
            if (auto* feedback = FeedbackModal::Instance())
                feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                    LocalizeHelper::Get("Game/Error/An Error occured when loading"),
                                    StaffType::CLUB_PRESIDENT, false);
            if (s.label)
                s.label->SetText("");
            if (s.value)
                s.value->SetText("");
            if (s.description)
                s.description->SetText("");
        }
        HideSectionInfo(section);
        return;
    }
    const int items = ItemCounter(*yield);
    const int cards = BoosterCounter(*yield);
    if (s.value)
        s.value->SetText(std::to_string(ownLevel));
    // Stays 0 when the chance is missing, not a number or turned down by the range check, so the
    // sentence still gets a figure.
    double chance = 0;
    if (const Json* value = JsonRead::Present(*yield, "double_chance"); value && value->is_number())
        chance = NumberInRange<double>(*value, "double_chance", 0, 100).value_or(0);
    const std::string description =
        StaffTexts::ReplaceAll(LocalizeHelper::Get("Clubs/Factory/chance for double"), "[amount]",
                               StaffTexts::Decimal(static_cast<float>(chance)));
    // In the upgrade animation this runs at 1.5 seconds, so the delays of 0.6 and 1.2 put the new
    // texts at 2.1 and 2.7. RunUpgradeCompleteAnimation enlarges the same parts at those times;
    // change both places together.
    const bool animated = section == CURRENT && userHasUpgraded;
    // The delayed calls use a bare this, so they are tied to the modal's lifetime through this
    // owner.
    const auto owner = platform::Weak<void>(WeakThis<FactoryUpgrade_Modal>());
    if (animated) {
        Tweens::DelayedCall(
            0.6f, [this, items, cards] { SetCounts(sections[CURRENT], items, cards); }, owner);
        Tweens::DelayedCall(
            1.2f,
            [this, description] {
                if (sections[CURRENT].description)
                    sections[CURRENT].description->SetText(description);
            },
            owner);
    } else {
        SetCounts(s, items, cards);
        if (s.description)
            s.description->SetText(description);
    }
    if (items == 0 || cards == 0) {
        SetX(ObjectOf(s.amount1), 40);
        SetX(ObjectOf(s.image1), -40);
        Show(ObjectOf(s.amount2), false);
        Show(ObjectOf(s.image2), false);
    } else if (section == CURRENT) {
        // True only for the upgrade from level 1 to 2. If level 1 yielded a single kind, the
        // second pair was hidden, so it is switched on and grown from nothing. That ends at about
        // 1.7 seconds, before the 2.1 second step scales the amounts and images again.
        const bool growIn = userHasUpgraded && ownLevel == 2;
        // In the order of parts below, and equal to the x positions in RegisterTemplate. They
        // bring the first pair back from the -40 and 40 used when it stands alone.
        const float xs[] = {-48, -126, 124, 45};
        platform::SceneObject* parts[] = {ObjectOf(s.amount1), ObjectOf(s.image1), ObjectOf(s.amount2),
                                          ObjectOf(s.image2)};
        for (int i = 0; i < 4; ++i)
            if (parts[i])
                Tweens::MoveLocalX(parts[i], xs[i], 0.2f).SetEase(platform::Ease::OutExpo).SetOwner(owner);
        for (auto* part : {parts[2], parts[3]})
            if (part && growIn) {
                part->SetActive(true);
                part->GetTransform().SetLocalScale({0, 0, 0});
                Tweens::Scale(part, 1, 0.2f).SetEase(platform::Ease::OutBack).SetOwner(owner);
            }
    }
}

void FactoryUpgrade_Modal::ButtonPress() {
    EffectTutorialArrow::HideIn(tutorialArrow);
    // The request carries no fields, neither level nor cost. The reply handler is bound to a weak
    // reference because the modal may be gone when the answer comes, and reloadFactory is handed
    // over for a reply that gets lost.
    APICallManager::Instance()
        .AfterLostReply(reloadFactory)
        .Post(platform::HttpFields{}, UPGRADE_CALL,
              {WeakThis<FactoryUpgrade_Modal>(), [this](const Json& reply) { UpgradeFactorySuccess(reply); }},
              nullptr);
}

void FactoryUpgrade_Modal::UpgradeFactorySuccess(const Json& reply) {
    // Comes before the checks so that the overlay also goes away when the upgrade is refused. In
    // that case the level and the sections stay unchanged.
    PageManager::HideLoadingOverlay();
    if (JsonRead::Present(reply, "error") || !JsonRead::Present(reply, "data"))
        return;
    RunUpgradeCompleteAnimation();
}

// Times count from the good reply. Button and lower sections shrink at once, the dividers close
// from 0.1 to 0.3 seconds, and the current section moves from 0.5 to 1.5. Then come the level at
// 1.5, the amounts and images at 2.1, the description at 2.7 and the close at 4.3.
void FactoryUpgrade_Modal::RunUpgradeCompleteAnimation() {
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(true);
    WidgetSound::Play(&SoundConfig::factoryUpgrade);
    // Both the flag and the raised level must be in place before the refill at 1.5 seconds: the
    // flag makes YieldOf pick the new level's yield, and the level is the number shown. The raise
    // is counted here and not read from the reply.
    userHasUpgraded = true;
    SetCurrentLevel(CurrentLevel() + 1);
    const auto owner = platform::Weak<void>(WeakThis<FactoryUpgrade_Modal>());
    auto partsOf = [this](SectionIndex index) {
        const auto& s = sections[static_cast<std::size_t>(index)];
        return std::array<platform::SceneObject*, 7>{
            ObjectOf(s.label),   ObjectOf(s.value),  ObjectOf(s.description), ObjectOf(s.amount1),
            ObjectOf(s.amount2), ObjectOf(s.image1), ObjectOf(s.image2)};
    };
    if (button)
        Tweens::Scale(&button->GetSceneObject(), 0, 0.1f).SetOwner(owner);
    for (auto index : {NEXT, BOTTOM})
        for (auto* part : partsOf(index))
            if (part)
                Tweens::Scale(part, 0, 0.1f).SetOwner(owner);
    // Scaled on x alone, so a divider shortens to nothing while keeping its thickness.
    for (auto* divider : {dividerTop, dividerBottom})
        if (divider)
            Tweens::Scale(divider, {0, 1, 1}, 0.2f).SetDelay(0.1f).SetOwner(owner);
    if (auto* current = sections[CURRENT].group)
        Tweens::MoveLocalY(current, 0, 1).SetDelay(0.5f).SetEase(platform::Ease::OutExpo).SetOwner(owner);
    // Starts as the section's one-second move ends. The number is replaced and in the same step
    // blown up to 8 times its size, so the change of digit is covered by the effect.
    Tweens::DelayedCall(
        1.5f,
        [this, owner] {
            SetSectionInfo(CURRENT, CurrentLevel());
            if (auto* value = ObjectOf(sections[CURRENT].value)) {
                value->GetTransform().SetLocalScale({8, 8, 8});
                Tweens::Scale(value, 1, 0.3f).SetEase(platform::Ease::OutBack).SetOwner(owner);
            }
        },
        owner);
    // Has to stay 0.6 seconds behind the refill, when SetCounts writes the new amounts.
    Tweens::DelayedCall(
        2.1f,
        [this, owner] {
            const auto& s = sections[CURRENT];
            for (auto* part : {ObjectOf(s.amount1), ObjectOf(s.amount2)})
                if (part) {
                    part->GetTransform().SetLocalScale({8, 8, 8});
                    Tweens::Scale(part, 1, 0.3f).SetEase(platform::Ease::OutBack).SetOwner(owner);
                }
            for (auto* part : {ObjectOf(s.image1), ObjectOf(s.image2)})
                if (part) {
                    part->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
                    Tweens::Scale(part, 1, 0.3f).SetEase(platform::Ease::OutBack).SetOwner(owner);
                }
        },
        owner);
    // Likewise 1.2 seconds behind the refill, when the description text is replaced.
    Tweens::DelayedCall(
        2.7f,
        [this, owner] {
            if (auto* description = ObjectOf(sections[CURRENT].description)) {
                description->GetTransform().SetLocalScale({3, 3, 3});
                Tweens::Scale(description, 1, 0.3f).SetEase(platform::Ease::OutBack).SetOwner(owner);
            }
        },
        owner);
    Tweens::DelayedCall(
        4.3f,
        [] {
            if (auto* modals = ModalManager::Instance()) {
                // The block has to be lifted before Hide, which it would otherwise hold back.
                // Nothing of the modal is used after that, and the page reload fetches the state
                // that follows the upgrade.
                modals->SetBlockHide(false);
                modals->Hide();
            }
            if (auto* pages = PageManager::Instance())
                pages->ReloadPage();
        },
        owner);
}

// Registers a builder under the modal's load path; the parts are made when the builder is run with
// a parent, not here.
void FactoryUpgrade_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, LOAD_PATH, {900, 1200});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {900, 1200}, ShapeSprites::RoundedRect(900, 1200, 44),
                                {0.12f, 0.17f, 0.30f, 0.97f});
        auto* modal = object->AddComponent<FactoryUpgrade_Modal>();
        modal->modalType = ModalType::FACTORY_UPGRADE;
        // Names and tops follow the order of SectionIndex, as i also picks the section. The groups
        // are 280 high and 310 apart, which leaves gaps of 30 with the dividers in their middle:
        // the first gap runs from 240 to 210, so dividerTop is at 225.
        const char* names[] = {"currentLevel", "nextLevel", "bottomLevel"};
        const float tops[] = {380, 70, -240};
        for (std::size_t i = 0; i < 3; ++i) {
            auto* group =
                &TemplateBlocks::Child(object, names[i], {860, 280}, {0, tops[i]})->GetSceneObject();
            auto& s = modal->sections[i];
            s.group = group;
            const std::string name = names[i];
            s.label = TemplateBlocks::Caption(group, name + "Label", {400, 50}, 30, {-200, 100});
            s.value = TemplateBlocks::Caption(group, name + "Value", {120, 80}, 60, {-340, 0});
            s.image1 = TemplateBlocks::Picture(group, name + "_RewardImage1", {90, 90},
                                               ShapeSprites::RoundedRect(90, 90, 18), {0.3f, 0.7f, 1, 1},
                                               {-126, 10});
            s.amount1 = TemplateBlocks::Caption(group, name + "_RewardAmount1", {100, 50}, 30, {-48, 10});
            s.image2 =
                TemplateBlocks::Picture(group, name + "_RewardImage2", {90, 90},
                                        ShapeSprites::RoundedRect(90, 90, 18), {1, 0.6f, 0.2f, 1}, {45, 10});
            s.amount2 = TemplateBlocks::Caption(group, name + "_RewardAmount2", {100, 50}, 30, {124, 10});
            s.description = TemplateBlocks::Caption(group, name + "Description", {800, 50}, 24, {0, -90});
        }
        modal->sections[BOTTOM].label->SetText(LocalizeHelper::Get("Clubs/Factory/Level after next") + ":");
        modal->dividerTop = &TemplateBlocks::Picture(object, "dividerTop", {800, 4}, ShapeSprites::Plain(),
                                                     {1, 1, 1, 0.3f}, {0, 225})
                                 ->GetSceneObject();
        modal->dividerBottom = &TemplateBlocks::Picture(object, "dividerBottom", {800, 4},
                                                        ShapeSprites::Plain(), {1, 1, 1, 0.3f}, {0, -85})
                                    ->GetSceneObject();
        modal->maxLevelLabel = TemplateBlocks::Caption(object, "maxLevelLabel", {800, 60}, 34, {0, -480});
        // Hidden until SetData finds the maximum level, because it shares its place with the
        // button made next.
        modal->maxLevelLabel->GetSceneObject().SetActive(false);
        modal->button = TemplateBlocks::Child(object, "button", {520, 120}, {0, -480})
                            ->GetSceneObject()
                            .AddComponent<PPMainButtonDivided>();
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
