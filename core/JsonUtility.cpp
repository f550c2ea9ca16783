/*
 * Looks up a key without copying; the pointer returned leads into the caller's token and lives no
 * longer than it.
 */
#include "core/JsonUtility.h"

namespace Quorvela {

const platform::Json* JsonUtility::Find(const platform::Json& token, std::string_view key) {
    if (!token.is_object())
        return nullptr;
    auto it = token.find(key);
    return it == token.end() ? nullptr : &*it;
}

} // namespace Quorvela
