/*
 * Draws render lists into textures with OpenGL on a thread of its own, with no window. Draw
 * digests the list and returns at once if the target still holds that picture; otherwise Run hands
 * DrawNow to the worker and waits. DrawNow brings meshes, textures and programs up to date in
 * tables keyed by address or shader, then draws the items in order, joining alike neighbours into
 * one call. Pixels travel back to memory later, when the target's pixel source calls ReadBack.
 * OpenGL calls belong on the worker, because the context is current only there.
 */
#include "platform/scene3d/GlRenderBackend.h"

#include "platform/engine/Log.h"
#include "platform/scene3d/RenderList.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/scene3d/Shader.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
// Must come before the header, which declares the OpenGL functions only when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {
constexpr int kFloatsPerVertex = 12;   // position 3, normal 3, uv 2, colour 4
constexpr int kFloatsPerInstance = 20; // model matrix 16, main colour 4
constexpr GLenum kPackInvert = 0x8758; // GL_PACK_INVERT_MESA, which the core profile header leaves out

// A mesh's buffers on the GPU. The table's key is a bare address, which a new mesh may reuse, so
// the weak pointer proves that the entry still belongs to the same object and the revision that
// its contents are current.
struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    std::uint64_t revision = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
};

struct GpuTexture {
    std::weak_ptr<const Texture> source;
    std::uint64_t revision = 0;
    GLuint texture = 0;
};

struct GpuTarget {
    std::weak_ptr<const Texture> source;
    std::uint64_t generation = 0;
    int width = 0, height = 0, depth = 0;
    GLuint fbo = 0, color = 0, depthBuffer = 0;
    // What was last drawn into it: the digest of its render list, the meshes and textures that digest
    // names by address (alive, so no other object took an address), and the target's revision after
    // the drawing (anything else writing its pixels means a redraw).
    std::uint64_t drawnDigest = 0;
    std::vector<std::weak_ptr<const void>> drawnInputs{};
    std::uint64_t drawnRevision = 0;
    // The drawing whose pixels the target has not read back yet.
    std::uint64_t drawing = 0;
    bool pending = false;
};

// 64 bits of everything one render depends on, so an unchanged view is not drawn again.
class Digest {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            Mix(w);
        }
        std::uint64_t w = 0;
        // An empty list may have no storage at all: memcpy is not given its null pointer.
        if (n > 0)
            std::memcpy(&w, p, n);
        // The tail holds at most 7 bytes, which on a little-endian machine leaves the top byte
        // free for their count. Twelve bytes become one full word and a tail of 4 bytes marked
        // with 4, so trailing zeros still make a difference.
        Mix(w ^ (std::uint64_t(n) << 56));
    }
    // Takes the raw bytes of the value, padding included, so it suits plain types without gaps;
    // stray padding would make equal views look different and be drawn again.
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
    template <class T> void List(const std::vector<T>& v) {
        // The length goes in first so that neighbouring lists cannot run together: {1}, {2, 3} and
        // {1, 2}, {3} hold the same elements in the same order.
        Value(v.size());
        Bytes(v.data(), v.size() * sizeof(T));
    }
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t Result() const { return h_; }

private:
    void Mix(std::uint64_t w) {
        h_ = (h_ ^ w) * 0x9e3779b97f4a7c15ull;
        // Multiplication carries changes only towards the higher bits; the shift brings them back
        // down so that the next word meets them everywhere.
        h_ ^= h_ >> 29;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

struct Program {
    GLuint id = 0;
    bool depthWrite = true;
    bool instancing = false; // its shader also builds a variant drawn per instance
    std::unordered_map<std::string, GLint> locations;
    GLint Location(const std::string& name) {
        auto it = locations.find(name);
        if (it != locations.end())
            return it->second;
        // A name the shader does not use gives -1, which is cached too. OpenGL ignores uniforms
        // set at -1, so most callers need no check.
        GLint at = glGetUniformLocation(id, name.c_str());
        locations.emplace(name, at);
        return at;
    }
};

void Interleave(const Mesh& mesh, std::vector<float>& out) {
    out.clear();
    out.reserve(mesh.VertexCount() * kFloatsPerVertex);
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        Vec3 p = mesh.positions[i];
        // Attribute lists may be shorter than the positions or empty. Each missing entry gets a
        // default, so every vertex takes exactly 12 floats and the fixed layout holds.
        Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3{0, 0, -1};
        Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{};
        out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
}

// The vertex inputs of the bound vertex array: the bound buffer's vertices, then the instances' model
// matrix and main colour, which only programs built for instances read.
void SetLayout(GLuint instances) {
    // A vertex takes 12 floats, 48 bytes, with its four inputs at byte offsets 0, 12, 24 and 32.
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
    // An attribute pointer remembers the buffer bound when it is set, so the switch has to come
    // after the four vertex inputs. The instance buffer stays bound afterwards, and whoever
    // uploads vertices next must bind their own.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // A matrix input takes four locations, one per column, so 4 to 7 hold the model matrix and 8
    // the colour at byte 64 of the 80 per instance.
    for (GLuint a = 4; a < 9; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, kFloatsPerInstance * sizeof(float),
                              reinterpret_cast<const void*>(std::size_t(a - 4) * 4 * sizeof(float)));
        // Advances these inputs once per instance and not once per vertex.
        glVertexAttribDivisor(a, 1);
    }
}

