#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/GlyphShelf.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class FontLibrary;
class Image;
class RawImage;
class SceneObject;
class Text;
class Texture;
class UILineRenderer;

// Draws a draw list with an SDL renderer: images (colour, sprite, tint, fills), raw images, lines
// (a textured band per segment, the texture repeated along it) and texts
// (glyphs from SDL2_ttf packed into atlas textures, coloured per character), clipped by masks. Triangles
// are batched per texture and clip rectangle. Interface coordinates (y up) become SDL's (y down). A frame
// is first worked out as a list of steps, so one that would draw the same as the last need not be drawn.
class CanvasPainter {
public:
    // uprightCopies: draw upright pictures as copies rather than triangles (faster in software; whole
    // pixels only, so accelerated renderers keep triangles).
    CanvasPainter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, bool uprightCopies = false);
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    // Works out how the list is drawn, uploading the pictures it needs, without drawing: true when that
    // differs from the drawing done last, so the target would show something else.
    bool Prepare(const std::vector<DrawItem>& items, int screenHeight);
    // Draws what Prepare worked out.
    void DrawPrepared();
    // Geometry submissions of the last drawing.
    int DrawCalls() const { return drawCalls_; }

private:
    struct Affine {
        Vec2 origin, ax, ay;
        Vec2 Map(float x, float y) const {
            return {origin.x + ax.x * x + ay.x * y, origin.y + ax.y * x + ay.y * y};
        }
    };
    struct Uv {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1; // left, top, right, bottom
    };
    struct Glyph {
        SDL_Texture* page = nullptr;
        int pageSize = 0;
        SDL_Rect rect{};
        int ascent = 0;
    };
    struct Atlas {
        std::vector<SDL_Texture*> pages;
        GlyphShelf shelf;
        int ascent = 0;
        std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
    };
    struct CachedTexture {
        std::weak_ptr<const Texture> source;
        std::uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // One step of a frame's drawing. A frame is kept whole, so the next can tell whether it draws the same.
    struct Step {
        enum class Kind : std::uint8_t { Triangles, Fill, Copy, Clip } kind = Kind::Triangles;
        SDL_Texture* texture = nullptr;
        std::uint64_t content = 0; // which upload of the texture's pixels it shows
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0; // Triangles
        float x = 0, y = 0, w = 0, h = 0;               // Fill and Copy: where on the target
        int fromX = 0, fromY = 0, fromW = 0, fromH = 0; // Copy: the texture's part; Clip: the rectangle
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool clipped = false; // Clip
        bool operator==(const Step&) const = default;
    };
    // A blended fill or a picture part copied at a size with a tint, made once as the software renderer
    // would make it for every such copy (a stretched, tinted picture, then blended in): while it is
    // used from frame to frame, each copy is only the blend. An entry without a texture has been asked
    // for once.
    struct ReadyKey {
        SDL_Texture* texture = nullptr; // null: a fill
        std::uint64_t content = 0;
        int fromX = 0, fromY = 0, fromW = 0, fromH = 0, w = 0, h = 0;
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const ReadyKey&) const = default;
    };
    struct ReadyKeyHash {
        std::size_t operator()(const ReadyKey& key) const;
    };
    struct Ready {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    struct Frame {
        std::vector<Step> steps;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices; // counted from the first vertex of their step
        bool SameAs(const Frame& other) const;
        void Clear();
    };

    static Affine AffineOf(const SceneObject& object);
    void DrawImage(Image& image, const DrawItem& item);
    void DrawRawImage(RawImage& image, const DrawItem& item);
    void DrawText(Text& text, const DrawItem& item);
    void DrawLine(UILineRenderer& line, const DrawItem& item);

    SDL_FPoint ToScreen(const Affine& a, float x, float y) const;
    void Quad(SDL_Texture* texture, const Affine& a, Rect local, Uv uv, SDL_Color color);
    void Fan(SDL_Texture* texture, const Affine& a, Rect local, Uv uv, const std::vector<Vec2>& points,
             SDL_Color color);
    void Use(SDL_Texture* texture);
    void SetClip(bool clipped, const SDL_Rect& clip);
    void Flush();

    SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
    // The picture as a greyscale material draws it under the tint: each pixel's brightness, the tint's
    // colour baked in. Kept per picture and tint while the picture lives.
    std::shared_ptr<const Texture> GreyFor(const std::shared_ptr<const Texture>& source, Color tint);
    const Glyph* GlyphFor(int fileId, int pixelSize, char32_t character);
    void PurgeTextures();
    void Forget(SDL_Texture* texture);
    Step StepFor(Step::Kind kind, SDL_Texture* texture) const;
    void Run(const Step& step);
    SDL_Texture* ReadyFor(const ReadyKey& key);
    void DropUnusedReady();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    bool uprightCopies_;
    int screenHeight_ = 0;
    Frame frame_; // the one being prepared
    Frame drawn_; // the one drawn last
    bool prepared_ = false, hasDrawn_ = false;
    int batchVertex_ = 0, batchIndex_ = 0; // where the open batch of triangles starts
    // Each upload into a texture gets a number of its own; a step names the one it shows.
    struct Content {
        std::uint64_t upload = 0;
        bool opaque = false; // every pixel
    };
    std::unordered_map<SDL_Texture*, Content> contents_;
    std::uint64_t uploads_ = 0;
    std::unordered_map<ReadyKey, Ready, ReadyKeyHash> ready_;
    SDL_Texture* current_ = nullptr;
    bool clipped_ = false;
    SDL_Rect clip_{};
    int drawCalls_ = 0;
    std::unordered_map<const Texture*, CachedTexture> textures_;
    struct GreyCopy {
        std::weak_ptr<const Texture> source;
        std::uint64_t revision = 0;
        std::shared_ptr<Texture> grey;
    };
    std::map<std::pair<const Texture*, std::uint32_t>, GreyCopy> greys_; // by picture and tint
    std::map<std::pair<int, int>, Atlas> atlases_;
};

} // namespace platform
