/*
 * Shows the score bar of a match: names, scores, clock, shirts, event text and the buttons that
 * end, skip or speed up the match. Build makes the widget tree; SetMatchBar then ties it to a
 * controller, fills in the clubs and adds handlers, and from then on the controller's events drive
 * the text, colours, clock and scores. The controller is held weakly and looked up again by the
 * methods that need it. Update follows a pending speed change, which a tap on the speed button
 * starts. The end of the match hides the controls and shows the whistle and the managers.
 */
#include "match/page/MatchBar.h"

#include "core/DebugLog.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchClock.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/icons/IconTable.h"
#include "ui/modals/ModalManager.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

using MatchRunningType = MatchControllerData::MatchRunningType;
using MatchState = MatchControllerData::MatchState;
using MatchEffect = MatchControllerData::MatchEffect;

// Build places the button and its hint by this value and SetSpeedBtn applies it again, so the two
// stay in line.
constexpr float kSpeedButtonX = 435;
// Has to match the length of the intro that OnMatchEnd plays: a shorter delay would make the two
// pieces overlap, a longer one would leave silence.
constexpr float kMusicBackgroundDelay = 12.304f;

// Replaces the occurrences from left to right. The search resumes behind the inserted text, so a
// replacement that contains the placeholder itself is not expanded again and the loop ends. The
// searched text must not be empty, because an empty one is found at any position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// For a SceneObject pointer this plain overload wins over the template below, which would ask the
// object for a GetSceneObject of its own. Null is ignored, so callers need not check their parts.
void Show(platform::SceneObject* object, bool show) {
    if (object)
        object->SetActive(show);
}

// Takes a component and switches the whole object that carries it, so whatever else sits on that
// object goes with it.
template <class T> void Show(T* part, bool show) {
    if (part)
        part->GetSceneObject().SetActive(show);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// Kit colours travel without their "#".
platform::Color KitColor(const std::string& hex) {
    // Both spellings are accepted: "3C3C3C" and "#3C3C3C" give the same colour.
    return UtilityFunctions::HexToColor(!hex.empty() && hex[0] == '#' ? hex : "#" + hex);
}

platform::Text* Label(platform::SceneObject* parent, const char* name, platform::Vec2 at, platform::Vec2 size,
                      float fontSize, platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    auto* text = rect->GetSceneObject().AddComponent<platform::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    return text;
}

platform::SceneObject* Holder(platform::SceneObject* parent, const char* name, platform::Vec2 at,
                              platform::Vec2 size) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return &rect->GetSceneObject();
}

platform::Image* Picture(platform::SceneObject* parent, const char* name, platform::Vec2 at,
                         platform::Vec2 size, platform::Color color) {
    auto* image = Holder(parent, name, at, size)->AddComponent<platform::Image>();
    image->SetColor(color);
    return image;
}

} // namespace