// Whether two materials draw alike but for "_Color".
bool AlikeButMainColor(const Material& a, const Material& b) {
    if (&a == &b)
        return true;
    if (a.ShaderName() != b.ShaderName() || a.Keywords() != b.Keywords() || a.Floats() != b.Floats() ||
        a.Textures() != b.Textures() || a.Blend() != b.Blend() ||
        a.GetTextureOffset("_MainTex") != b.GetTextureOffset("_MainTex"))
        return false;
    // Walks both colour tables side by side and steps over "_Color" in either, counting on both to
    // give their names in the same order. {"_Color", "_Rim"} matches {"_Rim"} if the two "_Rim"
    // values are equal.
    auto ia = a.Colors().begin(), ib = b.Colors().begin();
    const auto ea = a.Colors().end(), eb = b.Colors().end();
    while (true) {
        if (ia != ea && ia->first == "_Color")
            ++ia;
        if (ib != eb && ib->first == "_Color")
            ++ib;
        if (ia == ea || ib == eb)
            return ia == ea && ib == eb;
        if (ia->first != ib->first || !(ia->second == ib->second))
            return false;
        ++ia;
        ++ib;
    }
}

Color MainColorOf(const Material& material) {
    auto it = material.Colors().find("_Color");
    // White is also what Prepare sets before the material's own colours, so an instance looks the
    // same as a single draw.
    return it == material.Colors().end() ? Color{1, 1, 1, 1} : it->second;
}
} // namespace

struct GlRenderBackend::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    std::string renderer;
    int lastDrawCalls = 0;

    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuTexture> textures;
    std::unordered_map<const Texture*, GpuTarget> targets;
    std::map<std::string, Program> programs;
    std::set<std::string> reportedShaders;
    unsigned shaderRevision = 0;
    GpuMesh stream;       // transient meshes go through one buffer pair
    GLuint instances = 0; // the model matrices and main colours of one call's instances
    GLuint white = 0;
    bool packInvert = false; // the driver reads pixels back top row first
    // Shared by Interleave and the instance data, so one use must have been uploaded before the
    // next begins.
    std::vector<float> scratch;
    // Bottom-up rows on their way to or from the GPU; kept between calls to avoid allocating a new
    // buffer for each picture.
    std::vector<std::uint8_t> pixels;

    // The context's own thread.
    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake, done;
    std::function<void()> job;
    bool quit = false;

    // Runs work on the worker and returns when it is finished, so the work may refer to the
    // caller's locals. There is one job slot, hence one caller at a time. It must not be called
    // from the worker, which holds the mutex during a job and would wait for itself.
    void Run(std::function<void()> work) {
        std::unique_lock lock(mutex);
        job = std::move(work);
        wake.notify_one();
        done.wait(lock, [this] { return !job; });
    }

    void Loop(std::promise<std::string>* started);
    std::string Start();
    void Stop();
    bool DrawNow(const RenderList& list, const std::shared_ptr<RenderTexture>& target);
    GpuTarget* TargetFor(const std::shared_ptr<RenderTexture>& target);
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
    GpuMesh* MeshFor(const RenderItem& item);
    Program* ProgramFor(const Material& material, bool instanced);
    // Sets what one call draws with but the mesh: uniforms, textures, blending.
    void Prepare(Program& program, const Material& material, const RenderList& list, const Matrix4& model);
    void Purge();
    std::uint64_t DigestOf(const RenderList& list, const RenderTexture& target,
                           std::vector<std::weak_ptr<const void>>& inputs) const;
    // The pixels of one drawing, rows from the top; empty when that drawing is gone.
    std::vector<std::uint8_t> ReadBack(const Texture* key, std::uint64_t drawing);
    // Reads back what a target still owes before its colour buffer goes.
    void Settle(GpuTarget& t);
};

} // namespace platform

