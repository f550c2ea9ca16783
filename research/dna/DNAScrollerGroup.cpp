#include "research/dna/DNAScrollerGroup.h"

#include "model/DNAInfo.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/DNACard_Poolable.h"

namespace Quorvela {

void DNAScrollerGroup::Setup(const Places& places, PointerHandler drag, PointerHandler down,
                             PointerHandler up) {
    for (int i = 0; i < GROUP_SIZE; ++i) {
        auto* place = dnaCards[i];
        if (!place)
            continue;
        DNACard_Poolable* card = nullptr;
        if (places[i]) {
            place->Setup(places[i]);
            card = place->PlacedPrefab();
            if (!card)
                continue;
            // The page owns its places, whose cards own this callback.
            card->OnDNACardClick = [this](std::shared_ptr<DNAInfo> record) {
                if (OnDNACardClick)
                    OnDNACardClick(std::move(record));
            };
        } else {
            card = place->PlacedPrefab();
            if (!card)
                continue;
            // An emptied place must not offer its former record: hidden and deaf to taps.
            card->SetVisibility(false);
            card->SetInteractable(false);
            card->OnDNACardClick = nullptr;
        }
        if (auto* input = card->buttonClickBehaviour) {
            input->OnOnDrag = drag;
            input->OnOnPointerDown = down;
            input->OnOnPointerUp = up;
        }
    }
}

} // namespace Quorvela
