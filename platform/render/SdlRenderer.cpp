/*
 * Draws the canvases through SDL2 into a window or an offscreen surface, and turns a window's SDL
 * events into Input calls. Start makes the target, the fonts and the painter; from then on a frame
 * collects the draw items, asks the painter whether they changed, and is drawn only if they did or
 * the target needs it. PumpEvents leaves two flags for RenderFrame: redrawNeeded_ forces the next
 * draw and captureRequested_ turns the next frame into a capture. The screen size flows from the
 * window to DeviceInfo, but offscreen from DeviceInfo to the surface.
 */
#include "platform/render/SdlRenderer.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Log.h"
#include "platform/render/CanvasPainter.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TtfTextMetrics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace platform {
namespace {

// The three ranges are mapped by offset, so Key must keep its letters, digits and function keys in
// unbroken runs in SDL's order: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. Keys without a
// counterpart give Key::None, which PumpEvents drops.
Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    default:
        return Key::None;
    }
}

} // namespace

// When Start fails halfway, the half-made renderer is destroyed here, and the destructor releases
// just the parts that were made.
std::unique_ptr<SdlRenderer> SdlRenderer::Open(RendererKind kind, const RendererOptions& options) {
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(kind, options));
    if (!renderer->Start())
        return nullptr;
    return renderer;
}

SdlRenderer::SdlRenderer(RendererKind kind, const RendererOptions& options)
    : kind_(kind), options_(options) {}

bool SdlRenderer::Start() {
    int width = options_.width > 0 ? options_.width : DeviceInfo::ScreenWidth();
    int height = options_.height > 0 ? options_.height : DeviceInfo::ScreenHeight();
    float dpi = options_.dpi > 0 ? options_.dpi : DeviceInfo::ScreenDpi();
    if (width <= 0 || height <= 0) {
        Log::Error("renderer: no screen size");
        return false;
    }
    DeviceInfo::SetScreen(width, height, dpi);

    if (kind_ == RendererKind::Window) {
        // Touches arrive as touches; SDL must not also turn them into mouse events.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("window: ") + SDL_GetError());
            return false;
        }
        // Set right after the subsystem started, so that the destructor also shuts it down when a
        // later step fails.
        videoStarted_ = true;
        // Without a display SDL falls back to drivers that show nothing; that is no window unless asked
        // for by name (SDL_VIDEODRIVER).
        const char* driver = SDL_GetCurrentVideoDriver();
        std::string name = driver ? driver : "";
        if ((name == "dummy" || name == "offscreen" || name == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
            Log::Error("window: no display (SDL video driver \"" + name + "\")");
            return false;
        }
        window_ =
            SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("window: ") + SDL_GetError());
            return false;
        }
        // Without an accelerated driver the window still works, drawn by SDL's software renderer;
        // the flags read back below tell the painter which kind it got.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error(std::string("window renderer: ") + SDL_GetError());
            return false;
        }
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        // On a high-DPI display the output can have more pixels than the size asked for, so
        // DeviceInfo is corrected before anything is laid out or drawn.
        SyncScreenSize();
    } else if (!MakeOffscreenTarget(width, height)) {
        return false;
    }

    fonts_ = std::make_shared<FontLibrary>(options_.fontFolder);
    if (fonts_->Ok()) {
        metrics_ = std::make_shared<TtfTextMetrics>(fonts_);
        TextMetrics::Install(metrics_);
    } else {
        Log::Warning("renderer: texts are drawn without fonts (nothing shows)");
    }
    painter_ = std::make_unique<CanvasPainter>(renderer_, fonts_, software_);
    return true;
}

