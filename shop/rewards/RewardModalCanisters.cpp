// The reward modal's DNA canisters: bonus DNA one canister at a time, the others in packs of up to five,
// the reveal and next-pack buttons, the biography panel of a single canister and the overview that ends
// a DNA presentation.
#include "shop/rewards/Reward_Modal.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "shop/rewards/CanisterOpener.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/Canister.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

namespace {

using DNAList = std::vector<std::shared_ptr<DNAInfo>>;
using platform::Ease;
using platform::SceneObject;
using platform::Tweens;

// Has to equal CanisterTemplate::PATH, the path the template is registered under.
constexpr char CANISTER_TEMPLATE[] = "Canister/Canister";
// The canister template's model grows to this scale in the row.
constexpr float CANISTER_SCALE = 350;
constexpr platform::Vec2 CANISTER_SLOT{205, 420};
constexpr int PACK_SIZE = 5;
// The overview shows at most this many cards, however many card placers the layout has.
constexpr int OVERVIEW_CARDS = 6;

std::string Tr(const std::string& term) {
    return LocalizeHelper::Get(term);
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder
// itself is not expanded again. The placeholder must not be empty, as an empty string matches at
// every position.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

bool ValidRarity(const DNAInfo& dna) {
    const int rarity = static_cast<int>(dna.Rarity);
    return rarity >= 1 && rarity <= 7;
}

void PlaySound(AudioContainerSound SoundConfig::*slot) {
    if (auto* sound = SoundManager::Instance())
        (sound->soundConfig.*slot).Play();
}

void ShowButton(PPMainButton* button, bool shown) {
    if (button)
        button->GetSceneObject().SetActive(shown);
}

// The tap state belongs to the placed prefab, so the call does nothing while the button has none.
void SetTakesTaps(PPMainButton* button, bool on) {
    if (button)
        if (auto* placed = button->PlacedPrefab())
            placed->SetIsInteractable(on);
}

PageState CurrentPage() {
    auto* pages = PageManager::Instance();
    return pages ? pages->CurrentPageInfo().PageState : PageState::EMPTY;
}

} // namespace

// DNAs of equal rarity keep their order: rarities 2, 5, 2 become 5, 2, 2 with the first 2 still
// ahead of the second. The comparison dereferences its entries, so the list must hold no null.
DNAList Reward_Modal::BestFirst(DNAList list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->Rarity) > static_cast<int>(b->Rarity);
    });
    return list;
}

// Leaves out canisters that are already destroyed. The result is therefore packed together, and
// its indices need not match the slot or card numbers of SpawnCanister.
std::vector<CanisterOpener*> Reward_Modal::Canisters() const {
    std::vector<CanisterOpener*> alive;
    for (const auto& canister : canisterObj)
        if (auto* opener = canister.Get())
            alive.push_back(opener);
    return alive;
}

void Reward_Modal::DestroyCanisters() {
    // Destroying only the canister would leave its empty slot taking up room in the row, so the
    // slot goes with it. A canister that hangs directly in the row, or has no parent, is destroyed
    // by itself, since the row must survive.
    for (auto* opener : Canisters()) {
        // Each canister sits in a slot of its own in the row.
        auto* slot = opener->GetSceneObject().Parent();
        (slot && slot != &canisterLayoutGroup->GetSceneObject() ? slot : &opener->GetSceneObject())
            ->Destroy();
    }
    canisterObj.clear();
}

