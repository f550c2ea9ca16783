#pragma once
#include <cstdint>
#include <string>

namespace Quorvela {

// The handshake negotiation's arithmetic, apart from the scene: values in, values out. Positions are the
// hands' local x inside their common parent: the sponsor's hand rests at -411.9, the manager's at 411.9.
struct HandshakeRules {
    static constexpr float SPONSOR_REST_X = -411.9f;
    static constexpr float MANAGER_REST_X = 411.9f;
    static constexpr float GAME_LENGTH = 20.0f;
    static constexpr float MIN_GAP = 400.0f;
    static constexpr float MANAGER_MAX_X = 412.0f;
    static constexpr float MANAGER_MIN_X = -8.0f;
    static constexpr float WARNING_EXIT_GAP = 460.0f;
    static constexpr int WARNING_MAX_SCORE = 5;
    static constexpr int DISTRACTION_MIN_SCORE = 8;
    static constexpr int SKIP_RESULT = 110;
    static constexpr int RETRY_MAX_RESULT = 109;
    static constexpr int CONFETTI_ABOVE = 118;
    static constexpr int LOWEST_RESULT = 100;
    static constexpr int HIGHEST_RESULT = 140;

    // The tuning of the sponsor's hand (resources/config/handshakeConfig.json).
    struct Tuning {
        float distanceToLure = 420;
        float lureSpeed = 0.06f;
        float retreatSpeed = 0.8f;
        float distractionMinTimer = 4;
        float distractionMaxTimer = 8;
    };
    // The table's values; a missing or broken file or value keeps the built-in one (logged).
    static Tuning LoadTuning();

    // Whole points from the sponsor's hand: one per 20.6 units, 0 at rest, 20 near x = 0.
    static int Score(float sponsorX);

    struct StepIn {
        float sponsorX = SPONSOR_REST_X;
        float managerX = MANAGER_REST_X;
        bool warning = false;
        bool distracted = false;
    };
    struct StepOut {
        float sponsorX = 0;
        float distance = 0;
        float lureWindow = 0;
        float retreatAt = 0;
        float lureSpeed = 0;
        float retreatSpeed = 0;
    };
    // One physics step of the sponsor's hand: lured inside the window, withdrawing beyond it (or while
    // distracted), still in between.
    static StepOut Step(const Tuning& tuning, const StepIn& in);

    // Where a drag may put the manager's hand: at least MIN_GAP right of the sponsor's, then within
    // MANAGER_MIN_X..MANAGER_MAX_X (the last clamp wins).
    static float ClampManagerX(float wanted, float sponsorX);
    // The world x of a drag: the projected touch plus the offset, halved beyond 10 world units.
    static float DragWorldX(float projectedX, float offsetX);

    // The grade's term for a result.
    static const char* GradeTerm(int result);
    // A stored result as the signing may send it: 100 to 140 (the device's settings can be edited).
    static int ClampResult(int stored);
    // An amount raised by a bonus in percent, exactly: amount × (100 + bonus) / 100.
    static std::int64_t WithBonus(std::int64_t amount, int bonusPercent);
};

} // namespace Quorvela
