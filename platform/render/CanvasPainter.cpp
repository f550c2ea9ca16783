/*
 * Draws a list of canvas items with an SDL renderer in two phases. Prepare walks the items in
 * order and turns texts, images and lines into a recorded frame of steps, vertices and indices,
 * and tells whether it differs from the frame drawn last. DrawPrepared then plays those steps and
 * keeps the frame for the next comparison, so a caller can skip drawing when nothing changed.
 * Triangles sharing a texture gather in one batch, which must be flushed before a step of another
 * kind is recorded or the order on screen would break. Textures, grey copies, glyph pages and
 * ready-scaled pictures are cached between frames, and upload numbers tell when the pixels behind
 * a texture pointer have changed.
 */
#include "platform/render/CanvasPainter.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILineRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Glyph pages of one font size: most sizes show a few dozen glyphs, so the first page is small and each
// further one doubles, up to the largest.
constexpr float kPi = 3.14159265358979f;

// Clamps before scaling, so a value outside 0..1 cannot wrap round in the byte, and rounds to the
// nearest: 0.5 gives 127.5 and so 128.
std::uint8_t Byte(float c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// A texture coordinate within the picture: the renderer refuses a whole batch for one a hair outside
// it, as the arithmetic of a part of a picture (a sprite of a sheet, a fill's share, a scrolled image)
// can give.
float Uv01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// The item's alpha scales only the colour's own alpha; red, green and blue stay as they are
// because blending applies the alpha later.
SDL_Color Tint(Color c, float alpha) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)};
}

// The brightness weights of the greyscale material.
float Luma(float r, float g, float b) {
    // The weights add up to 1, so white stays 1 and a grey keeps its value.
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

// Where a ray from the rect's centre at that angle leaves the rect.
Vec2 Boundary(const Rect& r, float angle) {
    // The ray meets the nearer of the vertical and horizontal sides, which is the larger of the
    // two ratios. In a 200 by 100 rect at 45 degrees these are 0.0071 and 0.0141, so t is about
    // 70.7 and the ray leaves through the top, 50 right of the centre. The 1e-6 floors avoid
    // dividing by zero for a flat rect.
    float hw = r.width / 2, hh = r.height / 2;
    float c = std::cos(angle), s = std::sin(angle);
    float t = 1 / std::max(std::abs(c) / std::max(hw, 1e-6f), std::abs(s) / std::max(hh, 1e-6f));
    return {r.x + hw + c * t, r.y + hh + s * t};
}

// The outline of a radial fill: the centre's sweep from the origin edge, clockwise or not.
std::vector<Vec2> RadialOutline(const Rect& r, int origin, bool clockwise, float amount) {
    // The amount must not be 0, since the angles are divided by the sweep; DrawImage calls this
    // only for amounts between 0 and 1. For a square filled clockwise from the bottom by 0.25, the
    // sweep is -pi/2 and the points are the middle of the bottom, the lower left corner and the
    // middle of the left side.
    static constexpr float starts[] = {-kPi / 2, 0, kPi / 2, kPi}; // bottom, right, top, left
    float a0 = starts[std::clamp(origin, 0, 3)];
    float sweep = 2 * kPi * amount * (clockwise ? -1.0f : 1.0f);
    std::vector<float> angles{a0};
    float hw = r.width / 2, hh = r.height / 2;
    float corner = std::atan2(hh, hw);
    const float corners[] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    // Corner angles strictly inside the sweep, in sweep order.
    std::vector<float> inside;
    // The sweep can end anywhere from -5pi/2 (clockwise from the bottom) to 3pi (anticlockwise
    // from the left), while the corner angles lie between 0 and 2pi, so they are tried shifted by
    // whole turns.
    for (int turn = -2; turn <= 2; ++turn)
        for (float c : corners) {
            float a = c + static_cast<float>(turn) * 2 * kPi;
            // The share of the sweep at which the corner is met. Dividing by the signed sweep
            // makes it positive in either direction; 0 and 1 are left out because the two end
            // points are added separately.
            float d = (a - a0) / sweep;
            if (d > 0 && d < 1)
                inside.push_back(a);
        }
    std::sort(inside.begin(), inside.end(),
              [&](float x, float y) { return (x - a0) / sweep < (y - a0) / sweep; });
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(a0 + sweep);
    std::vector<Vec2> points;
    for (float a : angles)
        points.push_back(Boundary(r, a));
    return points;
}

// The widest piece of a textured picture the software renderer is given (see Quad).
constexpr float kSoftwarePiece = 256;

} // namespace

// The renderer is borrowed and not destroyed here. uprightCopies chooses the paths meant for
// software rendering: copy steps for upright pictures, large turned pictures cut into pieces, and
// the ready pictures of ReadyFor.
CanvasPainter::CanvasPainter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, bool uprightCopies)
    : renderer_(renderer), fonts_(std::move(fonts)), uprightCopies_(uprightCopies) {}

// The renderer must still exist at this point, because SDL frees a renderer's textures along with
// it and these pointers would then be dangling.
CanvasPainter::~CanvasPainter() {
    for (auto& [key, ready] : ready_)
        if (ready.texture)
            SDL_DestroyTexture(ready.texture);
    for (auto& [key, cached] : textures_)
        if (cached.texture)
            SDL_DestroyTexture(cached.texture);
    for (auto& [key, atlas] : atlases_)
        for (auto* page : atlas.pages)
            SDL_DestroyTexture(page);
}

