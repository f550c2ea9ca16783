#pragma once
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/render/PictureWriter.h"
#include "platform/ui/Input.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

enum class RendererKind {
    None,     // draws nothing (tests, headless runs)
    Window,   // an SDL2 window that takes mouse, touch and keyboard input
    Offscreen // SDL2's software renderer on a surface; needs no display, draws when captured
};

struct RendererOptions {
    int width = 0, height = 0; // 0: the screen size DeviceInfo gives; otherwise it becomes the screen size
    float dpi = 0;             // 0: keep DeviceInfo's
    std::string title = "Quorvela";
    std::filesystem::path fontFolder = "/usr/share/fonts/truetype/dejavu";
    Color background{0, 0, 0, 1};
    // A window writes a numbered PNG into this folder when the capture key is pressed; empty: off.
    std::filesystem::path captureFolder;
    Key captureKey = Key::F12;
};

// Draws the canvases. Made with Create, then attached to the engine, whose render phase then draws each
// frame (a window also feeds its events to Input in the input phase).
class Renderer {
public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A renderer of that kind; null (the reason logged) when it cannot be made, such as a window without
    // a display.
    static std::unique_ptr<Renderer> Create(RendererKind kind, RendererOptions options = {});

    virtual RendererKind Kind() const = 0;
    // Draws every canvas now (a window shows it).
    virtual void RenderFrame() = 0;
    // Lays out and draws every canvas now and hands a copy of the picture on, to be written to the PNG
    // file (folders made as needed) off the frame, after every picture handed on before it; false, with
    // the reason logged, when no picture could be taken.
    virtual bool CaptureLater(const std::filesystem::path& file) = 0;
    // As CaptureLater, and waits until the file is written; false, with the reason logged, when it
    // cannot be (or an earlier picture could not).
    bool Capture(const std::filesystem::path& file);
    // Waits until every picture handed on is written; false when one could not be (logged).
    bool FinishCaptures() { return writer_.Finish(); }
    // Captures later to the next free "capture-NNNN.png" in the folder; the file it goes to, or empty.
    std::filesystem::path CaptureInto(const std::filesystem::path& folder);

    // Joins the engine's frame; an earlier engine is left first.
    void AttachTo(Engine& engine);
    void Detach();

protected:
    Renderer() = default;
    virtual void PumpEvents() {}
    PictureWriter& Writer() { return writer_; }

private:
    std::uint64_t engineGeneration_ = 0;
    Engine::HookId renderHook_ = 0;
    Engine::HookId inputHook_ = 0;
    int nextCapture_ = 1;
    // Holds its own copies of the pictures, so it still writes them once the drawing state is gone.
    PictureWriter writer_;
};

} // namespace platform
