/*
 * Computes the sponsor hand's motion, the score, the drag limits, the grade and the bonus without
 * keeping state. The caller loads a Tuning once, feeds the hands' positions into Step and writes
 * the returned x back, so each step builds on the last one.
 */
#include "club/sponsor/HandshakeRules.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {

HandshakeRules::Tuning HandshakeRules::LoadTuning() {
    Tuning tuning;
    const auto table = platform::Resources::LoadJson("config/handshakeConfig.json");
    if (!table || !table->is_object()) {
        platform::Log::Warning("handshake: no config/handshakeConfig.json; built-in tuning");
        return tuning;
    }
    const auto read = [&table](const char* key, float& into) {
        const auto it = table->find(key);
        // An absent key keeps its default silently; a value that is negative, infinite or no
        // number is logged as well.
        if (it == table->end())
            return;
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0)
            into = it->get<float>();
        else
            platform::Log::Warning(std::string("handshake: \"") + key + "\" is no number; built-in value");
    };
    read("distanceToLure", tuning.distanceToLure);
    read("lureSpeed", tuning.lureSpeed);
    read("retreatSpeed", tuning.retreatSpeed);
    read("distractionMinTimer", tuning.distractionMinTimer);
    read("distractionMaxTimer", tuning.distractionMaxTimer);
    // Keeps the range ordered for the random draw, also when the file sets one end: a minimum of 9
    // against the default maximum of 8 becomes 8 to 9.
    if (tuning.distractionMaxTimer < tuning.distractionMinTimer)
        std::swap(tuning.distractionMaxTimer, tuning.distractionMinTimer);
    return tuning;
}

int HandshakeRules::Score(float sponsorX) {
    // In single precision, as the label has always shown it.
    const float points = (sponsorX + 412.0f) * 0.048543688f + 0.05f;
    // The cast drops the fraction, and the added 0.05 keeps whole scores from falling just short.
    // At x = -309, 103 * 0.048543688 + 0.05 is about 5.05, so 5.
    return static_cast<int>(points);
}

HandshakeRules::StepOut HandshakeRules::Step(const Tuning& tuning, const StepIn& in) {
    StepOut out;
    float x = in.sponsorX;
    const float d = in.managerX - x;
    out.distance = d;
    const float fromCentre = (6.0f - x) / 412.0f;
    // The window is narrowest at x = 6 and widens with the square of the distance from there. With
    // the default 420 it is about 523 at rest, with retreat from 543.
    out.lureWindow = tuning.distanceToLure + 100.0f * fromCentre * fromCentre;
    out.retreatAt = out.lureWindow + 20.0f;
    float speed = tuning.lureSpeed;
    if (d <= tuning.distanceToLure) {
        // The pull peaks at a gap of 405. With the default speed of 0.06 that gives 0.06 + 0.06 *
        // 20 = 1.26, while a gap of 420 gives 0.14. The lower clamp of 1 prevents a division by
        // zero.
        const float a = std::clamp(std::fabs(d - 405.0f), 1.0f, 35.0f);
        speed = tuning.lureSpeed + tuning.lureSpeed * (1.0f / a) * 20.0f;
    }
    if (x < -200.0f)
        speed += 0.2f;
    out.lureSpeed = std::min(speed, 1.5f);
    const bool lured = !in.warning && !in.distracted && d <= out.lureWindow;
    if (lured)
        x += out.lureSpeed;
    out.retreatSpeed = x < -200.0f ? tuning.retreatSpeed / 2 : tuning.retreatSpeed;
    // The rest position is tested before the move, so the last step may end slightly left of it.
    if (!lured && x > SPONSOR_REST_X && (in.distracted || d >= out.retreatAt))
        x -= out.retreatSpeed;
    out.sponsorX = x;
    return out;
}

// The right edge beats the gap: with the sponsor at 20, a wanted 300 is raised to 420 and then cut
// to 412.
float HandshakeRules::ClampManagerX(float wanted, float sponsorX) {
    float x = std::max(wanted, sponsorX + MIN_GAP);
    if (x > MANAGER_MAX_X)
        x = MANAGER_MAX_X;
    else if (x < MANAGER_MIN_X)
        x = MANAGER_MIN_X;
    return x;
}

float HandshakeRules::DragWorldX(float projectedX, float offsetX) {
    const float x = projectedX + offsetX;
    return std::fabs(x) > 10.0f ? x / 2 : x;
}

const char* HandshakeRules::GradeTerm(int result) {
    if (result <= 100)
        return "Players/Training/MiniGame/More Practice Needed";
    if (result <= 109)
        return "Players/Training/MiniGame/Well Done";
    if (result <= 115)
        return "Players/Training/MiniGame/Great";
    if (result <= 119)
        return "Players/Training/MiniGame/Awesome";
    return "Players/Training/MiniGame/Fantastic";
}

int HandshakeRules::ClampResult(int stored) {
    return std::clamp(stored, LOWEST_RESULT, HIGHEST_RESULT);
}

std::int64_t HandshakeRules::WithBonus(std::int64_t amount, int bonusPercent) {
    // Multiplying before dividing keeps the percent exact; the integer division then drops the
    // fraction, so 999 with 15 percent gives 1148.
    return amount * (100 + bonusPercent) / 100;
}

} // namespace Quorvela