// Canvas y runs up from the bottom and SDL's runs down from the top: at a screen height of 1080, y
// 100 becomes 980.
SDL_FPoint CanvasPainter::ToScreen(const Affine& a, float x, float y) const {
    Vec2 w = a.Map(x, y);
    return {w.x, static_cast<float>(screenHeight_) - w.y};
}

// Must be called before vertices are added. Flush gives the pending batch the texture in current_,
// so it has to run before current_ changes.
void CanvasPainter::Use(SDL_Texture* texture) {
    if (texture != current_) {
        Flush();
        current_ = texture;
    }
}

CanvasPainter::Step CanvasPainter::StepFor(Step::Kind kind, SDL_Texture* texture) const {
    Step step;
    step.kind = kind;
    step.texture = texture;
    // The upload number goes into the step so that a frame using the same texture pointer with new
    // pixels, or a new texture at a reused address, does not compare equal to the drawn one.
    if (texture)
        if (auto it = contents_.find(texture); it != contents_.end())
            step.content = it->second.upload;
    return step;
}

// Closes the current batch as one triangle step and starts the next where the buffers end. An
// empty batch records no step, so calling this repeatedly is harmless. The step keeps offsets
// rather than pointers, since the vectors may still grow and move.
void CanvasPainter::Flush() {
    const int vertices = static_cast<int>(frame_.vertices.size()) - batchVertex_;
    if (vertices > 0) {
        Step step = StepFor(Step::Kind::Triangles, current_);
        step.firstVertex = batchVertex_;
        step.vertexCount = vertices;
        step.firstIndex = batchIndex_;
        step.indexCount = static_cast<int>(frame_.indices.size()) - batchIndex_;
        frame_.steps.push_back(step);
    }
    batchVertex_ = static_cast<int>(frame_.vertices.size());
    batchIndex_ = static_cast<int>(frame_.indices.size());
}

void CanvasPainter::SetClip(bool clipped, const SDL_Rect& clip) {
    bool same =
        clipped == clipped_ &&
        (!clipped || (clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h));
    if (same)
        return;
    // Triangles gathered so far belong under the old clip, so they are recorded before the clip
    // step.
    Flush();
    clipped_ = clipped;
    clip_ = clip;
    Step step = StepFor(Step::Kind::Clip, nullptr);
    step.clipped = clipped;
    if (clipped) {
        step.fromX = clip.x;
        step.fromY = clip.y;
        step.fromW = clip.w;
        step.fromH = clip.h;
    }
    frame_.steps.push_back(step);
}

