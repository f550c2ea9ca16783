// The sounds of the highlight clips' cues: which crowd, whistle or announcer sound a clip's first and
// second cue play, by the clip's name and the club whose action the clip shows.
#include "match/controller/MatchController.h"

#include "presentation/clips/ClipAction.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Random.h"

#include <array>
#include <string_view>

namespace Quorvela {

namespace {

// The comparison is exact and case-sensitive, so "Goal_Lower_Right" and "goal_lower_right" count
// as different names.
bool Among(std::string_view name, std::initializer_list<std::string_view> names) {
    for (auto candidate : names)
        if (name == candidate)
            return true;
    return false;
}

// name equals prefix followed by a number from 1 to last.
bool Numbered(std::string_view name, std::string_view prefix, int last) {
    // A bare prefix is refused here, which guarantees that digits below holds at least one
    // character for front() to read.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
        return false;
    const auto digits = name.substr(prefix.size());
    // Each number has one accepted spelling: "save1" matches, while "save01" and "save0" do not.
    if (digits.front() == '0')
        return false;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // Leaving as soon as the value passes last keeps a long run of digits from overflowing the
        // int. With last at 7, "defwin12" reads 1, then 12, and is refused.
        if (value > last)
            return false;
    }
    return value >= 1;
}

// A cue plays its slot at the cue's volume; the catalogue's slot keeps its own.
void PlayCue(const AudioContainerSound& slot, float volume) {
    // The slot is a const reference into the configuration the clips share, so the volume is set
    // on a local copy.
    AudioContainerSound cue = slot;
    cue.volume = volume;
    cue.Play();
}

// For an array slot the caller also picks the clip, whose number goes to Play unchanged.
void PlayCue(const AudioContainerSoundArray& slot, int clip, float volume) {
    AudioContainerSoundArray cue = slot;
    cue.volume = volume;
    cue.Play(clip);
}

} // namespace