// A null main list empties dnaList, while a null bonus list leaves dnaListBonus as it was. The
// amounts per rarity are added to what is already counted; a DNA of rarity 5 raises index 4, and
// null or out-of-range entries are not counted.
void Reward_Modal::Setup(const DNAList* dnaStrings, const DNAList* dnaStringsBonus) {
    if (dnaStringsBonus)
        dnaListBonus = *dnaStringsBonus;
    dnaList = dnaStrings ? *dnaStrings : DNAList{};
    for (const auto* list : {&dnaList, &dnaListBonus})
        for (const auto& dna : *list)
            if (dna && ValidRarity(*dna))
                ++canisterCounterOverviewAmount[static_cast<std::size_t>(static_cast<int>(dna->Rarity) - 1)];
    if (currentState == CurrentOjectType::MULTIPLE_DNAS)
        showCanisterOverview = true;
    if (CurrentPage() == PageState::RESEARCH_DNA_MARKET)
        BlockHide(true);
    canisterShown_ = true;
    // The delayed call gets pointers to the modal's own lists, not to the caller's, which may be
    // gone after 0.4 s. Only the fact that a main list was given is carried over by value.
    Later(0.4f,
          [this, main = dnaStrings != nullptr] { SpawnCanister(main ? &dnaList : nullptr, &dnaListBonus); });
}

// Bonus DNA goes first, one canister per call, and the main list follows in packs of up to five.
// With 2 bonus and 7 main DNAs the calls spawn 1, 1, 5 and 2 canisters, and remainingCanisters
// goes 8, 7, 2, 0.
void Reward_Modal::SpawnCanister(const DNAList* dnaInfo, const DNAList* dnaInfoBonus) {
    allowFastOpening = false;
    const int n = dnaInfo ? static_cast<int>(dnaInfo->size()) : 0;
    if (dnaInfoBonus) {
        // Taken only once, because the bonus list shrinks with each canister while the label goes
        // on showing the full total.
        if (totalBonusCount == 0)
            totalBonusCount = static_cast<int>(dnaInfoBonus->size());
        totalCanisterCount = n + static_cast<int>(dnaInfoBonus->size());
    } else {
        totalCanisterCount = n;
    }
    bonusCanisterActive = dnaInfoBonus && !dnaInfoBonus->empty();
    const int pack = bonusCanisterActive ? 1 : std::min(n, PACK_SIZE);
    canisterSpawnAmount = pack;
    canisterOpenCount = 0;
    DestroyCanisters();
    for (auto* holder : dnaCardHolders)
        holder->SetActive(false);
    // One branch is a temporary, so the whole expression yields a copy, which the reference keeps
    // alive until the function ends. The erasing further down does not touch it.
    const DNAList& source = bonusCanisterActive ? *dnaInfoBonus : (dnaInfo ? *dnaInfo : DNAList{});
    for (int i = 0; i < pack; ++i) {
        const auto& dna = source[static_cast<std::size_t>(i)];
        ShowBonusCountLabel(bonusCanisterActive);
        if (!dna || !ValidRarity(*dna) || !canisterLayoutGroup ||
            i >= static_cast<int>(dnaCardModal.size())) {
            // No canister to open: the slot counts as revealed.
            platform::Log::Warning("DNA " + std::to_string(dna ? dna->ID : 0) +
                                   " has no canister for rarity " +
                                   std::to_string(dna ? static_cast<int>(dna->Rarity) : 0));
            ++canisterOpenCount;
            continue;
        }
        auto* slot = platform::RectTransform::Create("canisterSlot" + std::to_string(i),
                                                     &canisterLayoutGroup->GetSceneObject());
        slot->SetSizeDelta(CANISTER_SLOT);
        auto* object = platform::Resources::Instantiate(CANISTER_TEMPLATE, &slot->GetSceneObject());
        auto* opener = object ? object->GetComponent<CanisterOpener>() : nullptr;
        if (!opener) {
            ++canisterOpenCount;
            continue;
        }
        if (auto* canister = object->GetComponent<Canister>())
            canister->SetMaterial(*dna, true);
        // The canister gets the card of the same index, and the single layout applies to each
        // bonus canister and to a pack of one.
        opener->SetPlayerInfo(dna, bonusCanisterActive || pack == 1,
                              dnaCardModal[static_cast<std::size_t>(i)]);
        if (i < static_cast<int>(dnaCardHolders.size()))
            dnaCardHolders[static_cast<std::size_t>(i)]->SetActive(true);
        // Starts invisible. A canister out of a chest stays at zero here, because
        // AnimateCanistersFromChest grows it instead.
        object->GetTransform().SetLocalScale({0, 0, 0});
        if (!canisterInGift)
            Tweens::Scale(object, CANISTER_SCALE, 0.7f).SetEase(Ease::OutElastic).SetOwner(Owner());
        canisterObj.push_back(opener->WeakThis<CanisterOpener>());
    }
    if (dnaCardGroupLayoutGroup)
        dnaCardGroupLayoutGroup->SetActive(true);
    // Has to run before this pack is erased below, since the overview may be built from these very
    // lists and would otherwise lack the first pack. The flag keeps later packs from building it
    // again.
    if (!SetupCanisterOverviewHasRun && currentState != CurrentOjectType::SINGLE_DNA &&
        currentState != CurrentOjectType::SINGLE_DNA_BONUS_ONLY) {
        showCanisterOverview = true;
        SetupCanisterOverview();
    }
    // Comes after the loop because the animation reads canisterObj, which the loop fills.
    if (canisterInGift)
        AnimateCanistersFromChest();
    if (bonusCanisterActive) {
        // dnaInfoBonus may point at this same list, so nothing after this line may rely on its
        // size.
        dnaListBonus.erase(dnaListBonus.begin(), dnaListBonus.begin() + pack);
    } else {
        PlaySound(&SoundConfig::rewardsCanistersAppear);
        if (dnaInfo && !dnaList.empty())
            dnaList.erase(dnaList.begin(),
                          dnaList.begin() + std::min<int>(pack, static_cast<int>(dnaList.size())));
    }
    // Uses the total taken before the erasing: 7 DNAs with a pack of 5 leave 2.
    remainingCanisters = totalCanisterCount - pack;
    spawnCanisterRevealBtnID = Later(0.4f, [this] { ShowRevealButton(); }).Id();
}

