#pragma once
#include "platform/engine/SceneObject.h"
#include "ui/helpers/EnumUtils.h"

#include "platform/engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvela {

// Stateless helpers that screens of every kind call: money texts, shortened names, hex colours.
class UtilityFunctions {
public:
    using EnumUtils = Quorvela::EnumUtils;

    // The money text in the device's number culture, with the localised thousands, millions or billions
    // abbreviation where the value is shortened. Whole amounts up to 2^53 read exactly.
    static std::string CashToString(double cash, bool abbrValue, bool eightDigits = true,
                                    const std::string& mod = "");
    // Cuts cash down (towards minus infinity) to the precision of "n0", "n1" or "n2"; other formats
    // leave it unchanged.
    static float FloorCashValue(float cash, const std::string& mod);
    // "J.  Smiths"-style shortening to at most maxCharacters characters.
    static std::string GetShortenedManagerName(const std::string& inputName, int maxCharacters);
    static platform::Color HexToColor(const std::string& hex);
    static platform::Color HexToColor(const std::string& hex, std::uint8_t alpha);

    // Sets the render layer of the object and of all its descendants.
    static void ChangeLayersRecursively(platform::SceneObject* transform, int layerId);
    // Shakes the object about its world position for 0.5 s (20 moves of 0.025 s) and leaves it there.
    static void ScreenShake(platform::SceneObject* shakeThis, float multiplier = 1);
    // Interface rectangles only: fill the parent, or span its width pinned to its top.
    static void StretchTransform(platform::SceneObject* transform);
    static void StretchTransformHorizontalAnchorTop(platform::SceneObject* transform);
};

// Searches and clearing in the object hierarchy.
class TransformExtension {
public:
    // A child by name (or path) directly under parent, else the first hit searching each child in turn.
    static platform::SceneObject* FindChildDeep(platform::SceneObject* parent, const std::string& childName);
    // Depth first in child order, parent itself not included.
    template <class T> static T* FindFirstChildWithType(platform::SceneObject* parent) {
        if (!parent)
            return nullptr;
        for (auto& child : parent->Children()) {
            if (auto* found = child->GetComponent<T>())
                return found;
            if (auto* found = FindFirstChildWithType<T>(child.get()))
                return found;
        }
        return nullptr;
    }
    template <class T>
    static void FindAllChildrenWithType(platform::SceneObject* parent, std::vector<T*>& children) {
        children.clear();
        Collect(parent, children);
    }
    // Detaches every child and destroys it.
    static void Clear(platform::SceneObject* parent);
    // Turns the object about z so its x axis points at the target.
    static void LookAt2D(platform::SceneObject* parent, platform::Vec3 target);

private:
    template <class T> static void Collect(platform::SceneObject* parent, std::vector<T*>& out) {
        if (!parent)
            return;
        for (auto& child : parent->Children()) {
            if (auto* found = child->GetComponent<T>())
                out.push_back(found);
            Collect(child.get(), out);
        }
    }
};

} // namespace Quorvela
