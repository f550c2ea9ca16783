/*
 * Fills one row of the match report from an event: minute, club logo, up to two icons and two
 * names. SetTitle does the whole job and calls SetMin and AddIcon; SetMin looks at the
 * controller's state to decide how a minute beyond 90 is written.
 */
#include "match/page/MatchEventTitleRow.h"

#include "match/controller/MatchController.h"
#include "match/page/Match_Page.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using State = MatchControllerData::MatchState;

void MatchEventTitleRow::SetTitle(int min, const std::string&, MatchIcon type, const std::string& name1,
                                  MatchIcon type2, const std::string& name2, MatchController* controller,
                                  std::int64_t clubId) {
    // Stored before SetMin runs, because SetMin reads the match state through this weak reference.
    // Without a controller it is reset to empty.
    _matchController =
        controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
    SetMin(min);
    if (controller && clubLogo) {
        // An id that matches neither team yields null, and the logo is then left as it was.
        const auto club = clubId == controller->homeTeamId   ? controller->HomeClub()
                          : clubId == controller->awayTeamId ? controller->AwayClub()
                                                             : nullptr;
        if (club)
            clubLogo->Setup(club->FranchiseID, false);
    }
    if (type != MatchIcon::NONE)
        AddIcon(type, t_icon1);
    if (text_Name1)
        text_Name1->SetText(name1);
    if (t_icon2) {
        t_icon2->SetActive(type2 != MatchIcon::NONE);
        if (type2 != MatchIcon::NONE)
            AddIcon(type2, t_icon2);
    }
    if (text_Name2)
        text_Name2->SetText(name2);
    // Only the first icon's type counts; type2 has no influence on importance.
    importantEvent = type == MatchIcon::GOAL || type == MatchIcon::RED || type == MatchIcon::YELLOW ||
                     type == MatchIcon::YELLOWRED || type == MatchIcon::PENALTY ||
                     type == MatchIcon::PENALTYMISS;
}

void MatchEventTitleRow::SetMin(int min) {
    if (!text_Min)
        return;
    if (min <= 90) {
        text_Min->SetText(std::to_string(min) + "'");
        return;
    }
    // The state is the controller's at the time of the call. In INJURYTIME, 93 becomes "90'+3"; in
    // extra time, 105 stays "105'". With the controller gone, FIRSTHALF leads to the default
    // branch, which then writes nothing.
    const auto* c = _matchController.Get();
    const State state = c ? c->matchState : State::FIRSTHALF;
    switch (state) {
    case State::INJURYTIME:
        text_Min->SetText("90'+" + std::to_string(min - 90));
        return;
    case State::FIRSTEXTRATIME:
    case State::SECONDEXTRATIME:
        text_Min->SetText(std::to_string(min) + "'");
        return;
    case State::PENALTIES:
    case State::ENDGAME:
        text_Min->GetSceneObject().SetActive(false);
        if (penalties)
            penalties->SetActive(true);
        return;
    default:
        if (c && c->matchRunningType == MatchControllerData::MatchRunningType::LIVEMATCH)
            text_Min->SetText(std::to_string(min) + "'");
        return;
    }
}

// Each call adds a new child to the container. The size of 30 is set on the rectangle and again as
// preferred size, for a layout that arranges the container's children.
void MatchEventTitleRow::AddIcon(MatchIcon type, platform::SceneObject* container) {
    if (!container)
        return;
    auto* icon = platform::SceneObject::Create("icon", container);
    icon->AddComponent<platform::RectTransform>()->SetSizeDelta({30, 30});
    auto* image = icon->AddComponent<platform::Image>();
    image->SetPreserveAspect(true);
    image->SetSprite(Match_Page::iconsConfigPublic.Sprite(type));
    auto* layout = icon->AddComponent<platform::LayoutElement>();
    layout->SetPreferredWidth(30);
    layout->SetPreferredHeight(30);
}

} // namespace Quorvela
