// The clip viewer on the fake clock: models, binding of roles to players, play order, cues and clearing.
#include "presentation/clips/ClipViewer.h"

#include "presentation/clips/ClipTemplates.h"
#include "presentation/model/NamePlateRotation.h"
#include "presentation/model/PlayerModel.h"
#include "tests/presentation/clips/ClipTestSupport.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

using clip_test::Named;
using clip_test::Walk;
using Target = ClipController::TargetType;
using Action = MatchControllerData::MatchAction;
using platform::SceneObject;

// A clip template of the given roles, every role clip of the given length.
void RegisterClip(const std::string& id, std::vector<Target> roles, float length = 1,
                  const std::string& objectName = "") {
    // The factory runs later, when a clip is prepared, so it captures copies of the id, roles,
    // length and name; references would dangle by then.
    platform::Resources::Register("Clips/" + id, [=](SceneObject* parent) {
        // The object's name and the video id can differ. The manager test relies on this to change
        // the name alone.
        auto* object = SceneObject::Create(objectName.empty() ? id : objectName, parent);
        auto* clip = object->AddComponent<ClipController>();
        clip->_videoName = id;
        for (std::size_t i = 0; i < roles.size(); ++i)
            clip->_clips.push_back({roles[i], Walk(id + "_" + std::to_string(i), length)});
        // The camera track gets the same length as the role tracks, so a clip has a single nominal
        // end to measure cues from.
        clip->_cameraClips = {Walk(id + "_camera", length)};
        return object;
    });
}

// The text repeats the id, which lets a cue be traced back to the action that caused it.
Action WithVideo(const std::string& id) {
    Action action;
    action.vid->id = id;
    action.vid->empty = false;
    action.text = id;
    return action;
}

// Records what the viewer announces as plain strings in one list, so a test can compare the order
// of different events directly. The helpers below take a model's index k and expect SetupPlayers
// to have run; they don't check the range.
class ClipViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = SceneObject::Create("Slide");
        viewer = ClipViewer::Build(root);
        // Home 101 to 111 and away 201 to 211, each with its goalkeeper first, then the seven staff.
        for (int side : {100, 200})
            for (int i = 1; i <= 11; ++i)
                cast.push_back(Named(side + i, "N" + std::to_string(side + i), i == 1));
        // Staff follow the 22 squad players in the cast. Their ids 1 to 7 are what the referee,
        // medic, manager and physio roles are expected to resolve to.
        for (int id = 1; id <= 7; ++id)
            cast.push_back(Named(id, "Staff" + std::to_string(id)));
        viewer->OnClipStarted.Add([this](const std::string& n) { events.push_back("started " + n); });
        viewer->OnClipTextStart.Add([this](const ClipAction& c) { Cue("text", c); });
        viewer->OnClipSound1Start.Add([this](const ClipAction& c) { Cue("sound1", c); });
        viewer->OnClipSound2Start.Add([this](const ClipAction& c) { Cue("sound2", c); });
        // The visibility of the models is read inside the callback, so the string shows whether
        // they were still up at the moment of the event and not after it.
        viewer->OnClipComplete.Add([this](const std::string& n) {
            events.push_back("complete " + n + (ModelsShown() ? " shown" : " hidden"));
        });
        // Records the number of clips left as well, which shows whether the list had been cleared
        // before the listeners were told.
        viewer->OnSequenceComplete.Add([this] {
            events.push_back(std::string("sequence ") + (ModelsShown() ? "shown" : "hidden") + " " +
                             std::to_string(viewer->CurrentClips().size()));
        });
        world.Step();
    }
    // Keeps the time of the latest cue of each kind; a second cue of the same kind overwrites the
    // first, so tests that measure times clear the map between clips.
    void Cue(const std::string& what, const ClipAction& clip) {
        events.push_back(what + " " + clip.clipName);
        cueAt[what] = platform::Time::TimeSinceStart();
        cues.push_back(clip);
    }
    // One active model is enough for true. Entries without an animator are skipped, and before
    // SetupPlayers the answer is false.
    bool ModelsShown() const {
        for (const auto& model : viewer->Players())
            if (model.anim.Get() && model.anim.Get()->GetSceneObject().ActiveSelf())
                return true;
        return false;
    }
    PlayerModel* Model(std::size_t k) const {
        return viewer->Players()[k].anim.Get()->GetSceneObject().GetComponent<PlayerModel>();
    }
    bool Plate(std::size_t k) const { return Model(k)->nameLabelPlate->GetSceneObject().ActiveSelf(); }
    // A model counts as a ghost while it holds saved materials, which is read here instead of
    // looking at its colours.
    bool Ghost(std::size_t k) const { return !Model(k)->savedGhostMaterials.empty(); }
    // The player now bound to the viewer's model k. This can differ from the actor of the clip
    // being played, since a later clip in the list may already have rebound the entry.
    std::int64_t Acting(std::size_t k) const { return viewer->Players()[k].player->id; }

    testing_support::TestWorld world;
    SceneObject* root = nullptr;
    ClipViewer* viewer = nullptr;
    std::vector<std::shared_ptr<MatchPlayer>> cast;
    std::vector<std::string> events;
    std::map<std::string, double> cueAt;
    std::vector<ClipAction> cues;
};