// Records a rect by the cheapest means that can show it: a fill for an upright plain one, a copy
// for an upright unmirrored picture in software, else triangles. In uv, v0 is the top edge of the
// picture and v1 the bottom.
void CanvasPainter::Quad(SDL_Texture* texture, const Affine& a, Rect r, Uv uv, SDL_Color color) {
    if (r.width <= 0 || r.height <= 0)
        return;
    if (!texture && a.ax.y == 0 && a.ay.x == 0) {
        // An upright plain rectangle: renderers fill these much faster than two triangles.
        Flush();
        // Two opposite corners are enough for an upright rect. The minimum and the absolute
        // differences also put it right when a negative scale has swapped them.
        SDL_FPoint p0 = ToScreen(a, r.x, r.y), p1 = ToScreen(a, r.XMax(), r.YMax());
        Step step = StepFor(Step::Kind::Fill, nullptr);
        step.x = std::min(p0.x, p1.x);
        step.y = std::min(p0.y, p1.y);
        step.w = std::abs(p1.x - p0.x);
        step.h = std::abs(p1.y - p0.y);
        step.r = color.r, step.g = color.g, step.b = color.b, step.a = color.a;
        frame_.steps.push_back(step);
        return;
    }
    if (texture && uprightCopies_ && a.ax.y == 0 && a.ay.x == 0 && a.ax.x > 0 && a.ay.y > 0) {
        // An upright picture: a tinted copy, which software rendering does far faster than triangles.
        Flush();
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // A copy step cannot mirror, which is why both scales had to be positive above; the upper
        // left corner is then the rect's least x and greatest y.
        SDL_FPoint topLeft = ToScreen(a, r.x, r.YMax()), bottomRight = ToScreen(a, r.XMax(), r.y);
        Step step = StepFor(Step::Kind::Copy, texture);
        step.x = topLeft.x;
        step.y = topLeft.y;
        step.w = bottomRight.x - topLeft.x;
        step.h = bottomRight.y - topLeft.y;
        step.fromX = static_cast<int>(std::lround(uv.u0 * static_cast<float>(tw)));
        step.fromY = static_cast<int>(std::lround(uv.v0 * static_cast<float>(th)));
        step.fromW = static_cast<int>(std::lround((uv.u1 - uv.u0) * static_cast<float>(tw)));
        step.fromH = static_cast<int>(std::lround((uv.v1 - uv.v0) * static_cast<float>(th)));
        // Less than half a texel rounds to nothing: a fill share of 0.01 of a 40 pixel wide
        // picture is 0.4, so 0 columns, and the step is dropped.
        if (step.fromW <= 0 || step.fromH <= 0)
            return;
        step.r = color.r, step.g = color.g, step.b = color.b, step.a = color.a;
        frame_.steps.push_back(step);
        return;
    }
    Use(texture);
    // SDL's software renderer fails (reads outside the picture and crashes) on large turned textured
    // triangles: there a large picture goes out as a grid of pieces no wider than kSoftwarePiece.
    int pieces = 1;
    if (texture && uprightCopies_) {
        // The extent is the larger difference between two opposite corners on the screen. At 600
        // pixels it takes 3 pieces a side, nine in all; the count stays between 1 and 16.
        const SDL_FPoint p0 = ToScreen(a, r.x, r.y), p1 = ToScreen(a, r.XMax(), r.YMax());
        const float extent = std::max(std::abs(p1.x - p0.x), std::abs(p1.y - p0.y));
        pieces = std::clamp(static_cast<int>(std::ceil(extent / kSoftwarePiece)), 1, 16);
    }
    for (int j = 0; j < pieces; ++j)
        for (int i = 0; i < pieces; ++i) {
            // Neighbouring pieces work out their shared edge from the same fraction, so they meet
            // without a gap. With two pieces a side and v from 0 to 1, the lower row has vBottom 1
            // and vTop 0.5.
            const float fx0 = static_cast<float>(i) / pieces, fx1 = static_cast<float>(i + 1) / pieces;
            const float fy0 = static_cast<float>(j) / pieces, fy1 = static_cast<float>(j + 1) / pieces;
            const float x0 = r.x + r.width * fx0, x1 = r.x + r.width * fx1;
            const float y0 = r.y + r.height * fy0, y1 = r.y + r.height * fy1;
            const float u0 = Uv01(uv.u0 + (uv.u1 - uv.u0) * fx0), u1 = Uv01(uv.u0 + (uv.u1 - uv.u0) * fx1);
            // v runs from the top (v0) down to the bottom (v1) while y runs up.
            const float vTop = Uv01(uv.v1 + (uv.v0 - uv.v1) * fy1),
                        vBottom = Uv01(uv.v1 + (uv.v0 - uv.v1) * fy0);
            // Indices count from the start of the batch, not of the frame, because Run hands SDL
            // the vertices beginning at the batch's first one.
            const int base = static_cast<int>(frame_.vertices.size()) - batchVertex_;
            frame_.vertices.push_back({ToScreen(a, x0, y0), color, {u0, vBottom}});
            frame_.vertices.push_back({ToScreen(a, x0, y1), color, {u0, vTop}});
            frame_.vertices.push_back({ToScreen(a, x1, y1), color, {u1, vTop}});
            frame_.vertices.push_back({ToScreen(a, x1, y0), color, {u1, vBottom}});
            const int order[] = {0, 1, 2, 0, 2, 3};
            for (int k : order)
                frame_.indices.push_back(base + k);
        }
}

// Draws triangles from the rect's centre to each pair of neighbouring points. The last point is
// not joined to the first, so a partial sweep stays open. Fewer than two points make no triangle.
void CanvasPainter::Fan(SDL_Texture* texture, const Affine& a, Rect r, Uv uv, const std::vector<Vec2>& points,
                        SDL_Color color) {
    if (points.size() < 2 || r.width <= 0 || r.height <= 0)
        return;
    Use(texture);
    auto vertex = [&](Vec2 p) {
        float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
        return SDL_Vertex{ToScreen(a, p.x, p.y),
                          color,
                          {Uv01(uv.u0 + (uv.u1 - uv.u0) * fx), Uv01(uv.v1 - (uv.v1 - uv.v0) * fy)}};
    };
    int centre = static_cast<int>(frame_.vertices.size()) - batchVertex_;
    frame_.vertices.push_back(vertex({r.x + r.width / 2, r.y + r.height / 2}));
    for (auto& p : points)
        frame_.vertices.push_back(vertex(p));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        frame_.indices.push_back(centre);
        frame_.indices.push_back(centre + 1 + static_cast<int>(i));
        frame_.indices.push_back(centre + 2 + static_cast<int>(i));
    }
}

void CanvasPainter::Frame::Clear() {
    steps.clear();
    vertices.clear();
    indices.clear();
}

// Vertices are compared byte by byte, which works because SDL_Vertex consists of floats and colour
// bytes without padding. A difference such as 0 against -0 costs at most an extra redraw. The
// empty check keeps a null data pointer out of memcmp.
bool CanvasPainter::Frame::SameAs(const Frame& other) const {
    return steps == other.steps && indices == other.indices && vertices.size() == other.vertices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0);
}

