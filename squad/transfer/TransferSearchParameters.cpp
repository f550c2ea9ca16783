/*
 * Builds the default form and gives access to its fields by enum value. Both pairs of getters and
 * setters go through the private Value overloads, which map an enum value to the field's address
 * or to null. A new filter with an int field therefore needs its case there, and the public
 * methods follow.
 */
#include "squad/transfer/TransferSearchParameters.h"

#include "model/Player.h"

#include <stdexcept>
#include <string>

namespace Quorvela {

std::shared_ptr<TransferSearchParameters> TransferSearchParameters::Defaults(int leagueDivision,
                                                                             bool superLeague) {
    auto form = std::make_shared<TransferSearchParameters>();
    form->WeakestLinkActivated = true;
    form->maxPrice = PRICE_ANY;
    form->rarity = 1;
    form->sortByOption = 0;
    form->lastSetAttribute = Attribute::attack;
    // A super league overrides the division entirely. Otherwise only divisions 3 to 5 raise the
    // minimum: division 4 gives index 5, division 1 or 6 gives index 1.
    if (superLeague) {
        form->minEnergy = 10;
        form->maxEnergy = 0;
    } else {
        switch (leagueDivision) {
        case 5:
            form->minEnergy = 7;
            break;
        case 4:
            form->minEnergy = 5;
            break;
        case 3:
            form->minEnergy = 3;
            break;
        default:
            form->minEnergy = 1;
            break;
        }
        form->maxEnergy = 1;
    }
    // The whole condition is evaluated before the choice. Only a club in division 1 or below,
    // outside a super league, starts with just "neutral" chosen.
    form->typesValues =
        leagueDivision > 1 || superLeague ? std::vector<int>{1, 1, 1, 1} : std::vector<int>{0, 1, 0, 0};
    return form;
}

int* TransferSearchParameters::Value(Attribute attribute) {
    switch (attribute) {
    case Attribute::attack:
        return &attackValue;
    case Attribute::midfield:
        return &midfieldValue;
    case Attribute::defense:
        return &defenseValue;
    case Attribute::goalkeeper:
        return &goalkeeperValue;
    default:
        // Null covers none as well; the getter answers 0 for none before it gets here, while the
        // setter throws.
        return nullptr;
    }
}

int* TransferSearchParameters::Value(Other option) {
    switch (option) {
    case Other::minEnergy:
        return &minEnergy;
    case Other::maxEnergy:
        return &maxEnergy;
    case Other::price:
        return &maxPrice;
    case Other::rarity:
        return &rarity;
    default:
        return nullptr;
    }
}

int TransferSearchParameters::GetSearchParameterValue(Attribute attribute) const {
    if (attribute == Attribute::none)
        return 0;
    // The cast only lets the const getter reuse the lookup; the field is read and not written.
    if (int* value = const_cast<TransferSearchParameters*>(this)->Value(attribute))
        return *value;
    throw std::out_of_range("no skill group " + std::to_string(static_cast<int>(attribute)));
}

void TransferSearchParameters::SetSearchParameterValue(Attribute attribute, int value) {
    int* field = Value(attribute);
    // Checked before any write, so a throw leaves both the value and lastSetAttribute unchanged.
    if (!field)
        throw std::out_of_range("no skill group " + std::to_string(static_cast<int>(attribute)));
    *field = value;
    lastSetAttribute = attribute;
}

int TransferSearchParameters::GetSearchParameterValue(Other option) const {
    if (int* value = const_cast<TransferSearchParameters*>(this)->Value(option))
        return *value;
    throw std::out_of_range("no search option " + std::to_string(static_cast<int>(option)));
}

void TransferSearchParameters::SetSearchParameterValue(Other option, int valueIndex) {
    int* field = Value(option);
    if (!field)
        throw std::out_of_range("no search option " + std::to_string(static_cast<int>(option)));
    *field = valueIndex;
}

// Writes the fields directly and so leaves lastSetAttribute alone: the searched group stays the
// same until a setter call changes it. A player without skill sums resets all four minimums to 0.
void TransferSearchParameters::SetParametersValues(const Player& player) {
    if (!player.skillSum) {
        attackValue = midfieldValue = defenseValue = goalkeeperValue = 0;
        return;
    }
    attackValue = player.skillSum->attack;
    midfieldValue = player.skillSum->midfield;
    defenseValue = player.skillSum->defense;
    goalkeeperValue = player.skillSum->goalkeeper;
}

} // namespace Quorvela