// Runs the clip's name through one chain of exact names and numbered families. No name fits two
// branches, so their order does not affect the result; a new name must keep it that way or be
// placed with care. A name that fits none plays nothing.
void MatchController::PlayMatchClipSound1(const ClipAction& clipTimingData) {
    auto* manager = SoundManager::Instance();
    if (!manager)
        return;
    const auto& sounds = manager->soundConfig;
    const std::string_view name = clipTimingData.clipName;
    const float volume = clipTimingData.sound1Volume;
    // Without an action the club is 0. As long as no club has the ID 0, both flags below are then
    // false and every two-way branch takes its else: a "yellow" clip boos, a "prottackle1" clip
    // cheers.
    const std::int64_t club = clipTimingData.ClipMatchAction ? clipTimingData.ClipMatchAction->actionClub : 0;
    const auto home = HomeClub();
    const auto away = AwayClub();
    const bool homeAction = home && club == home->ID;
    const bool awayAction = away && club == away->ID;

    if (Among(name, {"goal_top_right", "Goal_Lower_Right", "goal_low_left", "goal_low_right",
                     "goal_top_middle", "goal_lower_middle", "goal_top_left", "goal3", "goal_lower_left",
                     "goal_low_middle", "penaltycall1"})) {
        PlayCue(sounds.matchGoalCheering, volume);
    } else if (name == "yellow") {
        if (homeAction)
            PlayCue(sounds.matchSubstitutionsClappingForInjuries, volume);
        else
            PlayCue(sounds.matchBooing, 0, volume);
    } else if (Among(name, {"red", "red2"})) {
        if (homeAction)
            PlayCue(sounds.matchGoalCheering, volume);
        else
            PlayCue(sounds.matchBooing, 0, volume);
    } else if (Numbered(name, "defwin", 7)) {
        if (homeAction)
            PlayCue(sounds.matchMissedChance, 1, volume);
        else
            PlayCue(sounds.matchPenaltyGiven, volume);
    } else if (Among(name, {"prottackle1", "brutmiss1"})) {
        // This pair tests the away club and the next pair the home club, so the same two sounds
        // swap sides between them.
        if (awayAction)
            PlayCue(sounds.matchSavedChance, 2, volume);
        else
            PlayCue(sounds.matchGoalCheering, volume);
    } else if (Among(name, {"bruttackle1", "prothit1"})) {
        if (homeAction)
            PlayCue(sounds.matchSavedChance, 2, volume);
        else
            PlayCue(sounds.matchGoalCheering, volume);
    } else if (Among(name, {"injury_sub", "addtime", "subin"})) {
        PlayCue(sounds.matchStadiumAnnouncer, 1, volume);
    } else if (Numbered(name, "player_celebrate", 10)) {
        PlayCue(sounds.matchStadiumAnnouncer, 2, volume);
        // The announcer plays at once, while the task adds an atmosphere sound five seconds later
        // without holding up this call. That later sound does not take the cue's volume.
        StartTask(PlayRandomAtmo());
    } else if (name == "protcelebrate1") {
        PlayRandomAtmoNow(volume);
    } else if (Numbered(name, "save", 11)) {
        PlayCue(sounds.matchSavedChance2, platform::Random::Range(0, 3), volume);
    } else if (Numbered(name, "miss", 10)) {
        PlayCue(sounds.matchSavedChance, 0, volume);
    } else if (name == "protmiss1") {
        PlayCue(sounds.matchMissedChance, 0, volume);
    } else if (name == "refblow") {
        PlayCue(sounds.matchFullTimeWhistle, volume);
    } else if (name == "kickoff") {
        PlayCue(sounds.matchKickOffWhistle, volume);
        if (matchRunningType == MatchRunningType::TUTORIALMATCH) {
            // The atmosphere follows once the tutorial's music has faded out.
            manager->FadeOutMusicNow(2);
            sounds.matchBackgroundAtmosphere.PlayWithDelay(2);
        }
    } else if (Among(name, {"injurystart1", "injurystart2", "foulcall1", "foulcall2", "freefoul1",
                            "penalty_foul1", "penalty_foul2"})) {
        PlayCue(sounds.matchHalfTimeWhistle, volume);
    } else if (name == "no_red_given") {
        PlayCue(sounds.matchBooing, 2, volume);
    }
}

// Uses the second cue's own volume and a much shorter list of names. Clips such as the goals,
// saves and cards have no branch here and so stay silent on their second cue.
void MatchController::PlayMatchClipSound2(const ClipAction& clipTimingData) {
    auto* manager = SoundManager::Instance();
    if (!manager)
        return;
    const auto& sounds = manager->soundConfig;
    const std::string_view name = clipTimingData.clipName;
    const float volume = clipTimingData.sound2Volume;
    if (Among(name, {"injury_sub", "subin"})) {
        PlayCue(sounds.matchNoChanceAtmosphere, 1, volume);
    } else if (Among(name, {"injurystart1", "injurystart2", "foulcall1", "foulcall2", "freefoul1",
                            "penalty_foul1", "penalty_foul2"})) {
        PlayCue(sounds.matchSavedChance, 0, volume);
    } else if (Among(name, {"prottackle", "bruttackle1", "prothit1"})) {
        // "prottackle" without a digit: the second cue's name differs from the first cue's.
        PlayCue(sounds.matchFrozen, volume);
    }
}

void MatchController::PlayRandomAtmoNow(float volume) {
    if (auto* manager = SoundManager::Instance())
        PlayCue(manager->soundConfig.matchNoChanceAtmosphere, platform::Random::Range(1, 4), volume);
}

// The delayed counterpart of PlayRandomAtmoNow: it plays the catalogue's slot directly, at the
// slot's own volume.
platform::Task MatchController::PlayRandomAtmo() {
    co_await platform::Seconds(5);
    // The manager is looked up after the wait, not before it, because it may have gone away in
    // those five seconds.
    if (auto* manager = SoundManager::Instance())
        manager->soundConfig.matchNoChanceAtmosphere.Play(platform::Random::Range(0, 3));
}

} // namespace Quorvela
