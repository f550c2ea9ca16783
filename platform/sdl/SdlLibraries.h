#pragma once

namespace platform {

// SDL2, SDL2_ttf and SDL2_image, with the few dozen libraries behind them (X11, Wayland, PulseAudio,
// FreeType, the picture codecs: about 6 MB resident), are loaded on the first call of any of their
// functions the program uses, not at program start: a run that draws nothing and plays no sound never
// maps them. Each such function is defined in SdlLibraries.cpp, with the signature its header declares,
// and hands the call on to the library's own; a new call into SDL needs its line there (the link names the
// missing one). A library that cannot be loaded stops the program with its reason, as the dynamic loader
// would have at start.
// Use: nothing to call; the platform's SDL code calls SDL as usual.
class SdlLibraries {
public:
    // The library is in the process, by whatever way it came: SDL2 ("SDL2"), SDL2_ttf ("SDL2_ttf") or
    // SDL2_image ("SDL2_image").
    static bool Loaded(const char* name);
};

} // namespace platform
