/*
 * Defines a set of SDL2, SDL2_ttf and SDL2_image functions as forwarders of the same name, so
 * callers need not be linked with those libraries, and this code opens each one only when one of
 * its functions is first called. A forwarder asks Find for the real function, Find gets the
 * library's handle from Open, and the forwarder keeps the pointer for later calls. The handles
 * Open stores are not closed again, which keeps those pointers valid. A library or function that
 * cannot be found ends the program with a message on stderr.
 */
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {
// One shared library: name is what Loaded compares with, file is what the loader searches for, and
// handle is null until Open has succeeded. The handle is atomic because forwarders may run on
// several threads.
struct Library {
    const char* name;
    const char* file;
    std::atomic<void*> handle{nullptr};
};
Library sdl{"SDL2", "libSDL2-2.0.so.0"};
Library ttf{"SDL2_ttf", "libSDL2_ttf-2.0.so.0"};
Library image{"SDL2_image", "libSDL2_image-2.0.so.0"};

// Returns a usable handle or ends the program, so Find passes the result to dlsym unchecked. Once
// the handle is stored, a call costs one atomic load.
void* Open(Library& library) {
    if (void* handle = library.handle.load())
        return handle;
    // Two threads may both open it; the loader hands both the same handle.
    void* handle = dlopen(library.file, RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW makes a library with unresolved symbols fail here and not at some later call;
    // RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded afterwards.
    if (!handle) {
        // Read straight after the failure, because another loader call could replace the text. It
        // can be null, which %s must not be given.
        const char* reason = dlerror();
        std::fprintf(stderr, "quorvela: cannot load %s: %s\n", library.file,
                     reason ? reason : "unknown reason");
        std::abort();
    }
    // A racing thread stores the same value, so the order of the two stores does not matter.
    library.handle = handle;
    return handle;
}

// Function is the pointer type of the wanted function. dlsym gives only an address, so nothing
// checks that type against the library; the forwarders take it from the SDL headers, which have to
// agree with the installed library.
template <class Function> Function Find(Library& library, const char* name) {
    // Searching through this handle, not the whole process, finds the library's function and not
    // the forwarder of the same name, which would end up calling itself.
    void* symbol = dlsym(Open(library), name);
    // A library that lacks a function is noticed here, at the first call of that function, not
    // when the library loads.
    if (!symbol) {
        std::fprintf(stderr, "quorvela: %s has no %s\n", library.file, name);
        std::abort();
    }
    return reinterpret_cast<Function>(symbol);
}

// Takes the return type out of a function pointer type, so that the forwarder list need not repeat
// it. Only the form below is defined, so a C variadic function would not compile as a forwarder.
template <class Function> struct ReturnOf;
template <class R, class... Args> struct ReturnOf<R (*)(Args...)> { using Type = R; };
} // namespace

// Tells whether the library is in the process now, without loading it as Open would. It expects
// the short name, such as SDL2_ttf, not the file name; an unknown name gives false.
bool SdlLibraries::Loaded(const char* name) {
    for (Library* library : {&sdl, &ttf, &image}) {
        if (std::strcmp(library->name, name) != 0)
            continue;
        // Asks the loader, so a library brought in by another (SDL2 by SDL2_mixer) counts as well.
        void* handle = dlopen(library->file, RTLD_NOW | RTLD_NOLOAD);
        // A successful dlopen with RTLD_NOLOAD still adds a reference; closing it puts the count
        // back, so asking does not keep the library loaded.
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }
    return false;
}

} // namespace platform