void Reward_Modal::ShowBonusCountLabel(bool on) {
    // Counts before the label is checked, so the number advances even where the layout has no such
    // label.
    ++currentBonusCount;
    if (!bonusCountDNALabel)
        return;
    bonusCountDNALabel->GetSceneObject().SetActive(on);
    if (on)
        bonusCountDNALabel->SetText(
            Replace(Replace(Tr("Players/Bonus DNA"), "[currentdnabonus]", std::to_string(currentBonusCount)),
                    "[totaldnabonus]", std::to_string(totalBonusCount)));
}

// --- Buttons ---

void Reward_Modal::ShowRevealButton() {
    // Reveal, next pack and continue take turns: each of the show methods for the first two hides
    // the other two buttons before it shows its own.
    ShowButton(nextPackBtn, false);
    ShowButton(continueBtn, false);
    if (!revealBtn)
        return;
    ShowButton(revealBtn, true);
    revealBtn->Setup(Tr("Players/Reveal"), [this] { RevealButtonAction(); });
    SetTakesTaps(revealBtn, true);
    // Bounces to the resting scale of 0.9, up from the 0.85 that an earlier press leaves behind.
    Tweens::Scale(&revealBtn->GetSceneObject(), {0.9f, 0.9f, 1}, 0.4f)
        .SetEase(Ease::OutBounce)
        .SetOwner(Owner());
}

// Works in two stages. The first tap opens each canister that is still closed and arms
// allowFastOpening; a second tap then calls FastReveal on the canisters and stops the button from
// taking further taps. SpawnCanister disarms it again for the next pack.
void Reward_Modal::RevealButtonAction() {
    // Remembers that this tap started the fast reveal, so that the last branch does not remove the
    // pack in the same tap.
    bool fastStarted = false;
    if (allowFastOpening) {
        SetTakesTaps(revealBtn, false);
        for (auto* opener : Canisters())
            opener->FastReveal();
        fastStarted = true;
    }
    if (revealBtn)
        revealBtn->GetSceneObject().GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    // Slots without a canister were counted as open when the pack was spawned. If that holds for
    // the whole pack, the counts are equal from the start and the tap goes straight on to
    // RemoveCanister.
    if (canisterOpenCount < canisterSpawnAmount) {
        for (auto* opener : Canisters())
            if (!opener->isOpen)
                opener->OnTapped();
        allowFastOpening = true;
    } else if (!fastStarted) {
        RemoveCanister(false);
    }
}

