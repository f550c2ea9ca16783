// The cue timing of every highlight clip by video name: caption and sound offsets counted back from the
// clip's end, and the two sound volumes. A name not listed (and "intro1", "intro2", "intro5", "subout",
// whose rows are all zero) cues everything at the clip's end, silent.
#include "presentation/clips/ClipViewer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Quorvela::Dravonel::Animation {

namespace {

// One row of offsets in seconds, counted from the clip's end, so that negative means before it.
// OnStarted in ClipViewer.cpp adds each offset to the clip's length: with a text start of -0.3, a
// 5 second clip shows its caption 4.7 seconds in. The volumes are plain levels and take no part in
// that sum. Rows are filled by position, so changing the order of these fields changes the meaning
// of every row below.
struct TimingRow {
    std::string_view name;
    float textStart, sound1Start, sound1Volume, sound2Start, sound2Volume;
};

// Caption only.
constexpr TimingRow T(std::string_view name, float text) {
    // The zeros don't switch the sounds off. OnStarted still raises both sound events, at the
    // clip's end and with volume 0.
    return {name, text, 0, 0, 0, 0};
}
// Caption and first sound.
constexpr TimingRow S(std::string_view name, float text, float sound1, float volume1) {
    // The second sound gets the same zero offset and volume as in a caption-only row, so its event
    // comes at the clip's end.
    return {name, text, sound1, volume1, 0, 0};
}

constexpr TimingRow kRows[] = {
    {"intro1", 0, 0, 0, 0, 0},
    {"intro2", 0, 0, 0, 0, 0},
    {"intro5", 0, 0, 0, 0, 0},
    {"subout", 0, 0, 0, 0, 0},

    T("finish4_1on1", -0.05f),
    T("acrobat3", -0.1f),
    T("acrobat4", -0.1f),
    T("acrobat5", -0.1f),
    T("acrobat6", -0.1f),
    T("finish1", -0.1f),
    T("finish2", -0.1f),
    T("finishlong1", -0.1f),
    T("finishlong2", -0.1f),
    T("finishlong3", -0.1f),
    T("finrun2", -0.1f),
    T("header3", -0.1f),
    T("header4", -0.1f),
    T("short2", -0.1f),
    T("short3", -0.1f),
    T("acrobat7", -0.2f),
    T("finrun4", -0.3f),
    T("finrunlong2", -0.3f),
    T("longball", -0.3f),
    T("short1", -0.3f),
    T("short4", -0.3f),
    T("wing", -0.3f),
    T("wing2", -0.3f),
    T("wing3", -0.3f),
    T("wing4", -0.3f),
    T("finish3", -0.35f),
    T("acrobat2", -0.4f),
    T("acrobat9", -0.4f),
    T("counter2", -0.4f),
    T("finrun1", -0.4f),
    T("header1", -0.4f),
    T("header2", -0.4f),
    T("acrobat10", -0.5f),
    T("through1", -0.5f),
    T("through2", -0.5f),
    T("through3", -0.5f),
    T("attack3", -0.6f),
    T("counter", -0.6f),
    T("counter1", -0.6f),
    T("longball2", -0.6f),
    T("longball3", -0.6f),
    T("acrobat8", -0.7f),
    T("attack2", -0.7f),
    T("brutstart_def1", -0.7f),
    T("brutstart_off1", -0.7f),
    T("gksettle1", -0.7f),
    T("manager2", -0.7f),
    T("manager3", -0.7f),
    T("manager4", -0.7f),
    T("acrobat11", -0.79f),
    T("acrobat1", -0.8f),
    T("counter3", -0.8f),
    T("attack4", -0.9f),
    T("finrun3", -0.9f),
    T("finrun5", -0.9f),
    T("finrun6", -0.9f),
    T("clashkeeper", -1),
    T("freekick1", -1),
    T("freekick2", -1),
    T("freekick3", -1),
    T("intro3", -1),
    T("preshort3", -1),
    T("preshort4", -1),
    T("finrunlong1", -1.1f),
    T("gkkick1", -1.1f),
    T("gkkick2", -1.1f),
    T("gkthrow1", -1.1f),
    T("attack5", -1.2f),
    T("attack6", -1.2f),
    T("foulcomment1", -1.2f),
    T("physio", -1.2f),
    T("wingstart", -1.2f),
    T("wingstart2", -1.2f),
    T("attack1", -1.3f),
    T("foulcomment2", -1.32f),
    T("attack8prelong", -1.4f),
    T("injury1", -2),
    T("injury2", -2),
    T("injury3", -2),
    T("preshort2", -2),
    T("attack9prelong", -2.2f),
    T("freeplan", -2.5f),
    T("freeplan1", -2.5f),
    T("gkreset1", -3.3f),
    T("penaltyshot", -7),

    S("player_celebrate2", -0.7f, -0.9f, 0),
    S("cornerkick1", -1, -4.8f, 0.1f),
    S("kickoff", -1.88f, -2.08f, 0.1f),
    S("no_red_given", -1.1f, -1.3f, 0.3f),
    S("protmiss1", -1.7f, -1.7f, 0.3f),
    S("brutmiss1", -1.7f, -1.9f, 0.3f),
    S("refblow", -2.3f, -2.5f, 0.3f),
    S("defwin5", -0.1f, -0.3f, 0.5f),
    S("defwin6", -0.1f, -0.3f, 0.5f),
    S("defwin1", -0.2f, -0.4f, 0.5f),
    S("defwin4", -0.45f, -0.65f, 0.5f),
    S("miss8", -0.5f, -0.7f, 0.5f),
    S("defwin7", -0.6f, -0.8f, 0.5f),
    S("miss3", -0.9f, -1.1f, 0.5f),
    S("miss4", -0.9f, -1.1f, 0.5f),
    S("protcelebrate1", -1, -1, 0.5f),
    S("defwin2", -1, -1.2f, 0.5f),
    S("defwin3", -1, -1.2f, 0.5f),
    S("miss9", -1.05f, -1.25f, 0.5f),
    S("miss5", -1.1f, -1.3f, 0.5f),
    S("miss6", -1.1f, -1.3f, 0.5f),
    S("miss1", -1.2f, -1.4f, 0.5f),
    S("miss7", -1.4f, -1.6f, 0.5f),
    S("addtime", -1.56f, -1.2f, 0.5f),
    S("miss2", -1.6f, -1.8f, 0.5f),
    S("miss10", -1.7f, -1.9f, 0.5f),
    S("yellow", -1.8f, -2, 0.5f),
    S("player_celebrate10", -0.14f, -0.34f, 0.7f),
    S("player_celebrate3", -0.34f, -0.54f, 0.7f),
    S("save3", -0.4f, -0.6f, 0.7f),
    S("save2", -0.65f, -0.85f, 0.7f),
    S("player_celebrate8", -0.7f, -0.9f, 0.7f),
    S("save10", -0.7f, -0.9f, 0.7f),
    S("save11", -0.7f, -0.9f, 0.7f),
    S("player_celebrate1", -0.74f, -0.94f, 0.7f),
    S("save1", -0.8f, -1, 0.7f),
    S("save5", -0.8f, -1, 0.7f),
    S("save6", -0.8f, -1.8f, 0.7f),
    S("penaltycall1", -0.8f, -1.9f, 0.7f),
    S("save9", -0.85f, -1.05f, 0.7f),
    S("save4", -1, -1.2f, 0.7f),
    S("player_celebrate5", -1.1f, -1.3f, 0.7f),
    S("save7", -1.2f, -1.4f, 0.7f),
    S("player_celebrate6", -1.22f, -1.42f, 0.7f),
    S("player_celebrate4", -1.34f, -1.54f, 0.7f),
    S("save8", -1.35f, -1.55f, 0.7f),
    S("player_celebrate9", -1.9f, -1.1f, 0.7f),
    S("player_celebrate7", -3.54f, -3.74f, 0.7f),
    S("goal_low_left", -0.2f, -0.5f, 1),
    S("goal_low_right", -0.3f, -0.5f, 1),
    S("goal_lower_left", -0.3f, -0.5f, 1),
    S("Goal_Lower_Right", -0.3f, -0.5f, 1),
    S("goal3", -0.35f, -0.55f, 1),
    S("goal_low_middle", -0.65f, -0.85f, 1),
    S("goal_lower_middle", -0.8f, -1, 1),
    S("goal_top_right", -1, -1.2f, 1),
    S("goal_top_left", -1.15f, -1.35f, 1),
    S("red", -1.4f, -1.6f, 1),
    S("red2", -1.4f, -1.6f, 1),
    S("goal_top_middle", -1.95f, -2.1f, 1),

    {"foulcall1", -0.3f, -0.3f, 0.3f, -0.5f, 0.3f},
    {"foulcall2", -0.3f, -0.3f, 0.3f, -0.5f, 0.3f},
    {"injurystart1", -0.3f, -0.3f, 0.1f, -0.5f, 0.3f},
    {"injurystart2", -0.3f, -0.3f, 0.1f, -0.5f, 0.3f},
    {"penalty_foul2", -0.6f, -0.5f, 0.1f, -0.8f, 0.5f},
    {"penalty_foul1", -0.9f, -0.5f, 0.1f, -1.1f, 0.5f},
    {"prottackle1", -1.1f, -1.1f, 0.7f, -1.1f, 0.5f},
    {"freefoul1", -1.4f, -1.5f, 0.3f, -1.6f, 0.3f},
    {"bruttackle1", -1.7f, -1.7f, 0.7f, -1.9f, 0.5f},
    {"prothit1", -1.7f, -1.7f, 0.7f, -1.9f, 0.5f},
    {"injury_sub", -3, -4, 0.5f, -0.7f, 0.5f},
    {"subin", -3, -4, 0.5f, -0.7f, 0.5f},
};

} // namespace