// Each function hands its call on to the library's own, found on its first call.
#define QUORVELA_SDL_CALL(library, name, parameters, arguments)                                              \
    extern "C" platform::ReturnOf<decltype(&::name)>::Type name parameters {                                 \
        static const auto function = platform::Find<decltype(&::name)>(platform::library, #name);            \
        return function arguments;                                                                           \
    }

// The first argument picks one of the Library objects above. Parameters and arguments each come in
// their own parentheses, so the commas inside do not split them into more macro arguments; a
// function without parameters is written (void), (). The static pointer is initialised once even
// when several threads make the first call. Returning a void call is valid C++, so functions
// without a result use the same macro. A further function to be reached this way needs its own
// entry, with parameter types that match the header's declaration.
QUORVELA_SDL_CALL(sdl, SDL_ConvertSurfaceFormat, (SDL_Surface * source, Uint32 format, Uint32 flags),
                  (source, format, flags))
QUORVELA_SDL_CALL(sdl, SDL_CreateRGBSurfaceWithFormat,
                  (Uint32 flags, int width, int height, int depth, Uint32 format),
                  (flags, width, height, depth, format))
QUORVELA_SDL_CALL(sdl, SDL_CreateRGBSurfaceWithFormatFrom,
                  (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
                  (pixels, width, height, depth, pitch, format))
QUORVELA_SDL_CALL(sdl, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
                  (window, index, flags))
QUORVELA_SDL_CALL(sdl, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))
QUORVELA_SDL_CALL(sdl, SDL_CreateTexture, (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
                  (renderer, format, access, w, h))
QUORVELA_SDL_CALL(sdl, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
                  (title, x, y, w, h, flags))
QUORVELA_SDL_CALL(sdl, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
QUORVELA_SDL_CALL(sdl, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
QUORVELA_SDL_CALL(sdl, SDL_DestroyWindow, (SDL_Window * window), (window))
QUORVELA_SDL_CALL(sdl, SDL_DisableScreenSaver, (void), ())
QUORVELA_SDL_CALL(sdl, SDL_EnableScreenSaver, (void), ())
QUORVELA_SDL_CALL(sdl, SDL_FillRect, (SDL_Surface * surface, const SDL_Rect* rect, Uint32 color),
                  (surface, rect, color))
QUORVELA_SDL_CALL(sdl, SDL_FreeSurface, (SDL_Surface * surface), (surface))
QUORVELA_SDL_CALL(sdl, SDL_GetCurrentVideoDriver, (void), ())
QUORVELA_SDL_CALL(sdl, SDL_GetError, (void), ())
QUORVELA_SDL_CALL(sdl, SDL_GetMouseState, (int* x, int* y), (x, y))
QUORVELA_SDL_CALL(sdl, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo* info),
                  (renderer, info))
QUORVELA_SDL_CALL(sdl, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h))
QUORVELA_SDL_CALL(sdl, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
QUORVELA_SDL_CALL(sdl, SDL_InitSubSystem, (Uint32 flags), (flags))
QUORVELA_SDL_CALL(sdl, SDL_LockSurface, (SDL_Surface * surface), (surface))
QUORVELA_SDL_CALL(sdl, SDL_MapRGBA, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                  (format, r, g, b, a))
QUORVELA_SDL_CALL(sdl, SDL_PollEvent, (SDL_Event * event), (event))
QUORVELA_SDL_CALL(sdl, SDL_QueryTexture, (SDL_Texture * texture, Uint32* format, int* access, int* w, int* h),
                  (texture, format, access, w, h))
QUORVELA_SDL_CALL(sdl, SDL_QuitSubSystem, (Uint32 flags), (flags))
QUORVELA_SDL_CALL(sdl, SDL_RWFromConstMem, (const void* memory, int size), (memory, size))
QUORVELA_SDL_CALL(sdl, SDL_RWclose, (SDL_RWops * context), (context))
QUORVELA_SDL_CALL(sdl, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
QUORVELA_SDL_CALL(sdl, SDL_RenderCopyF,
                  (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* source,
                   const SDL_FRect* target),
                  (renderer, texture, source, target))
QUORVELA_SDL_CALL(sdl, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect* rect),
                  (renderer, rect))
QUORVELA_SDL_CALL(sdl, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer))
QUORVELA_SDL_CALL(sdl, SDL_RenderGeometry,
                  (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                   const int* indices, int indexCount),
                  (renderer, texture, vertices, vertexCount, indices, indexCount))
QUORVELA_SDL_CALL(sdl, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
QUORVELA_SDL_CALL(sdl, SDL_RenderReadPixels,
                  (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
                  (renderer, rect, format, pixels, pitch))
QUORVELA_SDL_CALL(sdl, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
                  (renderer, rect))
QUORVELA_SDL_CALL(sdl, SDL_SetHint, (const char* name, const char* value), (name, value))
QUORVELA_SDL_CALL(sdl, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode),
                  (renderer, mode))
QUORVELA_SDL_CALL(sdl, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                  (renderer, r, g, b, a))
QUORVELA_SDL_CALL(sdl, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha))
QUORVELA_SDL_CALL(sdl, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode), (texture, mode))
QUORVELA_SDL_CALL(sdl, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b),
                  (texture, r, g, b))