// Each call counts one revealed canister, and the one that completes the pack picks the next
// button. In a pack of 5 with one slot that got no canister the count starts at 1, so four calls
// complete it.
void Reward_Modal::CanisterCounter() {
    ++canisterOpenCount;
    if (headerLabel && headerLabel->GetSceneObject().ActiveSelf()) {
        auto* header = &headerLabel->GetSceneObject();
        Tweens::Scale(header, 0.0f, 0.08f).SetOwner(Owner()).OnComplete([header] {
            header->SetActive(false);
        });
    }
    if (canisterOpenCount < canisterSpawnAmount)
        return;
    buttonHandlerTweenID =
        Later(0.3f, [this] {
            // Read when the delay ends. A bonus canister leads to the next-pack button even when
            // nothing remains; ShowNextPackButton then adapts the label for a single DNA.
            if (bonusCanisterActive || remainingCanisters > 0) {
                ShowNextPackButton();
            } else if (TutorialManager::TutorialInProgress) {
                Later(1.0f, [this] {
                    const std::string last =
                        tutorialStaffDNA ? tutorialStaffDNA->GetName(Player::Names::NameType::LAST) : "";
                    const std::string text = Extensions::AllCapsWordCorrector(
                        Replace(Tr("Staff/Staff_modals/first_dnadraw"), "[dna_lastname]", last));
                    if (auto* feedback = FeedbackModal::Instance()) {
                        // The hook is held by the feedback modal, so it keeps only a weak handle
                        // and skips the arrow if the reward modal has gone by then.
                        auto owner = WeakThis<Reward_Modal>();
                        feedback->OnHide = [owner] {
                            if (auto* modal = owner.Get())
                                modal->ShowTutorialArrowAtOverview();
                            if (auto* again = FeedbackModal::Instance())
                                again->OnHide = nullptr;
                        };
                        feedback->ShowStaff(Tr("Misc/Buttons/Awesome"), text, StaffType::CLUB_PRESIDENT,
                                            true);
                    }
                    ShowContinueButton();
                });
            } else {
                ShowContinueButton();
            }
        }).Id();
    // Reset at once, not after the delay, so a reveal tap in those 0.3 s takes the opening branch
    // of RevealButtonAction and does not remove the pack.
    canisterOpenCount = 0;
}

void Reward_Modal::ShowTutorialArrowAtOverview() {
    auto* effects = EffectManager::Instance();
    auto* arrow = effects ? effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW) : nullptr;
    if (!arrow)
        return;
    tutorialArrow = arrow->WeakThis<OverlayEffect>();
    // Beside the button that leads on to the overview, wherever the layout puts it.
    if (continueBtn)
        arrow->PointAt(continueBtn->GetSceneObject(), -90);
    else
        arrow->Setup({-259, -280}, -90, false);
    // Tells ShowCanisterOverview to place the arrow again once the overview is up.
    showTutorialArrow = true;
}

void Reward_Modal::ShowNextPackButton() {
    ShowButton(revealBtn, false);
    ShowButton(continueBtn, false);
    if (!nextPackBtn)
        return;
    std::string label = Tr("Players/Next pack") + " - " +
                        Replace(Tr("Players/amount left"), "[amount]", std::to_string(remainingCanisters));
    // A single DNA with nothing left shows no amount: the label promises a next pack if other
    // rewards are queued and is a closing word otherwise.
    if (currentState == CurrentOjectType::SINGLE_DNA && remainingCanisters <= 0) {
        const bool queued = !sortedRewardList.empty() || (itemsAndMatchcards && !itemsAndMatchcards->empty());
        label = Tr(queued ? "Players/Next pack" : "Misc/Buttons/Awesome");
    }
    ShowButton(nextPackBtn, true);
    nextPackBtn->Setup(label, [this] { NextPackButtonAction(); });
    SetTakesTaps(nextPackBtn, true);
    Tweens::Scale(&nextPackBtn->GetSceneObject(), {0.9f, 0.9f, 1}, 0.4f)
        .SetEase(Ease::OutBounce)
        .SetOwner(Owner());
}