namespace platform {
namespace {
// Fills in the display and context as it goes, even when a later step fails, so that Start can
// release what was made. An empty answer means success, and the context is then current on the
// calling thread.
std::string MakeContext(EGLDisplay& display, EGLContext& context) {
    // Asked without a display, EGL lists its client extensions, or returns null if it cannot; the
    // null test below must therefore come before the search.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless") || !getPlatformDisplay)
        return "EGL has no surfaceless platform (Mesa's libegl-mesa0 missing?)";
    display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return "EGL cannot open the surfaceless display";
    // EGL starts out with OpenGL ES on each thread, so this has to precede the making of the
    // context.
    if (!eglBindAPI(EGL_OPENGL_API))
        return "EGL offers no desktop OpenGL";
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT)
        return "EGL cannot make an OpenGL 3.3 core context";
    // There is no surface to draw on, so all drawing goes into framebuffer objects.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        return "EGL cannot make the context current";
    return {};
}
} // namespace

// The worker's whole life: make the context, report through the promise, serve jobs until told to
// quit, then free the OpenGL objects while the context is still current. If there is no context it
// reports why and ends at once.
void GlRenderBackend::Impl::Loop(std::promise<std::string>* started) {
    std::string reason = MakeContext(display, context);
    if (reason.empty()) {
        renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // A core profile no longer gives the extensions as one string, so they are read one by
        // one, up to the first match.
        GLint extensions = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
        for (GLint i = 0; i < extensions && !packInvert; ++i)
            packInvert =
                std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)))) ==
                "GL_MESA_pack_invert";
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        const std::uint8_t pixel[] = {255, 255, 255, 255};
        // A single texel is already a complete mipmap chain, so this texture can be sampled
        // without setting its filters. It stands in where a material has no usable picture and
        // leaves the colour it is multiplied with unchanged.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glGenBuffers(1, &instances);
        glGenVertexArrays(1, &stream.vao);
        glGenBuffers(1, &stream.vbo);
        glGenBuffers(1, &stream.ibo);
        // The index buffer binding is stored in the bound vertex array, so the array has to be
        // bound first. The transient meshes' layout is set once here, since only the contents of
        // these buffers change later.
        glBindVertexArray(stream.vao);
        glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.ibo);
        SetLayout(instances);
        glBindVertexArray(0);
    }
    bool ok = reason.empty();
    started->set_value(reason);
    if (!ok)
        return;
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return job || quit; });
        if (quit)
            break;
        // Runs with the mutex held. Clearing the job afterwards is the signal that Run waits for,
        // so it must follow the work.
        job();
        job = nullptr;
        done.notify_all();
    }
    // Nobody hands over work after quit, so the tables can be taken apart without the lock.
    lock.unlock();
    for (auto& [_, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [_, t] : textures)
        glDeleteTextures(1, &t.texture);
    for (auto& [_, t] : targets) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depthBuffer);
    }
    for (auto& [_, p] : programs)
        glDeleteProgram(p.id);
    glDeleteBuffers(1, &instances);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglReleaseThread();
}

// Waits for the worker's report before returning, which keeps the promise on this stack alive for
// as long as the worker needs it. On failure the thread is joined here, because destroying a
// joinable thread ends the program.
std::string GlRenderBackend::Impl::Start() {
    std::promise<std::string> started;
    auto result = started.get_future();
    worker = std::thread([this, &started] { Loop(&started); });
    std::string reason = result.get();
    if (!reason.empty()) {
        worker.join();
        if (display != EGL_NO_DISPLAY) {
            if (context != EGL_NO_CONTEXT)
                eglDestroyContext(display, context);
            eglTerminate(display);
        }
    }
    return reason;
}

