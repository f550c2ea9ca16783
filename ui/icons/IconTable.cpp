/*
 * Reads the icon table from JSON and turns its names into pictures on images and into the sheet
 * for rich text. Both display routes go through Picture, which looks up the glyph name, then its
 * code point in the font, and gets a white picture. Show leaves that picture white and tints the
 * image, whereas InstallTextSprites multiplies the colour into the pixels. A missing name or glyph
 * is logged and costs only that one icon.
 */
#include "ui/icons/IconTable.h"

#include "core/config/TableReader.h"
#include "platform/engine/Log.h"
#include "platform/ui/IconFont.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "ui/helpers/UtilityFunctions.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {

const IconTable& IconTable::Instance() {
    return LoadedTable<IconTable>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

IconTable IconTable::FromJson(const platform::Json& table) {
    IconTable result;
    auto list = table.find("icons");
    if (list == table.end() || !list->is_object()) {
        platform::Log::Error(std::string(DEFAULT_FILE) + ": no icons");
        return result;
    }
    // The position in this list is the N of the tag, so an entry that is no string is kept as an
    // empty name and does not shift the ones after it.
    if (auto sprites = table.find("textSprites"); sprites != table.end() && sprites->is_array())
        for (const auto& name : *sprites)
            result.textSprites.push_back(name.is_string() ? name.get<std::string>() : std::string());
    for (const auto& [name, entry] : list->items()) {
        auto glyph = entry.is_object() ? entry.find("glyph") : entry.end();
        if (!entry.is_object() || glyph == entry.end() || !glyph->is_string()) {
            platform::Log::Error(std::string(DEFAULT_FILE) + ": the icon " + name + " names no glyph");
            continue;
        }
        auto colour = entry.find("colour");
        result.icons[name] = {glyph->get<std::string>(),
                              colour != entry.end() && colour->is_string()
                                  ? UtilityFunctions::HexToColor(colour->get<std::string>())
                                  : platform::Color{1, 1, 1, 1}};
    }
    return result;
}

// The pointer leads into the icons map and is valid only as long as that entry is.
const IconTable::Icon* IconTable::Find(const std::string& name) const {
    auto it = icons.find(name);
    if (it == icons.end()) {
        platform::Log::Warning("missing picture: icon " + name + " is not in " + DEFAULT_FILE);
        return nullptr;
    }
    return &it->second;
}

platform::SpritePtr IconTable::Picture(const std::string& name, int pixelSize) {
    const Icon* icon = Instance().Find(name);
    if (!icon)
        return nullptr;
    auto codepoint = platform::IconFont::Codepoint(icon->glyph);
    if (!codepoint) {
        platform::Log::Warning("missing picture: icon " + name + "'s glyph " + icon->glyph +
                               " is not in the icon font");
        return nullptr;
    }
    return platform::IconFont::Picture(*codepoint, pixelSize);
}

bool IconTable::Show(platform::Image* image, const std::string& name) {
    const Icon* icon = Instance().Find(name);
    // A missing name stops at the first test, so it is logged once even though Picture looks the
    // name up again.
    return icon && Show(image, name, icon->colour);
}

bool IconTable::Show(platform::Image* image, const std::string& name, platform::Color colour) {
    if (!image)
        return false;
    // Drawn at the size shown, so the glyph stays sharp; a rect not yet sized gets a usual button's.
    int size = 64;
    if (auto* rect = image->GetSceneObject().GetComponent<platform::RectTransform>()) {
        const auto r = rect->GetRect();
        // The picture is square, so the shorter side counts: a 120 by 48 rect asks for 48 pixels.
        const float side = std::min(r.width, r.height);
        if (side >= 1)
            size = static_cast<int>(std::lround(side));
    }
    // Made before the image is touched, so on failure the image stays as it was.
    auto sprite = Picture(name, size);
    if (!sprite)
        return false;
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetColor(colour);
    return true;
}

void IconTable::InstallTextSprites() {
    // Sprite 0 stands for the whole sheet: once it exists, the work is not repeated.
    if (platform::Text::SheetSprite(0))
        return;
    // Drawn at twice a large label's size: a sprite is scaled to the line it stands in.
    constexpr int kPixels = 96;
    const IconTable& table = Instance();
    std::vector<platform::SpritePtr> sheet;
    for (const auto& name : table.textSprites) {
        const Icon* icon = table.Find(name);
        auto white = icon ? Picture(name, kPixels) : nullptr;
        if (!white || !white->texture) {
            // An empty place holds the number, so that later icons keep theirs.
            sheet.push_back(nullptr);
            continue;
        }
        const platform::Color colour = icon->colour;
        // The colouring is done in the callback, not in this loop, so it captures the source
        // texture and the colour by value.
        auto texture = platform::Texture::Deferred(
            kPixels, kPixels,
            [source = white->texture, colour] {
                auto pixels = source->Pixels();
                // Four bytes a pixel: red, green, blue, alpha. The colour parts FromJson stores
                // lie within 0 and 1, so each product fits a byte: 255 times 0.5 gives 128.
                for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
                    pixels[i] = static_cast<std::uint8_t>(std::lround(pixels[i] * colour.r));
                    pixels[i + 1] = static_cast<std::uint8_t>(std::lround(pixels[i + 1] * colour.g));
                    pixels[i + 2] = static_cast<std::uint8_t>(std::lround(pixels[i + 2] * colour.b));
                    pixels[i + 3] = static_cast<std::uint8_t>(std::lround(pixels[i + 3] * colour.a));
                }
                return pixels;
            },
            "text sprite " + name);
        sheet.push_back(platform::Sprite::FromTexture(std::move(texture), name));
    }
    platform::Text::SetSpriteSheet(std::move(sheet));
}

} // namespace Quorvela