MatchBar* MatchBar::Build(platform::SceneObject* parent) {
    auto* root = platform::RectTransform::Create("MatchBar", parent);
    // Stretched along the parent's top edge: the anchors span the full width and the width of 0
    // set below adds nothing to it, while the height is fixed at 420.
    root->SetAnchors({0, 1}, {1, 1});
    root->SetPivot({0.5f, 1});
    root->SetSizeDelta({0, 420});
    auto* object = &root->GetSceneObject();
    // The tree is put together under an inactive root and switched on in the last step, so nothing
    // shows while it is half wired.
    object->SetActive(false);
    // Positions are from the bar's centre: its top edge is at +210, its bottom at -210.
    auto* bar = object->AddComponent<MatchBar>();
    bar->matchBG = Picture(object, "matchBG", {0, 0}, {1080, 420}, platform::Color::FromBytes(16, 22, 40));
    bar->labelMatchType = Label(object, "labelMatchType", {0, 190}, {700, 36}, 24);

    // The names sit below the skip and speed buttons' row, between the clubs' logos at the outer edges
    // and the scores.
    bar->textHomeTeam = Label(object, "textHomeTeam", {-290, 130}, {360, 44}, 32);
    bar->textAwayTeam = Label(object, "textAwayTeam", {290, 130}, {360, 44}, 32);
    bar->textHomeScore = Label(object, "textHomeScore", {-120, 80}, {100, 80}, 64);
    bar->textAwayScore = Label(object, "textAwayScore", {120, 80}, {100, 80}, 64);

    // Two nested objects per shirt: the holder is what gets hidden, shown and scaled, the inner
    // one carries the picture and the requester that fills it. The requester comes back through
    // the pointer argument, so the call sets two members of the bar.
    auto shirt = [object](const char* holderName, float x, PhotoShootRequester** requester) {
        auto* holder = Holder(object, holderName, {x, 70}, {110, 110});
        auto* picture = Holder(holder, "shirt", {0, 0}, {110, 110});
        picture->AddComponent<platform::RawImage>();
        *requester = picture->AddComponent<PhotoShootRequester>();
        (*requester)->photoType = PlayerModelViewModes::SHIRT;
        return holder;
    };
    bar->shirtHomeGB = shirt("shirtHomeGB", -420, &bar->homeShirt);
    bar->shirtAwayGB = shirt("shirtAwayGB", 420, &bar->awayShirt);

    // The icon and the caption share a holder that reaches from -200 to 200. The icon covers -195
    // to -165 and the caption -160 to 200, so a long name does not start underneath the icon.
    auto manager = [object](const char* holderName, float x, platform::Text** text,
                            platform::SceneObject** icon) {
        auto* holder = Holder(object, holderName, {x, 5}, {400, 36});
        *icon = Holder(holder, "managerIcon", {-180, 0}, {30, 30});
        IconTable::Show((*icon)->AddComponent<platform::Image>(), "manager");
        *text = Label(holder, "textManager", {20, 0}, {360, 36}, 22);
        return holder;
    };
    bar->holderManagerHome =
        manager("holderManagerHome", -330, &bar->textHomeTeamManager, &bar->homeManagerIcon);
    bar->holderManagerAway =
        manager("holderManagerAway", 330, &bar->textAwayTeamManager, &bar->awayManagerIcon);

    bar->clock = MatchClock::Build(object);
    platform::RectTransform::Of(&bar->clock->GetSceneObject())->SetAnchoredPosition({0, 70});
    // The signs take the clock's place at (0, 70), which is why OnNewMinute and OnMatchEnd hide
    // the clock when they show one.
    auto signPicture = [object](const char* name, const char* icon) {
        auto* image = Picture(object, name, {0, 70}, {90, 90}, {1, 1, 1, 1});
        IconTable::Show(image, icon);
        return &image->GetSceneObject();
    };
    bar->image_Whistle = signPicture("image_Whistle", "whistle");
    bar->image_Penalties = signPicture("image_Penalties", "penalties");
    bar->image_WaterBoy = Holder(object, "image_WaterBoy", {0, 70}, {90, 90});
    for (auto* sign : {bar->image_Whistle, bar->image_Penalties, bar->image_WaterBoy})
        sign->SetActive(false);

    // The lowest band of the bar: centred at -178 and 60 high, a holder spans -148 to -208, just
    // inside the lower edge and clear of the text area, which ends at -145.
    auto card = [object](const char* holderName, float x, MatchCard2D** face, platform::Text** label) {
        auto* holder = Holder(object, holderName, {x, -178}, {300, 60});
        *face = MatchCard2D::Build(holder, "matchCard");
        platform::RectTransform::Of(&(*face)->GetSceneObject())->SetAnchoredPosition({-110, 0});
        *label = Label(holder, "labelMatchCard", {40, 0}, {220, 60}, 20);
        return holder;
    };
    bar->matchCardHolderHome =
        card("matchCardHolderHome", -330, &bar->matchCardHome, &bar->labelMatchCardHome);
    bar->matchCardHolderAway =
        card("matchCardHolderAway", 330, &bar->matchCardAway, &bar->labelMatchCardAway);
    bar->matchCardHolderHome->SetActive(false);
    bar->matchCardHolderAway->SetActive(false);

    bar->endButton = WidgetTemplates::BuildCustomButton(object, "endButton", {160, 48});
    platform::RectTransform::Of(&bar->endButton->GetSceneObject())->SetAnchoredPosition({-435, 186});
    bar->endButton->GetSceneObject().SetActive(false);
    // Both buttons hang from the bar's top edge, which is the screen's.
    bar->speedBtn = WidgetTemplates::BuildCustomButton(object, "speedBtn", {120, 60});
    platform::RectTransform::Of(&bar->speedBtn->GetSceneObject())->SetAnchoredPosition({kSpeedButtonX, 180});
    // The arrows sit at -36, -12, 12 and 36, which centres the four on the button.
    // SetSpeedBtnArrows relies on their order in the vector, since it derives an arrow's number
    // from its index.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "arrow" + std::to_string(i + 1);
        bar->speedBtnArrows.push_back(Picture(&bar->speedBtn->GetSceneObject(), name.c_str(),
                                              {-36.0f + 24.0f * static_cast<float>(i), 0}, {18, 30},
                                              {1, 1, 1, 1}));
    }
    bar->speedBtn->GetSceneObject().SetActive(false);
    // The speed-change hint: below the away shirt and above the match text, the one band the club names,
    // shirts and scores leave free while the speed button shows (the manager names come after the match).
    bar->textPanel = Holder(object, "textPanel", {kSpeedButtonX - 60, -10}, {300, 40});
    bar->speedText = Label(bar->textPanel, "speedText", {0, 0}, {300, 40}, 20);
    bar->textPanel->SetActive(false);

    bar->textArea = Holder(object, "textArea", {0, -90}, {1000, 110});
    // The border is created ahead of the background and is larger, 1010 by 118 against 1000 by
    // 110, which leaves a rim of 5 at the sides and 4 above and below.
    bar->matchTextBackgroundBorder =
        Picture(bar->textArea, "matchTextBackgroundBorder", {0, 0}, {1010, 118}, {});
    bar->matchTextBackground = Picture(bar->textArea, "matchTextBackground", {0, 0}, {1000, 110}, {});
    auto* textHolder = Holder(bar->textArea, "matchText", {0, 0}, {960, 100});
    // The fade group sits on the text's own object, so fading the text in leaves the coloured bars
    // behind it untouched.
    bar->canvasGroupMatchText = textHolder->AddComponent<platform::FadeGroup>();
    bar->matchText = textHolder->AddComponent<platform::Text>();
    bar->matchText->SetFontSize(30);
    bar->matchText->SetAlignment(platform::TextAlignment::Center);
    object->SetActive(true);
    return bar;
}