// Records the frame without drawing it, though textures and glyphs are uploaded on the way. Later
// items come out on top. Returns true when the result differs from the last drawn frame or none
// has been drawn. The batch and clip state is reset first, matching the open clip with which
// DrawPrepared begins.
bool CanvasPainter::Prepare(const std::vector<DrawItem>& items, int screenHeight) {
    screenHeight_ = screenHeight;
    frame_.Clear();
    batchVertex_ = batchIndex_ = 0;
    current_ = nullptr;
    clipped_ = false;
    clip_ = {};
    // Done before any step is recorded, so the new frame cannot hold a texture freed here.
    PurgeTextures();
    for (const DrawItem& item : items) {
        if (!item.draw || item.alpha <= 0)
            continue;
        if (item.clipped) {
            // Rounds outwards so partly covered pixels stay inside, and flips y. At height 1080 a
            // clip from y 100 to 300.5 gives rows 779 to 980, a height of 201.
            int x0 = static_cast<int>(std::floor(item.clip.x));
            int y0 = static_cast<int>(std::floor(static_cast<float>(screenHeight) - item.clip.YMax()));
            int x1 = static_cast<int>(std::ceil(item.clip.XMax()));
            int y1 = static_cast<int>(std::ceil(static_cast<float>(screenHeight) - item.clip.y));
            if (x1 <= x0 || y1 <= y0)
                continue; // clipped away entirely
            SetClip(true, {x0, y0, x1 - x0, y1 - y0});
        } else {
            SetClip(false, {});
        }
        if (auto* text = dynamic_cast<Text*>(item.graphic))
            DrawText(*text, item);
        else if (auto* image = dynamic_cast<Image*>(item.graphic))
            DrawImage(*image, item);
        else if (auto* raw = dynamic_cast<RawImage*>(item.graphic))
            DrawRawImage(*raw, item);
        else if (auto* line = dynamic_cast<UILineRenderer*>(item.graphic))
            DrawLine(*line, item);
    }
    Flush();
    prepared_ = true;
    return !hasDrawn_ || !frame_.SameAs(drawn_);
}

void CanvasPainter::Run(const Step& step) {
    switch (step.kind) {
    case Step::Kind::Triangles:
        if (SDL_RenderGeometry(renderer_, step.texture, frame_.vertices.data() + step.firstVertex,
                               step.vertexCount, frame_.indices.data() + step.firstIndex,
                               step.indexCount) != 0) {
            // Told once per run of the program, for all painters together, since a failing batch
            // would otherwise fill the log on every frame.
            static bool told = false;
            if (!told)
                Log::Error(std::string("drawing failed: ") + SDL_GetError());
            told = true;
        }
        break;
    case Step::Kind::Fill: {
        if (uprightCopies_ && step.a < 255) {
            // Whole pixels, as the software renderer takes them.
            const SDL_Rect to{static_cast<int>(step.x), static_cast<int>(step.y),
                              std::max(static_cast<int>(step.w), 1), std::max(static_cast<int>(step.h), 1)};
            // The colour without its alpha, blended in by the copy: the software renderer blends a
            // picture of one alpha much faster than it fills with blending.
            ReadyKey key{nullptr, 0, 0, 0, 0, 0, to.w, to.h, step.r, step.g, step.b, 255};
            // The key holds 255 in place of the alpha, so a rectangle fading from 200 to 100 keeps
            // the same ready picture and only the alpha set on it changes. Without a ready picture
            // the ordinary fill below is used.
            if (SDL_Texture* ready = ReadyFor(key)) {
                SDL_SetTextureAlphaMod(ready, step.a);
                SDL_RenderCopy(renderer_, ready, nullptr, &to);
                break;
            }
        }
        const SDL_FRect rect{step.x, step.y, step.w, step.h};
        SDL_SetRenderDrawColor(renderer_, step.r, step.g, step.b, step.a);
        // Opaque needs no blending, which is much faster in software.
        if (step.a == 255)
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &rect);
        if (step.a == 255)
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        break;
    }
    case Step::Kind::Copy: {
        const SDL_Rect from{step.fromX, step.fromY, step.fromW, step.fromH};
        const SDL_FRect to{step.x, step.y, step.w, step.h};
        // The ready picture has a size in whole pixels, so the target is cut to whole pixels too.
        // One that is less than a pixel wide or high cannot have a ready picture and is copied
        // directly.
        const SDL_Rect whole{static_cast<int>(step.x), static_cast<int>(step.y), static_cast<int>(step.w),
                             static_cast<int>(step.h)};
        if (whole.w > 0 && whole.h > 0) {
            ReadyKey key{step.texture, step.content, from.x, from.y, from.w, from.h,
                         whole.w,      whole.h,      step.r, step.g, step.b, step.a};
            if (SDL_Texture* ready = ReadyFor(key)) {
                SDL_RenderCopy(renderer_, ready, nullptr, &whole);
                break;
            }
        }
        // The tint is state of the shared texture, so it is set for this one copy and put back to
        // white and opaque.
        SDL_SetTextureColorMod(step.texture, step.r, step.g, step.b);
        SDL_SetTextureAlphaMod(step.texture, step.a);
        SDL_RenderCopyF(renderer_, step.texture, &from, &to);
        SDL_SetTextureColorMod(step.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(step.texture, 255);
        break;
    }
    case Step::Kind::Clip: {
        const SDL_Rect clip{step.fromX, step.fromY, step.fromW, step.fromH};
        SDL_RenderSetClipRect(renderer_, step.clipped ? &clip : nullptr);
        // Leaves before the counter below, so a change of clip does not count as a draw call.
        return;
    }
    }
    ++drawCalls_;
}

