#pragma once
#include "research/DNAFilter.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <memory>

namespace platform {
class FadeGroup;
class RawImage;
class RenderTexture;
class VideoPlayer;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class DNAInfo;
class DNAScroller;

// The club's strands as DNA cards in groups of nine, with the inventory filter and a DNA machine clip
// that plays each time the list moves to another group. The chosen filter is kept for the run in
// DataManager; applying it only re-filters the loaded list, a sale in the card modal reloads the page.
class PlayersInventory_Slide : public Slide {
public:
    static constexpr char INVENTORY_CALL[] = "player/get-dna-inventory";
    static constexpr char MACHINE_CLIP[] = "dna_machine";
    static constexpr int VIDEO_SIZE = 512;

    PlayersInventory_Slide();
    ~PlayersInventory_Slide() override;

    std::unique_ptr<platform::VideoPlayer> machineVideoPlayer;
    platform::RawImage* machineRawImage = nullptr;
    DNAScroller* dnaScroller = nullptr;
    ButtonClickBehaviour* buttonFilter = nullptr;
    platform::FadeGroup* mainCanvasGroup = nullptr;
    platform::FadeGroup* videoCanvasGroup = nullptr;
    std::shared_ptr<platform::RenderTexture> machineRenderTexture;

    std::string GetSlideName() override;
    void SetupVideoRT();
    void LoadData();
    void OnGetDataSuccess(const platform::Json& reply);
    void OpenFilter();
    void OpenDNACard(std::shared_ptr<DNAInfo> dna);

    // The saved filter, or none.
    static DNAFilter::Options SavedFilter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FirstVisit();

    platform::ScopedSubscription prepared_;
};

} // namespace Quorvela