void Reward_Modal::NextPackButtonAction() {
    PlaySound(&SoundConfig::rewardsCanisterNextPackClicked);
    // Keeps a second tap from calling RemoveCanister again while the next pack is on its way.
    SetTakesTaps(nextPackBtn, false);
    if (nextPackBtn)
        nextPackBtn->GetSceneObject().GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    RemoveCanister(false);
}

// Shrinks the present canisters, then decides what follows. closeModal goes straight to
// PostGiftHandler, a bonus-only presentation spawns its next bonus canister while some remain, a
// finished single presentation goes to PostGiftHandler, and the other states spawn the next pack.
// In those other states, a call that arrives while a removal is still running goes to
// PostGiftHandler too.
void Reward_Modal::RemoveCanister(bool closeModal) {
    for (auto* opener : Canisters()) {
        opener->HideDNACard();
        opener->StopParticles();
        auto* object = &opener->GetSceneObject();
        Tweens::Scale(object, 0.0f, 0.3f).SetEase(Ease::OutExpo).SetOwner(Owner()).OnComplete([object] {
            object->SetActive(false);
        });
    }
    if (closeModal) {
        PostGiftHandler();
        return;
    }
    const bool single = currentState == CurrentOjectType::SINGLE_DNA ||
                        currentState == CurrentOjectType::SINGLE_DNA_BONUS_ONLY;
    if (currentState == CurrentOjectType::SINGLE_DNA_BONUS_ONLY && remainingCanisters > 0) {
        canisterRemoveInProgress = true;
        // The wait outlasts the 0.3 s shrinking, which matters because SpawnCanister destroys the
        // old slots.
        Later(1.15f, [this] {
            if (!dnaListBonus.empty())
                SpawnCanister(nullptr, &dnaListBonus);
            canisterRemoveInProgress = false;
        });
    } else if (canisterRemoveInProgress || single) {
        PostGiftHandler();
    } else {
        canisterRemoveInProgress = true;
        Later(1.15f, [this] {
            if (!dnaList.empty())
                SpawnCanister(&dnaList, &dnaListBonus);
            canisterRemoveInProgress = false;
        });
    }
}

// --- Overview and biography ---

void Reward_Modal::SetupCanisterOverview() {
    SetupCanisterOverviewHasRun = true;
    DNAList source;
    // The complete list wins if there is one. Otherwise the two working lists are joined, which
    // gives the full set only because SpawnCanister calls this before it erases anything.
    if (!completeDnaList.empty()) {
        source = completeDnaList;
    } else {
        source = dnaListBonus;
        source.insert(source.end(), dnaList.begin(), dnaList.end());
    }
    // BestFirst dereferences its entries, so nulls have to go before the sorting.
    std::erase(source, nullptr);
    source = BestFirst(std::move(source));
    // After the sorting the front is the rarest DNA; CanisterCounter puts its last name into the
    // tutorial message.
    if (TutorialManager::TutorialInProgress && !source.empty())
        tutorialStaffDNA = source.front();
    for (std::size_t i = 0; i < DNACardObj.size(); ++i) {
        auto* placer = DNACardObj[i];
        // With 9 DNAs and 8 placers the six rarest are shown and the last two placers are switched
        // off.
        const bool used = i < source.size() && i < static_cast<std::size_t>(OVERVIEW_CARDS);
        placer->GetSceneObject().SetActive(used);
        if (!used)
            continue;
        placer->Setup(source[i]);
        placer->GetSceneObject().GetTransform().SetLocalScale({0.7f, 0.7f, 1});
        if (auto* card = placer->PlacedPrefab()) {
            card->ToggleAmountOwnedLabel(false);
            card->SetInteractable(false);
        }
    }
    for (std::size_t i = 0;
         i < canisterCounterOverviewLabels.size() && i < canisterCounterOverviewAmount.size(); ++i)
        canisterCounterOverviewLabels[i]->SetText(std::to_string(canisterCounterOverviewAmount[i]));
}

