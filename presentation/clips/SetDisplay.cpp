/*
 * Puts a number sign on a prop's material. Setup builds a resource path from the number and hands
 * it to LoadTexture, which checks the path and paints the picture in memory. Awake fetches the
 * material when the renderer is already known, and Setup tries again if there is still none.
 */
#include "presentation/clips/SetDisplay.h"

#include "platform/engine/Log.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Texture.h"

#include <charconv>
#include <vector>

namespace Quorvela::Dravonel::Animation {

namespace {

// A small board picture whose shade stands for the number: the renderer draws no text on 3D surfaces.
std::shared_ptr<const platform::Texture> MakeSign(int number) {
    constexpr int kSize = 16;
    // The remainder keeps the level within 60 to 249, so it fits a byte: 12 gives 444 % 190 = 64,
    // hence 124. As 37 and 190 share no factor, no two numbers from 0 to 130 get the same level.
    const auto level = static_cast<std::uint8_t>(60 + (number * 37) % 190);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4));
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 255;
        pixels[i + 1] = level;
        pixels[i + 2] = 0;
        pixels[i + 3] = 255;
    }
    return std::make_shared<platform::Texture>(kSize, kSize, std::move(pixels),
                                               std::string(SetDisplay::TEXTURE_FOLDER) + "/" +
                                                   SetDisplay::TEXTURE_PREFIX + std::to_string(number));
}

} // namespace

std::shared_ptr<const platform::Texture> SetDisplay::LoadTexture(const std::string& path) {
    const std::string prefix = std::string(TEXTURE_FOLDER) + "/" + TEXTURE_PREFIX;
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
        return nullptr;
    int number = -1;
    const char* first = path.data() + prefix.size();
    const char* last = path.data() + path.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Comparing with the printed form turns away leading zeros: "012" parses to 12 but prints as
    // "12", so it yields null.
    if (error != std::errc() || end != last || number < 0 || number > LAST_NUMBER ||
        std::to_string(number) != std::string(first, last))
        return nullptr;
    return MakeSign(number);
}

void SetDisplay::Awake() {
    if (_mesh)
        _mat = _mesh->GetMaterial();
}

void SetDisplay::Setup(int index) {
    const std::string path = std::string(TEXTURE_FOLDER) + "/" + TEXTURE_PREFIX + std::to_string(index);
    auto texture = LoadTexture(path);
    // An index outside 0 to 130 ends here, and the material keeps the texture it had.
    if (!texture) {
        platform::Log::Warning("no sign texture " + path);
        return;
    }
    if (!_mat && _mesh)
        _mat = _mesh->GetMaterial();
    if (_mat)
        _mat->SetTexture("_MainTex", std::move(texture));
}

} // namespace Quorvela::Dravonel::Animation