void GlRenderBackend::Impl::Stop() {
    // Nothing to do if the thread never ran or has already been joined.
    if (!worker.joinable())
        return;
    // Pictures not read back yet are read now: their colour buffers go with the context.
    Run([this] {
        for (auto& [_, t] : targets)
            Settle(t);
    });
    {
        // Set under the mutex, so the worker cannot miss the change between testing its condition
        // and falling asleep.
        std::lock_guard lock(mutex);
        quit = true;
    }
    wake.notify_one();
    worker.join();
    // The display is left initialised: EGL shares it per process and another backend may use it.
}

// Frees the GPU objects of meshes, textures and targets that no longer exist. It calls OpenGL, so
// it belongs on the worker; the table entries do not keep their sources alive, which is why this
// sweep is needed.
void GlRenderBackend::Impl::Purge() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets.begin(); it != targets.end();) {
        if (it->second.source.expired()) {
            glDeleteFramebuffers(1, &it->second.fbo);
            glDeleteTextures(1, &it->second.color);
            glDeleteRenderbuffers(1, &it->second.depthBuffer);
            it = targets.erase(it);
        } else {
            ++it;
        }
    }
}

GpuTarget* GlRenderBackend::Impl::TargetFor(const std::shared_ptr<RenderTexture>& target) {
    // Makes an empty entry for a new target. Pointers to entries stay good while others are added,
    // so DrawNow can keep the one returned here for the whole drawing.
    auto& t = targets[target.get()];
    bool current = t.source.lock() == target && t.generation == target->GpuGeneration() &&
                   t.width == target->Width() && t.height == target->Height() &&
                   t.depth == target->DepthBits();
    if (current)
        return &t;
    // Must precede the deletions and the reset below: the read needs the old framebuffer and the
    // old drawing number. For a new entry it does nothing, and OpenGL ignores the deletion of name
    // 0.
    Settle(t);
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depthBuffer);
    t = GpuTarget{target, target->GpuGeneration(), target->Width(), target->Height(), target->DepthBits()};
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (t.depth > 0) {
        glGenRenderbuffers(1, &t.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer);
        // 16 bits only when asked for exactly; any other positive depth gets 24.
        glRenderbufferStorage(GL_RENDERBUFFER, t.depth == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render target " + std::to_string(t.width) + "x" + std::to_string(t.height) +
                   " cannot be made; not drawn");
        return nullptr;
    }
    return &t;
}

GLuint GlRenderBackend::Impl::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return white;
    // A target drawn here is sampled straight from its colour buffer.
    if (auto it = targets.find(texture.get()); it != targets.end() && it->second.source.lock() == texture)
        return it->second.color;
    // The entry is reused only if it belongs to this very texture at its present revision.
    // Otherwise the OpenGL name is kept and its contents are replaced.
    auto& t = textures[texture.get()];
    if (t.source.lock() == texture && t.revision == texture->Revision())
        return t.texture;
    if (!t.texture)
        glGenTextures(1, &t.texture);
    t.source = texture;
    t.revision = texture->Revision();
    // Texture rows run from the top; OpenGL's from the bottom.
    int w = texture->Width(), h = texture->Height();
    const auto& src = texture->Pixels();
    pixels.resize(src.size());
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[std::size_t(y) * w * 4], &src[std::size_t(h - 1 - y) * w * 4],
                    std::size_t(w) * 4);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    // Takes the rows as tightly packed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t.texture;
}

