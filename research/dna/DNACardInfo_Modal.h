#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Canister;
class DNAInfo;
class PPDNACard;
class PPMainButton;
class PPMainButtonDivided;

// One DNA in detail (DNA_CARD_INFO): its card, a canister in its rarity's colour and its biography, with
// buttons that scrap one copy or up to ten for credits ("player/sell-dna"). The modal keeps the record
// it was set up with and lowers its Available after each sale, so its buttons follow the copies left
// while it stays open. A third button starts a build from the strand.
class DNACardInfo_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/DnaCardInfo_Modal";
    static constexpr char SELL_CALL[] = "player/sell-dna";
    static constexpr int MAX_SELL_AMOUNT = 10;
    static constexpr float CREDITS_COUNTER_DELAY = 0.9f;

    static void RegisterTemplate();

    // Layout.
    PPDNACard* dnaCard = nullptr;
    PPMainButtonDivided* buttonSell = nullptr;
    PPMainButtonDivided* buttonSellMultiple = nullptr;
    // Opens the build chamber with this strand in its first slot, while a copy is left to build with.
    PPMainButton* buttonBuildChamber = nullptr;
    platform::Text* labelHeader = nullptr;
    platform::Text* labelBio = nullptr;
    platform::SceneObject* canisterSpawnPoint = nullptr;

    // The canister of the last set-up, or none.
    platform::Weak<Canister> can;
    // Raised after every successful sale, and after a sale whose reply was lost; one subscriber, assigned
    // by the host, which loads the strands again.
    std::function<void()> OnSell;
    int amountToSellMultipleInt = 1;

    void Setup(std::shared_ptr<DNAInfo> record);
    void SetSellMultipleLabels(int amount, std::int64_t pricePerCopy);
    void ButtonSellDNA(const std::shared_ptr<DNAInfo>& record, int amount);
    void AmountToSellMultiple(const std::shared_ptr<DNAInfo>& record);
    void HideCanister();
    void ButtonGoToBuildChamber(const std::shared_ptr<DNAInfo>& record);
    void OpenModalSound() override;

    const std::shared_ptr<DNAInfo>& Record() const { return record_; }

private:
    void OnSellReply(const platform::Json& reply, int amount);
    void DrawCard();
    void DrawSellButtons();

    std::shared_ptr<DNAInfo> record_;
};

} // namespace Quorvela
