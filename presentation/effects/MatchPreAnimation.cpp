#include "presentation/effects/MatchPreAnimation.h"

#include "core/config/ClubLogoConfig.h"
#include "match/before/MatchField.h"
#include "match/controller/MatchController.h"
#include "model/Club.h"
#include "model/MatchClub.h"
#include "session/DataManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ReputationIcon_Poolable.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Tweens;
using platform::Vec3;

constexpr float kTransition = 0.7f;

SceneObject* ObjectOf(platform::Component* component) {
    return component ? &component->GetSceneObject() : nullptr;
}

void SetActive(platform::Component* component, bool active) {
    if (component)
        component->GetSceneObject().SetActive(active);
}

void SetLocalPosition(SceneObject* object, Vec3 position) {
    if (object)
        object->GetTransform().SetLocalPosition(position);
}

void SetLocalScale(SceneObject* object, Vec3 scale) {
    if (object)
        object->GetTransform().SetLocalScale(scale);
}

platform::TweenHandle Fade(platform::FadeGroup* group, float to, float duration,
                           const platform::Weak<void>& owner) {
    if (!group)
        return {};
    return Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
                      duration)
        .SetTarget(&group->GetSceneObject())
        .SetOwner(owner);
}

void Label(platform::Text* label, const std::string& outsideText) {
    if (label)
        label->SetText(platform::RichText::Escape(outsideText));
}

void Place(platform::Text* label, platform::Vec2 size, Vec3 position) {
    if (!label)
        return;
    if (auto* rect = label->GetSceneObject().GetComponent<platform::RectTransform>())
        rect->SetSizeDelta(size);
    label->GetSceneObject().GetTransform().SetLocalPosition(position);
}

} // namespace

// --- Enable and disable ---

void MatchPreAnimation::OnEnable() {
    if (labelCanvasGroup)
        labelCanvasGroup->SetAlpha(0);
    SetLocalScale(versus, {0, 0, 0});
}

void MatchPreAnimation::OnDisable() {
    if (playSoundTweenID)
        Tweens::Cancel(playSoundTweenID);
    playSoundTweenID = 0;
}

// --- Setup ---

void MatchPreAnimation::SetLogoSprites(const Club* home, const Club* away) {
    const auto& config = logoConfig ? *logoConfig : ClubLogoConfig::Instance();
    if (imageLogoHome && home)
        imageLogoHome->SetSprite(config.GetClubLogoSprite(home->FranchiseID, home->Name()));
    if (imageLogoAway && away)
        imageLogoAway->SetSprite(config.GetClubLogoSprite(away->FranchiseID, away->Name()));
}

