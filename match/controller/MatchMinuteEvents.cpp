// Minute events: statistics, player marks, report rows and the displayable actions of each event.
#include "match/controller/MatchController.h"

#include "core/DebugLog.h"
#include "session/DataManager.h"

#include <algorithm>
#include <cctype>

namespace Quorvela {

namespace {

using Params = std::vector<std::shared_ptr<MatchReport::Parameters>>;

// Appends the icon to the player's list, creating the list on first use. Repeats are kept, so a
// player with two goals carries GOAL twice. The player must not be null; callers test the lookup
// first.
void Mark(const std::shared_ptr<MatchPlayer>& player, MatchIcon icon) {
    if (!player->matchEvents)
        player->matchEvents = std::make_shared<std::vector<MatchIcon>>();
    player->matchEvents->push_back(icon);
}

std::string FullName(const MatchPlayer& player) {
    return player.GetName(Player::Names::NameType::FULL);
}

std::string LastName(const MatchPlayer& player) {
    return player.GetName(Player::Names::NameType::LAST);
}

// The amount is signed and added as it is, with no limit applied here. A player without a status
// gets a default one first, so the change is not lost.
void ChangeCondition(const std::shared_ptr<MatchPlayer>& player, int amount) {
    if (!player->status)
        player->status = std::make_shared<Player::Status>();
    player->status->condition += amount;
}

// The first parameter that satisfies the test, or null.
template <class Test> std::shared_ptr<MatchReport::Parameters> First(const Params& params, Test test) {
    // Null entries are skipped, so the test may dereference its argument freely. The order of the
    // parameters decides when several of them match.
    for (const auto& param : params)
        if (param && test(*param))
            return param;
    return nullptr;
}

} // namespace

// Adds one event to the counters, marks the players involved and builds its report row.
// BuildMinute calls it once per event and uses countMinute_ to say whether the minute is new. For
// a repeated minute it returns early, since counting again would double goals and cards and undo
// substitutions.
void MatchController::UpdateMatchMinStats(const MatchReport::MinuteEvent& minEvt, int minute) {
    // Stored before the early return, so a repeated minute also moves the point from which the
    // sweeps in UpdateMatchStats and UpdateTUTMatchToMin go on.
    _lastUpdatedStatsMin = minute;
    if (!countMinute_ || !match || !match->clubs)
        return;
    const auto& clubs = *match->clubs;
    const std::int64_t own = DataManager::Instance().CLUBID();
    const auto home = HomeClub();
    const auto away = AwayClub();
    // Yields null when the id belongs to neither side, so the callers below test the result before
    // using it.
    auto clubOf = [&](std::int64_t id) -> std::shared_ptr<MatchClub> {
        if (home && home->ID == id)
            return home;
        if (away && away->ID == id)
            return away;
        return nullptr;
    };
    auto statsOf = [&](std::int64_t clubId) -> MatchStats& { return matchStats[clubId]; };

    MatchEvent row;
    row.min = minute;
    row.text = minEvt.minuteTexts;
    row.club = minEvt.club;
    if (const auto club = clubOf(minEvt.club); club && club->Kit)
        row.teamColor = club->Kit->shirt_color_1;
    const auto eventClub = clubOf(minEvt.club);
    // Gives lineup something to refer to when the event's club is neither side. SubPlayers and
    // ChangePlayerPostition then find nobody in it and change nothing.
    static const std::vector<std::shared_ptr<MatchPlayer>> noLineup;
    const auto& lineup = eventClub ? eventClub->players : noLineup;
    auto& rows = matchEvents[minute];

    // One row serves the whole event. When several parameters set the same name or icon, the later
    // one replaces the earlier, whereas counters and player marks add up.
    for (const auto& paramPtr : minEvt.parameters) {
        if (!paramPtr)
            continue;
        const auto& param = *paramPtr;
        // Match cards are ignored once the match has ended; the other parameters of the event are
        // still handled.
        if (const auto& card = param.matchCardParam; card && !_matchEnded) {
            if (card->team == own) {
                ++matchCardUsed;
                // A card of type NONE has raised matchCardUsed by now, but there is no entry to
                // mark for it.
                if (card->type != MatchCardType::NONE && home) {
                    // Picks the list of the user's own club: the home list if that club plays at
                    // home, otherwise the away list, with the home list as fallback when there is
                    // no away club.
                    const auto& cards = home->ID == own
                                            ? home->availableMatchCards
                                            : (away ? away->availableMatchCards : home->availableMatchCards);
                    // The feed names a card by its type only: the first card of that type is the one marked.
                    const auto it = std::find_if(cards.begin(), cards.end(),
                                                 [&](const auto& c) { return c && c->Type == card->type; });
                    if (it != cards.end())
                        (*it)->UsedInMatch = true;
                }
            }
            // The card object belongs to the report and outlives this call, so its list is emptied
            // before being filled; otherwise handling the same card again would append the same
            // conditions.
            card->conditions.clear();
            // Conditions are separate parameters that may stand before or after the card, so the
            // whole event is scanned. Each one is attached to the card for the OnBoostUsed
            // listeners and applied to the players at once, before the event is raised.
            for (const auto& other : minEvt.parameters)
                if (other && other->condition) {
                    card->conditions.push_back(other->condition);
                    UpdateConditionsFromMatchEffect(*other->condition);
                }
            if (catchup) {
                // During a catch-up just the boosts still running are announced. A card played in
                // minute 30 with mins 15 lasts until 45: it is raised when currentMinute is 44 and
                // skipped when it is 45.
                if (card->mins > 0 && currentMinute < minute + card->mins)
                    OnBoostUsed.Invoke(minute, card, true);
            } else {
                DebugLog::Log("UpdateMatchMinStats ON BOOSTER USED");
                OnBoostUsed.Invoke(minute, card, false);
            }
        }
        if (const auto& shot = param.shot) {
            // The shot counts for the team named in the shot itself, which need not be the club of
            // the event.
            auto& stats = statsOf(shot->team);
            ++stats.shots;
            if (shot->setPiece)
                ++stats.setPieces;
            if (shot->penalty) {
                ++stats.penalty;
                row.eventIcon1 = MatchIcon::PENALTYMISS;
            }
            // A goal counts as on target whatever the target text says. A scored penalty thus
            // raises shots, penalty, goals and shotsOnTarget by one each and shows the PENALTY
            // icon.
            if (shot->goal) {
                ++stats.goals;
                ++stats.shotsOnTarget;
                // Kept as a list per minute, so two goals of one team in the same minute are both
                // recorded.
                stats.scoredPlayers[minute].push_back(shot);
                row.eventIcon1 = shot->penalty ? MatchIcon::PENALTY : MatchIcon::GOAL;
                // The team's goal stands even if the scorer is in neither squad; just the player's
                // mark is left out.
                if (const auto scorer = clubs.FindPlayer(shot->player))
                    Mark(scorer, MatchIcon::GOAL);
                playerEventChange = true;
            } else if (shot->target == "on") {
                ++stats.shotsOnTarget;
                row.eventIcon1 = MatchIcon::SHOTON;
            } else {
                row.eventIcon1 = MatchIcon::SHOTOFF;
            }
            if (shot->penalty)
                playerEventChange = true;
            // An id of zero or less means no shooter was given, and the name stays as it was. An
            // id that matches nobody puts a visible placeholder into the row.
            if (shot->player > 0) {
                const auto shooter = clubs.FindPlayer(shot->player);
                row.playerName1 = shooter ? FullName(*shooter) : "player not found";
            }
            if (shot->assist > 0)
                if (const auto assist = clubs.FindPlayer(shot->assist)) {
                    // The second name slot holds the assist in brackets. Its icon is reset because
                    // an earlier parameter of the same event may have set one.
                    row.playerName2 = "(" + FullName(*assist) + ")";
                    row.eventIcon2 = MatchIcon::NONE;
                }
        }
        if (param.yellow > 0)
            if (const auto player = clubs.FindPlayer(param.yellow)) {
                // The card is booked for the club the player belongs to, found by player id and
                // not taken from the event. An unknown id leaves both the counters and the row
                // alone.
                Mark(player, MatchIcon::YELLOW);
                ++statsOf(clubs.FindPlayerClubId(param.yellow)).yellowCards;
                row.playerName1 = FullName(*player);
                row.eventIcon1 = MatchIcon::YELLOW;
                row.eventIcon2 = MatchIcon::NONE;
                playerEventChange = true;
            }
        // A second yellow or a red: the player leaves the pitch.
        auto sendOff = [&](std::int64_t id, MatchIcon icon) {
            // Shared by both ways of being sent off. With an unknown id it returns before touching
            // anything, so counters, marks and row stay consistent with each other.
            const auto player = clubs.FindPlayer(id);
            if (!player)
                return;
            const std::int64_t clubId = clubs.FindPlayerClubId(id);
            Mark(player, icon);
            // Clearing the position takes the player out of the formation; no other player is
            // moved into the gap.
            player->matchPositionEnum = MatchPlayer::FieldPositions::NONE;
            auto& stats = statsOf(clubId);
            // A second yellow counts in both columns. A player booked once and then sent off this
            // way leaves the team with yellowCards 2 and redCards 1, while a straight red adds to
            // redCards alone.
            if (icon == MatchIcon::YELLOWRED)
                ++stats.yellowCards;
            ++stats.redCards;
            stats.redCardPlayers[minute].push_back(LastName(*player));
            row.playerName1 = LastName(*player);
            row.eventIcon1 = icon;
            row.eventIcon2 = MatchIcon::NONE;
            if (icon == MatchIcon::RED)
                row.playerName2 = "";
            playerEventChange = true;
            // The tactics need a refresh just when the user's own club has lost a player.
            if (clubId == own)
                tacticalChange = true;
        };
        if (param.yellow_red > 0)
            sendOff(param.yellow_red, MatchIcon::YELLOWRED);
        if (param.red != 0)
            sendOff(param.red, MatchIcon::RED);
        if (const auto& sub = param.sub) {
            const auto in = clubs.FindPlayer(sub->player_in);
            const auto out = clubs.FindPlayer(sub->player_out);
            bool counts = true;
            // The injury field holds the id of the injured player. A value below 1 marks an
            // ordinary substitution, which needs both players to be known before the row and the
            // lineup change.
            if (sub->injury < 1) {
                if (in && out) {
                    row.playerName1 = FullName(*in);
                    row.eventIcon1 = MatchIcon::SUBIN;
                    row.playerName2 = FullName(*out);
                    row.eventIcon2 = MatchIcon::SUBOUT;
                    SubPlayers(lineup, *sub);
                }
            } else {
                // For an injury the first name slot shows the injured player, not the one coming
                // on. What happens next depends on whether a replacement was found.
                const auto injured = clubs.FindPlayer(sub->injury);
                if (injured) {
                    Mark(injured, MatchIcon::INJURY);
                    row.playerName1 = FullName(*injured);
                    row.eventIcon1 = MatchIcon::INJURY;
                    playerEventChange = true;
                }
                // Nobody comes on, so SubPlayers, which needs both players, can't be used. The
                // injured player is taken off by hand: position, subbedOut flag and SUBOUT mark.
                if (!in) {
                    row.playerName2 = "";
                    row.eventIcon2 = MatchIcon::SUBOUT;
                    if (injured) {
                        injured->matchPositionEnum = MatchPlayer::FieldPositions::SUBOUT;
                        injured->subbedOut = true;
                        Mark(injured, MatchIcon::SUBOUT);
                    }
                    counts = false;
                } else {
                    row.playerName2 = FullName(*in);
                    row.eventIcon2 = MatchIcon::SUBIN;
                    // The swap goes by player_out and not by the injury id, so the lineup changes
                    // for the player named there.
                    SubPlayers(lineup, *sub);
                }
            }
            if (counts && in) {
                // Only the user's own club uses up its allowance, and tempSubs is kept equal to
                // it. With subs at 1, this substitution brings both to 0 and sets subsDisabled.
                if (clubs.FindPlayerClubId(sub->player_in) == own) {
                    --subs;
                    tempSubs = subs;
                    if (subs < 1)
                        subsDisabled = true;
                }
                tacticalChange = true;
            }
            playerEventChange = true;
        }
        if (const auto& change = param.tacticalChange) {
            // A team other than the home club is taken to be the away club. If that club is
            // missing, the change is dropped.
            const auto club = home && change->team == home->ID ? home : away;
            if (club) {
                if (!club->matchData)
                    club->matchData = std::make_shared<MatchClub::MatchData>();
                // Zero or less means the value was not changed, so each of the three settings
                // keeps its earlier value unless the report brings a new one.
                if (change->style > 0)
                    club->matchData->attackingStyle = change->style;
                if (change->mentality > 0)
                    club->matchData->mentality = change->mentality;
                if (change->focus > 0)
                    club->matchData->focus = change->focus;
                if (club->ID == own)
                    tacticalChange = true;
            }
        }
        if (const auto& change = param.player_change) {
            ChangePlayerPostition(lineup, *change);
            playerEventChange = true;
        }
    }
    // An event with parameters gets a row even without text, because its icons and names carry the
    // information.
    if (!minEvt.parameters.empty()) {
        rows.push_back(std::move(row));
        return;
    }
    const auto& contents = minEvt.minuteTexts;
    // Without parameters a row is worth adding just for its text, and the very first text decides:
    // if that is missing or empty, no row is added even when later texts exist.
    if (!contents.empty() && contents.front() && !contents.front()->texts.empty() &&
        contents.front()->texts.front() && !contents.front()->texts.front()->text.empty())
        rows.push_back(std::move(row));
}

// A team id takes precedence, and the player id is then not looked at, even if the team matches
// neither club. With team id 0 the change goes to the single player, if found.
void MatchController::UpdateConditionsFromMatchEffect(const MatchReport::Condition& con) {
    const auto home = HomeClub();
    const auto away = AwayClub();
    if (con.teamID != 0) {
        if (home && con.teamID == home->ID)
            UpdateTeamFieldPlayersCondition(home->players, con.amount);
        else if (away && con.teamID == away->ID)
            UpdateTeamFieldPlayersCondition(away->players, con.amount);
        return;
    }
    if (match && match->clubs)
        if (const auto player = match->clubs->FindPlayer(con.playerID))
            ChangeCondition(player, con.amount);
}

void MatchController::UpdateTeamFieldPlayersCondition(
    const std::vector<std::shared_ptr<MatchPlayer>>& players, int amount) {
    // A change for the whole team leaves out the goalkeeper and the players IsSub reports as
    // substitutes. Positions are read as they stand now, so earlier substitutions of the match
    // count.
    for (const auto& player : players)
        if (player && !player->IsSub(true) && player->matchPositionEnum != MatchPlayer::FieldPositions::GK)
            ChangeCondition(player, amount);
}

// Both players must be in the given lineup, otherwise nothing changes. Calling it twice for one
// substitution would swap the positions back, which is one reason a minute is counted once.
void MatchController::SubPlayers(const std::vector<std::shared_ptr<MatchPlayer>>& lineup,
                                 const MatchReport::Sub& sub) {
    auto find = [&](std::int64_t id) -> std::shared_ptr<MatchPlayer> {
        const auto it =
            std::find_if(lineup.begin(), lineup.end(), [id](const auto& p) { return p && p->id == id; });
        return it == lineup.end() ? nullptr : *it;
    };
    const auto in = find(sub.player_in);
    const auto out = find(sub.player_out);
    if (!in || !out)
        return;
    Mark(in, MatchIcon::SUBIN);
    // The incoming player takes over the exact position of the outgoing one, who gets the
    // substitute's old value. If the GK goes off, the player coming on is GK afterwards.
    std::swap(in->matchPositionEnum, out->matchPositionEnum);
    out->subbedOut = true;
    Mark(out, MatchIcon::SUBOUT);
}

void MatchController::ChangePlayerPostition(const std::vector<std::shared_ptr<MatchPlayer>>& lineup,
                                            const MatchReport::PlayerChange& change) {
    // The lookup is limited to the lineup of the event's club. The position arrives as text and is
    // parsed, and the user's tactics are flagged when the player belongs to the own club.
    const auto it = std::find_if(lineup.begin(), lineup.end(),
                                 [&](const auto& p) { return p && p->id == change.player; });
    if (it == lineup.end())
        return;
    (*it)->matchPositionEnum = MatchPlayer::ParseFieldPosition(change.position);
    if (match && match->clubs &&
        match->clubs->FindPlayerClubId(change.player) == DataManager::Instance().CLUBID())
        tacticalChange = true;
}

// Turns the texts of one event into actions and stores each twice: in _actionQue, which queue mode
// shows one by one, and in a list per event, which clip mode hands over as a whole. It does not
// look at countMinute_, so a repeated minute can be shown again.
void MatchController::UpdateMatchMinActions(const MatchReport::MinuteEvent& minEvt, int minute) {
    if (!matchActionsListForMin)
        matchActionsListForMin = std::make_shared<ActionLists>();
    std::vector<MatchAction> list;
    if (minEvt.minuteTexts.empty()) {
        // An event without texts still gets one blank action, which takes its turn in the queue,
        // and an empty list, which keeps one list per event.
        _actionQue.emplace_back();
        matchActionsListForMin->push_back(std::move(list));
        return;
    }
    const bool tutorial = matchRunningType == MatchRunningType::TUTORIALMATCH || isTut;
    // Without settings the level is 0, so events with a priority above 0 are left out unless this
    // is a tutorial.
    const int level = match && match->settings ? match->settings->priorityLevel : 0;
    const auto home = HomeClub();
    const auto away = AwayClub();
    const std::int64_t homeId = home ? home->ID : 0;
    const std::int64_t awayId = away ? away->ID : 0;
    const auto& params = minEvt.parameters;
    auto find = [this](std::int64_t id) {
        return match && match->clubs ? match->clubs->FindPlayer(id) : nullptr;
    };

    for (const auto& content : minEvt.minuteTexts) {
        if (!content)
            continue;
        // Content without texts still yields an action for the highlight or the card. The priority
        // filter below does not apply to it.
        if (content->texts.empty()) {
            MatchAction action;
            action.fieldhl = content->highlight;
            action.matchcard = content->matchcard;
            if (content->matchcard && !tutorial)
                if (const auto card =
                        First(params, [](const auto& p) { return p.matchCardParam != nullptr; }))
                    action.matchcardAnimation = card->matchCardParam->animationTime;
            // Copied into the queue first and moved into the list second; the other way round the
            // queue would get an emptied action.
            _actionQue.push_back(action);
            list.push_back(std::move(action));
            continue;
        }
        for (std::size_t i = 0; i < content->texts.size(); ++i) {
            // A larger number is less important: with level 2 an event of priority 3 is dropped
            // and one of priority 2 is shown. Tutorials show everything.
            if (minEvt.priority > level && !tutorial)
                continue;
            const auto& text = content->texts[i];
            if (!text)
                continue;
            MatchAction action;
            action.fieldhl = content->highlight;
            action.refText = content->refText;
            // Clips are matched to texts by position and there may be fewer of them, so the index
            // is checked first.
            if (i < content->clips.size() && content->clips[i])
                action.vid = content->clips[i];
            action.text = text->text;
            if (!text->effect.empty()) {
                // A failure while filling in the effect is logged and the action is still queued,
                // with whatever was set up to that point.
                try {
                    const std::string& effect = text->effect;
                    auto shooter = [&] {
                        if (const auto p =
                                First(params, [](const auto& p) { return p.shot && p.shot->player > 0; }))
                            action.p1 = find(p->shot->player);
                    };
                    auto subOut = [&] {
                        if (const auto p =
                                First(params, [](const auto& p) { return p.sub && p.sub->player_out > 0; }))
                            action.p1 = find(p->sub->player_out);
                    };
                    if (effect == "goal") {
                        action.effect = MatchEffect::GOAL;
                        shooter();
                    } else if (effect == "pen_miss") {
                        action.effect = MatchEffect::PENALTYMISS;
                        shooter();
                    } else if (effect == "pen_given") {
                        action.effect = MatchEffect::PENALTYGIVEN;
                    } else if (effect == "miss") {
                        action.effect = MatchEffect::SHOTOFF;
                    } else if (effect == "save") {
                        action.effect = MatchEffect::SHOTON;
                    } else if (effect == "yellow" || effect == "red") {
                        action.effect = effect == "yellow" ? MatchEffect::YELLOW : MatchEffect::RED;
                        const bool yellow = effect == "yellow";
                        // A sending-off for a second yellow comes as yellow_red. If no parameter
                        // has the colour asked for, that id is used, so the text still gets its
                        // player.
                        auto p = First(params,
                                       [yellow](const auto& p) { return (yellow ? p.yellow : p.red) > 0; });
                        if (p)
                            action.p1 = find(yellow ? p->yellow : p->red);
                        else if ((p = First(params, [](const auto& p) { return p.yellow_red > 0; })))
                            action.p1 = find(p->yellow_red);
                    } else if (effect == "sub") {
                        action.effect = MatchEffect::SUBSTITUTION;
                        // The player going off becomes p1 and the one coming on p2. The two are
                        // searched separately, so one is filled even if the other is missing.
                        subOut();
                        if (const auto p =
                                First(params, [](const auto& p) { return p.sub && p.sub->player_in > 0; }))
                            action.p2 = find(p->sub->player_in);
                    } else if (effect == "malfunction") {
                        action.effect = MatchEffect::INJURY;
                        // The injured player shown is the player_out of the substitution, not the
                        // id in its injury field.
                        subOut();
                    } else if (effect == "brut") {
                        action.effect = MatchEffect::BRUT;
                        if (const auto p = First(params, [](const auto& p) {
                                return p.condition && p.condition->playerID > 0;
                            })) {
                            action.p1 = find(p->condition->playerID);
                            action.amount = p->condition->amount;
                            if (action.p1) {
                                // The condition is applied while the action is built, not when it
                                // is shown, and listeners are told at once. UpdateMatchMinStats
                                // applies conditions just for events that hold a match card.
                                ChangeCondition(action.p1, action.amount);
                                OnPlayerConditionsUpdated.Invoke();
                            }
                        }
                    } else if (effect == "boost") {
                        action.effect = MatchEffect::BOOSTER;
                        if (const auto p =
                                First(params, [](const auto& p) { return p.matchCardParam != nullptr; })) {
                            action.team = p->matchCardParam->team;
                            action.min = p->matchCardParam->mins;
                            action.boosterType = p->matchCardParam->type;
                        }
                    } else if (effect == "halftime") {
                        action.effect = MatchEffect::HALFTIME;
                    } else if (effect == "whistle") {
                        // A whistle before minute 51 keeps the default effect: at 46 it is plain
                        // text, at 51 it becomes REFBLOW.
                        if (minute >= 51)
                            action.effect = MatchEffect::REFBLOW;
                    }
                } catch (const std::exception& error) {
                    DebugLog::Log(std::string("MATCH EFFECTS EXCEPTION: ") + error.what());
                }
            }
            // Works out which side the text speaks for. With "d" it is the opponent of the event's
            // club: for a home event, awayId. With "a", or another value when the event has a
            // club, it is the event's own side. This replaces a team set by the boost effect;
            // referee texts skip the step.
            if (!action.refText) {
                const bool eventIsHome = minEvt.club == homeId;
                if (text->team == "d")
                    action.team = eventIsHome ? awayId : homeId;
                else if (text->team == "a" || minEvt.club != 0)
                    action.team = eventIsHome ? homeId : awayId;
                action.actionType = text->team;
                action.actionClub = minEvt.club;
            }
            _actionQue.push_back(action);
            list.push_back(std::move(action));
        }
    }
    // Added even when the priority filter has left it empty, so the number of lists follows the
    // number of events.
    matchActionsListForMin->push_back(std::move(list));
}

} // namespace Quorvela
