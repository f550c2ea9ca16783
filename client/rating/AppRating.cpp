/*
 * Counts the days on which the app is opened and shows the rating prompt when enough have passed.
 * Create gives the single prompt, Init updates the day counters in the settings store, and Run
 * compares them with the limits, so Init must come before Run. Display clears the stored counters,
 * wires the buttons and fills in the texts. Each button ends in Answer, which reports the choice
 * once through OnRespond; No and Rate also set the flag that keeps Run from showing the prompt
 * again.
 */
#include "client/rating/AppRating.h"

#include "client/rating/AppRatingLanguage.h"
#include "core/Config.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <cstdio>

namespace Quorvela {
namespace {

struct Instance {
    // Held weakly: the scene owns the prompt, and once it is destroyed Create can build a new one.
    platform::Weak<AppRating> prompt;
    bool instantiated = false;
};

Instance& TheInstance() {
    return platform::Singleton<Instance>([](Instance& instance) { instance = Instance{}; });
}

platform::Text* AddText(const char* name, platform::SceneObject* parent, platform::Vec2 position,
                        platform::Vec2 size, float fontSize) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* text = rect->GetSceneObject().AddComponent<platform::Text>();
    text->SetFontSize(fontSize);
    text->SetWordWrapping(true);
    return text;
}

// Returns the button and passes its text object back through label, which must not be null.
platform::Button* AddButton(const char* name, const char* labelName, platform::SceneObject* parent,
                            platform::Vec2 position, platform::Text** label) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->SetSizeDelta({420, 72});
    rect->SetAnchoredPosition(position);
    rect->GetSceneObject().AddComponent<platform::Image>()->SetColor({0.16f, 0.45f, 0.85f, 1});
    auto* button = rect->GetSceneObject().AddComponent<platform::Button>();
    *label = AddText(labelName, &rect->GetSceneObject(), {0, 0}, {400, 64}, 28);
    return button;
}

// The search goes on behind the inserted text, so a replacement that itself contains the searched
// text is not expanded again. The searched text must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

void AppRating::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = platform::RectTransform::Create(PREFAB, parent);
        root->SetSizeDelta({520, 560});
        platform::SceneObject* panel = &root->GetSceneObject();
        panel->AddComponent<platform::Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.96f});
        auto* prompt = panel->AddComponent<AppRating>();
        prompt->headerText =
            AddText("headerText", panel, {0, 220}, {480, 60}, 36)->WeakThis<platform::Text>();
        prompt->mainText = AddText("mainText", panel, {0, 90}, {480, 180}, 26)->WeakThis<platform::Text>();
        // Reused for the three buttons: each AddButton call overwrites it, so the label has to be
        // stored before the next call.
        platform::Text* label = nullptr;
        prompt->rateBtn =
            AddButton("rateBtn", "rateBtnLabel", panel, {0, -60}, &label)->WeakThis<platform::Button>();
        prompt->rateBtnLabel = label->WeakThis<platform::Text>();
        prompt->laterBtn =
            AddButton("laterBtn", "laterBtnLabel", panel, {0, -150}, &label)->WeakThis<platform::Button>();
        prompt->laterBtnLabel = label->WeakThis<platform::Text>();
        prompt->noBtn =
            AddButton("noBtn", "noBtnLabel", panel, {0, -240}, &label)->WeakThis<platform::Button>();
        prompt->noBtnLabel = label->WeakThis<platform::Text>();
        return panel;
    });
}

// When a prompt already exists, both arguments are ignored: it keeps its parent and its store.
// Returns null when the template gives no prompt, after destroying whatever was built.
AppRating* AppRating::Create(platform::SceneObject* parent, AndroidStore store) {
    auto& instance = TheInstance();
    if (auto* existing = instance.prompt.Get())
        return existing;
    if (!platform::Resources::Has(PREFAB))
        RegisterTemplate();
    platform::SceneObject* object = platform::Resources::Instantiate(PREFAB, nullptr);
    AppRating* prompt = object ? object->GetComponent<AppRating>() : nullptr;
    if (!prompt) {
        platform::Log::Error("rating prompt: the template " + std::string(PREFAB) + " gives no prompt");
        if (object)
            object->Destroy();
        return nullptr;
    }
    instance.prompt = prompt->WeakThis<AppRating>();
    prompt->Hide();
    instance.instantiated = true;

    prompt->androidStore = store;
    // The template leaves this button active; a prompt made here starts with only the later and
    // rate buttons visible.
    if (auto* no = prompt->noBtn.Get())
        no->GetSceneObject().SetActive(false);
    object->DontDestroyOnLoad();
    object->SetParent(parent);
    object->GetTransform().SetLocalScale({1, 1, 1});
    return prompt;
}