void MatchBar::Start() {
    ColorBars(0, 0, 0, 0);
    // The managers stay hidden until OnMatchEnd and the shirts until SetMatchBar grows them in.
    // SetMatchBar therefore has to come after this step, or the shirts it shows would be hidden
    // again.
    Show(holderManagerHome, false);
    Show(holderManagerAway, false);
    Show(shirtHomeGB, false);
    Show(shirtAwayGB, false);
}

void MatchBar::OnDestroy() {
    Unsubscribe();
}

void MatchBar::Unsubscribe() {
    auto* controller = controller_.Get();
    if (!controller)
        return;
    // The stored event pointers lead into the controller itself, so they may be followed only
    // after the weak reference has shown that it still exists.
    for (auto [event, handle] : plainHandles_)
        event->Remove(handle);
    plainHandles_.clear();
    controller->OnMatchAction.Remove(actionHandle_);
    controller->OnEndMatchAction.Remove(endActionHandle_);
    controller->OnPauseMatch.Remove(pauseHandle_);
    controller->OnMatchTextShow.Remove(textHandle_);
    controller->OnNewMinute.Remove(minuteHandle_);
}

// Sets both layers of the text's backdrop at once. Any visible fill gives the border an alpha of
// 0.5, and a fill with alpha 0 hides the border too, so four zeros are the way to clear the bars.
void MatchBar::ColorBars(float r, float g, float b, float a) {
    if (matchTextBackground)
        matchTextBackground->SetColor({r, g, b, a});
    if (matchTextBackgroundBorder)
        matchTextBackgroundBorder->SetColor({r, g, b, a > 0 ? 0.5f : 0.0f});
}

// Falls back to the home club for any id that is not the away club's, 0 included. A caller that
// must know whether the home club really acted has to compare the id itself, as OnMatchAction
// does. The result is null without a controller, and may be null when there is no home club.
std::shared_ptr<MatchClub> MatchBar::ClubOf(std::int64_t clubId) const {
    auto* controller = controller_.Get();
    if (!controller)
        return nullptr;
    const auto away = controller->AwayClub();
    return away && away->ID == clubId ? away : controller->HomeClub();
}