QUORVELA_SDL_CALL(sdl, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode mode), (texture, mode))
QUORVELA_SDL_CALL(sdl, SDL_TLSCleanup, (void), ())
QUORVELA_SDL_CALL(sdl, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
QUORVELA_SDL_CALL(sdl, SDL_UpdateTexture,
                  (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
                  (texture, rect, pixels, pitch))
QUORVELA_SDL_CALL(sdl, SDL_GetRenderTarget, (SDL_Renderer * renderer), (renderer))
QUORVELA_SDL_CALL(sdl, SDL_PushEvent, (SDL_Event * event), (event))
QUORVELA_SDL_CALL(sdl, SDL_RenderCopy,
                  (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* source,
                   const SDL_Rect* target),
                  (renderer, texture, source, target))
QUORVELA_SDL_CALL(sdl, SDL_SetRenderTarget, (SDL_Renderer * renderer, SDL_Texture* texture),
                  (renderer, texture))
QUORVELA_SDL_CALL(sdl, SDL_getenv, (const char* name), (name))

QUORVELA_SDL_CALL(ttf, TTF_CloseFont, (TTF_Font * font), (font))
QUORVELA_SDL_CALL(ttf, TTF_FontAscent, (const TTF_Font* font), (font))
QUORVELA_SDL_CALL(ttf, TTF_FontDescent, (const TTF_Font* font), (font))
QUORVELA_SDL_CALL(ttf, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 character), (font, character))
QUORVELA_SDL_CALL(ttf, TTF_GlyphMetrics32,
                  (TTF_Font * font, Uint32 character, int* minX, int* maxX, int* minY, int* maxY,
                   int* advance),
                  (font, character, minX, maxX, minY, maxY, advance))
QUORVELA_SDL_CALL(ttf, TTF_Init, (void), ())
QUORVELA_SDL_CALL(ttf, TTF_OpenFont, (const char* file, int size), (file, size))
QUORVELA_SDL_CALL(ttf, TTF_Quit, (void), ())
QUORVELA_SDL_CALL(ttf, TTF_RenderGlyph32_Blended, (TTF_Font * font, Uint32 character, SDL_Color colour),
                  (font, character, colour))
QUORVELA_SDL_CALL(ttf, TTF_SetFontHinting, (TTF_Font * font, int hinting), (font, hinting))

QUORVELA_SDL_CALL(image, IMG_Init, (int flags), (flags))
QUORVELA_SDL_CALL(image, IMG_LoadJPG_RW, (SDL_RWops * source), (source))
QUORVELA_SDL_CALL(image, IMG_LoadPNG_RW, (SDL_RWops * source), (source))
QUORVELA_SDL_CALL(image, IMG_SaveJPG, (SDL_Surface * surface, const char* file, int quality),
                  (surface, file, quality))
QUORVELA_SDL_CALL(image, IMG_SavePNG, (SDL_Surface * surface, const char* file), (surface, file))
QUORVELA_SDL_CALL(image, IMG_isJPG, (SDL_RWops * source), (source))
QUORVELA_SDL_CALL(image, IMG_isPNG, (SDL_RWops * source), (source))