GpuMesh* GlRenderBackend::Impl::MeshFor(const RenderItem& item) {
    const Mesh& mesh = *item.mesh;
    // Transient meshes share the stream buffers and are uploaded on each call, so the returned
    // mesh holds this item only until the next transient one.
    GpuMesh* m = &stream;
    if (!item.transient) {
        m = &meshes[&mesh];
        if (m->source.lock() == item.mesh && m->revision == mesh.Revision())
            return m;
        if (!m->vao) {
            glGenVertexArrays(1, &m->vao);
            glGenBuffers(1, &m->vbo);
            glGenBuffers(1, &m->ibo);
            glBindVertexArray(m->vao);
            glBindBuffer(GL_ARRAY_BUFFER, m->vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->ibo);
            // Needed once per vertex array: later uploads replace the contents of the same buffer
            // names, and the array keeps pointing at them.
            SetLayout(instances);
        }
        m->source = item.mesh;
        m->revision = mesh.Revision();
    }
    Interleave(mesh, scratch);
    // The index upload goes to whichever buffer the bound vertex array holds, so without this it
    // would overwrite the indices of another mesh.
    glBindVertexArray(m->vao);
    glBindBuffer(GL_ARRAY_BUFFER, m->vbo);
    glBufferData(GL_ARRAY_BUFFER, scratch.size() * sizeof(float), scratch.data(),
                 item.transient ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.data(),
                 item.transient ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    return m;
}

namespace {
// Returns 0 and fills log on failure. OpenGL never gives a shader the name 0, so callers can test
// the result directly.
GLuint Compile(GLenum kind, const std::string& text, std::string& log) {
    GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[1024] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

Program* GlRenderBackend::Impl::ProgramFor(const Material& material, bool instanced) {
    // A change in the shader library drops every program, along with the cached uniform locations,
    // so each is built again when next used.
    if (shaderRevision != ShaderLibrary::Revision()) {
        for (auto& [_, p] : programs)
            glDeleteProgram(p.id);
        programs.clear();
        shaderRevision = ShaderLibrary::Revision();
    }
    // One program per shader, keyword set and variant: shader "Lit" with keyword "A" has the key
    // "Lit|A", and its instanced form adds a line to that.
    std::string key = material.ShaderName();
    for (const auto& k : material.Keywords())
        key += "|" + k;
    if (instanced)
        key += "\ninstanced";
    // A failed build stays in the table with id 0, so it is not compiled again for every item; the
    // caller skips the item instead.
    if (auto it = programs.find(key); it != programs.end())
        return it->second.id ? &it->second : nullptr;
    Program& program = programs[key];
    const ShaderSource* source = ShaderLibrary::Find(material.ShaderName());
    std::string problem;
    if (!source) {
        problem = "is unknown; drawn unlit";
        source = ShaderLibrary::Find("Unlit");
    }
    // GLSL wants the version line before anything else, so the defines come between it and the
    // shader's own text.
    std::string header = "#version 330 core\n";
    for (const auto& k : material.Keywords())
        header += "#define " + k + " 1\n";
    if (instanced)
        header += "#define INSTANCED 1\n";
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + source->vertex, log);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, header + source->fragment, log) : 0;
    if (vs && fs) {
        program.id = glCreateProgram();
        glAttachShader(program.id, vs);
        glAttachShader(program.id, fs);
        glLinkProgram(program.id);
        GLint ok = 0;
        glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buffer[1024] = {};
            glGetProgramInfoLog(program.id, sizeof buffer, nullptr, buffer);
            log = buffer;
            glDeleteProgram(program.id);
            program.id = 0;
        }
    }
    // Once attached, a shader marked for deletion lives on until its program goes, so both can be
    // released here whether or not the link worked.
    if (vs)
        glDeleteShader(vs);
    if (fs)
        glDeleteShader(fs);
    if (!program.id)
        problem = "does not compile (" + log + "); not drawn";
    program.depthWrite = source->depthWrite;
    program.instancing = source->instancing;
    // The set lets each key through once, so a broken shader does not fill the log on every frame.
    if (!problem.empty() && reportedShaders.insert(key).second)
        Log::Error("shader \"" + material.ShaderName() + "\" " + problem);
    return program.id ? &program : nullptr;
}

