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

    // The fixed physics step: its length in game seconds, and the physics clock (game seconds covered by
    // the fixed steps run so far). During a fixed step DeltaTime() is the step length, as behaviours that
    // move "per step" expect.
    static float FixedDeltaTime() { return fixedDelta_; }
    static double FixedTime() { return fixedTime_; }
    static bool InFixedStep() { return inFixedStep_; }
    // A project setting; lengths of 0 or less are refused (the previous length stays).
    static void SetFixedDeltaTime(float seconds);
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    // Most fixed steps one frame runs; the rest of a long stall is dropped rather than caught up.
    static constexpr int MaximumFixedStepsPerFrame = 8;

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(double realNow);
    // How many fixed steps this frame owes: the accumulated game time in whole steps, capped.
    static int TakeFixedSteps();
    static void BeginFixedStep();
    static void EndFixedStep();

    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline long frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline double realStart_ = 0;
    static inline double lastReal_ = -1;
    static inline float fixedDelta_ = DefaultFixedDeltaTime;
    static inline double fixedTime_ = 0;
    static inline double fixedAccumulator_ = 0;
    static inline bool inFixedStep_ = false;
    static inline float frameDelta_ = 0; // the frame's delta, put back after the fixed steps
};

} // namespace platform