void Reward_Modal::ShowCanisterOverview() {
    if (closeModalBtn) {
        // The close button ignores taps for the first 1.5 s of the overview.
        closeModalBtn->isInteractable = false;
        Later(1.5f, [this] { closeModalBtn->isInteractable = true; });
    }
    // Has to be set before the RemoveCanister call below: in a single-DNA state that call would go
    // to PostGiftHandler while the overview is just coming up.
    currentState = CurrentOjectType::DNA_OVERVIEW;
    multipleRewards = false;
    if (headerLabel)
        headerLabel->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    if (showTutorialArrow) {
        // Cleared here and set again by the delayed call when it manages to show the arrow.
        showTutorialArrow = false;
        Later(1.5f, [this] { ShowTutorialArrowAtOverview(); });
    }
    if (canisterOverviewObj) {
        // The fade only starts after 0.7 s, so without this the overview would stand at its former
        // alpha until then.
        if (canisterOverviewCanvasGroup)
            canisterOverviewCanvasGroup->SetAlpha(0);
        canisterOverviewObj->SetActive(true);
        if (canisterOverviewCanvasGroup) {
            auto* group = canisterOverviewCanvasGroup;
            Tweens::Value(0.0f, 1.0f, 0.7f, [group](float alpha) { group->SetAlpha(alpha); })
                .SetDelay(0.7f)
                .SetOwner(Owner());
        }
    }
    SetupContinueButton(Tr("Misc/Buttons/Awesome"));
    RemoveCanister(false);
    if (investorFinalClaimTask) {
        // Holds the button back for 2 s, so that it appears together with the staff message.
        ShowButton(continueBtn, false);
        Later(2.0f, [this] {
            ShowContinueButton();
            if (auto* feedback = FeedbackModal::Instance())
                feedback->ShowStaff(Tr("Misc/Buttons/Got It"), Tr("Staff/Staff_modals/post_investorreveal"),
                                    StaffType::CLUB_PRESIDENT, true);
        });
    } else {
        ShowContinueButton();
    }
}

void Reward_Modal::SpawnSingleDNACardLayoutInfo(const std::shared_ptr<DNAInfo>& dnaInfo, bool showLayout) {
    // The panel is switched before the null check, so a call without DNA can still hide it.
    if (singleLayoutBioObj)
        singleLayoutBioObj->SetActive(showLayout);
    if (!dnaInfo)
        return;
    if (bioHeader)
        bioHeader->SetText(Tr("Players/Player biography"));
    if (bioDescription) {
        using Name = Player::Names::NameType;
        // The text's key is built from the DNA's ID: ID 12 reads "Players/bio/bio12".
        std::string text = Tr("Players/bio/bio" + std::to_string(dnaInfo->ID));
        // Names are escaped because the label reads rich text, and a name with markup characters
        // would otherwise change the formatting. The closing bracket keeps "[player]" from
        // matching inside "[player_lastname]".
        text = Replace(std::move(text), "[player]", platform::RichText::Escape(dnaInfo->GetName(Name::FULL)));
        const std::string last = platform::RichText::Escape(dnaInfo->GetName(Name::LAST));
        text = Replace(std::move(text), "[player_lastname]", last);
        // Some biographies name the last name by the card's placeholder.
        bioDescription->SetText(Replace(std::move(text), "[lastname]", last));
    }
}

// --- Out of a chest ---

