#pragma once
#include "tactics/pitch/ProtectionLineRules.h"

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

#include <memory>
#include <vector>

namespace platform {
class SceneObject;
class Texture;
} // namespace platform

namespace Quorvela {

class FieldPositionBox;
class RenderLineClass;

// The protection lines of a pitch: every PROTECTIVE player on one of the slots is joined to occupied
// slots around him by full and dashed lines (ProtectionLineRules). A redraw rebuilds the whole set;
// between redraws the lines keep the ends they were measured with. For each pair of slots there is at
// most one line, and a full line always wins over a dashed one. Sits beside the pitch. Main thread only.
class LineRendererProt : public platform::Component {
public:
    using FieldPositions = MatchPlayer::FieldPositions;

    static constexpr float FULL_THICKNESS = 150;
    static constexpr float DASHED_THICKNESS = 380;
    static constexpr char LINE_COLOUR[] = "0075FF";

    // Layout: the slots whose players count, the textures of the two kinds of line, the lines' parent.
    std::vector<FieldPositionBox*> fieldBoxes;
    std::shared_ptr<const platform::Texture> renderFull;
    std::shared_ptr<const platform::Texture> renderDashed;
    platform::SceneObject* fieldObj = nullptr;

    std::vector<RenderLineClass*> RenderLines;
    std::vector<FieldPositions> currentPositions;
    std::vector<FieldPositionBox*> currentFieldBoxes;
    std::vector<FieldPositionBox*> currentProtFieldBoxes;
    // Whether the redraw draws at all; always true.
    static inline bool testmode = true;
    bool AlphaVisibilityBool = true;

    // Redraws every line at the end of this frame, once its moves and layout are done.
    platform::Task SetProtLines();
    void CreateNewLine(platform::SceneObject* connectFromObj, platform::SceneObject* connectedObj,
                       bool dashed);
    void ResetLines();
    // Hides or shows the renderers until the next redraw, which makes new, shown lines.
    void ToggleLines(bool isVisible);
    // The overlay toggle's choice; kept for the lines of later redraws.
    void AlphaToggleLines(bool visible);
    void ShowProtLines();
    void ProtLineActivation();

    // The rebuild of a redraw, without the wait: collects the slots, runs the rules, makes the lines
    // (no ends measured yet). Throws where a slot or token is broken.
    void RebuildLines();

    // The textures the pitch's layout gives the two kinds of line.
    static std::shared_ptr<const platform::Texture> FullLineTexture();
    static std::shared_ptr<const platform::Texture> DashedLineTexture();

private:
    std::vector<ProtectionLineRules::Item> items_;
};

} // namespace Quorvela
