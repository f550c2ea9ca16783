#pragma once
#include "research/DNAFilter.h"
#include "research/lab/IEventProvider.h"

#include "core/RarityConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

class DNAInfo;
class SelectDNAButton;

// The DNA lab's six slots and what the picker may offer for them. Setting the slots raises the change
// event after every slot's filled flag is set; while enabled it keeps the picker's exclusions and the
// rarity lock of the first filled slot up to date.
class DNALabData : public platform::Component, public IEventProvider {
public:
    static constexpr int SLOT_COUNT = 6;
    using Slots = std::array<std::shared_ptr<DNAInfo>, SLOT_COUNT>;

    std::string headerDnaMergeString, addDnaString, replaceDnaString, remainingToMergeStrandString,
        upgradesToString, claimDnaString, dnaUpgradeReadyInString, generalErrorHeaderString,
        generalErrorDescriptionString, tryAgainString, notEnoughDNAErrorHeaderString,
        notEnoughDNAErrorDescriptionString, goToDNAMarketString;
    std::vector<std::shared_ptr<DNAInfo>> dnaList;
    std::array<SelectDNAButton*, SLOT_COUNT> _selectDnaButtons{};
    RarityConfig::Rarity ExcludedRarity = RarityConfig::Rarity::MYTHICAL;
    RarityConfig::Rarity LockedRarity = RarityConfig::Rarity::COMMON;
    bool IsRarityLocked = false;
    DNAFilter::Options FilterOptions = std::make_shared<DNAFilter::FilterOptions>();
    platform::Event<> onCurrentDataUpdated;

    const Slots& CurrentButtonDnaInfos() const { return currentButtonDnaInfos; }
    void SetCurrentButtonDnaInfos(const Slots& slots);
    int CurrentlyFilledDnaPositions() const;
    const std::vector<std::shared_ptr<DNAInfo>>& DNAList() const { return dnaList; }
    void InitializeData(std::vector<std::shared_ptr<DNAInfo>> list) { dnaList = std::move(list); }
    // A fresh filter: up to legendary, any player type.
    static DNAFilter::Options FreshFilter();

    platform::Event<> GetEvent() override { return onCurrentDataUpdated; }
    void SetEvent(platform::Event<> action) override { onCurrentDataUpdated = std::move(action); }

    void UpdateExcludedPlayersInfo();
    void UpdateDnaFilterLock();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Slots currentButtonDnaInfos{};
    platform::EventHandle excludedHandle_ = 0, lockHandle_ = 0;
};

} // namespace Quorvela