void Reward_Modal::SpawnCanistersFromChest(const DNAList& data) {
    // Set before Setup, because the spawn it schedules reads the flag to keep the canisters at
    // zero scale and to start the chest animation.
    canisterInGift = true;
    // The reward type "dna" is passed as bonus DNA and so opens one canister at a time; other
    // types go into the main list and open in packs.
    if (rewardType == "dna")
        Setup(nullptr, &data);
    else
        Setup(&data, nullptr);
    if (data.empty() || !headerLabel)
        return;
    auto* header = &headerLabel->GetSceneObject();
    header->SetActive(true);
    Tweens::Scale(header, 1.0f, 0.6f).SetEase(Ease::OutBack).SetOwner(Owner());
    // The number is left out for a single strand; three strands put "3 " before the text.
    const std::string count = data.size() == 1 ? "" : std::to_string(data.size()) + " ";
    headerLabel->SetText(count + Extensions::AllCapsWordCorrector(Tr("Players/DNA Strands")));
}

void Reward_Modal::AnimateCanistersFromChest() {
    // Cleared at once, so that later packs grow in place in SpawnCanister.
    canisterInGift = false;
    if (!canisterLayoutGroup)
        return;
    auto* group = canisterLayoutGroup;
    // The negative spacing pulls the slots across one another, and the tween brings it up to 0,
    // where the 205-wide slots stand side by side.
    group->SetSpacing(-1100);
    Tweens::Value(-1100.0f, 0.0f, 1.8f, [group](float spacing) { group->SetSpacing(spacing); })
        .SetDelay(0.2f)
        .SetEase(Ease::OutExpo)
        .SetOwner(Owner());
    auto* row = &group->GetSceneObject();
    Tweens::MoveLocalY(row, 100, 0.4f).SetEase(Ease::OutExpo).SetOwner(Owner());
    // Takes over at 0.35 s, just before the rise to 100 ends at 0.4 s, and settles the row at 34.5
    // after 1.85 s in all.
    Tweens::MoveLocalY(row, 34.5f, 1.5f).SetDelay(0.35f).SetEase(Ease::OutCubic).SetOwner(Owner());
    const auto canisters = Canisters();
    const int count = static_cast<int>(canisters.size());
    // Turns an object to the given angles and back to zero. The inner callback copies what it
    // needs, since it runs long after this function has returned.
    auto tilt = [this](SceneObject* object, platform::Vec3 to, float outTime, float backTime, Ease outEase,
                       Ease backEase) {
        platform::Tweens3D::RotateLocal(object, to, outTime, platform::Eases3D::Of(outEase))
            .SetOwner(Owner())
            .OnComplete([this, object, backTime, backEase] {
                platform::Tweens3D::RotateLocal(object, {0, 0, 0}, backTime, platform::Eases3D::Of(backEase))
                    .SetOwner(Owner());
            });
    };
    // The tilt depends on how many canisters are alive. Of five, the left two turn by 18 and the
    // right two by -12 around a still middle one; of three, the outer two turn by 12 and -12; a
    // single one tips by 15 around x. Two or four only grow.
    for (int i = 0; i < count; ++i) {
        auto* object = &canisters[static_cast<std::size_t>(i)]->GetSceneObject();
        Tweens::Scale(object, CANISTER_SCALE, 1.2f).SetEase(Ease::OutBack).SetOwner(Owner());
        if (count == 5 && i != 2)
            tilt(object, {0, 0, i < 2 ? 18.0f : -12.0f}, 0.3f, i < 2 ? 0.6f : 0.5f, Ease::OutExpo,
                 Ease::OutExpo);
        else if (count == 3 && i != 1)
            tilt(object, {0, 0, i == 0 ? 12.0f : -12.0f}, 0.3f, 0.5f, Ease::OutExpo, Ease::OutExpo);
        else if (count == 1)
            tilt(object, {15, 0, 0}, 0.2f, 0.7f, Ease::OutBack, Ease::OutExpo);
    }
}

} // namespace Quorvela
