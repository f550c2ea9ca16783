#pragma once

namespace Quorvela {

// The DNA canister template "Canister/Canister": the drawn canister, its glass in the strand's rarity
// colour (Canister), over its 3D tube, with its opener and its shader check. The reward modal, the hub's
// gift and the DNA card modal instantiate it.
struct CanisterTemplate {
    static constexpr char PATH[] = "Canister/Canister";
    static void Register();
};

} // namespace Quorvela
