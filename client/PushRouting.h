#pragma once
#include "client/services/Vornic_PushNotifications.h"
#include "core/PageState.h"
#include "ui/navigation/PageOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// Where a push message leads and what it says: rules over the message's values, with no screens. The
// application object acts on the answers.
class PushRouting {
public:
    using Data = Vornic_PushNotifications::DataEntries;
    struct PageOptions {
        PageOptionEntries entries;
        std::string slide;
        // The option bag a page switch takes: the entries as texts and the slide to start on.
        PageOptionsPtr Bag() const;
    };

    // The page a push may open ("p"): only pages meant for players (never the loading, connecting or
    // empty page); EMPTY for anything else.
    static PageState PageOf(const std::optional<Data>& data);
    // The options of that page ("o": "key:value" pairs joined by commas) and the slide ("s").
    static PageOptions OptionsOf(const std::optional<Data>& data);
    // A push text from its plain text, or its localisation key ("Push/<key>") and arguments.
    static std::optional<std::string> Text(const std::optional<std::string>& text,
                                           const std::optional<std::string>& key,
                                           const std::optional<std::vector<std::string>>& args);
};

} // namespace Quorvela
