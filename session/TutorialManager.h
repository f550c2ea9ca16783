#pragma once
#include "core/MainMenuItemType.h"
#include "core/PageState.h"
#include "session/TutorialState.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvela {

// The client's record of where a new manager stands in the tutorial (version 2): the current state,
// the page of each state, the main-menu entries a state offers, and the marking of steps as done. Each
// marked step is reported to analytics; the end of the tutorial is stored on the device and, when the
// tutorial is cut short, announced to the server. One state per run; main thread only.
class TutorialManager {
public:
    static constexpr int TUTORIAL_VERSION = 2;
    static constexpr int SUBSTEP_DEFAULT_VALUE = 10;
    static constexpr int PART_MULTIPLIER = 100000;
    static constexpr int STEP_MULTIPLIER = 1000;
    static constexpr TutorialState FINAL_TUTORIAL_STATE = TutorialState::INVESTOR_SPONSOR_GIFT_CLAIMED;
    static constexpr char TUTORIAL_COMPLETED_TIMESTAMP_PP_KEY[] = "TutCompleteTime";

    // A tutorial runs on this device.
    static bool TutorialInProgress;
    // The first step not yet completed.
    static TutorialState CurrentTutorialState;
    // Raised with every new current state (one handler).
    static std::function<void(TutorialState)> OnNewState;
    // Where the tutorial sends the player: the page login opens first (the application object's
    // FirstPageAfterLogin) and a page switch now. Both lie above the session; the application object
    // sets it when the program starts (a plain pointer, so no start-up order can undo that).
    class Navigation {
    public:
        virtual ~Navigation() = default;
        virtual void SetFirstPageAfterLogin(PageState page) = 0;
        virtual void ShowPage(PageState page, bool addHistory) = 0;
    };
    static inline Navigation* navigation = nullptr;
    // Start-up testing switches: Initialize does nothing; no analytics are sent.
    static bool BypassTutorial;
    static bool IsInTestingMode;

    // Resumes or starts the tutorial at a state (also sets the first page after login).
    static void Initialize(TutorialState state);
    static void SetStartStateAndInit(int part, int step);
    static void SetStartStateAndInit(TutorialState state);

    static void MarkComplete(TutorialState state);
    static void MarkComplete(TutorialState state, const std::string& extraInfo);
    // True when no tutorial runs or the state lies before the current one.
    static bool IsComplete(TutorialState state);
    static bool IsNotComplete(TutorialState state) { return !IsComplete(state); }
    static bool IsFinalState(TutorialState state) { return state == FINAL_TUTORIAL_STATE; }

    static int GetPart(TutorialState state) { return static_cast<int>(state) / PART_MULTIPLIER; }
    static int GetStep(TutorialState state) {
        return static_cast<int>(state) % PART_MULTIPLIER / STEP_MULTIPLIER;
    }
    static int GetSubstep(TutorialState state) { return static_cast<int>(state) % STEP_MULTIPLIER; }
    static bool StateExists(TutorialState state);
    // The member's name ("INTRO_VIDEO_START"), or its number for a value that is no member.
    static std::string StateName(TutorialState state);

    static void UpdateState(TutorialState state);
    // Ends the tutorial early and tells the server ("tutorial/finish-tutorial").
    static void FinishTutorialPrematurely();
    // While a tutorial runs: ends it early and shows the manager hub.
    static void SkipTutorial();
    // Restarts the current step at its beginning (sub-step 10) on its own page.
    static void GoToPageStateFallback();
    static void SubmitDeltaDNA(TutorialState state, const std::string& extra);
    static void SaveTutorialCompletedTimeStamp();

    // The page of a state; WELCOME_LANDING_PAGE for a value that is no member.
    static PageState GetTutorialPageState(TutorialState state);
    // Empty when no tutorial runs; otherwise SMALL_SETTINGS and the current state's entries.
    static std::vector<MainMenuItemType> GetMainMenuItemsToShow();
};

} // namespace Quorvela
