#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/PointerEventData.h"

#include <array>
#include <functional>
#include <memory>

namespace Quorvela {

class DNAInfo;
class PPDNACard;

// One page of the DNA card browser: nine card places. A place with a record shows its card and reports
// a tap on it; a place left empty hides its card and takes no taps. Either way the card hands the
// finger's drags on, so a swipe that starts on a card still pages.
class DNAScrollerGroup : public platform::Component {
public:
    static constexpr int GROUP_SIZE = 9;
    using Places = std::array<std::shared_ptr<DNAInfo>, GROUP_SIZE>;
    using PointerHandler = std::function<void(platform::PointerEventData&)>;

    std::array<PPDNACard*, GROUP_SIZE> dnaCards{};
    std::function<void(std::shared_ptr<DNAInfo>)> OnDNACardClick;

    void Setup(const Places& places, PointerHandler drag, PointerHandler down, PointerHandler up);
};

} // namespace Quorvela
