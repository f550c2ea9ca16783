#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <functional>
#include <string>

namespace platform {
class Button;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// A self-contained prompt that asks the player to rate the app in its store once it has been opened
// on enough days. It counts one resume per UTC calendar day in the settings store, shows a panel with a
// title, a message and three buttons in the player's language, and opens the app's store page when the
// player agrees. Built from the template "AppRatingPrefab"; one at a time, kept across scenes.
class AppRating : public platform::Component {
public:
    enum class AndroidStore : int { NONE = 0, GOOGLEPLAY = 1, AMAZON = 2, SAMSUNG = 3 };
    enum class Response : int { LATER = 0, YES = 1, NO = 2 };

    static constexpr char PREFAB[] = "AppRatingPrefab";
    static constexpr char KEY_RESUME_DATE[] = "AppRating_ResumeDate";
    static constexpr char KEY_RESUME_COUNT[] = "AppRating_ResumeCount";
    static constexpr char KEY_RESUME_IN_A_ROW_COUNT[] = "AppRating_ResumeInARowCount";
    static constexpr char KEY_WAS_SHOWN[] = "AppRating_WasShown";
    static constexpr char KEY_NEVER_SHOW[] = "AppRating_NeverShow_";

    int dailyResumesInARow = -1;
    int dailyResumes = -1;
    std::string androidBundle;
    AndroidStore androidStore = AndroidStore::NONE;
    platform::Weak<platform::Button> noBtn, laterBtn, rateBtn;
    platform::Weak<platform::Text> noBtnLabel, laterBtnLabel, rateBtnLabel, headerText, mainText;
    std::function<void(Response)> OnRespond;

    // The package identifier of this app, used when androidBundle is empty; empty when it has none.
    static inline std::function<std::string()> ApplicationIdentifier;

    // The one prompt: created under the parent on the first call, returned unchanged on later ones.
    static AppRating* Create(platform::SceneObject* parent, AndroidStore store);
    // Registers the panel's template (done by Create when it is missing).
    static void RegisterTemplate();

    void Init();
    bool Run(const std::string& appName, const std::string& language);
    bool ForceRun(const std::string& appName, const std::string& language);
    bool ForceRunIfNotShown(const std::string& appName, const std::string& language);
    void Show();
    void Hide();
    void Reset();
    void TestOnNextRun();
    bool IsAvailableOnPlatform() const { return true; }

    int InARowCount() const { return _inARowCount; }
    int TotalCount() const { return _totalCount; }
    const std::string& Language() const { return _language; }
    const std::string& AppName() const { return _appName; }

protected:
    void OnDestroy() override;

private:
    void Display();
    void Answer(Response response);
    void Later();
    void No();
    void Rate();
    static std::string Date(int daysFromToday);

    std::string _language;
    std::string _appName;
    int _inARowCount = 0;
    int _totalCount = 0;
};

} // namespace Quorvela