// Also called when the screen size changes, so it first drops the old target: painter, then
// renderer, then the surface that renderer draws on. On failure renderer_ stays null, which the
// drawing methods check for.
bool SdlRenderer::MakeOffscreenTarget(int width, int height) {
    painter_.reset(); // its textures belong to the old renderer
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("offscreen surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    software_ = true;
    if (!renderer_) {
        Log::Error(std::string("offscreen renderer: ") + SDL_GetError());
        return false;
    }
    // On the first call, from Start, there are no fonts yet and Start makes the painter itself; on
    // a resize the painter has to be made anew for the new renderer.
    if (fonts_)
        painter_ = std::make_unique<CanvasPainter>(renderer_, fonts_, software_);
    return true;
}

// Detach comes first, while this object is whole: the base destructor would remove the hooks only
// after the SDL state they use is gone. The rest goes in reverse order of dependence, with
// textures before their renderer and the renderer before its surface or window.
SdlRenderer::~SdlRenderer() {
    Detach();
    // Another renderer may have installed its own metrics since; those are left in place.
    if (metrics_ && TextMetrics::Installed() == metrics_)
        TextMetrics::Install(nullptr);
    painter_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::SyncScreenSize() {
    if (window_) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0 &&
            (w != DeviceInfo::ScreenWidth() || h != DeviceInfo::ScreenHeight()))
            DeviceInfo::SetScreen(w, h, DeviceInfo::ScreenDpi());
        return;
    }
    // Offscreen, DeviceInfo leads: a size set there by other code makes a new surface. The new
    // target is empty, and its size no longer matches the drawn one, so PrepareFrame reports a
    // change.
    int w = DeviceInfo::ScreenWidth(), h = DeviceInfo::ScreenHeight();
    if (surface_ && w > 0 && h > 0 && (w != surface_->w || h != surface_->h))
        MakeOffscreenTarget(w, h);
}

// Draws even when PrepareFrame finds nothing new, because a capture needs a full picture and a
// window's back buffer is undefined once it has been presented.
void SdlRenderer::Draw() {
    PrepareFrame();
    DrawPreparedFrame();
}

bool SdlRenderer::PrepareFrame() {
    SyncScreenSize();
    // The starting value -1 equals neither 0 nor 1, so the first frame passes the setting to SDL;
    // later frames do so only when it changes.
    if (window_ && screenSaverOff_ != static_cast<int>(DeviceInfo::ScreenNeverSleeps())) {
        screenSaverOff_ = DeviceInfo::ScreenNeverSleeps();
        if (screenSaverOff_)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    if (!renderer_ || !painter_)
        return false;
    DrawList::Collect(items_);
    int height = window_ ? DeviceInfo::ScreenHeight() : surface_->h;
    bool changed = painter_->Prepare(items_, height);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // The sizes are compared with those of the last drawn frame, so a changed output is redrawn
    // even if no event announced it and the items are the same.
    return changed || redrawNeeded_ || outputWidth != drawnWidth_ || outputHeight != drawnHeight_;
}

void SdlRenderer::DrawPreparedFrame() {
    if (!renderer_ || !painter_)
        return;
    Color bg = options_.background;
    // Clamping first keeps colour values outside 0 to 1 from wrapping around in the byte; 0.5
    // gives 127.5, rounded to 128.
    auto byte = [](float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), byte(bg.a));
    SDL_RenderClear(renderer_);
    painter_->DrawPrepared();
    // Recorded only once a frame is really drawn, since PrepareFrame uses these values to tell
    // whether the target is up to date.
    SDL_GetRendererOutputSize(renderer_, &drawnWidth_, &drawnHeight_);
    redrawNeeded_ = false;
    ++framesDrawn_;
}

int SdlRenderer::LastDrawCalls() const {
    return painter_ ? painter_->DrawCalls() : 0;
}

void SdlRenderer::RenderFrame() {
    if (kind_ == RendererKind::Offscreen && !drawEveryFrame_)
        return;
    if (kind_ == RendererKind::Window && captureRequested_) {
        // Cleared before the capture, so a capture that fails is not tried again on every
        // following frame.
        captureRequested_ = false;
        CaptureInto(options_.captureFolder); // draws and shows the frame too
        return;
    }
    // Skipping the present as well leaves the window showing its last frame.
    if (!PrepareFrame())
        return; // the target shows this frame already
    DrawPreparedFrame();
    if (kind_ == RendererKind::Window)
        SDL_RenderPresent(renderer_);
}