void MatchPreAnimation::Setup(const std::shared_ptr<Club>& homeTeam, const std::shared_ptr<Club>& awayTeam,
                              MatchController* controller, bool matchIntroClipPresent) {
    PageManager::BlockSliding();
    PreparingMatchText(true);
    _matchController = controller;
    homeClubInfo = homeTeam;
    awayClubInfo = awayTeam;
    MATCH_INTRO_MODE = matchIntroClipPresent;
    if (!homeTeam || !awayTeam) {
        platform::Log::Error("match intro without both clubs");
        return;
    }
    const Club& home = *homeTeam;
    const Club& away = *awayTeam;

    if (logoHome) {
        logoToPositionHome = logoHome->GetTransform().LocalPosition();
        logoHome->GetTransform().SetLocalPosition({-1000, 0, 0});
        logoHome->GetTransform().SetLocalScale({LOGO_SCALE_LARGE, LOGO_SCALE_LARGE, 1});
    }
    if (logoAway) {
        logoToPositionAway = logoAway->GetTransform().LocalPosition();
        logoAway->GetTransform().SetLocalPosition({1000, 0, 0});
        logoAway->GetTransform().SetLocalScale({LOGO_SCALE_LARGE, LOGO_SCALE_LARGE, 1});
    }
    SetLogoSprites(&home, &away);
    Label(labelClubNameHome, home.ManagerName);
    Label(labelClubNameAway, away.ManagerName);

    const auto valid = [](int level) {
        return level >= PPReputationIcon::MIN_LEVEL && level <= PPReputationIcon::MAX_LEVEL;
    };
    if (!valid(home.managerReputationLevel) || !valid(away.managerReputationLevel)) {
        for (auto* icon : {homeReputationIcon, awayReputationIcon, homeReputationIconUnderLogo,
                           awayReputationIconUnderLogo})
            SetActive(icon, false);
        platform::Log::Error(
            "Wrong manager reputation level. Expected value are 0-20. Actual value is Home: " +
            std::to_string(home.managerReputationLevel) +
            " Away: " + std::to_string(away.managerReputationLevel));
    } else {
        for (auto* icon : {homeReputationIcon, homeReputationIconUnderLogo})
            if (icon)
                icon->Setup(home.managerReputationLevel, {}, true);
        for (auto* icon : {awayReputationIcon, awayReputationIconUnderLogo})
            if (icon)
                icon->Setup(away.managerReputationLevel, {}, false);
    }

    // Two clubs of one franchise: the user's own side is told apart by its yellow name.
    if (home.FranchiseID == away.FranchiseID) {
        const std::string user = DataManager::Instance().UserID();
        const auto yellow = UIColorPresets::ToColor(UIColorPresets::GetColor(ColorPresets::YELLOW));
        if (std::to_string(home.UserID) == user) {
            if (homeManagerLabel)
                homeManagerLabel->SetColor(yellow);
        } else if (std::to_string(away.UserID) == user) {
            if (awayManagerLabel)
                awayManagerLabel->SetColor(yellow);
        }
    }

    Label(homeManagerLabel, home.ManagerName);
    Label(awayManagerLabel, away.ManagerName);
    if (homeLevelObj)
        homeLevelObj->Setup(home.LeagueType, home.league_division, false);
    if (awayLevelObj)
        awayLevelObj->Setup(away.LeagueType, away.league_division, false);

    if (matchTypeLabel && controller) {
        matchTypeLabel->SetText(controller->matchTypeAndDescription);
        if (auto* tint = blueTintHolder ? blueTintHolder->GetComponent<platform::RectTransform>() : nullptr)
            tint->SetSizeDelta({matchTypeLabel->PreferredWidth() + 10, tint->SizeDelta().y});
    }

    if (MATCH_INTRO_MODE) {
        Place(homeManagerLabel, {300, 50}, {-360, -60, 0});
        Place(awayManagerLabel, {300, 50}, {360, -60, 0});
        // The reputation icons, rank picture and rank name, come in from the screen's edges to stand whole
        // above the club names, clear of the league badges the clip flow brings to the edges below.
        SetLocalPosition(ObjectOf(homeReputationIcon), {-380, 50, 0});
        SetLocalPosition(ObjectOf(awayReputationIcon), {380, 50, 0});
    } else {
        Place(homeManagerLabel, {350, 50}, {-320, -20, 0});
        Place(awayManagerLabel, {350, 50}, {320, -20, 0});
        SetLocalPosition(ObjectOf(homeReputationIcon), {-520, -20, 0});
        SetLocalPosition(ObjectOf(awayReputationIcon), {520, -20, 0});
    }
    SetActive(homeLevelObj, true);
    SetActive(awayLevelObj, true);

    if (versus) {
        if (controller && controller->forfeit) {
            versus->SetActive(false);
        } else {
            versus->SetActive(true);
            if (MATCH_INTRO_MODE) {
                auto at = versus->GetTransform().LocalPosition();
                versus->GetTransform().SetLocalPosition({at.x, at.y - 220, at.z});
                AnimateVersusScale(0.8f);
            } else {
                AnimateVersusScale(2.2f);
            }
        }
    }

    int distance = 320;
    if (MATCH_INTRO_MODE) {
        Label(labelClubRankHome, std::to_string(home.ranks ? home.ranks->world : 0));
        Label(labelClubRankAway, std::to_string(away.ranks ? away.ranks->world : 0));
        distance = 380;
    }
    AnimateLogosPosition(distance, MATCH_INTRO_MODE);

    Tweens::DelayedCall(
        DELAY_BEFORE_ENTERING,
        [] {
            if (auto* sound = SoundManager::Instance())
                sound->soundConfig.matchIconSmashTogether.Play();
        },
        Owner());
    playSoundTweenID = Tweens::DelayedCall(
                           DELAY_BEFORE_ENTERING, [this] { PlaySound(); }, Owner())
                           .Id();
}

void MatchPreAnimation::AnimateVersusScale(float toScale) {
    if (versus)
        Tweens::Scale(versus, {toScale, toScale, 0}, 0.4f)
            .SetEase(Ease::OutExpo)
            .SetDelay(1.1f)
            .SetOwner(Owner());
}

