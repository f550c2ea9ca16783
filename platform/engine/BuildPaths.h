#pragma once

namespace platform {

// The resources folder of the checkout this program was built from, used when QUORVELA_RESOURCES is not
// set. It lives in one generated file, so every other file compiles the same in any checkout of the tree
// and a second checkout reuses the compiler cache.
const char* BuiltResourcesDir();

} // namespace platform
