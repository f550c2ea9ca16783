#pragma once
#include <string>
#include <string_view>

namespace platform {

// Prepares right-to-left text (Arabic) for a renderer that draws characters left to right as given and
// does no shaping of its own.
class RightToLeft {
public:
    // Letters of Arabic script take their joined forms (presentation forms; lam and alef become one
    // ligature), then every line (split at '\n' and <br>) that holds right-to-left letters is put into
    // visual order by the Unicode bidirectional algorithm with a right-to-left base direction: numbers
    // and Latin words keep reading left to right, brackets are mirrored, combining marks stay after their
    // letter. Rich-text tags of the client's subset keep applying to the same characters: a tag pair
    // around text that ends up in several visual pieces is written around each piece, and a tag left
    // open at the end stays open. A line without right-to-left letters keeps its order; a text without
    // any comes back unchanged. Apply it once, to the text as it will be shown.
    static std::string Fix(std::string_view text);

    // The text holds at least one right-to-left letter.
    static bool HasRightToLeft(std::string_view text);
};

} // namespace platform
