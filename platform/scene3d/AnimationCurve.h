#pragma once
#include <vector>

namespace platform {

// A keyframed float over time: cubic Hermite between keys with each key's in and out slopes, held flat
// before the first key and after the last.
class AnimationCurve {
public:
    struct Key {
        float time = 0, value = 0;
        float inTangent = 0, outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    // Straight lines between the points: each key's slopes point at its neighbours.
    static AnimationCurve Linear(std::vector<std::pair<float, float>> points);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    int Length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Key>& Keys() const { return keys_; }
    void AddKey(Key key);
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Key> keys_; // sorted by time
};

} // namespace platform