void MatchBar::SetMatchBar(MatchController* controller) {
    if (!controller)
        return;
    // Has to run before controller_ is replaced: Unsubscribe finds the former controller through
    // that member, and the bar would otherwise keep reacting to the earlier match.
    Unsubscribe();
    controller_ = controller->WeakThis<MatchController>();
    const auto home = controller->HomeClub();
    const auto away = controller->AwayClub();
    if (!home || !away) {
        platform::Log::Warning("match bar: the match has no clubs");
        return;
    }
    // Club and manager names are free text. They are escaped so that markup characters in them
    // show as typed instead of being read as rich-text tags.
    std::string homeName = platform::RichText::Escape(home->NameMed());
    std::string awayName = platform::RichText::Escape(away->NameMed());
    SetText(textHomeTeamManager, platform::RichText::Escape(home->ManagerName));
    SetText(textAwayTeamManager, platform::RichText::Escape(away->ManagerName));
    SetMatchTypeLabel(controller->matchRunningType);
    // Two clubs of one franchise are hard to tell apart by name, so the one that belongs to the
    // signed-in user gets the localized "You" in brackets. UserID() gives text, hence the
    // conversion of the clubs' numbers. If neither club is the user's, both names stay plain.
    if (home->FranchiseID == away->FranchiseID) {
        const std::string you = " (" + LocalizeHelper::Get("Matches/You") + ")";
        const std::string user = DataManager::Instance().UserID();
        if (std::to_string(home->UserID) == user)
            homeName += you;
        else if (std::to_string(away->UserID) == user)
            awayName += you;
    }
    SetText(textHomeTeam, homeName);
    SetText(textAwayTeam, awayName);

    // A forfeited match has no course to follow. Its fixed scores and the whistle are set, and the
    // return leaves out the handlers, the shirts and the buttons.
    if (controller->forfeit) {
        Show(image_Whistle, true);
        SetText(textHomeScore, std::to_string(controller->homeForfeitScore));
        SetText(textAwayScore, std::to_string(controller->awayForfeitScore));
        return;
    }
    SetClock(controller->currentMinute);
    // The callbacks below capture this, so they are wrapped together with a weak reference that
    // ties them to the bar's lifetime.
    const auto owner = WeakThis<MatchBar>();
    actionHandle_ =
        controller->OnMatchAction.Add(platform::OwnedCallback<const MatchControllerData::MatchAction&>(
            owner, [this](const MatchControllerData::MatchAction& action) { OnMatchAction(action); }));
    // Events without arguments share one list of event and handle pairs, which Unsubscribe walks.
    // Events with arguments differ in type and keep a handle member of their own; a new
    // subscription needs its counterpart in Unsubscribe either way.
    plainHandles_.emplace_back(&controller->OnMatchTextClearAction,
                               controller->OnMatchTextClearAction.Add(
                                   platform::OwnedCallback<>(owner, [this] { OnMatchTextClearAction(); })));
    endActionHandle_ = controller->OnEndMatchAction.Add(
        platform::OwnedCallback<int>(owner, [this](int minute) { OnEndMatchAction(minute); }));
    pauseHandle_ = controller->OnPauseMatch.Add(
        platform::OwnedCallback<std::int64_t>(owner, [this](std::int64_t club) { OnPauseMatch(club); }));
    plainHandles_.emplace_back(&controller->OnEndMatch, controller->OnEndMatch.Add(platform::OwnedCallback<>(
                                                            owner, [this] { OnMatchEnd(); })));
    textHandle_ = controller->OnMatchTextShow.Add(platform::OwnedCallback<const std::string&>(
        owner, [this](const std::string& text) { OnSetMatchBarText(text); }));

    // Asks for the shirt's texture and lets the holder grow from nothing to full size over 0.2.
    // Without a kit only the texture request is left out; the holder still appears.
    auto showShirt = [owner](PhotoShootRequester* requester, platform::SceneObject* holder,
                             const std::shared_ptr<ClubKit>& kit) {
        if (requester && kit)
            requester->SetTexture(std::shared_ptr<const ClubKit>(kit), false);
        if (!holder)
            return;
        holder->SetActive(true);
        holder->GetTransform().SetLocalScale({0, 0, 0});
        platform::Tweens::Scale(holder, 1, 0.2f).SetOwner(platform::Weak<void>(owner));
    };
    showShirt(homeShirt, shirtHomeGB, home->Kit);
    showShirt(awayShirt, shirtAwayGB, away->Kit);
    ColorBars(0, 0, 0, 0);
    SetScores();

    // One button serves two purposes: for RELIVE it ends the match on the spot, for LIVEMATCH it
    // starts a skip, and then only if canSkip is set. In other cases the button stays hidden as
    // Build left it.
    if (controller->matchRunningType == MatchRunningType::RELIVE) {
        controller->textShown = true;
        if (endButton) {
            endButton->GetSceneObject().SetActive(true);
            endButton->Setup(LocalizeHelper::Get("Matches/End match"),
                             platform::OwnedCallback<>(owner, [this] {
                                 // Hidden before the match is ended, so that a second tap cannot
                                 // end it again. The controller is looked up at the time of the
                                 // tap, since it may be gone by then.
                                 Show(endButton, false);
                                 if (auto* c = controller_.Get())
                                     c->EndMatch();
                                 if (auto* sound = SoundManager::Instance())
                                     sound->soundConfig.matchFullTimeWhistle.Play();
                             }));
        }
    } else if (controller->matchRunningType == MatchRunningType::LIVEMATCH && controller->canSkip &&
               endButton) {
        endButton->GetSceneObject().SetActive(true);
        endButton->Setup(LocalizeHelper::Get("Matches/Skip match"),
                         platform::OwnedCallback<>(owner, [this] { SkipBtnAction(); }));
    }
    // The bar's minute handler comes first; the live and statistics slides add theirs afterwards.
    controller->OnNewMinute.Clear();
    minuteHandle_ = controller->OnNewMinute.Add(
        platform::OwnedCallback<int>(owner, [this](int minute) { OnNewMinute(minute); }));
    SetSpeedBtn();
}

void MatchBar::SetMatchTypeLabel(MatchRunningType runningType) {
    // Needs controller_ to be set already, as SetMatchBar does, because the types other than
    // TUTORIALMATCH take their name from the controller's matchType.
    auto* controller = controller_.Get();
    if (runningType == MatchRunningType::TUTORIALMATCH)
        SetText(labelMatchType, LocalizeHelper::Get("Tournaments/TourneyNames/Pre-Season Tournament") +
                                    " - " + LocalizeHelper::Get("Tournaments/RoundNames/Final"));
    else
        SetText(labelMatchType,
                LocalizeHelper::GetMatchTypeNameForMatch(controller ? controller->matchType : ""));
}

void MatchBar::OnNewMinute(int minute) {
    auto* controller = controller_.Get();
    if (!controller)
        return;
    SetClock(minute);
    // SetClock has no case for the two states handled here, so the clock keeps its last reading
    // and is then replaced by a sign. ENDGAME also removes the penalties sign, which an earlier
    // minute may have shown.
    if (controller->matchState == MatchState::PENALTIES) {
        Show(clock, false);
        Show(image_Penalties, true);
    } else if (controller->matchState == MatchState::ENDGAME) {
        Show(clock, false);
        Show(image_Penalties, false);
        Show(image_Whistle, true);
    }
}