void AppRating::OnDestroy() {
    auto& instance = TheInstance();
    // Only the registered prompt clears the record, so the end of another one does not make Create
    // forget it.
    if (instance.prompt.Get() == this)
        instance = Instance{};
}

// Gives a UTC day as year-month-day. The zero padding matters because Init compares these texts
// with "<": month 9 is written "09" and sorts before "10", while a bare "9" would sort after it.
std::string AppRating::Date(int daysFromToday) {
    using namespace std::chrono;
    const auto day = floor<days>(platform::Clock::Current().UtcNow()) + days(daysFromToday);
    const year_month_day date{day};
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Counts at most one opening per UTC day. On the very first day only the date is stored; the
// default of 1 in the later reads stands in for the missing counters, so the second day in a row
// gives 2 and 2.
void AppRating::Init() {
    Hide();
    const std::string stored = platform::Settings::GetString(KEY_RESUME_DATE);
    const std::string today = Date(0);
    if (stored.empty()) {
        platform::Settings::SetString(KEY_RESUME_DATE, today);
        _inARowCount = 1;
        _totalCount = 1;
        return;
    }
    // The same day, or a stored day in the future after the clock was set back, changes no
    // counter.
    if (!(stored < today))
        return;
    // A gap restarts the row but not the total: with 4 in a row and 7 in total, last opened two
    // days ago, the result is 1 and 8.
    _inARowCount = stored == Date(-1) ? platform::Settings::GetInt(KEY_RESUME_IN_A_ROW_COUNT, 1) + 1 : 1;
    _totalCount = platform::Settings::GetInt(KEY_RESUME_COUNT, 1) + 1;
    platform::Settings::SetInt(KEY_RESUME_IN_A_ROW_COUNT, _inARowCount);
    platform::Settings::SetInt(KEY_RESUME_COUNT, _totalCount);
    platform::Settings::SetString(KEY_RESUME_DATE, today);
}

// Until the prompt has been shown once, the days in a row decide; after that, the total since the
// last display does. A limit of -1 switches its rule off. With dailyResumes at 10, the prompt
// returns on the tenth opened day after the one it was shown on.
bool AppRating::Run(const std::string& appName, const std::string& language) {
    _appName = appName;
    _language = language;
    if (platform::Settings::GetInt(KEY_NEVER_SHOW) == 1)
        return false;
    bool show;
    if (platform::Settings::GetInt(KEY_WAS_SHOWN) == 0)
        show = dailyResumesInARow != -1 && _inARowCount >= dailyResumesInARow;
    else
        show = dailyResumes != -1 && _totalCount >= dailyResumes;
    if (show)
        Display();
    return show;
}

// Ignores the counters and the never-show flag. An empty name falls back to the configured game
// name.
bool AppRating::ForceRun(const std::string& appName, const std::string& language) {
    _appName = appName.empty() ? std::string(Config::GAME_NAME) : appName;
    _language = language;
    Display();
    return true;
}

// Despite its name this tests the never-show flag, so a prompt that was shown and put off until
// later appears again.
bool AppRating::ForceRunIfNotShown(const std::string& appName, const std::string& language) {
    if (platform::Settings::GetInt(KEY_NEVER_SHOW) == 1)
        return false;
    return ForceRun(appName, language);
}

void AppRating::Show() {
    GetSceneObject().SetActive(true);
}

void AppRating::Hide() {
    GetSceneObject().SetActive(false);
}

// Setting the stored counters to 0 makes the next counted day number 1 of a new period.
void AppRating::Display() {
    platform::Settings::SetInt(KEY_RESUME_COUNT, 0);
    platform::Settings::SetInt(KEY_RESUME_IN_A_ROW_COUNT, 0);
    platform::Settings::SetInt(KEY_WAS_SHOWN, 1);
    Show();
    GetSceneObject().SetAsLastSibling();

    auto wire = [this](const platform::Weak<platform::Button>& button, void (AppRating::*answer)()) {
        if (auto* b = button.Get()) {
            // The same prompt can be displayed many times; without clearing, one click would run
            // its answer once per display.
            b->OnClick.Clear();
            b->OnClick.Add(platform::OwnedCallback<>(WeakThis(), [this, answer] { (this->*answer)(); }));
        }
    };
    wire(noBtn, &AppRating::No);
    wire(laterBtn, &AppRating::Later);
    wire(rateBtn, &AppRating::Rate);

    const auto& locale = AppRatingLanguage::For(_language);
    auto set = [](const platform::Weak<platform::Text>& label, const std::string& text) {
        if (auto* l = label.Get())
            l->SetText(text);
    };
    set(headerText, ReplaceAll(locale.title, "%@", _appName));
    set(mainText, ReplaceAll(locale.message, "%@", _appName));
    set(noBtnLabel, locale.cancelLabel);
    set(laterBtnLabel, locale.laterLabel);
    set(rateBtnLabel, locale.rateLabel);
    platform::Log::Info("rating prompt: language " + _language + ", app " + _appName);
}

void AppRating::Answer(Response response) {
    // Moved out first, so a callback is used once, may set a new OnRespond for the next answer,
    // and stays alive even if it destroys the prompt while running.
    auto respond = std::move(OnRespond);
    OnRespond = nullptr;
    if (respond)
        respond(response);
}

void AppRating::Later() {
    Hide();
    Answer(Response::LATER);
}

void AppRating::No() {
    platform::Settings::SetInt(KEY_NEVER_SHOW, 1);
    // Hiding comes before the answer because the callback may destroy the prompt; nothing touches
    // the object afterwards.
    Hide();
    Answer(Response::NO);
}

void AppRating::Rate() {
    // Here the answer comes first, so the weak reference tells whether the callback destroyed the
    // prompt. If it did, neither the flag is set nor the store opened.
    auto self = WeakThis<AppRating>();
    Answer(Response::YES);
    if (!self.Alive())
        return;
    platform::Settings::SetInt(KEY_NEVER_SHOW, 1);
    std::string bundle = androidBundle;
    // The configured package name is used only when no ApplicationIdentifier is installed. If an
    // installed one returns an empty text, no store opens, but the prompt still closes for good.
    if (bundle.empty())
        bundle = ApplicationIdentifier ? ApplicationIdentifier() : Config::APPSFLYER_ANDROID_PACKAGE_NAME();
    if (!bundle.empty()) {
        // NONE shares the last prefix with GOOGLEPLAY.
        const char* prefix = androidStore == AndroidStore::AMAZON    ? "amzn://apps/android?p="
                             : androidStore == AndroidStore::SAMSUNG ? "samsungapps://ProductDetail/"
                                                                     : "market://details?id=";
        platform::UrlOpener::Installed().OpenUrl(prefix + bundle);
    }
    Hide();
}

// Deletes only the stored values; the counters in this object stay until the next Init.
void AppRating::Reset() {
    for (const char* key :
         {KEY_RESUME_DATE, KEY_RESUME_COUNT, KEY_RESUME_IN_A_ROW_COUNT, KEY_WAS_SHOWN, KEY_NEVER_SHOW})
        platform::Settings::DeleteKey(key);
}

// Pretends the last opening was yesterday, so the next Init on the same day counts 4 in a row and
// 10 in total. Whether Run then shows the prompt depends on the limits; since the shown flag is
// gone, the row limit decides.
void AppRating::TestOnNextRun() {
    Reset();
    platform::Settings::SetString(KEY_RESUME_DATE, Date(-1));
    platform::Settings::SetInt(KEY_RESUME_IN_A_ROW_COUNT, 3);
    platform::Settings::SetInt(KEY_RESUME_COUNT, 9);
}

} // namespace Quorvela
