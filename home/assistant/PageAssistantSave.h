#pragma once
#include "core/PageState.h"
#include "ui/navigation/SlideState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// The page assistant's record of the pages and slides whose advice has been opened, each list in the order
// of first visit and without duplicates. One record per device, shared by all accounts, kept in the file
// "/pageAssistant.quor" of the data folder: for the page list and then the slide list, a 32-bit
// little-endian count followed by that many 32-bit little-endian enum values.
struct PageAssistantSave {
    static constexpr std::string_view SAVE_PATH = "/pageAssistant.quor";
    // Larger files are not read: the record of every page and slide is far smaller.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    std::vector<PageState> VisitedPageStates;
    std::vector<SlideState> VisitedSlideStates;

    // Appends a visit: by slide when `slide` is not EMPTY_IGNORE, else by page. False when it was listed.
    bool Record(PageState page, SlideState slide);
    // Whether the slide (when it is not EMPTY_IGNORE), else the page, is listed.
    bool Contains(PageState page, SlideState slide) const;

    std::string Encode() const;
    // The record of a file's bytes, or none when they are no whole record (too long, a count beyond the
    // bytes left, bytes after the slide list, a value that is no member).
    static std::optional<PageAssistantSave> Decode(std::string_view bytes);

    // The record of the file; empty when the file is missing or unreadable. A damaged file is left as it
    // is (the next write replaces it) and reported with one debug line.
    static PageAssistantSave Load();
    // Replaces the file with this record, owner-only; false (and an error line) when it cannot be written.
    bool Write() const;
};

} // namespace Quorvela
