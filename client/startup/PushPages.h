#pragma once
#include "core/PageState.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvela {

// The pages a push message may name, by their exact member name.
class PushPages {
public:
    static std::optional<PageState> Find(std::string_view name);
};

} // namespace Quorvela
