#pragma once
#include <string>
#include <vector>

namespace Quorvela {

// The dribble game's arithmetic, values in and values out, in 32-bit floats as the game computes them,
// so that a shown score gives the same training result on every device.
namespace DoubleDribbleRules {

constexpr float BASE_SCORE = 95;
constexpr float MAX_SHOWN_SCORE = 190;
constexpr int MIN_RESULT = 100;
constexpr int MAX_RESULT = 120;
// The first game on a device is offered a retry below this result.
constexpr int GOOD_RESULT = 110;

// 0 to 1: points per second of play against the points that give full intensity. The first second (the
// first 1.25 s when lenient) counts as a whole one.
float Intensity(int points, float secondsPlayed, bool lenient, float minClicksPerSecondForMaxScore);
// In the tutorial the intensity follows the taps left instead: 0.8 (part 1) or 1 over the counter.
float TutorialIntensity(bool part1, float tutorialTabCounter);
// The shown score: rounded to the nearest whole number, halves to even, at most 190.
float ShownScore(float count);

struct Grade {
    float result;     // the training result, 100 to 120
    std::string term; // the localisation term of its praise
    int bonus;        // per cent above 100
};
// The training result of a shown score: (score - 95) / 3.8 + 95, truncated, held within 100 to 120.
Grade GradeOf(float gameScore);

// The points left after a hit: the loss from the front when more are held, else all but one from two
// up; lenient games lose nothing.
int PointsAfterHit(int points, int pointLoss, bool lenient);

// The delays between tacklers (each 0.65 to 1.65 s from the random source, then 0 after the last), and
// the game's length: their sum plus 3 s.
std::vector<float> SpawnDelays(int tacklers);
float GameLength(const std::vector<float>& delays);

// A praise other than the last one shown; with a single term that term, with none -1.
int PickPraise(int termCount, int lastChosen);

} // namespace DoubleDribbleRules
} // namespace Quorvela