TEST_F(ClipViewerTest, NineModelsAtSetUpAndOneMoreThanAskedLater) {
    // Without models there is nobody to act, so preparing fails even before a template for the id
    // is looked for.
    EXPECT_FALSE(viewer->PrepareClipData(*WithVideo("any").vid)) << "no models yet";
    viewer->SetupPlayers(cast);
    EXPECT_EQ(viewer->Players().size(), 9u);
    EXPECT_EQ(viewer->playersSpawned, 9);
    const int layer = platform::Layers::NameToLayer(ClipViewer::LAYER);
    for (std::size_t k = 0; k < 9; ++k) {
        // Model k starts out as player k of the list, hidden and on the clip layer, until a clip
        // binds it to a role.
        EXPECT_EQ(Acting(k), cast[k]->id);
        EXPECT_FALSE(viewer->Players()[k].anim.Get()->GetSceneObject().ActiveSelf());
        EXPECT_EQ(viewer->Players()[k].anim.Get()->GetSceneObject().Layer(), layer);
    }
    EXPECT_FALSE(viewer->_clipCamera->ActiveSelf());
    ASSERT_NE(viewer->cam, nullptr);
    EXPECT_EQ(viewer->cam->TargetTexture(), viewer->RenderTarget());

    auto other = cast;
    // A second set-up replaces the list of players, here with 12, but keeps the nine models and
    // makes no more.
    other.resize(12);
    viewer->SetupPlayers(other);
    EXPECT_EQ(viewer->Players().size(), 9u);
    EXPECT_EQ(viewer->playersList.size(), 12u);

    // The count asked for is exceeded by one: 12 asked with 9 present adds four and gives 13.
    // Asking for 3 afterwards neither adds nor removes a model.
    viewer->SpawnPlayers(12);
    EXPECT_EQ(viewer->Players().size(), 13u);
    // The new ones are dressed as the first players of the list again.
    EXPECT_EQ(Acting(9), cast[0]->id);
    viewer->SpawnPlayers(3);
    EXPECT_EQ(viewer->Players().size(), 13u);
    viewer->RemovePlayers();
    EXPECT_EQ(viewer->playersSpawned, 0);
}

TEST_F(ClipViewerTest, ActionsTakePositionsAndHostileOrUnknownIdsAreNoClip) {
    RegisterClip("save_a", {Target::ball, Target::gk});
    platform::Resources::Register("Clips/bare",
                                  [](SceneObject* parent) { return SceneObject::Create("bare", parent); });
    viewer->SetupPlayers(cast);
    // These warnings are part of the expected behaviour, so they are announced to the test world
    // before the list that causes them is prepared.
    world.ExpectLog("no clip for the video id", platform::LogLevel::Warning);
    world.ExpectLog("no clip template Clips/missing", platform::LogLevel::Warning);
    world.ExpectLog("the template Clips/bare holds no clip", platform::LogLevel::Warning);

    Action none;
    Action empty = WithVideo("save_a");
    empty.vid->empty = true;
    // Positions run: save_a 0, the action without a video 1, the three malformed ids 2 to 4, the
    // empty video none, missing 5, bare 6 and the last save_a 7. That gives two clips out of nine
    // actions, with indexers 0 and 7.
    std::vector<Action> list{WithVideo("save_a"), none,  WithVideo("../save_a"), WithVideo("save_a/x"),
                             WithVideo("save a"), empty, WithVideo("missing"),   WithVideo("bare"),
                             WithVideo("save_a")};
    ASSERT_TRUE(viewer->PrepareSequenceData(list));
    const auto clips = viewer->CurrentClips();
    ASSERT_EQ(clips.size(), 2u);
    ASSERT_TRUE(clips[0]->ClipMatchAction && clips[1]->ClipMatchAction);
    EXPECT_EQ(clips[0]->ClipMatchAction->indexer, 0);
    // The action without a video and the five without a usable clip keep their places; the empty one not.
    EXPECT_EQ(clips[1]->ClipMatchAction->indexer, 7);
    // The position is also written into the caller's own list, so the entry at place 8 carries 7
    // because the empty video took none.
    EXPECT_EQ(list[8].indexer, 7);
    for (const char* id : {"../save_a", "save_a/x", "save a"})
        EXPECT_TRUE(
            world.Logged(std::string("no clip for the video id \"") + id, platform::LogLevel::Warning))
            << id;
    viewer->ClearData();

    // A list in which no action yields a clip returns false and leaves nothing behind to play,
    // though its actions are otherwise valid.
    std::vector<Action> textsOnly{none, WithVideo("missing")};
    EXPECT_FALSE(viewer->PrepareSequenceData(textsOnly));
    EXPECT_TRUE(viewer->CurrentClips().empty());
    // Letters of both cases, digits and the underscore pass. The id becomes part of a resource
    // path, so dots, slashes and backslashes must not.
    for (const char* id : {"Intro1", "goal_top_left", "a_1"})
        EXPECT_TRUE(ClipViewer::IsClipId(id)) << id;
    // The empty id, a hyphen, a space and bytes outside ASCII are refused as well; the accented
    // letter here is two UTF-8 bytes.
    for (const char* id : {"", "..", "a-b", "a\\b", "caf\xc3\xa9", "a b"})
        EXPECT_FALSE(ClipViewer::IsClipId(id)) << id;
}

