/*
 * Ties enumerators to their spelling as text by specialising the EnumNames template once for each
 * enumeration, with a constant table of value and name pairs. These specialisations must be
 * visible before code uses EnumNames for the same types, so such code has to include this header
 * first.
 */
#pragma once
#include "match/controller/MatchControllerData.h"
#include "model/MatchCardType.h"
#include "ui/helpers/EnumNames.h"

// Member names of the match enumerations, as the match screens write them to logs and error reports.
namespace Quorvela {

// The text is a separate literal: renaming an enumerator breaks the build here until its row is
// edited, but a changed string compiles unnoticed.
template <> struct EnumNames<MatchControllerData::MatchRunningType> {
    using E = MatchControllerData::MatchRunningType;
    static constexpr EnumMember<E> members[] = {{E::LIVEMATCH, "LIVEMATCH"},
                                                {E::RELIVE, "RELIVE"},
                                                {E::POSTMATCH, "POSTMATCH"},
                                                {E::TUTORIALMATCH, "TUTORIALMATCH"}};
};

template <> struct EnumNames<MatchControllerData::MatchEffect> {
    using E = MatchControllerData::MatchEffect;
    // The array takes its length from the rows, so a new effect needs just one more row. Leaving
    // it out still compiles, and the effect then has no name in this table. NONE has a row like
    // the others.
    static constexpr EnumMember<E> members[] = {{E::NONE, "NONE"},
                                                {E::GOAL, "GOAL"},
                                                {E::SUBSTITUTION, "SUBSTITUTION"},
                                                {E::PENALTYGIVEN, "PENALTYGIVEN"},
                                                {E::PENALTYMISS, "PENALTYMISS"},
                                                {E::INJURY, "INJURY"},
                                                {E::YELLOW, "YELLOW"},
                                                {E::YELLOWRED, "YELLOWRED"},
                                                {E::RED, "RED"},
                                                {E::REFBLOW, "REFBLOW"},
                                                {E::ADDEDMINUTES, "ADDEDMINUTES"},
                                                {E::LIVEORDER, "LIVEORDER"},
                                                {E::BOOSTER, "BOOSTER"},
                                                {E::SHOTON, "SHOTON"},
                                                {E::SHOTOFF, "SHOTOFF"},
                                                {E::TACTICSCHANGE, "TACTICSCHANGE"},
                                                {E::HALFTIME, "HALFTIME"},
                                                {E::BRUT, "BRUT"}};
};

template <> struct EnumNames<MatchCardType> {
    using E = MatchCardType;
    // NONE is a real value in use, not a mere end marker: the live match card chooser gives it to
    // the placeholder cards in its empty slots.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::CROSSHAIR, "CROSSHAIR"},
        {E::HELL_FIRE, "HELL_FIRE"},
        {E::DEFENSIVE_WALL, "DEFENSIVE_WALL"},
        {E::ANTISERUM, "ANTISERUM"},
        {E::BLITZ_ATTACK, "BLITZ_ATTACK"},
        {E::CRYO_CUBE, "CRYO_CUBE"},
        {E::ACHILLES_HEALER, "ACHILLES_HEALER"},
        {E::SAFE_ZONE, "SAFE_ZONE"},
        {E::INFERNO, "INFERNO"},
        {E::MEMORY_OVERRIDE, "MEMORY_OVERRIDE"},
        {E::GAMMATORNADO, "GAMMATORNADO"},
        {E::FORCE_FIELD, "FORCE_FIELD"},
        {E::ION_CANNON, "ION_CANNON"},
        {E::IRON_FIST, "IRON_FIST"},
        {E::QUANTUM_CONFUSER, "QUANTUM_CONFUSER"},
    };
};

} // namespace Quorvela
