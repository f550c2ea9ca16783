#pragma once
#include <cstdint>

namespace Quorvela {

// What the session cache reads and writes of the signed-in user. The data model's User implements it,
// so the session cache can hold the user without depending on the data model.
class SessionUser {
public:
    virtual ~SessionUser() = default;
    // User.id
    virtual std::int64_t SessionUserID() const = 0;
    // User.hasPurchasedStarterPack
    virtual bool SessionHasPurchasedStarterPack() const = 0;
    virtual void SetSessionHasPurchasedStarterPack(bool value) = 0;
};

} // namespace Quorvela
