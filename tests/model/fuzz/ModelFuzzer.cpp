// libFuzzer entry point: every input that parses as JSON goes to every factory of the data model.
#include "core/Config.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "tests/model/EveryFactory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The failure logs run too, into a sink that drops them.
    Quorvela::ConfigOverrides overrides;
    overrides.debug = true;
    Quorvela::Config::LoadSettings(overrides);
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto value = platform::Json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (!value.is_discarded())
        model_test::FeedEveryFactory(value);
    return 0;
}
