/*
 * Builds the assistant's help for a page: a speaker and a list of topics, each with a title and
 * its advices. GetContent picks the page's entry in Table, which fills a fresh content object
 * through Make and AddTopic, and Advice turns each term into localized text on the way.
 * GetContentPlayerCard does the same for the player card, which has no entry in Table. Both answer
 * null while the tutorial runs, and GetContent also does so for a page without advice, so callers
 * must check the result.
 */
#include "home/assistant/PageAdvice.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"

#include <string>

namespace Quorvela::PageAdvice {

namespace {

using Terms = std::initializer_list<std::string_view>;
using ContentPtr = std::shared_ptr<PageAssistantContent>;

// Looks up one term under the advice path: "league30" becomes "Help/Advice/league30". The text is
// resolved when the content is built, so a content object holds finished strings and has to be
// built again to pick up other texts.
std::string Advice(std::string_view term) {
    return Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Help/Advice/" + std::string(term)));
}

// Makes a new object on each call, so one page's content can be changed without touching
// another's. The topics keep the order of the AddTopic calls that follow.
ContentPtr Make(StaffType speaker) {
    auto content = std::make_shared<PageAssistantContent>();
    content->staffType = speaker;
    return content;
}

// The fixtures advice serves both the club's fixtures slide and the next-match page.
ContentPtr Fixtures() {
    auto c = Make(StaffType::CLUB_PRESIDENT);
    // The same heading and advices as the third topic of League, shown first here. A change to the
    // list belongs in both places.
    AddTopic(*c, "league30", {"league31", "league32", "league33", "league34", "league35"});
    AddTopic(*c, "fixtures20", {"fixtures21", "fixtures22", "fixtures23", "fixtures24", "fixtures25"});
    AddTopic(*c, "fixtures30", {"fixtures31", "fixtures32", "fixtures33", "fixtures34", "fixtures35"});
    AddTopic(*c, "fixtures40",
             {"fixtures41", "fixtures42", "fixtures43", "fixtures44", "fixtures45", "fixtures46"});
    return c;
}

// The fixtures and staff slides have advice of their own; any other slide gets the club
// president's general topics.
ContentPtr Club(SlideState slide) {
    if (slide == SlideState::CLUB_FIXTURES)
        return Fixtures();
    if (slide == SlideState::CLUB_STAFF) {
        auto c = Make(StaffType::SECRETARY);
        AddTopic(*c, "staff10", {"staff11", "staff12", "staff13"});
        // Takes three advices from the club20 topic below, with club22 ahead of club21, and adds
        // one of its own. The order written is the order shown.
        AddTopic(*c, "staff20", {"club22", "club21", "club23", "staff23"});
        AddTopic(*c, "staff30", {"staff31b", "staff32b", "staff33b", "staff34b"});
        AddTopic(*c, "staff40", {"staff41", "staff42"});
        return c;
    }
    auto c = Make(StaffType::CLUB_PRESIDENT);
    // The endings must be spelled exactly as the localization keys are. Some carry a "b" and their
    // neighbours do not, so they cannot be built by counting.
    AddTopic(*c, "club10",
             {"club11", "club12", "club13", "club14", "club15", "club16", "club17", "club18b", "club19b",
              "club110b", "club111b"});
    AddTopic(*c, "club20", {"club21", "club22", "club23", "club24", "club25"});
    AddTopic(*c, "club30", {"club31", "club32", "club33", "club34"});
    return c;
}

ContentPtr MatchCenter() {
    auto c = Make(StaffType::ASSISTANT_MANAGER);
    AddTopic(*c, "matchcenter10",
             {"matchcenter11", "matchcenter12", "matchcenter13", "matchcenter14", "matchcenter15"});
    AddTopic(*c, "matchcenter20",
             {"matchcenter21b", "matchcenter22b", "matchcenter23b", "matchcenter24b", "matchcenter25b"});
    // Follows matchcenter20 directly. The number is only part of the key, and a topic's place
    // comes from the order of the calls.
    AddTopic(*c, "matchcenter40", {"matchcenter41b", "matchcenter42", "matchcenter43", "matchcenter44"});
    return c;
}

// Serves the four champions league pages alike: the main page, group view, knock-out and DNQ.
ContentPtr ChampionsLeague() {
    auto c = Make(StaffType::CLUB_PRESIDENT);
    AddTopic(*c, "cl10", {"cl11", "cl12", "cl13", "cl14", "cl15", "cl16", "cl17", "cl18"});
    // Mixes in cup terms where the advice is shared, so a new text for cup24, cup33 or cup35 also
    // shows on the cup page.
    AddTopic(*c, "cl20", {"cl21", "cl22", "cup33", "cup24", "cl24", "cup35"});
    // Uses the cup page's heading cup40, but mostly with other advices; only cup41 and league27
    // are in both lists.
    AddTopic(*c, "cup40", {"cup41", "cl32", "cl33", "cl34", "league27", "cl36"});
    return c;
}

// Shared by the manager hub, where it is the second topic, and the sponsor page, where it comes
// last. It adds to the content it is given, so the caller decides the place.
void AddFinances(PageAssistantContent& c) {
    AddTopic(c, "finances20b",
             {"finances21b", "finances22b", "finances23b", "finances24b", "finances25b", "finances26b",
              "finances27b", "finances28b", "finances29b", "finances210b", "finances211b", "finances212b"});
}

// The closing topic of the fan section, franchise rank and fan league pages.
void AddFanSectionRanks(PageAssistantContent& c) {
    AddTopic(c, "fansection30b", {"fansection31b", "fansection32b", "fansection33b", "fansection34b"});
}

// The opening topic of the discoveries, DNA market and inventory pages, whose later topics differ.
void AddDnaInventory(PageAssistantContent& c) {
    AddTopic(c, "dnainventory10",
             {"dnainventory11", "dnainventory12", "dnainventory13", "dnainventory14", "dnainventory15",
              "dnainventory16"});
}

// The normal and the super league differ in two places: the first advice of league10 (league11a or
// league11b), and league45, which only the super league adds to league40. The rest is common, so
// an edit here reaches both pages.
ContentPtr League(bool super) {
    auto c = Make(StaffType::CLUB_PRESIDENT);
    AddTopic(*c, "league10", {super ? "league11b" : "league11a", "league12", "league13"});
    AddTopic(*c, "league20",
             {"league21", "league22", "league23", "league24", "league25", "league26", "league27"});
    AddTopic(*c, "league30", {"league31", "league32", "league33", "league34", "league35"});
    if (super)
        AddTopic(*c, "league40", {"league41", "league42", "league43", "league44", "league45"});
    else
        AddTopic(*c, "league40", {"league41", "league42", "league43", "league44"});
    return c;
}

// The slide matters for the club page alone. The other pages ignore it, so their content is the
// same whichever slide is passed.
ContentPtr Table(PageState page, SlideState slide) {
    switch (page) {
    // Each case that declares its own content needs its braces, as C++ does not let a switch jump
    // past an initialized variable into a later case.
    case PageState::TEAM_SELECT: {
        auto c = Make(StaffType::CLUB_PRESIDENT);
        AddTopic(*c, "teamselect10", {"teamselect11", "teamselect12", "teamselect13", "teamselect14"});
        AddTopic(*c, "teamselect20",
                 {"teamselect21", "teamselect22", "teamselect23", "teamselect24", "teamselect25",
                  "teamselect26", "teamselect27", "teamselect28", "teamselect29", "teamselect210",
                  "teamselect211", "teamselect212"});
        AddTopic(*c, "teamselect30", {"teamselect31", "teamselect32"});
        return c;
    }
    case PageState::SETTINGS: {
        auto c = Make(StaffType::SECRETARY);
        AddTopic(*c, "settings10", {"settings11", "settings12", "settings13", "settings14"});
        // Three of the four fan section rank advices, without fansection32b, under a heading of
        // the settings page.
        AddTopic(*c, "settings20", {"fansection31b", "fansection33b", "fansection34b"});
        AddTopic(*c, "settings30", {"settings31", "settings32", "settings33"});
        AddTopic(*c, "settings40", {"settings41", "settings42", "settings43", "settings44"});
        return c;
    }
    case PageState::MANAGER_HUB: {
        auto c = Make(StaffType::CLUB_PRESIDENT);
        AddTopic(*c, "home10", {"home11b", "home12b", "home13b", "home14b", "home15b"});
        AddFinances(*c);
        // The five terms from squad21b to squad25b are the whole squad20 list of the squad page,
        // placed in the middle of the hub's own advices.
        AddTopic(*c, "home30b",
                 {"home31b", "home32b", "home33b", "squad21b", "tactics42", "tactics43", "tactics44",
                  "squad25b", "home39b", "home310b", "home311b", "home312b"});
        return c;
    }
    case PageState::CLUB:
        return Club(slide);
    case PageState::CLUB_ACHIEVEMENTS: {
        auto c = Make(StaffType::SECRETARY);
        AddTopic(*c, "achievements10",
                 {"achievements11", "achievements12", "achievements13", "achievements14"});
        AddTopic(*c, "achievements20",
                 {"achievements21", "achievements22", "achievements23", "achievements24"});
        return c;
    }
    case PageState::CLUB_STADIUM: {
        auto c = Make(StaffType::STADIUM_MANAGER);
        AddTopic(*c, "stadium10", {"stadium11", "stadium12", "stadium13", "stadium14"});
        AddTopic(*c, "stadium20", {"stadium21", "stadium22", "stadium23", "stadium24"});
        return c;
    }
    case PageState::PLAYERS_SQUAD: {
        auto c = Make(StaffType::ASSISTANT_MANAGER);
        AddTopic(*c, "squad10", {"squad11b", "squad12b", "squad13b"});
        AddTopic(*c, "squad20", {"squad21b", "tactics42", "tactics43", "tactics44", "squad25b"});
        return c;
    }
    case PageState::PLAYERS_DISCOVERIES: {
        auto c = Make(StaffType::DNA_SPECIALIST);
        AddDnaInventory(*c);
        AddTopic(*c, "dnainventory20", {"dnainventory21", "dnainventory22"});
        AddTopic(*c, "dnadiscoveries30",
                 {"dnadiscoveries31", "dnadiscoveries32", "dnadiscoveries33", "dnadiscoveries34",
                  "dnadiscoveries35"});
        return c;
    }
    case PageState::RESEARCH_DNA_MARKET: {
        auto c = Make(StaffType::DNA_SPECIALIST);
        AddDnaInventory(*c);
        AddTopic(*c, "dnamarket20",
                 {"dnamarket21", "dnamarket22", "dnamarket23", "dnamarket24", "dnamarket25"});
        AddTopic(*c, "dnainventory30",
                 {"dnainventory31", "dnainventory32", "dnainventory33", "dnainventory34"});
        // dnamarket25 also closes the dnamarket20 topic above, so this page shows it twice, under
        // two headings.
        AddTopic(*c, "dnamarket40", {"dnamarket25", "dnamarket42"});
        return c;
    }
    case PageState::RESEARCH_RECHARGER: {
        auto c = Make(StaffType::CRYO_SPECIALIST);
        AddTopic(*c, "recharger10",
                 {"recharger11", "recharger12", "recharger13", "recharger14", "recharger15", "recharger16"});
        AddTopic(*c, "recharger20",
                 {"recharger21", "recharger22", "recharger23", "recharger24", "recharger25", "recharger26"});
        AddTopic(*c, "recharger30",
                 {"recharger31", "recharger32", "recharger33", "recharger34", "recharger35", "recharger36"});
        return c;
    }
    case PageState::MATCHES_NEXTMATCH:
        return Fixtures();
    case PageState::MATCHES_NEXTMATCH_MATCH_CENTER:
    case PageState::MATCHES_NEXTMATCH_PREMATCH:
        return MatchCenter();
    case PageState::MATCHES_TACTICS: {
        auto c = Make(StaffType::ASSISTANT_MANAGER);
        // The list goes from tactics17 to tactics19 and has no tactics18, so it can't be replaced
        // by a loop over numbers.
        AddTopic(*c, "tactics10", {"tactics11",   "tactics12",   "tactics13",  "tactics14",  "tactics15",
                                   "tactics16",   "tactics17",   "tactics19",  "tactics110", "tactics111",
                                   "tactics112b", "tactics113b", "tactics114", "tactics115", "tactics116",
                                   "tactics117",  "tactics118",  "tactics119", "tactics120", "tactics121"});
        AddTopic(*c, "tactics20b",
                 {"tactics21", "tactics22", "tactics23", "tactics24", "tactics25", "tactics26", "tactics27",
                  "tactics28", "tactics29", "tactics210", "tactics211"});
        AddTopic(*c, "tactics30b",
                 {"tactics31", "tactics32", "tactics33", "tactics34", "tactics35", "tactics36", "tactics37",
                  "tactics38", "tactics39", "tactics310", "tactics311", "tactics312", "tactics313",
                  "tactics314", "tactics315", "tactics316", "tactics317", "tactics318", "tactics319"});
        AddTopic(*c, "tactics40", {"tactics41", "tactics42", "tactics43", "tactics44", "tactics45"});
        return c;
    }
    case PageState::TOURNAMENTS_LEAGUE:
        return League(false);
    case PageState::TOURNAMENTS_SUPER_LEAGUE:
        return League(true);
    case PageState::TOURNAMENTS_CUP: {
        auto c = Make(StaffType::CLUB_PRESIDENT);
        AddTopic(*c, "cup10", {"cup11b", "cup12", "cup13", "cup14", "cup15"});
        AddTopic(*c, "cup20", {"cup21", "cup22", "cup23", "cup24"});
        AddTopic(*c, "cup30", {"cup31", "cup32", "cup33", "cup34", "cup35"});
        // league27 stands where a cup44 would be expected by the numbering; it is the advice that
        // also closes the league20 topic.
        AddTopic(*c, "cup40", {"cup41", "cup42", "cup43", "league27", "cup45"});
        return c;
    }
    case PageState::TOURNAMENTS_CHAMPIONS_LEAGUE:
    case PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW:
    case PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT:
    case PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ:
        return ChampionsLeague();
    case PageState::FANZONE_FANSECTION: {
        auto c = Make(StaffType::SECRETARY);
        AddTopic(*c, "fansection10", {"fansection11b", "fansection12", "fansection13", "fansection14"});
        // Four advices drawn from three terms, the first of them twice.
        AddTopic(*c, "fansection20", {"fansection21", "fansection21", "fansection22", "fansection23"});
        AddFanSectionRanks(*c);
        return c;
    }
    case PageState::FANZONE_FANSECTION_FRANCHISE_RANK: {
        auto c = Make(StaffType::SECRETARY);
        // The same topic as the second one of the fan league page below; fansection22 comes from
        // the fan section page.
        AddTopic(*c, "fanleague20", {"fanleague21", "fanleague22", "fanleague23", "fansection22"});
        AddTopic(*c, "franchiseranks20", {"franchiseranks21", "franchiseranks22"});
        AddFanSectionRanks(*c);
        return c;
    }
    case PageState::FANZONE_FAN_LEAGUE: {
        auto c = Make(StaffType::SECRETARY);
        AddTopic(*c, "fanleague10", {"fanleague11", "fanleague12b", "fanleague13"});
        AddTopic(*c, "fanleague20", {"fanleague21", "fanleague22", "fanleague23", "fansection22"});
        AddFanSectionRanks(*c);
        return c;
    }
    case PageState::RESEARCH_BUILD_CHAMBER: {
        auto c = Make(StaffType::ROBOT_CONSTRUCTOR);
        AddTopic(*c, "build10", {"build11", "build12", "build13", "build14", "build15", "build16"});
        AddTopic(*c, "build20",
                 {"build21", "build22", "build23", "build24", "build25", "build26", "build27", "build28",
                  "build29", "build210", "build211"});
        // Starts with the first four advices of the tactics30b topic and goes on with build35, so
        // the numbers continue although the prefix changes.
        AddTopic(*c, "build30",
                 {"tactics31", "tactics32", "tactics33", "tactics34", "build35", "build36", "build37"});
        AddTopic(*c, "build40", {"build41", "build42", "build43", "build44", "build45"});
        return c;
    }
    case PageState::FANZONE_FANSECTION_MANAGER_RANK: {
        auto c = Make(StaffType::SECRETARY);
        // The same topic as the last one of the club page's general advice.
        AddTopic(*c, "club30", {"club31", "club32", "club33", "club34"});
        AddTopic(*c, "userrank20", {"userrank21b", "userrank22", "userrank23b", "userrank24b"});
        return c;
    }
    case PageState::CLUB_SPONSOR: {
        auto c = Make(StaffType::FINANCIAL_DIRECTOR);
        // The last four advices of the club page's club10 topic, gathered here under a finance
        // heading.
        AddTopic(*c, "finances10", {"club18b", "club19b", "club110b", "club111b"});
        AddFinances(*c);
        return c;
    }
    case PageState::PLAYERS_INVENTORY: {
        auto c = Make(StaffType::DNA_SPECIALIST);
        AddDnaInventory(*c);
        // This topic also appears on the discoveries page and the next one on the DNA market page;
        // keep the lists in step when a term is added.
        AddTopic(*c, "dnainventory20", {"dnainventory21", "dnainventory22"});
        AddTopic(*c, "dnainventory30",
                 {"dnainventory31", "dnainventory32", "dnainventory33", "dnainventory34"});
        return c;
    }
    case PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR: {
        auto c = Make(StaffType::ASSISTANT_MANAGER);
        // Opens with two fixtures advices, fixtures24 before fixtures23, and then turns to the
        // world tour's own terms.
        AddTopic(*c, "worldtour10",
                 {"fixtures24", "fixtures23", "worldtour13", "worldtour14", "worldtour15"});
        AddTopic(*c, "worldtour20", {"worldtour21", "worldtour22", "worldtour23"});
        return c;
    }
    // A page state added later lands here until it gets a case, and then simply has no advice.
    default:
        return nullptr;
    }
}

} // namespace

// Resolves the title and every term right away and appends the finished topic. The terms are only
// views, valid during the call, while the topic keeps its own texts. A repeated term is kept
// twice, as the fansection20 topic needs, and an empty list gives a topic with a title only.
void AddTopic(PageAssistantContent& content, std::string_view titleTerm, Terms infoTerms) {
    PageAssistantTopic topic{.Title = Advice(titleTerm), .Advices = {}};
    for (std::string_view term : infoTerms)
        topic.Advices.push_back(Advice(term));
    content.Topics.push_back(std::move(topic));
}

std::shared_ptr<PageAssistantContent> GetContent(PageState page, SlideState slide) {
    // Tested before anything is built, so no text is looked up during the tutorial.
    // GetContentPlayerCard doesn't pass through here and therefore repeats the test.
    if (TutorialManager::TutorialInProgress)
        return nullptr;
    return Table(page, slide);
}

// The player card is asked for without a page or slide, so its topics are listed here instead of
// in Table.
std::shared_ptr<PageAssistantContent> GetContentPlayerCard() {
    if (TutorialManager::TutorialInProgress)
        return nullptr;
    auto c = Make(StaffType::ASSISTANT_MANAGER);
    AddTopic(*c, "player10",
             {"player11b", "player12b", "player13b", "player14b", "player15b", "player16b", "player17b",
              "player18b"});
    AddTopic(*c, "player20", {"player21b", "player22b", "player23b", "player24b", "player25b", "player26b"});
    AddTopic(*c, "player30b",
             {"player31b", "player32b", "player33b", "player34b", "player35b", "player36b", "player37b"});
    AddTopic(*c, "player40b", {"player41b", "player42b", "player43b", "player44b"});
    return c;
}

} // namespace Quorvela::PageAdvice