void GlRenderBackend::Impl::Prepare(Program& program, const Material& material, const RenderList& list,
                                    const Matrix4& model) {
    // Uniforms go to the program in use, so this has to come before all of them.
    glUseProgram(program.id);
    glUniformMatrix4fv(program.Location("uModel"), 1, GL_FALSE, model.m.data());
    glUniformMatrix4fv(program.Location("uView"), 1, GL_FALSE, list.view.m.data());
    glUniformMatrix4fv(program.Location("uProjection"), 1, GL_FALSE, list.projection.m.data());
    glUniform1i(program.Location("uLightCount"), static_cast<GLint>(list.lights.size()));
    for (std::size_t i = 0; i < list.lights.size(); ++i) {
        const auto& l = list.lights[i];
        std::string n = std::to_string(i);
        glUniform3f(program.Location("uLightDirection[" + n + "]"), l.direction.x, l.direction.y,
                    l.direction.z);
        glUniform3f(program.Location("uLightColor[" + n + "]"), l.color.r, l.color.g, l.color.b);
    }
    glUniform3f(program.Location("uAmbient"), list.ambient.r, list.ambient.g, list.ambient.b);
    // The default for materials without a main colour. It has to precede the loop over the
    // colours, which overwrites it where "_Color" is set.
    glUniform4f(program.Location("_Color"), 1, 1, 1, 1);
    for (const auto& [name, value] : material.Floats())
        glUniform1f(program.Location(name), value);
    for (const auto& [name, c] : material.Colors())
        glUniform4f(program.Location(name), c.r, c.g, c.b, c.a);
    int unit = 0;
    bool mainSet = false;
    for (const auto& [name, texture] : material.Textures()) {
        GLint at = program.Location(name);
        // A texture the shader does not sample takes up no unit and is not uploaded.
        if (at < 0)
            continue;
        // The unit is chosen before TextureFor runs, since an upload binds its texture too and
        // would otherwise displace the one on the previous unit.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, TextureFor(texture));
        glUniform1i(at, unit++);
        mainSet = mainSet || name == "_MainTex";
    }
    const Vec2 offset = material.GetTextureOffset("_MainTex");
    glUniform2f(program.Location("uMainTexOffset"), offset.x, offset.y);
    if (!mainSet) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, white);
        glUniform1i(program.Location("_MainTex"), unit);
    }
    switch (material.Blend()) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that coverage adds up in the target: 0.5 drawn over 0.5
        // gives 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds light to the colours but leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
    // Blended surfaces leave the depth buffer alone, so they do not hide what is drawn behind them
    // later.
    glDepthMask(program.depthWrite && material.Blend() == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
}

bool GlRenderBackend::Impl::DrawNow(const RenderList& list, const std::shared_ptr<RenderTexture>& target) {
    Purge();
    GpuTarget* t = TargetFor(target);
    if (!t)
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    GLint x = static_cast<GLint>(list.viewport.x * t->width),
          y = static_cast<GLint>(list.viewport.y * t->height);
    // Adding 0.5 rounds the size to the nearest pixel: 0.333 of 900 is 299.7, which becomes 300.
    GLsizei w = static_cast<GLsizei>(list.viewport.width * t->width + 0.5f);
    GLsizei h = static_cast<GLsizei>(list.viewport.height * t->height + 0.5f);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // Clearing ignores the viewport and obeys the scissor, so this keeps the clear inside the
    // list's part of the target.
    glScissor(x, y, w, h);
    GLbitfield clear = 0;
    if (list.clearColor) {
        glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (list.clearDepth && t->depth > 0) {
        // The depth mask applies to clearing as well, and Prepare may have left it off.
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear)
        glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    if (t->depth > 0) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // meshes wind clockwise seen from outside
    lastDrawCalls = 0;
    static const Material fallback("Unlit");
    auto materialOf = [](const RenderItem& item) -> const Material& {
        return item.material ? *item.material : fallback;
    };
    // Neighbours in the drawing order that share a mesh and differ only in where they stand and in their
    // main colour are drawn by one call, instance after instance, so the order and the picture stay.
    auto together = [&](const RenderItem& a, const RenderItem& b) {
        // Transient meshes are left out because they share one buffer pair, which holds only one
        // of them at a time.
        return !a.transient && !b.transient && a.mesh == b.mesh && a.subMesh == b.subMesh &&
               AlikeButMainColor(materialOf(a), materialOf(b));
    };
    const auto& items = list.items;
    for (std::size_t i = 0, next = 0; i < items.size(); i = next) {
        next = i + 1;
        const auto& item = items[i];
        if (!item.mesh || item.mesh->indices.empty())
            continue;
        const Material& material = materialOf(item);
        SubMesh sub = item.mesh->GetSubMesh(item.subMesh);
        if (sub.indexCount == 0)
            continue;
        // The plain program comes first, as it tells whether the shader has an instanced variant
        // at all. Programs live in a map that does not move its entries, so this pointer survives
        // the making of the variant.
        Program* program = ProgramFor(material, false);
        if (!program)
            continue;
        if (program->instancing) {
            while (next < items.size() && together(item, items[next]))
                ++next;
            // If the variant cannot be built, the group is given up and its items are drawn one by
            // one with the plain program.
            if (Program* shared = next - i > 1 ? ProgramFor(material, true) : nullptr)
                program = shared;
            else
                next = i + 1;
        }
        const auto count = static_cast<GLsizei>(next - i);
        Prepare(*program, material, list, item.model);
        // Goes before the instance data is gathered, because both fill scratch.
        GpuMesh* gpu = MeshFor(item);
        // With an index buffer bound, OpenGL reads this pointer as a byte offset: first index 6
        // becomes 24.
        const auto* first =
            reinterpret_cast<const void*>(std::size_t(sub.firstIndex) * sizeof(std::uint32_t));
        if (count > 1) {
            scratch.clear();
            for (std::size_t k = i; k < next; ++k) {
                const Color c = MainColorOf(materialOf(items[k]));
                scratch.insert(scratch.end(), items[k].model.m.begin(), items[k].model.m.end());
                scratch.insert(scratch.end(), {c.r, c.g, c.b, c.a});
            }
            glBindBuffer(GL_ARRAY_BUFFER, instances);
            glBufferData(GL_ARRAY_BUFFER, scratch.size() * sizeof(float), scratch.data(), GL_STREAM_DRAW);
            glBindVertexArray(gpu->vao);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                                    first, count);
        } else {
            glBindVertexArray(gpu->vao);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT, first);
        }
        ++lastDrawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    // The pixels are read back only when something reads them (the flat renderer showing the target, a
    // capture); a target drawn here is sampled from its colour buffer. Asking later also leaves the
    // rasteriser the time to finish before the read waits on it.
    glFlush();
    t->pending = true;
    const std::uint64_t drawing = ++t->drawing;
    const Texture* key = target.get();
    // The source carries a key and a number but no pointer into the table, so it can outlive the
    // entry and then simply finds nothing.
    target->SetPixelSource([this, key, drawing] { return ReadBack(key, drawing); });
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        Log::Error("OpenGL error " + std::to_string(error) + " while drawing");
        return false;
    }
    return true;
}