void MatchBar::SetClock(int minute) {
    auto* controller = controller_.Get();
    if (!controller || !clock)
        return;
    // The first argument counts from the start of the current part, the second is the match
    // minute, the third the minutes beyond 90 in injury time. Minute 63 in the second half gives
    // 18 and 63; minute 93 in INJURYTIME gives 48, 93 and 3. Both parts of extra time count from
    // 90, so minute 110 gives 20. In the remaining states the clock is not touched.
    switch (controller->matchState) {
    case MatchState::FIRSTHALF:
        clock->SetClock(minute, minute, 0, false);
        break;
    case MatchState::SECONDHALF:
        clock->SetClock(minute - 45, minute, 0, false);
        break;
    case MatchState::INJURYTIME:
        clock->SetClock(minute - 45, minute, minute - 90, false);
        break;
    case MatchState::FIRSTEXTRATIME:
    case MatchState::SECONDEXTRATIME:
        clock->SetClock(minute - 90, minute, 0, false);
        break;
    default:
        break;
    }
}

void MatchBar::SetScores() {
    auto* controller = controller_.Get();
    if (!controller)
        return;
    // A club without statistics counts as 0 goals. The lookup uses find rather than the index
    // operator, so reading a score adds no empty entry to the controller's map.
    auto goals = [controller](const std::shared_ptr<MatchClub>& club) {
        const auto it = club ? controller->matchStats.find(club->ID) : controller->matchStats.end();
        return it == controller->matchStats.end() ? 0 : it->second.goals;
    };
    SetText(textHomeScore, std::to_string(goals(controller->HomeClub())));
    SetText(textAwayScore, std::to_string(goals(controller->AwayClub())));
}

// Needed before new colours are set: a goal's colour tween keeps writing to the background while
// it runs and would paint over them.
void MatchBar::CancelTextTweens() {
    if (matchTextBackground)
        platform::Tweens::CancelAll(&matchTextBackground->GetSceneObject());
    if (matchTextBackgroundBorder)
        platform::Tweens::CancelAll(&matchTextBackgroundBorder->GetSceneObject());
}

void MatchBar::ColorBarsForClub(std::int64_t clubId) {
    auto* controller = controller_.Get();
    if (!controller)
        return;
    const auto home = controller->HomeClub();
    const bool isHome = home && home->ID == clubId;
    // One border picture serves both sides: an x scale of -1 mirrors it for the home club, and 1
    // shows it as drawn for the away club.
    if (matchTextBackgroundBorder)
        matchTextBackgroundBorder->GetSceneObject().GetTransform().SetLocalScale(
            {isHome ? -1.0f : 1.0f, 1, 1});
    const auto club = ClubOf(clubId);
    const auto kit = club ? club->Kit : nullptr;
    // Without a kit the bars and the text keep the colours they had before the call; only the
    // border's direction has been set.
    if (!kit)
        return;
    // The kit's first colour fills the bars and its second colours the text on them.
    colorFromHex = KitColor(kit->two_colors_1);
    ColorBars(colorFromHex.r, colorFromHex.g, colorFromHex.b, colorFromHex.a);
    colorFromHex = KitColor(kit->two_colors_2);
    if (matchText)
        matchText->SetColor(colorFromHex);
}

