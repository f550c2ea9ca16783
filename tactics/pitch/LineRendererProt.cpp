/*
 * Joins protective players to their neighbours with line objects that are destroyed and made anew
 * on each redraw. SetProtLines waits for the end of the frame, then RebuildLines collects the
 * occupied slots and creates the lines, and ProtLineActivation measures their ends. The order
 * matters: a new line has both points at zero until it is measured. Visibility has two separate
 * switches, the renderer's enabled flag and the fade group's alpha, and only the alpha choice
 * outlives a redraw.
 */
#include "tactics/pitch/LineRendererProt.h"

#include "tactics/TacticsPlayerBox.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/RenderLineClass.h"
#include "ui/helpers/UtilityFunctions.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UILineRenderer.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Quorvela {

namespace {

// A token without a player or a personality counts as not protective.
bool IsProtective(const TacticsPlayerBox& token) {
    return token.player && token.player->Personality &&
           token.player->Personality->type == Player::PersonalityType::PROTECTIVE;
}

// The object's pivot in world space, after any pending rect change of it or its parents.
platform::Vec3 WorldPoint(platform::SceneObject& object) {
    for (platform::SceneObject* o = &object; o; o = o->Parent())
        if (auto* rect = o->GetComponent<platform::RectTransform>())
            rect->Sync();
    return object.GetTransform().Position();
}

// A white band across the middle of a texture that spans the line's thickness; the rest is clear.
// The band's rows are the visible part; with 150 units of thickness the full line shows about 14.
std::shared_ptr<platform::Texture> Band(int width, int height, int bandRows, int dashColumns) {
    auto texture = platform::Texture::Create(width, height, {1, 1, 1, 0}, "ProtLine");
    // For 128 rows and a band of 12, top is 58: rows 58 to 69 are opaque, and 57 and 70 are the
    // soft edges. The loop writes one row beyond the band on each side, so the height must exceed
    // bandRows by at least 2.
    const int top = (height - bandRows) / 2;
    for (int y = top - 1; y <= top + bandRows; ++y)
        for (int x = 0; x < dashColumns; ++x) {
            // One soft row on each edge.
            const float alpha = (y < top || y >= top + bandRows) ? 0.5f : 1.0f;
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    return texture;
}

} // namespace

std::shared_ptr<const platform::Texture> LineRendererProt::FullLineTexture() {
    // Wide, so that most lines take one copy and show no seams between copies.
    static const std::shared_ptr<const platform::Texture> texture = Band(256, 128, 12, 256);
    return texture;
}

// The copy length follows from the texture's shape: 380 * 16 / 128 = 47.5 units, and 9 of its 16
// columns are dash, which gives 26.7.
std::shared_ptr<const platform::Texture> LineRendererProt::DashedLineTexture() {
    // 380 units thick: a copy every 47.5 units, of which 26.7 are dash; the band shows about 12.
    static const std::shared_ptr<const platform::Texture> texture = Band(16, 128, 4, 9);
    return texture;
}

// Failures of the rebuild end here as log entries, so a caller of this task need not handle them.
platform::Task LineRendererProt::SetProtLines() {
    if (!testmode)
        co_return;
    // Slot moves and layout changes of this frame are applied before the ends are measured.
    co_await platform::EndOfFrame();
    try {
        RebuildLines();
        ShowProtLines();
    } catch (const std::exception& failure) {
        platform::Log::Error("There was an issue with one of the prot lines trying to be set");
        platform::Log::Error(std::string("Error: ") + failure.what());
    }
}

// Two passes are needed: the rules look at all occupied positions, so the occupancy must be
// complete before the first protector is handled. currentFieldBoxes and currentPositions are
// filled together and share one index, which turns a position found in one into its slot in the
// other.
void LineRendererProt::RebuildLines() {
    ResetLines();
    currentFieldBoxes.clear();
    currentPositions.clear();
    currentProtFieldBoxes.clear();
    RenderLines.clear();

    ProtectionLineRules::Occupancy occupied;
    for (auto* slot : fieldBoxes) {
        if (!slot || !slot->playerbox)
            continue;
        currentFieldBoxes.push_back(slot);
        currentPositions.push_back(slot->_boxPos);
        occupied.Add(slot->_boxPos);
        if (IsProtective(*slot->playerbox))
            currentProtFieldBoxes.push_back(slot);
    }
    for (auto* protector : currentProtFieldBoxes) {
        // AppendLinesFor adds to the list, so the previous protector's items must go first.
        // Keeping the list as a member reuses its memory.
        items_.clear();
        ProtectionLineRules::AppendLinesFor(protector->_boxPos, occupied, items_);
        for (const auto& item : items_) {
            const auto found = std::find(currentPositions.begin(), currentPositions.end(), item.target);
            // The rules should name only occupied positions; a target without a slot ends the
            // whole rebuild.
            if (found == currentPositions.end())
                throw std::runtime_error("no occupied slot on " +
                                         MatchPlayer::FieldPositionText(item.target));
            auto* target = currentFieldBoxes[static_cast<std::size_t>(found - currentPositions.begin())];
            CreateNewLine(&protector->GetSceneObject(), &target->GetSceneObject(), item.dashed);
        }
    }
}

// Direction does not matter when looking for an existing line, since two protective players can
// each ask for the same pair. If A to B is dashed and B to A arrives as full, the dashed line is
// destroyed and a full one is added; in the reverse order the second request is dropped.
void LineRendererProt::CreateNewLine(platform::SceneObject* connectFromObj,
                                     platform::SceneObject* connectedObj, bool dashed) {
    if (!connectFromObj || !connectedObj)
        throw std::invalid_argument("a protection line needs both of its slots");
    for (auto it = RenderLines.begin(); it != RenderLines.end(); ++it) {
        RenderLineClass* line = *it;
        const bool samePair =
            (line->objToConnectFrom == connectedObj && line->objToConnectTo == connectFromObj) ||
            (line->objToConnectTo == connectedObj && line->objToConnectFrom == connectFromObj);
        if (!samePair)
            continue;
        // The existing line stays if it is full already or if the new one is only dashed.
        if (!line->isDashed || dashed)
            return;
        // A full line replaces the dashed one and goes to the end.
        line->GetSceneObject().Destroy();
        // The erase invalidates the iterator, so the loop must end right after it. At most one
        // line per pair exists, so nothing further needs to be searched.
        RenderLines.erase(it);
        break;
    }
    if (!fieldObj)
        throw std::logic_error("the protection lines have no parent object");

    auto* rect =
        platform::RectTransform::Create(connectFromObj->Name() + " " + connectedObj->Name(), fieldObj);
    auto* object = &rect->GetSceneObject();
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    auto* line = object->AddComponent<RenderLineClass>();
    line->lineToRender = object->AddComponent<platform::UILineRenderer>();
    line->lineToRender->SetLineThickness(FULL_THICKNESS);
    line->lineToRender->SetColor(UtilityFunctions::HexToColor(LINE_COLOUR, 255));
    // Placeholder ends, replaced when ProtLineActivation measures the slots.
    line->lineToRender->SetPoints({platform::Vec2{}, platform::Vec2{}});
    line->objToConnectFrom = connectFromObj;
    line->objToConnectTo = connectedObj;
    if (dashed) {
        line->lineToRender->SetTexture(renderDashed);
        line->isDashed = true;
        line->lineToRender->SetLineThickness(DASHED_THICKNESS);
    } else {
        line->lineToRender->SetTexture(renderFull);
        line->isDashed = false;
    }
    line->canvasOwnGroup = object->AddComponent<platform::FadeGroup>();
    line->canvasOwnGroup->SetAlpha(1);
    line->canvasOwnGroup->SetInteractable(false);
    // Lines lie across the slots and must not take their touches.
    line->canvasOwnGroup->SetBlocksInput(false);
    RenderLines.push_back(line);
}

// Destroys the line objects before dropping the pointers, which are the only record of them kept
// here.
void LineRendererProt::ResetLines() {
    for (auto* line : RenderLines)
        line->GetSceneObject().Destroy();
    RenderLines.clear();
}

// Works on the renderers alone and leaves the alpha as it is, so a line shows only when both
// switches allow it.
void LineRendererProt::ToggleLines(bool isVisible) {
    for (auto* line : RenderLines)
        line->lineToRender->SetEnabled(isVisible);
}

void LineRendererProt::AlphaToggleLines(bool visible) {
    AlphaVisibilityBool = visible;
    for (auto* line : RenderLines)
        line->canvasOwnGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

void LineRendererProt::ShowProtLines() {
    ProtLineActivation();
}

// Measures the ends of lines whose renderer is enabled; a hidden line keeps its old ends. The
// slots' world points are converted into this component's local space.
void LineRendererProt::ProtLineActivation() {
    auto& own = GetSceneObject().GetTransform();
    for (auto* line : RenderLines) {
        if (!line->lineToRender->Enabled())
            continue;
        auto local = [&own](platform::SceneObject& end) {
            platform::Vec3 world = WorldPoint(end);
            // Depth is dropped before the conversion, as the line is drawn from x and y only.
            world.z = 0;
            const platform::Vec3 point = own.InverseTransformPoint(world);
            return platform::Vec2{point.x, point.y};
        };
        line->lineToRender->SetPoints({local(*line->objToConnectFrom), local(*line->objToConnectTo)});
    }
    // New lines start at alpha 1, so the remembered choice has to be applied again after each
    // rebuild.
    for (auto* line : RenderLines)
        line->canvasOwnGroup->SetAlpha(AlphaVisibilityBool ? 1.0f : 0.0f);
}

} // namespace Quorvela