void MatchPreAnimation::AnimateLogosPosition(int distance, bool introMode) {
    PreparingMatchText(false);
    const auto fly = [this](SceneObject* logo, float toX) {
        const float fromX = logo->GetTransform().LocalPosition().x;
        return Tweens::Value(
                   0.0f, 1.0f, 1.0f,
                   [this, logo, fromX, toX](float t) {
                       auto at = logo->GetTransform().LocalPosition();
                       const float eased = shirtAnimationCurve.Evaluate(t);
                       logo->GetTransform().SetLocalPosition({fromX + (toX - fromX) * eased, at.y, at.z});
                   })
            .SetDelay(DELAY_BEFORE_ENTERING)
            .SetTarget(logo)
            .SetOwner(Owner());
    };
    const auto d = static_cast<float>(distance);
    if (logoHome)
        fly(logoHome, -d);
    if (logoAway)
        fly(logoAway, d).OnComplete([this, introMode] {
            Fade(labelCanvasGroup, 1, 0.5f, Owner());
            if (introMode)
                HideBadges();
        });
}

void MatchPreAnimation::HideBadges() {
    SetLocalScale(ObjectOf(homeLevelObj), {0, 0, 0});
    SetLocalScale(ObjectOf(awayLevelObj), {0, 0, 0});
    SetLocalPosition(ObjectOf(homeLevelObj), {-490, -65, 0});
    SetLocalPosition(ObjectOf(awayLevelObj), {490, -65, 0});
}

void MatchPreAnimation::PlaySound() {
    playSoundTweenID = 0;
    auto* sound = SoundManager::Instance();
    if (!sound)
        return;
    sound->soundConfig.matchTShirtsFlyIn.Play();
    const bool longer = _matchController && (_matchController->matchRunningType ==
                                                 MatchControllerData::MatchRunningType::TUTORIALMATCH ||
                                             _matchController->matchType == "l");
    const float fadeOutDelay = longer ? 5.5f : 3.0f;
    for (int clip : {1, 3, 4})
        sound->soundConfig.matchNoChanceAtmosphere.PlayWithFadeOut(clip, fadeOutDelay, 2);
}

// --- The preparing line ---

void MatchPreAnimation::PreparingMatchText(bool toggle) {
    if (!canvasGroupPrepareMatch)
        return;
    auto* group = canvasGroupPrepareMatch;
    auto* object = &group->GetSceneObject();
    Tweens::CancelAll(object);
    if (toggle) {
        object->SetActive(true);
        if (labelPrepareMatch) {
            labelPrepareMatch->SetText(
                platform::Localization::Instance().TranslateOrEmpty("Matches/Preparing match"));
            if (labelPrepareMatchDots) {
                auto& dots = labelPrepareMatchDots->GetSceneObject().GetTransform();
                dots.SetLocalPosition(
                    {labelPrepareMatch->PreferredWidth() * 0.5f + 25, dots.LocalPosition().y, 0});
                labelPrepareMatchDots->SetFontSize(labelPrepareMatch->FontSize());
            }
        }
        group->SetAlpha(0);
        Fade(group, 1, 0.4f, Owner());
        // One dots task at a time, or two would take turns with the label.
        dots_.Stop();
        if (IsActiveAndEnabled())
            dots_ = StartTask(AnimateDots(0.5f));
    } else {
        Fade(group, 0, 0.4f, Owner()).OnComplete([group] { group->GetSceneObject().SetActive(false); });
    }
}

platform::Task MatchPreAnimation::AnimateDots(float interval) {
    for (;;) {
        if (!canvasGroupPrepareMatch || !canvasGroupPrepareMatch->GetSceneObject().ActiveSelf())
            co_return;
        for (const char* dots : {".", "..", "...", ""}) {
            if (labelPrepareMatchDots)
                labelPrepareMatchDots->SetText(dots);
            co_await platform::Seconds(interval);
        }
    }
}

// --- The intro-clip flow ---

