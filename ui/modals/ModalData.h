#pragma once
#include "platform/engine/Json.h"

#include <memory>
#include <vector>

namespace Quorvela {

class MatchCard;

// The bag handed to a modal when it is set; each modal reads the members it needs.
struct ModalData {
    int intValue = 0;
    // A number too, despite its name.
    int stringValue = 0;
    platform::Json jToken;
    platform::Json jObject = platform::Json::object();
    // The ShopSection.SectionType number of the section the shop opens on.
    int shopSection = 0;
    std::vector<std::shared_ptr<MatchCard>> matchCards;
};

using ModalDataPtr = std::shared_ptr<ModalData>;

} // namespace Quorvela
