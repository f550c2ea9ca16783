#pragma once
#include "ui/helpers/RichTextSpriteType.h"

#include <string>

namespace Quorvela {

class SpriteHelper {
public:
    // The rich-text tag of the icon ("<sprite=10>"); empty for a value outside the table. The tag
    // carries the icon's place in the labels' sprite sheet, which is not the enumeration value.
    static std::string GetSprite(RichTextSpriteType type);
};

} // namespace Quorvela