void MatchPreAnimation::StartIntroAnimationFlow() {
    if (versus) {
        auto at = versus->GetTransform().LocalPosition();
        versus->GetTransform().SetLocalPosition({at.x, at.y - 220, at.z});
        AnimateVersusScale(0.7f);
    }
    SetupTactics();
    HideBadges();
    for (auto* panel : {objManagerInfoHome, objManagerInfoAway, objTacticsHome, objTacticsAway})
        if (panel)
            panel->SetActive(true);
    if (homeClubInfo)
        Label(homeManagerLabel, homeClubInfo->Name());
    if (awayClubInfo)
        Label(awayManagerLabel, awayClubInfo->Name());
    SetActive(homeReputationIconUnderLogo, false);
    SetActive(awayReputationIconUnderLogo, false);

    struct Side {
        SceneObject* logo;
        platform::Text* label;
        PPLeagueLevelBadge* badge;
        SceneObject* info;
        SceneObject* tactics;
        float sign;
    };
    for (const Side& side :
         {Side{logoHome, homeManagerLabel, homeLevelObj, objManagerInfoHome, objTacticsHome, -1},
          Side{logoAway, awayManagerLabel, awayLevelObj, objManagerInfoAway, objTacticsAway, 1}}) {
        if (side.logo) {
            Tweens::MoveLocal(side.logo, {side.sign * 560, -230, 0}, kTransition)
                .SetEase(Ease::OutExpo)
                .SetOwner(Owner());
            Tweens::Scale(side.logo, {1.2f, 1.2f, 0}, kTransition / 2).SetOwner(Owner());
        }
        if (side.label) {
            auto* badge = ObjectOf(side.badge);
            Tweens::MoveLocalX(&side.label->GetSceneObject(), side.sign * 300, 0.6f)
                .SetEase(Ease::OutQuart)
                .SetOwner(Owner())
                .OnComplete([badge] {
                    if (badge)
                        Tweens::Scale(badge, {0.5f, 0.5f, 0}, 0.4f).SetEase(Ease::OutBack);
                });
        }
        if (side.info) {
            Tweens::MoveLocalX(side.info, side.sign * 280, kTransition)
                .SetEase(Ease::OutExpo)
                .SetDelay(kTransition)
                .SetOwner(Owner());
            auto* tactics = side.tactics;
            const float sign = side.sign;
            Tweens::MoveLocalX(side.info, sign * 1000, kTransition)
                .SetEase(Ease::OutExpo)
                .SetDelay(3.5f)
                .SetOwner(Owner())
                .OnComplete([this, tactics, sign] {
                    if (!tactics)
                        return;
                    Tweens::MoveLocalX(tactics, sign * 415, kTransition)
                        .SetEase(Ease::OutExpo)
                        .SetOwner(Owner())
                        .OnComplete([this, tactics, sign] {
                            Tweens::MoveLocalX(tactics, sign * 1000, kTransition)
                                .SetEase(Ease::OutExpo)
                                .SetDelay(3.2f)
                                .SetOwner(Owner());
                        });
                });
        }
    }
}

void MatchPreAnimation::SetupTactics() {
    for (auto* holder : {fieldHolderHome, fieldHolderAway})
        if (holder)
            holder->DestroyChildren();
    fields_.clear();
    std::shared_ptr<MatchClub> clubs[2];
    if (_matchController) {
        clubs[0] = _matchController->HomeClub();
        clubs[1] = _matchController->AwayClub();
    }
    SceneObject* holders[2] = {fieldHolderHome, fieldHolderAway};
    std::array<PPSkillCircle*, 4>* circles[2] = {&skillCirclesHome, &skillCirclesAway};
    for (int side = 0; side < 2; ++side) {
        MatchField* field = matchfieldPrefab && holders[side] ? matchfieldPrefab(holders[side]) : nullptr;
        if (field) {
            fields_.push_back(field);
            auto& t = field->GetSceneObject().GetTransform();
            t.SetLocalScale({0.55f, 0.55f, 0.55f});
            t.SetLocalPosition({0, 0, 0});
        }
        const auto& club = clubs[side];
        if (!club)
            continue;
        if (field) {
            field->InitField(club->players, club->ID, true);
            field->SetFieldStance(club->matchData ? club->matchData->mentality : 0);
            field->HidePositions();
            field->PrepareForMatchIntroMode();
        }
        if (!club->Strengths)
            continue;
        const std::pair<SkillCircleType, int> values[] = {
            {SkillCircleType::CLUB_ATTACK, club->Strengths->Attacking},
            {SkillCircleType::CLUB_MIDFIELD, club->Strengths->Midfielding},
            {SkillCircleType::CLUB_DEFENSE, club->Strengths->Defending},
            {SkillCircleType::CLUB_GOALKEEPER, club->Strengths->Goalkeeping}};
        for (std::size_t i = 0; i < 4; ++i)
            if (auto* circle = (*circles[side])[i])
                circle->Setup(values[i].first, values[i].second, true, false);
    }
}

// --- The end ---