// Mixes in the fields that make up a key, so the same picture at another size, part, tint or
// upload gets its own entry.
std::size_t CanvasPainter::ReadyKeyHash::operator()(const ReadyKey& key) const {
    std::size_t h = std::hash<const void*>{}(key.texture);
    auto mix = [&h](std::uint64_t v) {
        h ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix(key.content);
    // Two 32-bit values share one 64-bit word. The cast to unsigned first stops a negative one
    // from spreading its sign bits over the other half.
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.fromX)) << 32) |
        static_cast<std::uint32_t>(key.fromY));
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.fromW)) << 32) |
        static_cast<std::uint32_t>(key.fromH));
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.w)) << 32) |
        static_cast<std::uint32_t>(key.h));
    mix((static_cast<std::uint64_t>(key.r) << 24) | (key.g << 16) | (key.b << 8) | key.a);
    return h;
}

// Returns a picture already scaled and tinted to the target's size, so that drawing it is a plain
// copy, or null when the caller must draw by itself: on the first use, above the size limit, or
// when the texture cannot be made.
SDL_Texture* CanvasPainter::ReadyFor(const ReadyKey& key) {
    // Very large results cost more memory than they save.
    constexpr int kLargest = 4096;
    if (key.w > kLargest || key.h > kLargest)
        return nullptr;
    auto [entry, fresh] = ready_.try_emplace(key);
    Ready& ready = entry->second;
    ready.used = true;
    // Made on the second use, so a copy that changes every frame (a fade) is not made again each time.
    if (fresh)
        return nullptr;
    if (ready.texture)
        return ready.texture;
    // A plain colour needs no alpha channel, as Run sets its alpha on the finished texture. A
    // picture keeps one for its transparent parts.
    ready.texture =
        SDL_CreateTexture(renderer_, key.texture ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                          SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!ready.texture) {
        // Without the entry the next use counts as a first one again. The reference `ready` is
        // dead after this, hence the immediate return.
        ready_.erase(key);
        return nullptr;
    }
    // An opaque picture, untinted, covers what is below: a plain copy, much the fastest in software.
    const auto content = key.texture ? contents_.find(key.texture) : contents_.end();
    const bool covers = content != contents_.end() && content->second.opaque && key.a == 255;
    SDL_SetTextureBlendMode(ready.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // This runs in the middle of DrawPrepared, so the caller's render target is remembered and put
    // back, as is the blend mode the later steps rely on.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, ready.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!key.texture) {
        SDL_SetRenderDrawColor(renderer_, key.r, key.g, key.b, key.a);
        SDL_RenderClear(renderer_);
    } else {
        // The tint goes into the pixels; blending waits for the copy onto the target.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        const SDL_Rect from{key.fromX, key.fromY, key.fromW, key.fromH};
        // Blending is off so the source's pixels, alpha included, replace the cleared ones;
        // blending here as well as in the final copy would apply the alpha twice. The mode put
        // back afterwards is the one TextureFor and GlyphFor give their textures.
        SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(key.texture, key.r, key.g, key.b);
        SDL_SetTextureAlphaMod(key.texture, key.a);
        SDL_RenderCopy(renderer_, key.texture, &from, nullptr);
        SDL_SetTextureColorMod(key.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(key.texture, 255);
        SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return ready.texture;
}

// Runs once after each drawn frame. Entries that frame did not ask for are destroyed; the rest
// lose their mark and must be asked for again to survive the next one. This also clears out
// pictures made from an older upload, whose key no longer comes up.
void CanvasPainter::DropUnusedReady() {
    for (auto it = ready_.begin(); it != ready_.end();) {
        if (!it->second.used) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = ready_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

// Plays the prepared frame onto the current render target without clearing or presenting it. A
// second call without a new Prepare does nothing.
void CanvasPainter::DrawPrepared() {
    if (!prepared_)
        return;
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Step& step : frame_.steps)
        Run(step);
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropUnusedReady();
    // The swap keeps this frame for SameAs and hands the older frame's buffers to the next
    // Prepare, which clears and refills them.
    std::swap(frame_, drawn_);
    prepared_ = false;
    hasDrawn_ = true;
}

// Takes the images of the local origin and of the two unit points, and drops z. An object at (100,
// 50) with scale 2 gives origin (100, 50) and axes (2, 0) and (0, 2), so its local point (10, 5)
// lands on (120, 60). A tilted object is flattened without perspective.
CanvasPainter::Affine CanvasPainter::AffineOf(const SceneObject& object) {
    auto& t = object.GetTransform();
    Vec3 o = t.TransformPoint({0, 0, 0});
    Vec3 x = t.TransformPoint({1, 0, 0});
    Vec3 y = t.TransformPoint({0, 1, 0});
    return {{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
}

// Without a sprite texture the image is a plain rectangle in its colour. With one that cannot be
// uploaded it is left out, rather than shown as a solid box.
void CanvasPainter::DrawImage(Image& image, const DrawItem& item) {
    Color color = image.GetColor();
    // An alpha this low comes to at most 1 of 255 as a byte, so the item is skipped before any
    // texture work.
    if (color.a * item.alpha <= 0.002f)
        return;
    auto* rt = image.GetRectTransform();
    rt->Sync();
    Affine a = AffineOf(image.GetSceneObject());
    Rect r = image.DrawRect();
    SDL_Texture* texture = nullptr;
    Uv uv;
    const bool grey = image.Look() == FlatLook::Greyscale;
    if (const auto& sprite = image.GetSprite(); sprite && sprite->texture) {
        texture = TextureFor(grey ? GreyFor(sprite->texture, color) : sprite->texture);
        float w = static_cast<float>(sprite->texture->Width()),
              h = static_cast<float>(sprite->texture->Height());
        if (!texture || w <= 0 || h <= 0)
            return;
        // The sprite's rect counts from the top row of the sheet. A 64 by 64 sprite at (64, 0) on
        // a 256 by 128 sheet gets u from 0.25 to 0.5 and v from 0 to 0.5.
        uv = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.XMax() / w, sprite->rect.YMax() / h};
    }
    if (grey) { // the tint's colour is in the grey copy; a plain picture takes the tint's brightness
        const float g = texture ? 1 : Luma(color.r, color.g, color.b);
        color = {g, g, g, color.a};
    }
    SDL_Color tint = Tint(color, item.alpha);
    float f = image.FillAmount();
    if (image.Type() != ImageType::Filled || f >= 1) {
        Quad(texture, a, r, uv, tint);
        return;
    }
    if (f <= 0)
        return;
    switch (image.GetFillMethod()) {
    case FillMethod::Horizontal:
        // Rect and texture are cut by the same share, so the picture is uncovered and not
        // squeezed. With origin 1 the right part stays: at width 200 and amount 0.25, x moves by
        // 150, the width becomes 50 and u runs over the last quarter.
        if (image.FillOrigin() == 1) {
            r.x += r.width * (1 - f);
            uv.u0 = uv.u1 - (uv.u1 - uv.u0) * f;
        } else {
            uv.u1 = uv.u0 + (uv.u1 - uv.u0) * f;
        }
        r.width *= f;
        Quad(texture, a, r, uv, tint);
        break;
    case FillMethod::Vertical:
        // Origin 1 keeps the top part, so y moves up and v1 is pulled towards v0. Otherwise the
        // bottom stays: at 0.25 a whole picture shows v from 0.75 to 1.
        if (image.FillOrigin() == 1) {
            r.y += r.height * (1 - f);
            uv.v1 = uv.v0 + (uv.v1 - uv.v0) * f;
        } else {
            uv.v0 = uv.v1 - (uv.v1 - uv.v0) * f;
        }
        r.height *= f;
        Quad(texture, a, r, uv, tint);
        break;
    case FillMethod::Radial360:
        Fan(texture, a, r, uv, RadialOutline(r, image.FillOrigin(), image.FillClockwise(), f), tint);
        break;
    }
}

void CanvasPainter::DrawRawImage(RawImage& image, const DrawItem& item) {
    Color color = image.GetColor();
    if (color.a * item.alpha <= 0.002f)
        return;
    SDL_Texture* texture = nullptr;
    const bool grey = image.Look() == FlatLook::Greyscale;
    if (image.GetTexture()) {
        texture = TextureFor(grey ? GreyFor(image.GetTexture(), color) : image.GetTexture());
        if (!texture)
            return;
    }
    if (grey) {
        const float g = texture ? 1 : Luma(color.r, color.g, color.b);
        color = {g, g, g, color.a};
    }
    auto* rt = image.GetRectTransform();
    rt->Sync();
    Affine a = AffineOf(image.GetSceneObject());
    Rect uvRect = image.UvRect();
    // The uv rect's y is passed as the top edge, as Quad takes it. Without a texture the uv has no
    // effect and a plain rectangle is drawn.
    Quad(texture, a, rt->GetRect(), {uvRect.x, uvRect.y, uvRect.XMax(), uvRect.YMax()},
         Tint(color, item.alpha));
}

// Draws each segment as its own run of quads in the rect's local space, with nothing added at the
// joints. One Use before the loop is enough because nothing inside it flushes or changes the
// texture.
void CanvasPainter::DrawLine(UILineRenderer& line, const DrawItem& item) {
    Color color = line.GetColor();
    const auto& points = line.Points();
    const float half = line.LineThickness() / 2;
    if (color.a * item.alpha <= 0.002f || points.size() < 2 || half <= 0)
        return;
    SDL_Texture* texture = nullptr;
    if (line.GetTexture()) {
        texture = TextureFor(line.GetTexture());
        if (!texture)
            return;
    }
    line.GetRectTransform()->Sync();
    Affine a = AffineOf(line.GetSceneObject());
    SDL_Color tint = Tint(color, item.alpha);
    const float repeat = line.RepeatLength();
    Use(texture);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 from = points[i], to = points[i + 1];
        Vec2 along = to - from;
        const float length = along.Length();
        // Points that coincide give no direction, and dividing by their length would fail.
        if (length <= 0)
            continue;
        Vec2 dir = along * (1 / length);
        // The direction turned a quarter to the left, half the thickness long; v is 0 on that side
        // of the line and 1 on the other.
        Vec2 side{-dir.y * half, dir.x * half};
        // SDL clamps texture coordinates, so each copy of the texture gets a band of its own.
        const float step = repeat > 0 ? repeat : length;
        // With length 25 and a repeat of 10 the bands are 0 to 10, 10 to 20 and 20 to 25, and the
        // last shows u up to 0.5. Without a repeat length, one band stretches the texture over the
        // segment.
        for (float start = 0; start < length; start += step) {
            const float end = std::min(length, start + step);
            const float u1 = repeat > 0 ? (end - start) / repeat : 1;
            Vec2 p0 = from + dir * start, p1 = from + dir * end;
            int base = static_cast<int>(frame_.vertices.size()) - batchVertex_;
            auto vertex = [&](Vec2 p, float u, float v) {
                frame_.vertices.push_back({ToScreen(a, p.x, p.y), tint, {u, v}});
            };
            vertex(p0 + side, 0, 0);
            vertex(p1 + side, u1, 0);
            vertex(p1 - side, u1, 1);
            vertex(p0 - side, 0, 1);
            const int order[] = {0, 1, 2, 0, 2, 3};
            for (int k : order)
                frame_.indices.push_back(base + k);
        }
    }
}

void CanvasPainter::DrawText(Text& text, const DrawItem& item) {
    if (text.GetText().empty())
        return;
    const TextInfo& info = text.GetTextInfo();
    const auto& colors = text.DrawnColors();
    auto* rt = text.GetRectTransform();
    rt->Sync();
    Affine a = AffineOf(text.GetSceneObject());
    // A text mirrored by a negative horizontal scale (its own or a parent's) still reads left to right: it
    // is drawn unmirrored in the same box, turned about the box's middle.
    if (a.ax.x * a.ay.y - a.ax.y * a.ay.x < 0) {
        const Rect box = rt->GetRect();
        const float middle = box.x + box.width / 2;
        a.origin = {a.origin.x + a.ax.x * 2 * middle, a.origin.y + a.ax.y * 2 * middle};
        a.ax = {-a.ax.x, -a.ax.y};
    }
    float scale = a.ax.Length();
    if (scale <= 0)
        return;
    for (std::size_t i = 0; i < info.characters.size() && i < colors.size(); ++i) {
        const TextCharacter& ch = info.characters[i];
        if (!ch.visible)
            continue;
        Rgba c = colors[i];
        float alpha = c.a / 255.0f * item.alpha;
        if (alpha <= 0.002f)
            continue;
        SDL_Color color{c.r, c.g, c.b, Byte(alpha)};
        if (ch.isSprite) {
            auto sprite = Text::SheetSprite(ch.sprite);
            if (!sprite || !sprite->texture)
                continue;
            SDL_Texture* texture = TextureFor(sprite->texture);
            float w = static_cast<float>(sprite->texture->Width()),
                  h = static_cast<float>(sprite->texture->Height());
            if (!texture || w <= 0 || h <= 0)
                continue;
            Uv uv{sprite->rect.x / w, sprite->rect.y / h, sprite->rect.XMax() / w, sprite->rect.YMax() / h};
            // An inline sprite keeps its own colours and takes just the alpha from the text.
            Quad(texture, a, ch.Box(), uv, {255, 255, 255, color.a});
            continue;
        }
        // Glyphs are rasterised at the size they have on the screen, so they are not blown up from
        // a smaller one: size 24 at scale 1.5 asks for 36 pixels.
        int px = std::clamp(static_cast<int>(std::lround(ch.size * scale)), 1, 512);
        int fileId = fonts_->FileId(info.faces[static_cast<std::size_t>(ch.face)]);
        if (const Glyph* g = GlyphFor(fileId, px, ch.character)) {
            // Glyph measures are in screen pixels, and dividing by the scale brings them back to
            // local units, which the transform then enlarges again. At scale 1.5 a glyph 27 pixels
            // wide becomes 18 units and lands on 27 pixels.
            float w = static_cast<float>(g->rect.w) / scale, h = static_cast<float>(g->rect.h) / scale;
            float top = ch.baseline + static_cast<float>(g->ascent) / scale;
            const float page = static_cast<float>(g->pageSize);
            Uv uv{static_cast<float>(g->rect.x) / page, static_cast<float>(g->rect.y) / page,
                  static_cast<float>(g->rect.x + g->rect.w) / page,
                  static_cast<float>(g->rect.y + g->rect.h) / page};
            Quad(g->page, a, {ch.x, top - h, w, h}, uv, color);
        }
        if (ch.strike) {
            // The strike is at least one screen pixel thick however small the text. It spans the
            // whole advance, so those of neighbouring characters join, and it is drawn even when
            // the glyph itself is not available.
            float thickness = std::max(1 / scale, ch.size * 0.06f);
            Quad(nullptr, a, {ch.x, ch.baseline + ch.ascent * 0.3f - thickness / 2, ch.advance, thickness},
                 {}, color);
        }
    }
}

// Returns the SDL texture for a source, uploading only when the source is new or its revision has
// moved on. Null means there is nothing to draw with: no source, an empty one, or a texture that
// could not be created.
SDL_Texture* CanvasPainter::TextureFor(const std::shared_ptr<const Texture>& source) {
    if (!source || source->Width() <= 0 || source->Height() <= 0)
        return nullptr;
    auto& cached = textures_[source.get()];
    // The map is keyed by address, and a new Texture may get the address of a freed one. The weak
    // reference tells the two apart.
    bool same = !cached.source.expired() && cached.source.lock() == source;
    if (same && cached.revision == source->Revision() && cached.texture)
        return cached.texture;
    // With the same source and size the SDL texture is kept and just filled again; a changed size
    // needs a new one.
    if (!same || cached.width != source->Width() || cached.height != source->Height() || !cached.texture) {
        if (cached.texture)
            Forget(cached.texture);
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           source->Width(), source->Height());
        if (!cached.texture) {
            Log::Error("texture " + source->Name() + ": " + SDL_GetError());
            // Drops the entry so that the next call tries again. `cached` must not be touched
            // after this.
            textures_.erase(source.get());
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        cached.width = source->Width();
        cached.height = source->Height();
    }
    SDL_UpdateTexture(cached.texture, nullptr, source->Pixels().data(), source->Width() * 4);
    const auto& pixels = source->Pixels();
    bool opaque = true;
    // Looks at the alpha byte of each pixel and stops at the first that is not 255. ReadyFor uses
    // the result to copy without blending.
    for (std::size_t i = 3; i < pixels.size() && opaque; i += 4)
        opaque = pixels[i] == 255;
    // A fresh number for each upload makes recorded frames and ready pictures of the old pixels
    // stop matching.
    contents_[cached.texture] = {++uploads_, opaque};
    cached.source = source;
    cached.revision = source->Revision();
    return cached.texture;
}

std::shared_ptr<const Texture> CanvasPainter::GreyFor(const std::shared_ptr<const Texture>& source,
                                                      Color tint) {
    // The key leaves out the tint's alpha, since that is applied when drawing; a fade therefore
    // does not make a new grey copy for each step.
    const std::uint32_t key = Byte(tint.r) << 16 | Byte(tint.g) << 8 | Byte(tint.b);
    GreyCopy& copy = greys_[{source.get(), key}];
    if (copy.grey && copy.source.lock() == source && copy.revision == source->Revision())
        return copy.grey;
    const auto& pixels = source->Pixels();
    std::vector<std::uint8_t> out(pixels.size());
    // The tint is multiplied in before the brightness is taken, as the order changes the result
    // for coloured tints. A pure red pixel gives 76 under a white tint and 38 under a tint with
    // red 0.5. Alpha is carried over unchanged.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const std::uint8_t g = Byte(Luma(pixels[i] / 255.0f * tint.r, pixels[i + 1] / 255.0f * tint.g,
                                         pixels[i + 2] / 255.0f * tint.b));
        out[i] = out[i + 1] = out[i + 2] = g;
        out[i + 3] = pixels[i + 3];
    }
    copy.source = source;
    copy.revision = source->Revision();
    copy.grey = std::make_shared<Texture>(source->Width(), source->Height(), std::move(out),
                                          source->Name() + " grey");
    return copy.grey;
}

