#pragma once

namespace platform {

// Frame timing, as the frame loop last set it. Game time runs at the time scale; real time does not.
class Time {
public:
    static float DeltaTime() { return delta_; }
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    static double TimeSinceStart() { return time_; }
    static double UnscaledTimeSinceStart() { return unscaledTime_; }
    static double RealTimeSinceStart();
    // Real time since start at the beginning of the current frame.
    static double RealTimeAtFrameStart() { return lastReal_ - realStart_; }
    static long FrameCount() { return frameCount_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Longest frame the game is told about, so a stall does not make everything jump.
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(double realNow);

    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline long frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline double realStart_ = 0;
    static inline double lastReal_ = -1;
};

} // namespace platform
