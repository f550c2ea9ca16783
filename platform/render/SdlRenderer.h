#pragma once
#include "platform/render/Renderer.h"
#include "platform/ui/DrawList.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

class CanvasPainter;
class FontLibrary;
class TtfTextMetrics;

// The SDL2 renderer, in a window or offscreen on a software surface. While it exists, text is measured
// with the fonts it draws with.
class SdlRenderer : public Renderer {
public:
    // Null (logged) when SDL cannot make it.
    static std::unique_ptr<SdlRenderer> Open(RendererKind kind, const RendererOptions& options);
    ~SdlRenderer() override;

    RendererKind Kind() const override { return kind_; }
    // A window draws and shows the frame; offscreen draws only when asked to draw every frame. Either skips
    // a frame that would draw just what the target already shows.
    void RenderFrame() override;
    bool CaptureLater(const std::filesystem::path& file) override;
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // Draws every canvas into the target without showing or saving it.
    void Draw();
    int LastDrawCalls() const;
    int LastItemCount() const { return static_cast<int>(items_.size()); }
    // Frames drawn into the target so far, captures included.
    int FramesDrawn() const { return framesDrawn_; }

protected:
    void PumpEvents() override;

private:
    SdlRenderer(RendererKind kind, const RendererOptions& options);
    bool Start();
    bool MakeOffscreenTarget(int width, int height);
    void SyncScreenSize();
    // Works out the frame; true when drawing it would change the target.
    bool PrepareFrame();
    void DrawPreparedFrame();

    RendererKind kind_;
    RendererOptions options_;
    bool videoStarted_ = false;
    // The screen-saver setting last given to SDL: -1 none yet, else DeviceInfo::ScreenNeverSleeps().
    int screenSaverOff_ = -1;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::shared_ptr<FontLibrary> fonts_;
    std::shared_ptr<TtfTextMetrics> metrics_;
    std::unique_ptr<CanvasPainter> painter_;
    std::vector<DrawItem> items_;
    bool software_ = false;
    bool drawEveryFrame_ = false;
    bool captureRequested_ = false;
    // What the target shows may be gone (a window uncovered, resized or reset): draw the next frame.
    bool redrawNeeded_ = true;
    int drawnWidth_ = 0, drawnHeight_ = 0;
    int framesDrawn_ = 0;
};

} // namespace platform