// Shows one action in a fixed order: stop the tweens and clear the bars and text, colour them for
// the acting club, let card tags override that colour, write the text and last present the effect.
// A card's colour would be lost if the club colours came after it, and a goal's flash would be
// cancelled if the clearing did.
void MatchBar::OnMatchAction(const MatchControllerData::MatchAction& action) {
    auto* controller = controller_.Get();
    if (!controller)
        return;
    DebugLog::Log("TEXT TO DISPLAY:", action.text);
    CancelTextTweens();
    ColorBars(0, 0, 0, 0);
    if (matchText) {
        matchText->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
        matchText->SetText("");
    }
    // An acting club lends its kit colours. Text without a club gets a neutral dark grey so that
    // it stays on a backdrop, and an action with neither leaves the bars clear.
    if (action.team > 0) {
        ColorBarsForClub(action.team);
    } else if (!action.text.empty()) {
        colorFromHex = KitColor("3C3C3C");
        ColorBars(colorFromHex.r, colorFromHex.g, colorFromHex.b, colorFromHex.a);
    }
    auto markBars = [this](ColorPresets bars) {
        const auto color = UIColorPresets::GetColorF(bars);
        ColorBars(color.r, color.g, color.b, color.a);
        if (matchText)
            matchText->SetColor(UIColorPresets::GetColorF(ColorPresets::BLACK));
    };
    // The tags are looked up in the text as it arrived, before FormatMatchText has worked on it.
    // Red is tested last, so a text that holds both card tags ends up red, with black writing.
    if (action.text.find("[yellow]") != std::string::npos)
        markBars(ColorPresets::YELLOW);
    if (action.text.find("[red]") != std::string::npos)
        markBars(ColorPresets::RED);
    // The score is read from the controller's statistics and not counted up here, so these must
    // include the goal by the time the action arrives.
    if (action.text.find("[goal]") != std::string::npos)
        SetScores();

    const auto home = controller->HomeClub();
    const bool homeActing = home && action.team == home->ID;
    if (action.text.empty()) {
        PlayNoChanceAtmosphere(controller->currentMinute);
    } else {
        std::string text = controller->FormatMatchText(action.text);
        // This tag is filled in two steps: the acting club's escaped name goes into the localized
        // phrase, and the finished phrase then replaces the tag in the match text.
        if (text.find("[fanclub]") != std::string::npos) {
            const auto acting = ClubOf(action.team);
            std::string fans = LocalizeHelper::Get("Clubs/The franchise's fans");
            ReplaceAll(fans, "[franchise_name_medium]",
                       acting ? platform::RichText::Escape(acting->NameMed()) : std::string());
            ReplaceAll(text, "[fanclub]", fans);
        }
        if (matchText) {
            matchText->SetText(text);
            const auto owner = platform::Weak<void>(WeakThis<MatchBar>());
            auto* rect = platform::RectTransform::Of(&matchText->GetSceneObject());
            // The text slides 10 units to its resting place, from the left for the home club and
            // from the right otherwise. Its y is read once and written back unchanged, so only x
            // moves.
            const float from = homeActing ? -10.0f : 10.0f;
            const float y = rect ? rect->AnchoredPosition().y : 0;
            if (auto* group = canvasGroupMatchText) {
                // Set before the tween starts, so the new text does not flash up at full strength
                // ahead of its fade.
                group->SetAlpha(0);
                platform::Tweens::Value(0, 1, 0.1f, [group](float a) { group->SetAlpha(a); })
                    .SetEase(platform::Ease::OutQuad)
                    .SetOwner(owner);
            }
            if (rect)
                platform::Tweens::Value(from, 0, 0.1f,
                                        [rect, y](float x) {
                                            rect->SetAnchoredPosition({x, y});
                                        })
                    .SetEase(platform::Ease::OutQuad)
                    .SetOwner(owner);
        }
    }

    if (action.effect != MatchEffect::NONE) {
        DebugLog::Log("POP MATCH EFFECTS PRESENTER: ", std::to_string(static_cast<int>(action.effect)));
        auto* sound = SoundManager::Instance();
        // BOOSTER only clears the bars and the two shot effects are told by sound alone. The
        // remaining effects, GOAL among them, are handed to the controller to present.
        if (action.effect == MatchEffect::BOOSTER) {
            ColorBars(0, 0, 0, 0);
        } else if (action.effect == MatchEffect::SHOTOFF) {
            if (sound)
                sound->soundConfig.matchMissedChance.Play();
        } else if (action.effect == MatchEffect::SHOTON) {
            if (sound)
                sound->soundConfig.matchSavedChance.Play();
        } else {
            controller->PopMathcEffectPresenter(action);
        }
        if (action.effect == MatchEffect::GOAL && matchTextBackground) {
            const auto scorer = homeActing ? home : controller->AwayClub();
            if (const auto kit = scorer ? scorer->Kit : nullptr) {
                auto* background = matchTextBackground;
                // The flash runs from the kit's first colour to its second and repeats without
                // end. Its target is the background's object because that is the object whose
                // tweens CancelTextTweens cancels when the next action arrives or the text is
                // cleared.
                platform::Tweens::Value(KitColor(kit->two_colors_1), KitColor(kit->two_colors_2), 0.3f,
                                        [background](platform::Color c) { background->SetColor(c); })
                    .SetLoops(-1, platform::LoopType::Restart)
                    .SetTarget(&background->GetSceneObject())
                    .SetOwner(platform::Weak<void>(WeakThis<MatchBar>()));
            }
        }
    }
    controller->textShown = true;
}

// Plays the atmosphere sound for an action without text, once per threshold. With nothing played
// yet, a call at minute 35 uses up the 15 mark, one at 36 uses up the 30 mark, and one at 37 does
// nothing because the next mark is 60.
void MatchBar::PlayNoChanceAtmosphere(int minute) {
    // One threshold at most per action, taken in order.
    struct Threshold {
        int minute;
        bool* played;
    };
    // Has to stay in ascending order: the first mark not yet played ends the loop whether it is
    // due or not, so an entry out of order would hold back the ones behind it.
    const Threshold thresholds[] = {{15, &min15NoChance},
                                    {30, &min30NoChance},
                                    {60, &min60NoChance},
                                    {75, &min75NoChance},
                                    {110, &min110NoChance}};
    for (const auto& threshold : thresholds) {
        if (*threshold.played)
            continue;
        if (minute < threshold.minute)
            return;
        *threshold.played = true;
        if (auto* sound = SoundManager::Instance())
            sound->soundConfig.matchNoChanceAtmosphere.Play();
        return;
    }
}