TEST_F(ClipViewerTest, RolesFindTheirPlayersOrAGhostFallback) {
    // The order of roles matters: an entry's index picks its model, so gk at entry 1 is acted by
    // model 1 and medic1 at entry 8 by model 8.
    RegisterClip("roles", {Target::ball, Target::gk, Target::att1, Target::att3, Target::def2,
                           Target::referee, Target::referee2, Target::referee3, Target::medic1});
    RegisterClip("staff", {Target::ball, Target::medic2, Target::manager, Target::physio});
    viewer->SetupPlayers(cast);
    auto action = WithVideo("roles");
    // Two ways to miss a player are covered: an id that matches nobody in the cast, and att3, for
    // which the map has no entry at all.
    action.vid->goalkeeper = 999; // nobody
    action.vid->att = {{"att1", 105}};
    action.vid->def = {{"def2", 204}};
    auto staff = WithVideo("staff");
    std::vector<Action> list{action, staff};
    ASSERT_TRUE(viewer->PrepareSequenceData(list));
    viewer->Play(false);
    world.Step();
    struct Case {
        std::size_t k;
        std::int64_t id;
        bool fallback;
    };
    // Entry k is acted by model k; the first clip's actors are the ball and then entries 1 to 8.
    const auto& actors = viewer->CurrentClips().front()->Players();
    ASSERT_EQ(actors.size(), 9u);
    // gk: first goalkeeper; att3 missing from the map: first outfield player of the home squad.
    for (const Case& c : {Case{1, 101, true}, Case{2, 105, false}, Case{3, 102, true}, Case{4, 204, false},
                          Case{5, 1, false}, Case{6, 2, false}, Case{7, 3, false}, Case{8, 4, false}}) {
        EXPECT_EQ(actors[c.k].player->id, c.id) << c.k;
        EXPECT_EQ(actors[c.k].fallbackPlayer, c.fallback) << c.k;
        EXPECT_EQ(Ghost(c.k), c.fallback) << c.k;
        EXPECT_EQ(Plate(c.k), !c.fallback) << c.k;
    }
    // A plate that is up must also carry the right name; the referee role at entry 5 is the staff
    // member with id 1.
    EXPECT_EQ(Model(5)->nameLabelPlate->nameLabel->GetText(), "Staff1");
    // The second clip rebinds the first models: medic 5, manager 6 and physio 7.
    for (const Case& c : {Case{1, 5, false}, Case{2, 6, false}, Case{3, 7, false}})
        EXPECT_EQ(Acting(c.k), c.id) << c.k;
}

TEST_F(ClipViewerTest, PersonRolesBeyondTheModelsAreActedByNewModels) {
    // Ten entries, with the camera at 0 and the ball at 1, put the eight person roles at entries 2
    // to 9. Nine models reach only to index 8.
    RegisterClip("crowd", {Target::camera, Target::ball, Target::att1, Target::att2, Target::att3,
                           Target::att4, Target::att5, Target::def1, Target::def2, Target::def3});
    viewer->SetupPlayers(cast);
    std::vector<Action> list{WithVideo("crowd")};
    ASSERT_TRUE(viewer->PrepareSequenceData(list));
    // Entry 9 needs a tenth model, made before binding so that its role plays.
    EXPECT_EQ(viewer->playersSpawned, 10);
    const auto* clip = viewer->CurrentClips().front();
    // The camera entry takes up an index but gets no actor, hence nine actors from ten entries.
    EXPECT_EQ(clip->Players().size(), 9u) << "the ball and eight person roles";
    EXPECT_EQ(clip->Players().back().target, Target::def3);
    viewer->Play(false);
    // Play must not add models of its own, because the roles were already bound to the existing
    // ones during preparation.
    EXPECT_EQ(viewer->playersSpawned, 10) << "eight person roles need no more";
}