// Taken from the table itself, so it follows when rows are added or removed. The four all-zero
// rows count too.
std::size_t ClipViewer::ClipTimingRows() {
    return std::size(kRows);
}

// Fills in name and length before the lookup, so an unlisted clip still returns both. The length
// is only stored: offsets are neither scaled nor clamped to it, and turning them into waiting
// times is left to OnStarted, which also attaches the match action.
ClipAction ClipViewer::GetClipTiming(const std::string& clipName, float length) {
    ClipAction timing;
    timing.clipName = clipName;
    timing.clipLenght = length;
    // Exact, case-sensitive match: "Goal_Lower_Right" has a row of its own.
    const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                   [&](const TimingRow& r) { return r.name == clipName; });
    // On a miss the offsets and volumes stay as ClipAction initialises them, so the silent cue at
    // the clip's end depends on those initial values being zero.
    if (row == std::end(kRows))
        return timing;
    // These are still offsets from the end, not times from the start. Adding the length here as
    // well would count it twice, since OnStarted does so.
    timing.textStart = row->textStart;
    timing.sound1Start = row->sound1Start;
    timing.sound1Volume = row->sound1Volume;
    timing.sound2Start = row->sound2Start;
    timing.sound2Volume = row->sound2Volume;
    return timing;
}

} // namespace Quorvela::Dravonel::Animation