// The record goes together with the texture, or a later texture at the same address would inherit
// its upload number and opacity.
void CanvasPainter::Forget(SDL_Texture* texture) {
    contents_.erase(texture);
    SDL_DestroyTexture(texture);
}

void CanvasPainter::PurgeTextures() {
    // Grey copies go first: releasing one can make its own entry in textures_ expire, and the loop
    // below then frees that texture in the same pass.
    std::erase_if(greys_, [](const auto& entry) { return entry.second.source.expired(); });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture)
                Forget(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Finds a glyph in the atlas of its font file and pixel size, rasterising and uploading it on
// first use. The result may be null, and callers then draw no glyph.
const CanvasPainter::Glyph* CanvasPainter::GlyphFor(int fileId, int pixelSize, char32_t character) {
    Atlas& atlas = atlases_[{fileId, pixelSize}];
    if (auto it = atlas.glyphs.find(character); it != atlas.glyphs.end())
        return it->second ? &*it->second : nullptr;
    // The empty slot is stored before rasterising, so a character the fonts cannot supply is
    // remembered and not asked for again at this size.
    auto& slot = atlas.glyphs[character];
    GlyphBitmap bitmap;
    if (!fonts_->Glyph(fileId, pixelSize, character, bitmap))
        return nullptr;
    atlas.ascent = bitmap.ascent;
    const int w = bitmap.width, h = bitmap.height;
    const auto spot = atlas.shelf.Place(w, h);
    if (!spot)
        return nullptr;
    if (spot->newPage) {
        const int size = spot->pageSize;
        SDL_Texture* page =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
        if (!page) {
            atlas.shelf = GlyphShelf{}; // the next glyph asks for a page again
            return nullptr;
        }
        // A new static texture has undefined contents, so it is filled with transparent pixels;
        // otherwise smooth scaling could pick up stray colour around a glyph.
        std::vector<std::uint32_t> clear(static_cast<std::size_t>(size) * size, 0);
        SDL_UpdateTexture(page, nullptr, clear.data(), size * 4);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        atlas.pages.push_back(page);
        contents_[page] = {++uploads_, false};
    }
    // A glyph goes where no other is, so steps already showing the page still draw the same.
    SDL_Rect rect{spot->x, spot->y, w, h};
    // New glyphs go to the newest page, so pages.back() has to be the page the shelf is currently
    // filling.
    SDL_UpdateTexture(atlas.pages.back(), &rect, bitmap.rgba.data(), w * 4);
    // The page size is kept with the glyph because pages of one atlas can differ in size, and
    // DrawText divides by it to get texture coordinates.
    slot = Glyph{atlas.pages.back(), spot->pageSize, rect, atlas.ascent};
    return &*slot;
}

} // namespace platform
