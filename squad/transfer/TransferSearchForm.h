#pragma once
#include "squad/transfer/TransferSearchParameters.h"

#include "platform/net/HttpClient.h"

#include <string>
#include <vector>

namespace Quorvela {

class Player;
class TransfersConfig;

// The market's rules over the search form that need no screen: the request's fields, the energy clamps,
// the remembered picker buttons and the reference player's strongest group. The market slide and its
// value picker call them.
struct TransferSearchForm {
    using Attribute = TransferSearchParameters::Attribute;

    // The server's names of the four player types, by position.
    static const std::vector<std::string>& personalityValuesArray();

    // The "transfer/search" fields, in the order the server reads them.
    static platform::HttpFields CreatePostDictionaryFromSearchParams(const TransferSearchParameters& form,
                                                                     const TransfersConfig& config,
                                                                     int offset);
    static std::string GetPersonalitiesString(const std::vector<int>& values);
    // The new minimum energy index, kept at or below the current maximum.
    static int ClampMinimumEnergy(const TransferSearchParameters& form, const TransfersConfig& config,
                                  int energyIndex);
    // The new maximum energy index, kept at or above the current minimum.
    static int ClampMaximumEnergy(const TransferSearchParameters& form, const TransfersConfig& config,
                                  int energyIndex);
    // The picker position to remember for an energy index: the index itself for the maximum picker,
    // its place in the minimum picker (1, 3, 5, 7, 0 → 0 to 4; others -1) for the minimum one.
    static int GetAdjustedMemoryButtonIndex(int energyIndex, bool minEnergy);
    static Attribute GetPlayerTopAttribute(const Player& player);
    // "attack", "midfield", "defense", "goalkeeper"; throws std::out_of_range for anything else.
    static std::string GetPlayerTypeHeader(Attribute attribute);
};

} // namespace Quorvela