// Works from any thread: on the worker it reads directly, elsewhere through Run, which blocks
// until rows is filled.
std::vector<std::uint8_t> GlRenderBackend::Impl::ReadBack(const Texture* key, std::uint64_t drawing) {
    std::vector<std::uint8_t> rows;
    auto read = [&] {
        auto it = targets.find(key);
        // Each drawing is read at most once, and only while the target still holds it; otherwise
        // rows stays empty.
        if (it == targets.end() || it->second.drawing != drawing || !it->second.pending)
            return;
        GpuTarget& t = it->second;
        t.pending = false;
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Rows from the top, as textures keep them: read so by the driver where it can, saving a copy.
        rows.resize(std::size_t(t.width) * t.height * 4);
        if (packInvert) {
            glPixelStorei(kPackInvert, GL_TRUE);
            glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
            // Reset at once, since the setting would also apply to later reads.
            glPixelStorei(kPackInvert, GL_FALSE);
            return;
        }
        pixels.resize(rows.size());
        glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::size_t stride = std::size_t(t.width) * 4;
        // OpenGL's first row is the bottom one, so with a height of 600 row 0 is copied from row
        // 599.
        for (int row = 0; row < t.height; ++row)
            std::memcpy(&rows[row * stride], &pixels[(t.height - 1 - row) * stride], stride);
    };
    if (std::this_thread::get_id() == worker.get_id())
        read();
    else
        Run(read);
    return rows;
}

void GlRenderBackend::Impl::Settle(GpuTarget& t) {
    if (!t.pending)
        return;
    if (auto source = t.source.lock())
        source->Pixels(); // runs its pixel source, which reads back here on this thread
    // Also covers a target whose texture is gone, where there is nobody left to read for.
    t.pending = false;
}

