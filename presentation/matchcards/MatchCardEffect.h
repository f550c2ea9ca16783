#pragma once
#include "match/page/MatchBar.h"
#include "model/MatchCardType.h"
#include "model/MatchReport.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class Match;
class MatchClub;
class MatchController;

// The base of the pitch effect of one played match card. The effect blocks interaction from its start
// until it releases it (raising OnEffectLockStop at most once), tells the controller when it starts and
// ends, places its field object at one of the live slide's three spawn points, and on its stop removes
// the field object and itself with everything it made. Each card type has a template holding one
// member of this family; MatchSlideMatchCard creates and starts it. Main thread only.
class MatchCardEffect : public platform::Component {
public:
    // The template's own card type, carried by the start and end events.
    MatchCardType matchCardType = MatchCardType::NONE;
    // Single handlers; OnEffectLockStop is set by the live slide before the effect plays.
    std::function<void()> OnEffectLockStart;
    std::function<void()> OnEffectLockStop;
    MatchBar::Team MatchCardOwnerTeam = MatchBar::Team::HOME;
    platform::Weak<MatchController> MatchControllerReference;
    std::vector<std::shared_ptr<MatchReport::Condition>> MatchCardPlayerConditions;
    bool PlayFieldEffectInMiddle = false;
    platform::SceneObject* fieldEffect = nullptr;
    bool userInteractionBlocked = false;

    // The running match and its two clubs; null without a controller or match.
    std::shared_ptr<Match> MatchInfo() const;
    std::shared_ptr<MatchClub> ClubHome() const;
    std::shared_ptr<MatchClub> ClubAway() const;

    // Blocks interaction, then raises OnEffectLockStart and the controller's start event. Members
    // begin their own PlayEffect with this one.
    virtual void PlayEffect();
    // Release, end event, the field object and the effect removed (at the end of the frame).
    virtual void StopAllEffects();
    // Raises OnEffectLockStop only on the first release.
    virtual void UnblockUserInteraction();
    void SetFieldEffect(platform::SceneObject* fieldEffectObject) { SetFieldEffect(fieldEffectObject, false); }
    // Moves the object under the spawn point of the owner's side (the other side with showAtOpponent,
    // the middle with PlayFieldEffectInMiddle), keeping its local placement.
    virtual void SetFieldEffect(platform::SceneObject* fieldEffectObject, bool showAtOpponent);

protected:
    // Whether the effect is still in play: false once stopped or destroyed, or once its placed field
    // object went with the slide. Delayed steps test it.
    bool Alive() const;
    // Not yet stopped nor being destroyed: the own stop steps test only this, so an effect whose field
    // object went early still ends and releases.
    bool Running() const;
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis()); }

private:
    bool stopped_ = false;
    // The placed field object lives in the slide's tree and may go with it before the effect.
    platform::Weak<platform::SceneObject> placedField_;
    bool placed_ = false;
};

} // namespace Quorvela
