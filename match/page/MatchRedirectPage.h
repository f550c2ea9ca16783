#pragma once
#include "core/PageState.h"
#include "ui/navigation/GamePage.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <optional>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The page without slides (MATCHES_REDIRECT) that fetches a match by its "matchId" option and opens
// the match page or the pre-match page with the reply attached, so that the match is not fetched
// twice.
class MatchRedirectPage : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "MatchRedirect_Page";

    // Where a "match/get-match" reply leads.
    struct Route {
        // The page to open with the reply; none when the reply leads nowhere.
        std::optional<PageState> page;
        bool playPreMatchMusic = false;
        // "Game/Error/Match could not be found", back to the manager hub.
        bool matchNotFound = false;
        bool operator==(const Route&) const = default;
    };
    static Route RouteFor(const platform::Json& reply);

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);

    std::int64_t MatchId() const { return _matchId; }

protected:
    void Start() override;

private:
    void GetData();
    void OnGetMatchSuccess(const platform::Json& reply);

    std::int64_t _matchId = 0;
};

} // namespace Quorvela