std::uint64_t GlRenderBackend::Impl::DigestOf(const RenderList& list, const RenderTexture& target,
                                              std::vector<std::weak_ptr<const void>>& inputs) const {
    Digest d;
    d.Value(target.GpuGeneration());
    d.Value(target.Width());
    d.Value(target.Height());
    d.Value(target.DepthBits());
    d.Value(ShaderLibrary::Revision());
    d.Value(list.view.m);
    d.Value(list.projection.m);
    d.Value(list.viewport);
    d.Value(list.clearColor);
    d.Value(list.clearDepth);
    d.Value(list.background);
    d.Value(list.ambient);
    for (const auto& l : list.lights) {
        d.Value(l.direction);
        d.Value(l.color);
    }
    auto texture = [&](const std::shared_ptr<const Texture>& t) {
        d.Value(t.get());
        if (!t)
            return;
        d.Value(t->Revision());
        d.Value(t->Width());
        d.Value(t->Height());
        // The digest names the texture by address, so Draw later checks that it is still alive; a
        // new texture at the same address could otherwise pass for it.
        inputs.push_back(t);
    };
    for (const auto& item : list.items) {
        const Mesh* mesh = item.mesh.get();
        d.Value(mesh != nullptr);
        if (mesh && item.transient) {
            // Made for this frame: its contents are what count, not where it was made.
            d.List(mesh->positions);
            d.List(mesh->normals);
            d.List(mesh->uvs);
            d.List(mesh->colors);
            d.List(mesh->indices);
            d.List(mesh->subMeshes);
        } else if (mesh) {
            d.Value(mesh);
            d.Value(mesh->Revision());
            inputs.push_back(item.mesh);
        }
        d.Value(item.subMesh);
        d.Value(item.model.m);
        d.Value(item.transient);
        const Material* m = item.material.get();
        d.Value(m != nullptr);
        if (!m)
            continue;
        d.Text(m->ShaderName());
        for (const auto& k : m->Keywords())
            d.Text(k);
        for (const auto& [name, value] : m->Floats()) {
            d.Text(name);
            d.Value(value);
        }
        for (const auto& [name, c] : m->Colors()) {
            d.Text(name);
            d.Value(c);
        }
        for (const auto& [name, t] : m->Textures()) {
            d.Text(name);
            texture(t);
        }
        d.Value(m->Blend());
        d.Value(m->RenderQueue());
    }
    return d.Result();
}

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string* reason) {
    auto impl = std::make_unique<Impl>();
    std::string why = impl->Start();
    if (!why.empty()) {
        static bool reported = false;
        // One warning per process, however often a backend is tried; the caller still gets the
        // reason each time.
        if (!reported)
            Log::Warning("no OpenGL context: " + why + "; 3D is not drawn");
        reported = true;
        if (reason)
            *reason = why;
        return nullptr;
    }
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(impl)));
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GlRenderBackend::~GlRenderBackend() {
    // The worker uses the Impl's members, so it has to end before they are destroyed.
    impl_->Stop();
}

std::string GlRenderBackend::Name() const {
    return "OpenGL (" + impl_->renderer + ")";
}

bool GlRenderBackend::Draw(const RenderList& list, const std::shared_ptr<RenderTexture>& target) {
    if (!target || target->Width() <= 0 || target->Height() <= 0)
        return false;
    // The worker is idle between draws, so its tables are read here without it.
    std::vector<std::weak_ptr<const void>> inputs;
    // Taken before the drawing and compared with the digest stored after the last successful one.
    const std::uint64_t digest = impl_->DigestOf(list, *target, inputs);
    if (auto it = impl_->targets.find(target.get()); it != impl_->targets.end()) {
        const GpuTarget& t = it->second;
        auto alive = [](const std::weak_ptr<const void>& w) { return !w.expired(); };
        if (t.source.lock() == target && t.drawnDigest == digest && t.drawnRevision == target->Revision() &&
            std::all_of(t.drawnInputs.begin(), t.drawnInputs.end(), alive))
            return true; // the same view again: the picture is already there
    }
    bool drawn = false;
    impl_->Run([&] { drawn = impl_->DrawNow(list, target); });
    // Looked up again because a first drawing creates the entry. The revision is read only now,
    // after the new pixel source has been set.
    if (auto it = impl_->targets.find(target.get()); it != impl_->targets.end()) {
        GpuTarget& t = it->second;
        // A failed drawing forgets the stored digest and inputs, so the same view is tried again
        // next time.
        t.drawnDigest = drawn ? digest : 0;
        t.drawnInputs = drawn ? std::move(inputs) : std::vector<std::weak_ptr<const void>>{};
        t.drawnRevision = target->Revision();
    }
    return drawn;
}

int GlRenderBackend::LastDrawCalls() const {
    // A view that Draw skips as unchanged leaves this at the count of the last real drawing.
    return impl_->lastDrawCalls;
}

} // namespace platform