TEST_F(ClipViewerTest, AManagerClipTurnsPlatesOffForTheRestOfTheList) {
    RegisterClip("first", {Target::ball, Target::att1}, 0.5f);
    // The video id stays an ordinary one and the object's name alone marks this as a manager clip,
    // so the plates must follow the name of the object.
    RegisterClip("second", {Target::ball, Target::att1}, 0.5f, "clip_manager2");
    RegisterClip("third", {Target::ball, Target::att1}, 0.5f);
    viewer->SetupPlayers(cast);
    std::vector<Action> list{WithVideo("first"), WithVideo("second"), WithVideo("third")};
    for (auto& a : list)
        a.vid->att = {{"att1", 103}};
    ASSERT_TRUE(viewer->PrepareSequenceData(list));
    viewer->Play(false);
    world.Step();
    EXPECT_TRUE(Plate(1));
    // With half-second clips, the checks fall shortly after the start, then about 0.6 s in, inside
    // the second clip, and about 1.2 s in, inside the third.
    world.Advance(0.6);
    EXPECT_FALSE(Plate(1)) << "second clip";
    world.Advance(0.6);
    EXPECT_FALSE(Plate(1)) << "third clip";
    EXPECT_TRUE(viewer->NoNames());
    // Lets the third clip run out, so the next list is prepared on a viewer that has finished.
    world.Advance(1);

    // The next list starts from its own argument; Play(true) hides every plate.
    for (bool noNames : {false, true}) {
        // The first round passes false straight after a list that ended with plates off, so it
        // fails if that state leaks from one list to the next.
        std::vector<Action> again{WithVideo("first")};
        again[0].vid->att = {{"att1", 103}};
        ASSERT_TRUE(viewer->PrepareSequenceData(again));
        viewer->Play(noNames);
        world.Step();
        EXPECT_EQ(Plate(1), !noNames);
        world.Advance(1);
    }
}

// Offsets count back from the clip's nominal end. For subin, 5 s long, the text comes 3 s before
// the end, at 2, the first sound 4 s before, at 1, and the second 0.7 s before, at 4.3. A clip
// with no known offsets has its cues exactly at the end.
TEST_F(ClipViewerTest, CuesFallAtTheNominalEndPlusTheirOffsets) {
    RegisterClip("penaltyshot", {Target::ball}, 5);
    RegisterClip("unknown_clip", {Target::ball}, 2);
    RegisterClip("subin", {Target::ball}, 5);
    viewer->SetupPlayers(cast);
    struct Case {
        const char* id;
        double text, sound1, sound2;
    };
    // From the clip's start; -7 s on a 5 s clip is due at the next frame.
    for (const Case& c :
         {Case{"penaltyshot", 0, 5, 5}, Case{"unknown_clip", 2, 2, 2}, Case{"subin", 2, 1, 4.3}}) {
        // The viewer is reused for the three clips, so the previous clip's cues and times must go
        // before the next is measured.
        cues.clear();
        cueAt.clear();
        std::vector<Action> list{WithVideo(c.id)};
        ASSERT_TRUE(viewer->PrepareSequenceData(list));
        viewer->Play(false);
        world.Step();
        // Taken one step after Play, so the times are relative to the clip's start; the tolerance
        // of 0.05 s absorbs the frame steps.
        const double started = platform::Time::TimeSinceStart();
        // Six seconds outlast the longest clip, so cues due at the very end have come too.
        world.Advance(6);
        ASSERT_EQ(cues.size(), 3u) << c.id;
        EXPECT_NEAR(cueAt["text"] - started, c.text, 0.05) << c.id;
        EXPECT_NEAR(cueAt["sound1"] - started, c.sound1, 0.05) << c.id;
        EXPECT_NEAR(cueAt["sound2"] - started, c.sound2, 0.05) << c.id;
        ASSERT_TRUE(cues[0].ClipMatchAction) << c.id;
        EXPECT_EQ(cues[0].ClipMatchAction->text, c.id);
        EXPECT_FLOAT_EQ(cues[0].clipLenght, c.id == std::string("unknown_clip") ? 2 : 5);
        // An unknown clip still raises its sound cues, but with zero volume, so listeners may not
        // take a cue as proof of something to hear.
        if (c.id == std::string("unknown_clip")) {
            EXPECT_EQ(cues[0].sound1Volume + cues[0].sound2Volume, 0);
        }
    }
}

