/*
 * Covers the match controller's life cycle and its small synchronous operations: clock jumps, club
 * look-ups, commentary formatting and the intro clip list. They share the fields inherited from
 * MatchControllerData. The clock is kept twice, as currentMinute and as _timeGoneBy with 60 units
 * to a minute, so code that sets one has to consider the other. Both leaving paths, destruction
 * and application quit, go through DetachFromFeed, which unhooks the handlers before closing the
 * connection. The club look-ups return null until a match with clubs exists, and the code built on
 * them accepts that.
 */
#include "match/controller/MatchController.h"

#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "match/controller/MatchDescription.h"
#include "match/feed/LiveMatchConnection.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "session/DataManager.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>
#include <charconv>
#include <regex>

namespace Quorvela {

namespace {

// "[player=<id>]" in a commentary line.
const std::regex& PlayerPlaceholder() {
    // Compiled once, on first use. The lazy group stops at the nearest closing bracket, so
    // "[player=12] to [player=7]" gives the two ids 12 and 7 and not one long match.
    static const std::regex pattern(R"(\[player=(.*?)\])");
    return pattern;
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again. The searched text must not be empty: it would be found
    // at every position and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool IsGoalkeeperSlot(const MatchPlayer& player) {
    return player.fieldPositionEnum == MatchPlayer::FieldPositions::GK ||
           player.matchPositionEnum == MatchPlayer::FieldPositions::GK;
}

// Non-goalkeepers first, otherwise in line-up order; the first five ids.
std::vector<std::shared_ptr<MatchPlayer>>
OutfieldFirst(const std::vector<std::shared_ptr<MatchPlayer>>& players) {
    std::vector<std::shared_ptr<MatchPlayer>> ordered;
    for (const auto& player : players)
        if (player)
            ordered.push_back(player);
    // Stable, so each of the two groups keeps its line-up order.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const auto& player) { return !player->isGoalkeeper; });
    // The whole list is returned, without null entries; the caller checks the size and takes the
    // first five. Goalkeepers are among those five only when there are fewer than five others.
    return ordered;
}

} // namespace

std::string MatchControllerData::MatchEvent::ToString() const {
    std::string texts;
    for (const auto& content : text)
        for (const auto& line : content ? content->texts : decltype(content->texts){})
            texts += (texts.empty() ? "" : " ") + (line ? line->text : std::string());
    return "[MatchEvent: min=" + std::to_string(min) + ", teamColor=" + teamColor +
           ", eventIcon1=" + std::to_string(static_cast<int>(eventIcon1)) +
           ", eventIcon2=" + std::to_string(static_cast<int>(eventIcon2)) + ", playerName1=" + playerName1 +
           ", playerName2=" + playerName2 + ", text=" + texts + "]";
}

// --- Life cycle ---

void MatchController::Awake() {
    subs = 3;
    tempSubs = 3;
    movesLeft = 5;
    currentMinute = 1;
    lastMinute = -1;
    matchRunningType = MatchRunningType::LIVEMATCH;
    appId = Config::LIVE_MATCH_APP_ID();
}

void MatchController::OnEnable() {
    // A match is watched, not touched: the screen must not dim while it runs.
    platform::DeviceInfo::SetScreenNeverSleeps(true);
}

void MatchController::OnDisable() {
    platform::DeviceInfo::SetScreenNeverSleeps(false);
    // The sound is switched back only while matchActive is set; PauseTimer clears that flag as
    // well.
    if (!matchActive)
        return;
    if (auto* sound = SoundManager::Instance()) {
        sound->StopSoundPlayback();
        sound->soundConfig.generalMusicBackground.Play();
    }
}

void MatchController::OnDestroy() {
    DetachFromFeed();
}

void MatchController::OnApplicationQuit() {
    // Fetched before detaching because the closing is finished afterwards, when the controller's
    // handlers are already off the connection.
    auto* connection = _con.Get();
    DetachFromFeed();
    if (connection)
        connection->FinishClosing(1);
}

// Each handle is swapped for 0 as it is removed, so a second call, such as destruction after quit,
// does not remove a stale handle. Close comes last, so that closing cannot call back into this
// controller.
void MatchController::DetachFromFeed() {
    auto* connection = _con.Get();
    if (!connection)
        return;
    connection->OnMessage.Remove(std::exchange(messageHandle_, 0));
    connection->OnSubscribe.Remove(std::exchange(subscribeHandle_, 0));
    connection->OnOpen.Remove(std::exchange(openHandle_, 0));
    connection->OnFellBehind.Remove(std::exchange(fellBehindHandle_, 0));
    connection->OnDisconnected = nullptr;
    connection->Close();
}

// --- Small operations ---

void MatchController::SetMatchButtonsLocked(bool value) {
    matchButtonsLocked_ = value;
    OnMatchButtonsLocked.Invoke();
}

void MatchController::Play() {
    DebugLog::Log("PLAY MATCH PLAY");
    _running = true;
    // OnTutStart follows the change of matchActive, not each call: Play after Pause resumes
    // silently, while Play after PauseTimer raises it again. Both flags are set before the
    // handlers run.
    if (!matchActive) {
        matchActive = true;
        OnTutStart.Invoke();
    }
}

// Stops the clock as well as moving it, and leaves lastMinute alone. Minute 45 sets _timeGoneBy to
// 2700.
void MatchController::SetMatchTimeMinutes(int resetToMin) {
    _running = false;
    currentMinute = resetToMin;
    _timeGoneBy = static_cast<float>(resetToMin) * 60;
}

// Unlike SetMatchTimeMinutes, this also sets lastMinute and does not touch _running.
void MatchController::ResetMins(int currentMin, int lastMin) {
    currentMinute = currentMin;
    lastMinute = lastMin;
    _timeGoneBy = static_cast<float>(currentMin) * 60;
}

void MatchController::JumpToNextMinute() {
    // From 130 the clock goes to 180. Exactly on a minute it still moves a full one, from 120 to
    // 180. currentMinute is not changed here.
    _timeGoneBy = (std::floor(_timeGoneBy / 60) + 1) * 60;
}

void MatchController::SetForfeit() {
    // Set before the event, so handlers of OnMatchStart can tell a forfeit from the call in
    // SetNoMatch.
    forfeit = true;
    OnMatchStart.Invoke();
}

void MatchController::SetNoMatch() {
    OnMatchStart.Invoke();
}

std::shared_ptr<MatchClub> MatchController::HomeClub() const {
    return match && match->clubs ? match->clubs->home : nullptr;
}

std::shared_ptr<MatchClub> MatchController::AwayClub() const {
    return match && match->clubs ? match->clubs->away : nullptr;
}

bool MatchController::IsMyTeamPlaying() const {
    const std::int64_t own = DataManager::Instance().CLUBID();
    const auto home = HomeClub();
    const auto away = AwayClub();
    return (home && home->ID == own) || (away && away->ID == own);
}

bool MatchController::IsHomeTeam(std::int64_t id) const {
    const auto home = HomeClub();
    return home && home->ID == id;
}

// Four names with a D, four with an M and two with an F give "4 - 4 - 2". A name with none of
// these letters is not counted, and an empty list gives "0 - 0 - 0".
std::string MatchController::GetFormationString(const std::vector<std::shared_ptr<MatchPlayer>>* players) {
    if (!players)
        return "";
    int defence = 0, midfield = 0, attack = 0;
    for (const auto& player : *players) {
        if (!player)
            continue;
        const std::string_view name = MatchPlayer::FieldPositionName(player->matchPositionEnum);
        // "M" first: it also covers the defensive and attacking midfield slots (DM..., OM...).
        if (name.find('M') != std::string_view::npos)
            ++midfield;
        else if (name.find('D') != std::string_view::npos)
            ++defence;
        else if (name.find('F') != std::string_view::npos)
            ++attack;
    }
    return std::to_string(defence) + " - " + std::to_string(midfield) + " - " + std::to_string(attack);
}

std::string MatchController::FormatMatchText(const std::string& unformattedText) const {
    if (unformattedText.empty())
        return "";
    std::string text = platform::Localization::Instance().FixRightToLeft(unformattedText);

    // The ids are read from the line as the server wrote it; each placeholder becomes a name.
    std::vector<std::string> placeholders;
    for (std::sregex_iterator it(unformattedText.begin(), unformattedText.end(), PlayerPlaceholder()), end;
         it != end; ++it)
        placeholders.push_back((*it)[1].str());
    for (const auto& idText : placeholders) {
        // Stays in the text when the id is not a whole number, does not fit 64 bits, or belongs to
        // no player of the two clubs.
        std::string name = "player";
        std::int64_t id = 0;
        // The parse must consume the entire id: "12x" stops early and is treated as unknown.
        const auto [stop, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        if (error == std::errc() && stop == idText.data() + idText.size() && match && match->clubs)
            if (const auto player = match->clubs->FindPlayer(id))
                name = platform::RichText::Escape(player->GetName(Player::Names::NameType::LAST));
        // Replaces every occurrence of this id at once, so a repeated id finds nothing left on its
        // next turn.
        ReplaceAll(text, "[player=" + idText + "]", name);
    }

    ReplaceAll(text, "[goal]", SpriteHelper::GetSprite(RichTextSpriteType::GOAL_BALL));
    ReplaceAll(text, "[yellow]", SpriteHelper::GetSprite(RichTextSpriteType::YELLOW_CARD));
    ReplaceAll(text, "[red]", SpriteHelper::GetSprite(RichTextSpriteType::RED_CARD));
    const std::string note = SpriteHelper::GetSprite(RichTextSpriteType::SONG_NOTE);
    ReplaceAll(text, "\u266A", note);
    ReplaceAll(text, "\u266B", note);

    if (text.find("[score]") != std::string::npos) {
        auto goals = [this](const std::shared_ptr<MatchClub>& club) {
            if (!club)
                return 0;
            // Looked up with find because this method is const and must not add an entry; a club
            // without statistics counts as 0 goals.
            const auto it = matchStats.find(club->ID);
            return it == matchStats.end() ? 0 : it->second.goals;
        };
        ReplaceAll(text, "[score]",
                   std::to_string(goals(HomeClub())) + " - " + std::to_string(goals(AwayClub())));
    }
    return text;
}

MatchController::ActionLists MatchController::GetIntoVid(const MatchClub& home, const MatchClub& away) const {
    const auto attackers = OutfieldFirst(home.players);
    const auto defenders = OutfieldFirst(away.players);
    // Without five players on each side there is no intro: the result is an empty list, and the
    // indexing below relies on this check.
    if (attackers.size() < 5 || defenders.size() < 5)
        return {};
    // Fallback order for the home goalkeeper: a player in a goalkeeper slot, then one marked as
    // goalkeeper, then the first of the ordered home players.
    std::int64_t goalkeeper = attackers.front()->id;
    const auto bySlot = std::find_if(home.players.begin(), home.players.end(),
                                     [](const auto& p) { return p && IsGoalkeeperSlot(*p); });
    const auto marked = std::find_if(home.players.begin(), home.players.end(),
                                     [](const auto& p) { return p && p->isGoalkeeper; });
    if (bySlot != home.players.end())
        goalkeeper = (*bySlot)->id;
    else if (marked != home.players.end())
        goalkeeper = (*marked)->id;

    std::vector<MatchAction> intro;
    for (const char* clip : {"intro1", "intro2", "intro3", "intro5"}) {
        // Each action creates its own vid object, so filling one clip does not change the others.
        // The keys run from att1 to att5 for the home side and def1 to def5 for the away side.
        MatchAction action;
        action.vid->empty = false;
        action.vid->id = clip;
        for (int i = 0; i < 5; ++i) {
            action.vid->att["att" + std::to_string(i + 1)] = attackers[i]->id;
            action.vid->def["def" + std::to_string(i + 1)] = defenders[i]->id;
        }
        action.vid->goalkeeper = goalkeeper;
        intro.push_back(std::move(action));
    }
    // One inner list holding all four clips, not four lists.
    return {std::move(intro)};
}

void MatchController::SetMatchDescription(const platform::Json* tournamentInfo) {
    // Either sign is enough to count as a tutorial. The running mode, isTut and matchType are read
    // now, so they must be set before this call.
    const bool tutorial = matchRunningType == MatchRunningType::TUTORIALMATCH || isTut;
    matchTypeAndDescription = MatchDescription::Header(matchType, tutorial, tournamentInfo);
}

} // namespace Quorvela
