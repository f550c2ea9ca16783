#pragma once
#include "platform/engine/Singleton.h"

#include <memory>

namespace Quorvela {

// A configuration table read once per run from its file under resources/ (and read again after the
// singletons are reset, as tests do between cases).
template <class T> class ConfigTable {
public:
    using Loader = std::unique_ptr<T> (*)();

    static const T& Get(Loader load) {
        auto& instance =
            platform::Singleton<std::unique_ptr<T>>([](std::unique_ptr<T>& instance) { instance.reset(); });
        if (!instance)
            instance = load();
        return *instance;
    }
};

} // namespace Quorvela