void MatchPreAnimation::EndAnimation(std::function<void()> OnComplete) {
    if (versus && versus->ActiveSelf()) {
        auto* sign = versus;
        Tweens::Scale(sign, {0, 0, 0}, 0.4f).SetEase(Ease::OutElastic).SetOwner(Owner()).OnComplete([sign] {
            sign->SetActive(false);
        });
    }
    if (matchTypeHolder) {
        auto* label = matchTypeLabel;
        Tweens::Scale(matchTypeHolder, {0, 0, 0}, 0.2f)
            .SetEase(Ease::OutElastic)
            .SetOwner(Owner())
            .OnComplete([label] {
                if (label)
                    label->GetSceneObject().SetActive(false);
            });
    }
    const std::pair<SceneObject*, Vec3> logos[] = {{logoHome, logoToPositionHome},
                                                   {logoAway, logoToPositionAway}};
    if (MATCH_INTRO_MODE) {
        Fade(labelCanvasGroup, 0, 0.3f, Owner());
        for (const auto& [logo, rest] : logos) {
            if (!logo)
                continue;
            Tweens::CancelAll(logo);
            Tweens::Scale(logo, {0, 0, 0}, 0.5f)
                .SetEase(Ease::OutExpo)
                .SetOwner(Owner())
                .OnComplete([this, logo = logo, rest = rest] {
                    logo->GetTransform().SetLocalPosition(rest);
                    Tweens::Scale(logo, {LOGO_SCALE_SMALL, LOGO_SCALE_SMALL, 1}, 0.3f).SetOwner(Owner());
                });
        }
    } else {
        for (const auto& [logo, rest] : logos) {
            if (!logo)
                continue;
            Tweens::CancelAll(logo);
            Tweens::Scale(logo, {LOGO_SCALE_SMALL, LOGO_SCALE_SMALL, 1}, 0.3f).SetOwner(Owner());
            auto move =
                Tweens::MoveLocal(logo, rest, 0.5f).SetEase(Ease::OutExpo).SetDelay(0.05f).SetOwner(Owner());
            if (logo == logoAway)
                move.OnComplete([OnComplete] {
                    if (OnComplete)
                        OnComplete();
                    PageManager::UnblockSliding();
                });
        }
        for (auto* badge : {ObjectOf(homeLevelObj), ObjectOf(awayLevelObj)})
            if (badge)
                Tweens::Scale(badge, leagueLevelSize, 0.3f).SetOwner(Owner());
        Fade(labelCanvasGroup, 0, 0.3f, Owner()).SetDelay(0.1f);
    }
    PreparingMatchText(false);
}

void MatchPreAnimation::EndAnimationWithDelay(float delay, std::function<void()> OnComplete) {
    Tweens::DelayedCall(
        delay, [this, OnComplete = std::move(OnComplete)] { EndAnimation(OnComplete); }, Owner());
}

void MatchPreAnimation::SetLogosInstantly(const std::shared_ptr<Club>& homeTeam,
                                          const std::shared_ptr<Club>& awayTeam) {
    if (logoHome)
        logoToPositionHome = logoHome->GetTransform().LocalPosition();
    if (logoAway)
        logoToPositionAway = logoAway->GetTransform().LocalPosition();
    SetLogoSprites(homeTeam.get(), awayTeam.get());
    SetLocalPosition(logoHome, logoToPositionHome);
    SetLocalPosition(logoAway, logoToPositionAway);
}

void MatchPreAnimation::ShowShirtsInFinalPositionWithoutAnimation(const std::shared_ptr<Club>& homeTeam,
                                                                  const std::shared_ptr<Club>& awayTeam) {
    SetLogoSprites(homeTeam.get(), awayTeam.get());
    SetActive(homeLevelObj, false);
    SetActive(awayLevelObj, false);
    PageManager::UnblockSliding();
}

// --- The swinging shirt ---

void MatchPreAnimation_ShirtRotate::Start() {
    auto* object = &GetSceneObject();
    const float from = object->GetTransform().LocalEulerAngles().y;
    Tweens::Value(from, rightShirt ? 190.0f : 170.0f, 5,
                  [object](float yaw) {
                      auto e = object->GetTransform().LocalEulerAngles();
                      object->GetTransform().SetLocalEulerAngles({e.x, yaw, e.z});
                  })
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::PingPong)
        .SetTarget(object);
}

void MatchPreAnimation_ShirtRotate::RotateToCenter() {
    auto* object = &GetSceneObject();
    Tweens::CancelAll(object);
    Tweens::Value(object->GetTransform().LocalEulerAngles().y, 180.0f, 0.5f,
                  [object](float yaw) {
                      auto e = object->GetTransform().LocalEulerAngles();
                      object->GetTransform().SetLocalEulerAngles({e.x, yaw, e.z});
                  })
        .SetEase(Ease::InOutSine)
        .SetTarget(object);
}

} // namespace Quorvela
