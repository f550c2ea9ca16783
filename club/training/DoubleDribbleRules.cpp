/*
 * Turns points, play time and hits into an intensity, a shown score and a graded training result,
 * and draws the tackler delays and the next praise. Nothing is kept between calls, so apart from
 * the random draws the same input gives the same output.
 */
#include "club/training/DoubleDribbleRules.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

namespace Quorvela::DoubleDribbleRules {

float Intensity(int points, float secondsPlayed, bool lenient, float minClicksPerSecondForMaxScore) {
    const float count = static_cast<float>(points);
    // With 10 points after 5 s and a divisor of 2, lenient gives 10 / 4 * 1.35 / 2 = 1.69, capped
    // to 1 below, and strict gives 10 / 5 * 0.875 / 2 = 0.875.
    const float i =
        lenient ? count / std::max(secondsPlayed / 1.25f, 1.0f) * 1.35f / minClicksPerSecondForMaxScore
                : count / std::max(secondsPlayed, 1.0f) * 0.875f / minClicksPerSecondForMaxScore;
    // A zero divisor (a scene value) must not light the score up; NaN counts as none.
    if (!(i >= 0))
        return 0;
    return std::min(i, 1.0f);
}

float TutorialIntensity(bool part1, float tutorialTabCounter) {
    const float a = part1 ? 0.8f : 1.0f;
    return tutorialTabCounter > 0 ? a / tutorialTabCounter : a;
}

float ShownScore(float count) {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::min(std::nearbyint(count), MAX_SHOWN_SCORE);
}

Grade GradeOf(float gameScore) {
    // A score of 117 still truncates to 100, 118 is the first to give 101, and 152 gives 57 / 3.8
    // + 95 = 110.
    const float x = (gameScore - BASE_SCORE) / 3.8f + BASE_SCORE;
    const int a = static_cast<int>(x);
    if (a <= MIN_RESULT)
        return {static_cast<float>(MIN_RESULT), "Players/Training/MiniGame/More Practice Needed", 0};
    if (a >= MAX_RESULT)
        return {static_cast<float>(MAX_RESULT), "Players/Training/MiniGame/World Class",
                MAX_RESULT - MIN_RESULT};
    const char* term = a <= 107   ? "Players/Training/MiniGame/Decent Skills"
                       : a <= 113 ? "Players/Training/MiniGame/Nice Run"
                       : a <= 117 ? "Players/Training/MiniGame/Great Flair"
                                  : "Players/Training/MiniGame/Amazing Skills";
    return {static_cast<float>(a), term, a - MIN_RESULT};
}

int PointsAfterHit(int points, int pointLoss, bool lenient) {
    if (lenient)
        return points;
    // With a loss of 3, 5 points become 2 and 3 become 1. A negative loss takes nothing.
    if (pointLoss < points)
        return points - std::max(pointLoss, 0);
    return points >= 2 ? 1 : points;
}

std::vector<float> SpawnDelays(int tacklers) {
    std::vector<float> delays;
    // Zero or one tackler skips the loop and yields the single entry 0.
    for (int i = 0; i + 1 < tacklers; ++i)
        delays.push_back(1.25f + platform::Random::Range(-0.6f, 0.4f));
    delays.push_back(0);
    return delays;
}

float GameLength(const std::vector<float>& delays) {
    float sum = 0;
    for (float d : delays)
        sum += d;
    return sum + 3;
}

int PickPraise(int termCount, int lastChosen) {
    if (termCount <= 0)
        return -1;
    if (termCount == 1)
        return 0;
    // One draw over the other terms: as fair as drawing again until it differs, and it always ends.
    int pick =
        platform::Random::Range(0, lastChosen >= 0 && lastChosen < termCount ? termCount - 1 : termCount);
    // Of 4 terms with 1 shown last, the draws 0, 1, 2 become 0, 2, 3.
    if (lastChosen >= 0 && lastChosen < termCount && pick >= lastChosen)
        ++pick;
    return pick;
}

} // namespace Quorvela::DoubleDribbleRules
