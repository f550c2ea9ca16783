/*
 * Turns the visited-pages record into bytes and back, and moves those bytes between memory and the
 * data folder. Encode and Decode mirror each other and must change together. Load accepts a file
 * only when Decode can account for every byte and otherwise starts from an empty record, so a
 * half-read list does not reach the callers.
 */
#include "home/assistant/PageAssistantSave.h"

#include "core/DebugLog.h"
#include "ui/navigation/PageStateNames.h"

#include "platform/engine/DataFolder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace Quorvela {

namespace {

// Shifting the unsigned copy keeps negative values well defined. The lowest byte goes first: 258
// is written as 2, 1, 0, 0.
void PutInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Reads little-endian 32-bit values from a byte range, remembering whether it ran out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::optional<std::int32_t> Int() {
        // The position moves only after this check, so it stays within the size and the
        // subtraction cannot wrap.
        if (bytes_.size() - at_ < 4)
            return std::nullopt;
        std::uint32_t bits = 0;
        // Going through unsigned char stops a byte of 0x80 or above from being sign-extended over
        // the higher bits.
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += 4;
        return static_cast<std::int32_t>(bits);
    }
    std::size_t Left() const { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// A page is a member when it has a name, so gaps in the enum's numbers are refused too.
bool IsPage(std::int32_t value) {
    return !EnumName(static_cast<PageState>(value)).empty();
}
// This is a plain range test: a slide state outside these two bounds would make Decode refuse the
// whole file.
bool IsSlide(std::int32_t value) {
    return value >= static_cast<int>(SlideState::EMPTY_IGNORE) &&
           value <= static_cast<int>(SlideState::CLUB_STAFF);
}

template <class T> std::optional<std::vector<T>> ReadList(Reader& reader, bool (*isMember)(std::int32_t)) {
    const auto count = reader.Int();
    // The count is checked against the bytes left before the loop, so the loop's reads cannot run
    // out and the unchecked dereference below holds. With 10 bytes left, a count of 2 passes and 3
    // is refused.
    if (!count || *count < 0 || static_cast<std::size_t>(*count) > reader.Left() / 4)
        return std::nullopt;
    std::vector<T> list;
    for (std::int32_t i = 0; i < *count; ++i) {
        const auto value = reader.Int();
        if (!isMember(*value))
            return std::nullopt;
        list.push_back(static_cast<T>(*value));
    }
    return list;
}

} // namespace

// When a slide is given, the page is not recorded, so visiting a slide does not mark its page.
bool PageAssistantSave::Record(PageState page, SlideState slide) {
    if (Contains(page, slide))
        return false;
    if (slide != SlideState::EMPTY_IGNORE)
        VisitedSlideStates.push_back(slide);
    else
        VisitedPageStates.push_back(page);
    return true;
}

bool PageAssistantSave::Contains(PageState page, SlideState slide) const {
    if (slide != SlideState::EMPTY_IGNORE)
        return std::ranges::find(VisitedSlideStates, slide) != VisitedSlideStates.end();
    return std::ranges::find(VisitedPageStates, page) != VisitedPageStates.end();
}

std::string PageAssistantSave::Encode() const {
    std::string out;
    PutInt(out, static_cast<std::int32_t>(VisitedPageStates.size()));
    for (PageState page : VisitedPageStates)
        PutInt(out, static_cast<std::int32_t>(page));
    PutInt(out, static_cast<std::int32_t>(VisitedSlideStates.size()));
    for (SlideState slide : VisitedSlideStates)
        PutInt(out, static_cast<std::int32_t>(slide));
    return out;
}

std::optional<PageAssistantSave> PageAssistantSave::Decode(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes)
        return std::nullopt;
    Reader reader(bytes);
    auto pages = ReadList<PageState>(reader, IsPage);
    if (!pages)
        return std::nullopt;
    auto slides = ReadList<SlideState>(reader, IsSlide);
    // An empty record is eight zero bytes, two counts of 0, and passes with nothing left over.
    if (!slides || reader.Left() != 0)
        return std::nullopt;
    return PageAssistantSave{.VisitedPageStates = std::move(*pages),
                             .VisitedSlideStates = std::move(*slides)};
}

PageAssistantSave PageAssistantSave::Load() {
    const auto path = platform::DataFolder::Resolve(SAVE_PATH);
    std::error_code error;
    // A missing file is the normal first start and returns without a log line.
    if (!path || !std::filesystem::exists(*path, error))
        return {};
    const auto size = std::filesystem::file_size(*path, error);
    std::optional<std::string> bytes;
    // The size is tested before reading so that a huge file is not pulled into memory.
    if (!error && size <= kMaxFileBytes)
        bytes = platform::ReadFile(*path);
    std::optional<PageAssistantSave> save = bytes ? Decode(*bytes) : std::nullopt;
    if (!save) {
        DebugLog::Log(
            "Page assistant: the visited-pages file is unreadable and is replaced at the next visit");
        return {};
    }
    return std::move(*save);
}

bool PageAssistantSave::Write() const {
    const auto path = platform::DataFolder::Resolve(SAVE_PATH);
    if (!path || !platform::WriteFileAtomic(*path, Encode())) {
        DebugLog::LogError("Page assistant: the visited-pages file cannot be written");
        return false;
    }
    return true;
}

} // namespace Quorvela
