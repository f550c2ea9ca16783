/*
 * Formats money, names and colours for display and edits objects in the scene tree. CashToString
 * picks a unit by magnitude, cuts shortened values with FloorCashValue and leaves digits and
 * separators to the current culture. The tree helpers walk children recursively or adjust one
 * object, and return quietly on a null object. No state is kept between calls, though ScreenShake
 * leaves tweens to run after it returns.
 */
#include "ui/helpers/UtilityFunctions.h"

#include "core/DebugLog.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace Quorvela {
namespace {

// The cast keeps bytes above 127 from reaching tolower as negative values, which it does not
// accept.
std::string LowerAscii(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Format(double value, const std::string& format) {
    return platform::Localization::Instance().CurrentCulture().FormatNumber(value, format);
}

// Cutting before formatting keeps the text from rounding up: 1.96 million with "n1" shows 1.9, not
// 2.0.
std::string WithUnit(double value, const std::string& unitFormat, const char* term) {
    float cut = UtilityFunctions::FloorCashValue(static_cast<float>(value), unitFormat);
    return Format(cut, unitFormat) + platform::Localization::Instance().TranslateOrEmpty(term);
}

// The shortest text of a value below a thousand: no decimals when whole, else up to three. Below a
// thousand no group separator appears, so the only non-digit after the sign is the decimal separator.
std::string GeneralFormat(double value) {
    std::string text = Format(value, "n3");
    // Stops at the separator, so zeros of the whole part stay: "100.000" becomes "100." and then
    // "100", while "12.500" becomes "12.5".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && !std::isdigit(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

constexpr char kBillions[] = "Misc/Pricetags/Billions.abbr";
constexpr char kMillions[] = "Misc/Pricetags/Millions.abbr";
constexpr char kThousands[] = "Misc/Pricetags/Thousands.abbr";

} // namespace

// The format name is matched without regard to case. Below zero the cut moves away from zero:
// -1.25 with "n1" gives -1.3.
float UtilityFunctions::FloorCashValue(float cash, const std::string& mod) {
    std::string format = LowerAscii(mod);
    if (format == "n0")
        return std::floor(cash);
    if (format == "n1")
        return std::floor(cash * 10.0f) / 10.0f;
    if (format == "n2")
        return std::floor(cash * 100.0f) / 100.0f;
    return cash;
}

// The order of the tests matters. Billions are used only if abbrValue is set, but eightDigits then
// shortens from 99 million up whatever abbrValue says, and writes smaller values unshortened: with
// an empty mod, 123456789 becomes 123.4 millions and 98000000 keeps all its digits. Only with
// eightDigits off do the million and thousand steps further down come into play.
std::string UtilityFunctions::CashToString(double cash, bool abbrValue, bool eightDigits,
                                           const std::string& mod) {
    const std::string format = abbrValue ? mod : "n0";
    const double magnitude = std::fabs(cash);
    if (abbrValue && magnitude >= 1000000000.0)
        return WithUnit(cash / 1000000000.0, mod.empty() ? "n3" : mod, kBillions);
    if (eightDigits) {
        if (magnitude >= 99000000.0)
            return WithUnit(cash / 1000000.0, mod.empty() ? "n1" : mod, kMillions);
        return Format(cash, format.empty() ? "n0" : format);
    }
    if (!abbrValue)
        return Format(cash, "n0");
    if (magnitude >= 1000000.0)
        return WithUnit(cash / 1000000.0, mod.empty() ? "n1" : mod, kMillions);
    if (magnitude >= 1000.0)
        return WithUnit(cash / 1000.0, mod.empty() ? "n0" : mod, kThousands);
    if (!mod.empty())
        return Format(cash, mod);
    return GeneralFormat(cash);
}

std::string UtilityFunctions::GetShortenedManagerName(const std::string& inputName, int maxCharacters) {
    // The initial, its dot and a blank take three characters, the least a shortened name needs.
    if (maxCharacters < 3) {
        DebugLog::LogError("Max characters should be more than 3");
        return {};
    }
    if (maxCharacters >= static_cast<int>(inputName.size()))
        return inputName;
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        auto blank = inputName.find(' ', start);
        words.push_back(
            inputName.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    // A single word has no later part to keep, so it is just cut.
    if (words.size() == 1)
        return words[0].substr(0, static_cast<std::size_t>(maxCharacters));
    std::string rest;
    for (std::size_t i = 1; i < words.size(); ++i)
        rest += " " + words[i];
    // Each later word brings its leading blank, so with a limit of 8 "John Smith" leaves " Smit"
    // here and ends as "J.  Smit".
    rest = rest.substr(0, static_cast<std::size_t>(maxCharacters - 3));
    std::string initial = words[0].empty() ? std::string() : words[0].substr(0, 1);
    return initial + ". " + rest;
}

platform::Color UtilityFunctions::HexToColor(const std::string& hex) {
    if (hex.empty())
        return {1, 1, 1, 1};
    return HexToColor(hex, 255);
}

platform::Color UtilityFunctions::HexToColor(const std::string& hex, std::uint8_t alpha) {
    std::string digits = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
    // Short form: "f80" is doubled to "ff8800".
    if (digits.size() == 3)
        digits = std::string{digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    const float opacity = alpha / 255.0f;
    // Checks both characters before stoi, which can throw on text that is not hexadecimal. Digits
    // after the sixth are never read, so an alpha pair in the text has no effect.
    auto pair = [&digits](std::size_t at, int& out) {
        if (at + 2 > digits.size() || !std::isxdigit(static_cast<unsigned char>(digits[at])) ||
            !std::isxdigit(static_cast<unsigned char>(digits[at + 1])))
            return false;
        out = std::stoi(digits.substr(at, 2), nullptr, 16);
        return true;
    };
    int r = 0, g = 0, b = 0;
    if (!pair(0, r) || !pair(2, g) || !pair(4, b)) {
        platform::Log::Warning("not a hex colour: " + hex);
        return {1, 0, 0, opacity};
    }
    return {r / 255.0f, g / 255.0f, b / 255.0f, opacity};
}

} // namespace Quorvela

namespace Quorvela {

void UtilityFunctions::ChangeLayersRecursively(platform::SceneObject* transform, int layerId) {
    if (!transform)
        return;
    transform->SetLayer(layerId);
    for (auto& child : transform->Children())
        ChangeLayersRecursively(child.get(), layerId);
}

void UtilityFunctions::ScreenShake(platform::SceneObject* shakeThis, float multiplier) {
    if (!shakeThis)
        return;
    const platform::Vec3 start = shakeThis->GetTransform().Position();
    constexpr int kMoves = 20;
    constexpr float kStep = 0.025f;
    // Even moves go to a random offset and odd ones back to start, so the count must stay even for
    // the last move, from 0.475 s to 0.5 s, to end at the start.
    for (int i = 0; i < kMoves; ++i) {
        platform::Vec3 to = start;
        if (i % 2 == 0) {
            auto offset = platform::Random::InsideUnitCircle() * multiplier;
            to = {start.x + offset.x, start.y + offset.y, start.z};
        }
        platform::Tweens::Move(shakeThis, to, kStep).SetDelay(i * kStep);
    }
}

namespace {
platform::RectTransform* RectOf(platform::SceneObject* object) {
    return object ? object->GetComponent<platform::RectTransform>() : nullptr;
}
} // namespace

void UtilityFunctions::StretchTransform(platform::SceneObject* transform) {
    auto* rect = RectOf(transform);
    if (!rect)
        return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    transform->GetTransform().SetLocalScale({1, 1, 1});
}

void UtilityFunctions::StretchTransformHorizontalAnchorTop(platform::SceneObject* transform) {
    auto* rect = RectOf(transform);
    if (!rect)
        return;
    // Read before the anchors change and written back after, since with both vertical anchors at
    // the top this offset sets the height.
    float bottom = rect->OffsetMin().y;
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetOffsetMin({0, bottom});
    rect->SetOffsetMax({0, 0});
    transform->GetTransform().SetLocalScale({1, 1, 1});
}

platform::SceneObject* TransformExtension::FindChildDeep(platform::SceneObject* parent,
                                                         const std::string& childName) {
    if (!parent)
        return nullptr;
    // A direct child wins over a deeper one of the same name, even one in an earlier branch.
    if (auto* direct = parent->Find(childName))
        return direct;
    for (auto& child : parent->Children())
        if (auto* found = FindChildDeep(child.get(), childName))
            return found;
    return nullptr;
}

void TransformExtension::Clear(platform::SceneObject* parent) {
    if (!parent)
        return;
    parent->DestroyChildren();
    // Detached at once too, so a list rebuilt in this frame starts from no children.
    auto children = parent->Children();
    // Runs over the local list, because detaching a child changes the parent's own.
    for (auto& child : children)
        child->SetParent(nullptr);
}

void TransformExtension::LookAt2D(platform::SceneObject* parent, platform::Vec3 target) {
    if (!parent)
        return;
    auto position = parent->GetTransform().Position();
    // Degrees counted from the x axis: a target straight above gives 90, one at the object's own
    // position 0.
    float angle = std::atan2(target.y - position.y, target.x - position.x) * 180.0f / 3.14159265358979f;
    auto euler = parent->GetTransform().LocalEulerAngles();
    parent->GetTransform().SetLocalEulerAngles({euler.x, euler.y, angle});
}

} // namespace Quorvela
