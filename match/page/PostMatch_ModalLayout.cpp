// The post-match summary's layout: the heading with its glow, the assistant manager with the comment,
// the regular panel (revenue, bonus, repair, routine, XP), the ladder panel, the tutorial panel, the
// player holder and the close button.
#include "match/page/PostMatch_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/TextRevealer.h"
#include "ui/icons/IconTable.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

using platform::Color;
using platform::SceneObject;

// The byte alpha of 250 out of 255 leaves the panel about 98 percent opaque, so only a trace of
// the menu shows through. The glow below is given in fractions of 1 instead.
const Color kPanel = Color::FromBytes(24, 30, 56, 250);
const Color kRow = Color::FromBytes(38, 46, 82);
const Color kGlow = Color{1, 0.75f, 0.2f, 0.35f};

SceneObject* Group(SceneObject* parent, const char* name, platform::Vec2 size, platform::Vec2 position) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

// A row of the regular panel: its caption on the left, its amount on the right with the coin after it.
platform::Text* AmountRow(SceneObject* parent, const char* name, const char* caption, const char* amount,
                          float y, const char* term = nullptr) {
    // Offsets count from the row's centre. In its 820 width the caption takes -390 to 10, the
    // amount -10 to 320 and the coin 337 to 393, so widening one part means moving its neighbours.
    auto* row = &TemplateBlocks::Picture(parent, name, {820, 80}, ShapeSprites::RoundedRect(820, 80, 16),
                                         kRow, {0, y})
                     ->GetSceneObject();
    auto* label =
        TemplateBlocks::Caption(row, caption, {400, 70}, 30, {-190, 0}, platform::TextAlignment::Left);
    // Without a term no caption text is written here, which is how the repair and routine rows are
    // built.
    if (term)
        label->SetText(LocalizeHelper::Get(term));
    IconTable::Show(TemplateBlocks::Picture(row, "coinIcon", {56, 56}, nullptr, {1, 1, 1, 1}, {365, 0}),
                    "coin");
    // Only the amount is handed back. The row and its caption stay reachable through the object
    // tree alone.
    return TemplateBlocks::Caption(row, amount, {330, 70}, 36, {155, 0}, platform::TextAlignment::Right);
}