void MatchBar::OnMatchTextClearAction() {
    CancelTextTweens();
    ColorBars(0, 0, 0, 0);
    if (matchText) {
        // The colour is reset along with the text, since a card or a club's action may have left
        // it black or in a kit colour.
        matchText->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
        matchText->SetText("");
    }
}

// Shows a text from the controller at once and exactly as given: no tags are filled in, and it
// gets neither the fade nor the slide of an action's text.
void MatchBar::OnSetMatchBarText(const std::string& text) {
    const auto grey = UIColorPresets::GetColorF(ColorPresets::DARK_GREY);
    ColorBars(grey.r, grey.g, grey.b, grey.a);
    if (matchText) {
        matchText->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
        matchText->SetText(text);
    }
    if (canvasGroupMatchText)
        canvasGroupMatchText->SetAlpha(1);
}

void MatchBar::OnPauseMatch(std::int64_t clubId) {
    auto* controller = controller_.Get();
    if (!controller)
        return;
    // An id of 0 or less names no club, so the bars then keep their present colours.
    if (clubId > 0)
        ColorBarsForClub(clubId);
    // The localized lines are numbered, and the number is appended to the key, for instance
    // "manager_changes4", so repeated pauses vary in wording.
    std::string text = LocalizeHelper::Get("Matches/MatchText/manager_changes" +
                                           std::to_string(platform::Random::Range(1, 10)));
    const auto club = ClubOf(clubId);
    ReplaceAll(text, "[managera]", club ? platform::RichText::Escape(club->ManagerName) : std::string());
    if (matchText)
        matchText->SetText(text);
    if (canvasGroupMatchText)
        canvasGroupMatchText->SetAlpha(1);
    // The presenter takes a whole action, so one is made here that carries nothing but the effect.
    MatchControllerData::MatchAction change;
    change.effect = MatchEffect::TACTICSCHANGE;
    controller->PopMathcEffectPresenter(change);
}

// The minute handed in is not used: the clock follows the controller's currentMinute and the
// scores its statistics, so both show the controller's present state.
void MatchBar::OnEndMatchAction(int /*minute*/) {
    if (auto* controller = controller_.Get())
        SetClock(controller->currentMinute);
    SetScores();
}

void MatchBar::OnMatchEnd() {
    ColorBars(0, 0, 0, 0);
    if (auto* sound = SoundManager::Instance()) {
        sound->soundConfig.generalMusicIntroLogIn.Play();
        // On the audio clock, so the background follows the intro without a gap.
        sound->soundConfig.generalMusicBackground.PlayScheduled(kMusicBackgroundDelay);
    }
    // A speed change still waiting has no next chance any more: its hint goes with the button.
    Show(speedBtn, false);
    // Lowering the flag matters as much as hiding the panel, because Update would otherwise switch
    // the hint on again while the change is still pending.
    watchSpeedHint_ = false;
    Show(textPanel, false);
    Show(clock, false);
    Show(endButton, false);
    Show(image_Whistle, true);
    Show(image_Penalties, false);
    auto* controller = controller_.Get();
    if (controller && controller->IsMyTeamPlaying())
        Show(matchText, false);
    // Read once more, so the final figures come from the statistics even when the last change to
    // them brought no goal tag.
    SetScores();
    Show(textArea, false);
    Show(matchCardHolderHome, false);
    Show(matchCardHolderAway, false);
    Show(holderManagerHome, true);
    Show(holderManagerAway, true);
}

void MatchBar::EnableActiveMatchCard(Team team, const std::shared_ptr<MatchCard>& card) {
    DebugLog::Log("EnableActiveMatchCard");
    // Only the two sides have a card holder; any other value is ignored.
    if (team != Team::HOME && team != Team::AWAY)
        return;
    const bool home = team == Team::HOME;
    if (auto* face = home ? matchCardHome : matchCardAway)
        face->Setup(card, false, true);
    // The localized phrase carries a placeholder for the card's name. Without a card the name is
    // empty, and the holder is shown all the same.
    std::string text = LocalizeHelper::Get("Matches/Matchcard active");
    ReplaceAll(text, "[matchcard]",
               card ? LocalizeHelper::GetMatchCardName(static_cast<int>(card->Type)) : "");
    SetText(home ? labelMatchCardHome : labelMatchCardAway, text);
    Show(home ? matchCardHolderHome : matchCardHolderAway, true);
}

// Only hides the holder. The face and the label keep their content until EnableActiveMatchCard
// fills them anew, which it does before it shows the holder again.
void MatchBar::DisableActiveMatchCard(Team team) {
    DebugLog::Log("DisableActiveMatchCard");
    if (team == Team::HOME)
        Show(matchCardHolderHome, false);
    else if (team == Team::AWAY)
        Show(matchCardHolderAway, false);
}