bool SdlRenderer::CaptureLater(const std::filesystem::path& file) {
    // A capture can come at any point of the frame, so pending layout is brought up to date before
    // the items are collected.
    Canvas::ForceUpdateCanvases();
    Draw();
    if (!renderer_)
        return false;
    // The frame goes on drawing into the target: the picture is copied out as it is, unconverted.
    ScreenPicture picture;
    picture.file = file;
    if (kind_ == RendererKind::Offscreen) {
        // SDL batches drawing commands; without the flush the surface could still lack the last of
        // them when its memory is read directly.
        SDL_RenderFlush(renderer_);
        picture.width = surface_->w;
        picture.height = surface_->h;
        picture.pitch = static_cast<std::size_t>(surface_->pitch);
        const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels);
        // Rows are copied with their padding, so the size is pitch times height, not width times
        // 4.
        picture.pixels.assign(pixels, pixels + picture.pitch * static_cast<std::size_t>(picture.height));
    } else {
        SDL_GetRendererOutputSize(renderer_, &picture.width, &picture.height);
        // Four bytes per ARGB pixel without padding: a width of 1080 gives a pitch of 4320. A
        // failed size query leaves 0, which counts as a failed read below.
        picture.pitch = static_cast<std::size_t>(std::max(picture.width, 0)) * 4;
        picture.pixels.resize(picture.pitch * static_cast<std::size_t>(std::max(picture.height, 0)));
        // Must come before the present, after which the back buffer's content is undefined.
        const bool read = picture.width > 0 && picture.height > 0 &&
                          SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                               picture.pixels.data(), static_cast<int>(picture.pitch)) == 0;
        // Shown even when the read failed, because RenderFrame does not present a captured frame
        // itself.
        SDL_RenderPresent(renderer_);
        if (!read) {
            Log::Error(std::string("cannot read the window's pixels: ") + SDL_GetError());
            return false;
        }
    }
    // This can block while the writer's queue is full.
    Writer().Write(std::move(picture));
    return true;
}

void SdlRenderer::PumpEvents() {
    if (kind_ != RendererKind::Window)
        return;
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    int outW = DeviceInfo::ScreenWidth(), outH = DeviceInfo::ScreenHeight();
    // Window points to screen pixels with the origin at the bottom-left corner.
    auto toScreen = [&](float x, float y) -> Vec2 {
        // With an 800x600 window on a 1600x1200 output both scales are 2, so the point (100, 50)
        // becomes (200, 1100): x doubles, and y is 1200 - 100.
        float sx = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1;
        float sy = winH > 0 ? static_cast<float>(outH) / static_cast<float>(winH) : 1;
        return {x * sx, static_cast<float>(outH) - y * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            if (Engine::HasCurrent())
                Engine::Current().Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SyncScreenSize();
                // The old picture no longer fits the window, so the next frame is drawn even if
                // the items stay the same.
                redrawNeeded_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                redrawNeeded_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE)
                Input::MouseLeave();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && Engine::HasCurrent())
                Engine::Current().SendApplicationFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && Engine::HasCurrent())
                Engine::Current().SendApplicationFocus(false);
            break;
        case SDL_MOUSEMOTION:
            // Motion that SDL derives from a touch is ignored, as the finger events below already
            // report it.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::MouseMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::MouseDown(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            else
                Input::MouseUp(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The position is asked for separately, and a flipped wheel direction has its sign
            // turned back, so scrolling means the same on every system.
            SDL_GetMouseState(&mx, &my);
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Scroll(toScreen(static_cast<float>(mx), static_cast<float>(my)),
                          {e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window measured from the top left: y 0.25 on a
            // 1200 pixel high screen becomes 900 from the bottom.
            Vec2 p{e.tfinger.x * static_cast<float>(outW), static_cast<float>(outH) * (1 - e.tfinger.y)};
            // SDL finger ids are large numbers; touches are numbered from 1 so the mouse keeps 0.
            int finger = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
            if (e.type == SDL_FINGERDOWN)
                Input::TouchDown(p, finger);
            else if (e.type == SDL_FINGERMOTION)
                Input::TouchMove(p, finger);
            else
                Input::TouchUp(p, finger);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key gives one KeyDown, and holding the capture
            // key gives one capture.
            if (e.key.repeat)
                break;
            Key key = KeyOf(e.key.keysym.sym);
            if (key == Key::None)
                break;
            if (e.type == SDL_KEYDOWN) {
                Input::KeyDown(key);
                // Only noted here; the picture is taken by the next RenderFrame. The key still
                // reaches Input like any other.
                if (key == options_.captureKey && !options_.captureFolder.empty())
                    captureRequested_ = true;
            } else {
                Input::KeyUp(key);
            }
            break;
        }
        // Typed characters come by this event, with keyboard layout and modifiers applied, not
        // from the key codes above.
        case SDL_TEXTINPUT:
            Input::TypeText(e.text.text);
            break;
        // After a reset the graphics device may have lost what was drawn, so unchanged items are
        // no reason to skip the next frame.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            redrawNeeded_ = true;
            break;
        default:
            break;
        }
    }
}

} // namespace platform