SceneObject* Build(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, PostMatch_Modal::LOAD_PATH, {960, 1300});
    // Above the middle, so the end-of-match menu stays in sight below it.
    root->SetAnchoredPosition({0, 150});
    auto* object = &root->GetSceneObject();
    // Made first, so the later siblings lie over it. It is 200 taller than the root and reaches
    // from -750 to 750, which keeps the close button, whose lower edge is at -690, on the panel.
    TemplateBlocks::Picture(object, "background", {960, 1500}, ShapeSprites::RoundedRect(960, 1500, 40),
                            kPanel);
    auto* modal = object->AddComponent<PostMatch_Modal>();
    modal->modalType = ModalType::POST_MATCH;

    // The glow has the same centre as the heading and is made before it, so the heading's text
    // lies on top.
    modal->victoryGlow = &TemplateBlocks::Picture(object, "victoryGlow", {700, 220},
                                                  TemplateBlocks::Disc(220), kGlow, {0, 540})
                              ->GetSceneObject();
    modal->victoryGlow->SetActive(false);
    modal->header = TemplateBlocks::Caption(object, "header", {900, 140}, 72, {0, 540});

    modal->playerHolder = Group(object, "playerHolder", {400, 420}, {-250, 280});
    modal->staffImage = TemplateBlocks::Picture(object, "staffImage", {180, 180}, TemplateBlocks::Disc(180),
                                                {1, 1, 1, 1}, {120, 370});
    modal->staffText = TemplateBlocks::Caption(object, "staffText", {420, 200}, 28, {220, 220},
                                               platform::TextAlignment::Left);
    modal->staffText->SetWordWrapping(true);
    modal->textRevealer = object->AddComponent<TextRevealer>();

    // The regular, ladder and tutorial panels fill the same 900 by 700 area and all start switched
    // off. Two of them switched on together would overlap, so showing one means keeping the others
    // hidden.
    auto* reg = Group(object, "RegPanel", {900, 700}, {0, -180});
    modal->RegPanel = reg;
    // Rows step down by 95 (290, 195, 100). With row pictures 80 high that leaves 15 between them.
    modal->revenuePanel = Group(reg, "revenuePanel", {900, 90}, {0, 290});
    modal->matchRevenueAmount = AmountRow(modal->revenuePanel, "revenueRow", "revenueCaption",
                                          "matchRevenueAmount", 0, "Clubs/Finances/Match revenue");
    modal->victoryPanel = Group(reg, "victoryPanel", {900, 90}, {0, 195});
    modal->victoryBonusAmount = AmountRow(modal->victoryPanel, "victoryRow", "victoryCaption",
                                          "victoryBonusAmount", 0, "Clubs/Finances/Prize Money");
    // Repair and routine share the slot at height 100, so only one can show at a time. Repair
    // starts hidden, and the modal keeps no pointer to its group, just to the amount inside it.
    auto* repair = Group(reg, "repairPanel", {900, 90}, {0, 100});
    modal->repairCostAmount = AmountRow(repair, "repairRow", "repairCaption", "repairCostAmount", 0);
    repair->SetActive(false);
    modal->routinePanel = Group(reg, "routinePanel", {900, 90}, {0, 100});
    modal->routineEarned = AmountRow(modal->routinePanel, "routineRow", "routineCaption", "routineEarned", 0);
    modal->xpHeaderEP = TemplateBlocks::Caption(reg, "xpHeaderEP", {820, 60}, 34, {0, 20});
    modal->xpHeaderEP->SetText("XP");
    modal->xpTexts =
        TemplateBlocks::Caption(reg, "xpTexts", {600, 300}, 30, {-100, -170}, platform::TextAlignment::Left);
    modal->xpTexts->SetWordWrapping(true);
    modal->xpAdded =
        TemplateBlocks::Caption(reg, "xpAdded", {240, 80}, 44, {260, -60}, platform::TextAlignment::Right);
    // The amount's box ends at 380 and the icon starts at 387, so the right-aligned number sits
    // directly before it.
    IconTable::Show(TemplateBlocks::Picture(reg, "xpIcon", {56, 56}, nullptr, {1, 1, 1, 1}, {415, -60}),
                    "xp");
    reg->SetActive(false);

    auto* ladder = Group(object, "ChallengePanel", {900, 700}, {0, -180});
    modal->ChallengePanel = ladder;
    modal->challengePointsImage =
        TemplateBlocks::Picture(ladder, "challengePointsImage", {360, 160},
                                ShapeSprites::RoundedRect(360, 160, 40), {1, 1, 1, 1}, {0, 220});
    // A child of the coloured plate, so the points move and hide together with it.
    modal->challengePoints = TemplateBlocks::Caption(&modal->challengePointsImage->GetSceneObject(),
                                                     "challengePoints", {340, 140}, 60);
    modal->challengeRevenue =
        AmountRow(ladder, "challengeRevenueRow", "challengeRevenueCaption", "challengeRevenue", 40);
    ladder->SetActive(false);

    auto* tutorial = Group(object, "TutPanel", {900, 700}, {0, -180});
    modal->TutPanel = tutorial;
    modal->tutText = TemplateBlocks::Caption(tutorial, "tutText", {820, 400}, 34, {0, 100});
    modal->tutText->SetWordWrapping(true);
    tutorial->SetActive(false);

    // The button's upper edge is at -570, 40 below the lower edge of the three panels at -530. Its
    // label is not set here.
    modal->buttonClose = TemplateBlocks::Child(object, "buttonClose", {420, 120}, {0, -630})
                             ->GetSceneObject()
                             .AddComponent<PPMainButton>();
    // Switched on as the last step, when each part is in place. The glow, the three panels and the
    // repair row keep their own off state.
    object->SetActive(true);
    return object;
}

} // namespace

// Stores the builder under "Modals/PostMatch_Modal" and builds nothing yet, so it has to run
// before that path is first asked for. The std::string is needed because two character arrays
// can't be joined with a plus.
void PostMatch_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, Build);
}

} // namespace Quorvela