void MatchBar::SkipBtnAction() {
    auto* controller = controller_.Get();
    if (!controller)
        return;
    // Once the event is marked in the preferences the confirmation is left out, and a tap goes
    // straight to the controller.
    if (PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_FIRST_SKIP_MATCH_CLICK)) {
        controller->SkipdMatch();
        return;
    }
    // Asked once: a cancelled confirmation still counts, and the next tap skips at once.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_FIRST_SKIP_MATCH_CLICK);
    auto* modals = ModalManager::Instance();
    auto* confirm = modals ? dynamic_cast<Confirm_Modal*>(modals->SetModal(ModalType::CONFIRM)) : nullptr;
    if (!confirm)
        return;
    confirm->SetData(Confirm_Modal::ConfirmType::END_MATCH);
    const auto modal = confirm->WeakThis<Confirm_Modal>();
    // The answer is read when the modal hides, from the skipMatch flag it leaves behind. The modal
    // and the controller are looked up again at that point, as either may have gone while the
    // question was open; a missing one counts as a refusal.
    modals->OnHide = platform::OwnedCallback<>(WeakThis<MatchBar>(), [this, modal] {
        const auto* answer = modal.Get();
        auto* c = controller_.Get();
        if (!answer || !answer->skipMatch || !c)
            return;
        // Stored ahead of the skip, so that the minute kept is the one at which the user chose to
        // leave the match, whatever the skip does to currentMinute.
        platform::Settings::SetInt(TUTORIAL_MATCH_SKIPPED_AT, c->currentMinute);
        c->SkipdMatch();
    });
    modals->Show();
}

void MatchBar::SetSpeedBtn() {
    auto* controller = controller_.Get();
    // For kinds of match other than RELIVE the button stays hidden, as Build left it.
    if (!controller || !speedBtn || controller->matchRunningType != MatchRunningType::RELIVE)
        return;
    auto& object = speedBtn->GetSceneObject();
    object.SetActive(true);
    // Only x is put back to its fixed value; y is read from the button and kept.
    if (auto* rect = platform::RectTransform::Of(&object))
        rect->SetAnchoredPosition({kSpeedButtonX, rect->AnchoredPosition().y});
    speedBtn->Setup("", platform::OwnedCallback<>(WeakThis<MatchBar>(), [this] { SpeedBtnClicked(); }));
    const std::string hint = LocalizeHelper::Get("Matches/changes at next chance");
    // The English wording stands in when the lookup returns nothing, so the hint is never blank.
    SetText(speedText, hint.empty() ? "Changes at next chance" : hint);
    Show(textPanel, false);
    SetSpeedBtnArrows(controller->actionSpeedSetting);
}

void MatchBar::SpeedBtnClicked() {
    auto* controller = controller_.Get();
    // Takes one change at a time: taps are ignored while an earlier one is pending. This class
    // raises the flag and does not lower it, so the button becomes usable again only when the flag
    // is cleared on the controller.
    if (!controller || controller->settingMatchSpeed)
        return;
    controller->settingMatchSpeed = true;
    // The arrows show the new setting straight away, although the change itself takes effect
    // later.
    SetSpeedBtnArrows(controller->ChangeMatchSpeed());
}

void MatchBar::SetSpeedBtnArrows(int setting) {
    const auto headerGrey = UIColorPresets::GetColorF(ColorPresets::HEADER_GREY);
    const auto open = platform::Color::FromBytes(160, 160, 160, 180);
    for (std::size_t i = 0; i < speedBtnArrows.size(); ++i) {
        auto* arrow = speedBtnArrows[i];
        if (!arrow)
            continue;
        const int number = static_cast<int>(i) + 1;
        // Settings up to 3 show three arrows and colour as many in header grey as the setting
        // says: 2 gives two grey arrows and one in the open tone. Above 3 the three disappear and
        // the fourth arrow stands alone.
        if (setting <= 3) {
            arrow->GetSceneObject().SetActive(number <= 3);
            arrow->SetColor(number <= setting ? headerGrey : open);
        } else {
            arrow->GetSceneObject().SetActive(number >= 4);
        }
    }
    // Arms the hint for settings 3 and 4; a change to any other setting shows none. The panel
    // itself is switched by Update.
    watchSpeedHint_ = setting == 3 || setting == 4;
}

void MatchBar::Update() {
    auto* controller = controller_.Get();
    if (!controller)
        return;
    // The hint is visible as long as the change is pending. The first frame without one hides it
    // and ends the watch, so the panel is left alone from then on.
    if (watchSpeedHint_ && textPanel) {
        textPanel->SetActive(controller->settingMatchSpeed);
        if (!controller->settingMatchSpeed)
            watchSpeedHint_ = false;
    }
    if (speedBtn && speedBtn->GetSceneObject().ActiveSelf()) {
        const int pending = controller->settingMatchSpeed ? 1 : 0;
        // The last state applied is remembered as 0 or 1, so the button is restyled only in the
        // frame in which a change starts or ends and not in the ones between.
        if (pending != speedBtnState_) {
            speedBtnState_ = pending;
            speedBtn->SetIsInteractable(!pending);
            speedBtn->UpdateButtonColor(pending ? MainButtonColorPreset::GREY_DISABLED
                                                : MainButtonColorPreset::GREY_UNDECIDED);
        }
    }
}

} // namespace Quorvela