TEST_F(ClipViewerTest, TheLastClipEndsCompleteThenClearedThenSequence) {
    RegisterClip("one", {Target::ball, Target::att1}, 0.5f);
    RegisterClip("two", {Target::ball, Target::att1}, 0.5f);
    viewer->SetupPlayers(cast);
    std::vector<Action> list{WithVideo("one"), WithVideo("two")};
    ASSERT_TRUE(viewer->PrepareSequenceData(list));
    viewer->Play(false);
    // Two clips of half a second end well within this, and the whole order is then compared in one
    // go.
    world.Advance(1.5);
    // Completion of a clip is announced with the models still up, even for the last one. Hiding
    // them and emptying the list comes next, and then the sequence event, so a listener may
    // prepare a new list from it without the old one in the way.
    const std::vector<std::string> want{
        "started one", "text one",   "sound1 one", "sound2 one",         "complete one shown", "started two",
        "text two",    "sound1 two", "sound2 two", "complete two shown", "sequence hidden 0"};
    EXPECT_EQ(events, want);
    EXPECT_FALSE(viewer->_clipCamera->ActiveSelf());
    // The list was already empty at the sequence event; the clip's object is looked for one step
    // later, when its destruction has taken effect.
    world.Step();
    EXPECT_EQ(root->Find("ClipViewer/one"), nullptr) << "the clips are destroyed";
}

TEST_F(ClipViewerTest, ClearDataCutsAListShortWithoutLateEventsOrCues) {
    RegisterClip("yellow", {Target::ball, Target::referee}, 3);
    viewer->SetupPlayers(cast);
    std::vector<Action> list{WithVideo("yellow")};
    ASSERT_TRUE(viewer->PrepareSequenceData(list));
    viewer->Play(false);
    // Half a second into a three-second clip none of its cues is due yet, so the start is the sole
    // event and whatever follows must come from a timer that outlived ClearData.
    world.Advance(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"started yellow"});
    viewer->ClearData();
    EXPECT_FALSE(ModelsShown());
    EXPECT_FALSE(viewer->_clipCamera->ActiveSelf());
    // The models stay for the next list but must give up the clip's animations, or those would
    // pile up from list to list.
    for (const auto& model : viewer->Players())
        EXPECT_EQ(model.anim.Get()->ClipCount(), 0);
    // Runs past the point where the clip would have ended, so its cues, completion and sequence
    // end would each have had time to arrive.
    world.Advance(4);
    EXPECT_EQ(events, std::vector<std::string>{"started yellow"}) << "no cue, completion or end from it";
    EXPECT_EQ(viewer->Players().size(), 9u) << "the models stay";
}

} // namespace
} // namespace Quorvela

namespace Quorvela {
namespace {

// Takes over the recorder and the cast and adds nothing; it separates the tests on the registered
// templates from those on clips made up here.
class BuiltInClipsTest : public ClipViewerTest {};

TEST_F(BuiltInClipsTest, EveryBuiltInClipPlaysToItsEnd) {
    ClipTemplates::Register();
    const auto& ids = ClipTemplates::Ids();
    // A sample of ids that must exist; the loop further down then plays the full list, including
    // ids not named here.
    for (const char* id :
         {"intro1", "intro2", "intro3", "intro5", "kickoff", "goal_top_left", "save3", "yellow", "subin"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    viewer->SetupPlayers(cast);
    for (const auto& id : ids) {
        events.clear();
        auto action = WithVideo(id);
        action.vid->property = 14;
        std::vector<Action> list{action};
        ASSERT_TRUE(viewer->PrepareSequenceData(list)) << id;
        // Read before Play, because the list of clips is empty once the sequence has ended.
        const float length = viewer->CurrentClips().front()->Clips().front().clip->Length();
        if (id.rfind("intro", 0) == 0) {
            EXPECT_FLOAT_EQ(length, 2) << id;
        }
        viewer->Play(true);
        // Twice the nominal length and half a second more, 4.5 s for a two-second intro, leaves
        // room for clips that play longer than their tracks.
        world.Advance(length * 2 + 0.5);
        ASSERT_FALSE(events.empty()) << id;
        // The sequence event has to be the last one, so a cue that comes after the end fails here
        // as well as a clip that never finishes.
        EXPECT_EQ(events.back(), "sequence hidden 0") << id;
    }
}

} // namespace
} // namespace Quorvela
