#pragma once
#include "core/JsonUtility.h"

namespace Quorvela {

// The JSON guard in the form the match and competition screens call it; the same test as
// JsonUtility::NotNull.
class ExtensionMethods {
public:
    static bool NotNull(const platform::Json* token) { return JsonUtility::NotNull(token); }
    static bool NotNull(const platform::Json& token) { return JsonUtility::NotNull(token); }
};

} // namespace Quorvela
