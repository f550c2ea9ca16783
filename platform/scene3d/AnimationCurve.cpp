/*
 * Keeps keys in time order and finds a value by blending the two keys around a time. The
 * constructor sorts and AddKey inserts in place, because the binary search in Evaluate depends on
 * that order.
 */
#include "platform/scene3d/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(std::vector<std::pair<float, float>> points) {
    std::stable_sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Key> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Key k{points[i].first, points[i].second, 0, 0};
        // Points sharing a time get slope 0 instead of a division by zero. From (0, 0) to (0.5,
        // 45) the slope is 90.
        auto slope = [&](std::size_t a, std::size_t b) {
            float dt = points[b].first - points[a].first;
            return dt > 0 ? (points[b].second - points[a].second) / dt : 0.0f;
        };
        if (i > 0)
            k.inTangent = slope(i - 1, i);
        if (i + 1 < points.size())
            k.outTangent = slope(i, i + 1);
        keys.push_back(k);
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// A key with an already used time goes after the existing ones.
void AnimationCurve::AddKey(Key key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // The early returns leave time strictly between the first and last key, so next is neither
    // begin nor end.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0)
        return b.value;
    // Slopes are per unit of time, hence the factor dt. From 0 to 10 over one second, s = 0.25
    // gives 2.5 with both slopes 10, but 1.5625 with both 0.
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * dt * b.inTangent;
}

} // namespace platform
