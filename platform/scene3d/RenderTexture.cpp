/*
 * Implements render targets and a pool that lends them out by width, height and depth.
 * GetTemporary takes a free target or makes one and notes it as out; ReleaseTemporary needs that
 * note to move the target back. The free lists own their targets, the out list merely watches
 * them.
 */
#include "platform/scene3d/RenderTexture.h"

#include "platform/engine/Singleton.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace platform {
namespace {
// Applied to pool keys too, so requests for 24 and 32 bits share one list.
int SupportedDepth(int bits) {
    return bits == 0 || bits == 16 ? bits : 24;
}

struct Pool {
    using Key = std::tuple<int, int, int>;
    std::map<Key, std::vector<std::shared_ptr<RenderTexture>>> free;
    // Weak, so a borrower that drops its target without releasing it still frees it.
    std::vector<std::weak_ptr<RenderTexture>> out;
};

Pool& ThePool() {
    // Never destroyed: a texture handed out may be released after the program's statics are gone.
    auto& pool = Singleton<Pool*>([](Pool*& p) {
        // Empties the pool but leaves the Pool object at its address.
        if (p) {
            p->free.clear();
            p->out.clear();
        }
    });
    if (!pool)
        pool = new Pool;
    return *pool;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Texture(width, height, {}, std::move(name)), depthBits_(SupportedDepth(depthBits)) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits, std::string name) {
    return std::make_shared<RenderTexture>(width, height, depthBits, std::move(name));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& pool = ThePool();
    auto& list = pool.free[{width, height, SupportedDepth(depthBits)}];
    std::shared_ptr<RenderTexture> texture;
    if (!list.empty()) {
        // A reused target comes back as it was released, without clearing.
        texture = std::move(list.back());
        list.pop_back();
    } else {
        texture = Create(width, height, depthBits,
                         "Temporary " + std::to_string(width) + "x" + std::to_string(height));
    }
    pool.out.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture)
        return;
    auto& pool = ThePool();
    auto it = std::find_if(pool.out.begin(), pool.out.end(),
                           [&](const std::weak_ptr<RenderTexture>& w) { return w.lock() == texture; });
    if (it == pool.out.end())
        return;
    // With the note gone, a second release of the same target finds nothing and is ignored, so it
    // cannot be lent to two borrowers.
    pool.out.erase(it);
    pool.free[{texture->Width(), texture->Height(), texture->DepthBits()}].push_back(texture);
}

std::size_t RenderTexture::FreeTemporaryCount() {
    std::size_t n = 0;
    for (auto& [key, list] : ThePool().free)
        n += list.size();
    return n;
}

std::size_t RenderTexture::TemporaryInUseCount() {
    auto& out = ThePool().out;
    // Forgets targets that were destroyed without being released before counting.
    out.erase(std::remove_if(out.begin(), out.end(), [](auto& w) { return w.expired(); }), out.end());
    return out.size();
}

void RenderTexture::ClearTemporaryPool() {
    // Someone may still hold a target after returning it, so its GPU storage is given up
    // explicitly.
    for (auto& [key, list] : ThePool().free)
        for (auto& t : list)
            t->Release();
    ThePool().free.clear();
}

} // namespace platform
