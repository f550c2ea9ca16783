#pragma once

namespace Quorvela {

// The DNA canister template "Canister/Canister": a glass tube on a base, built from primitives, with its
// rarity glass (Canister), its opener and its shader check. The reward modal, the hub's gift and the DNA
// card modal instantiate it.
struct CanisterTemplate {
    static constexpr char PATH[] = "Canister/Canister";
    static void Register();
};

} // namespace Quorvela
