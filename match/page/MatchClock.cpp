/*
 * Builds a round dial in code and shows a match minute on it as two radial fills, a ring of ticks
 * and a text. Build creates and wires the parts, and Awake empties and colours the fills. After
 * that SetClock is the full update: it moves the dial through SetIndicator and then, unless told
 * not to, rewrites the minute text.
 */
#include "match/page/MatchClock.h"
#include "match/page/MinuteHand.h"

#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace Quorvela {

MatchClock* MatchClock::Build(platform::SceneObject* parent) {
    auto* rect = platform::RectTransform::Create("clock", parent);
    rect->SetSizeDelta({120, 120});
    auto* object = &rect->GetSceneObject();
    // The object stays inactive until the end of Build, so it is switched on with its fills, texts
    // and ticks already wired. Awake skips a fill that is still null, which would leave it without
    // its colour.
    object->SetActive(false);
    auto* clock = object->AddComponent<MatchClock>();
    auto fill = [object](const char* name) {
        auto* part = platform::RectTransform::Create(name, object);
        part->Stretch();
        auto* image = part->GetSceneObject().AddComponent<platform::Image>();
        image->SetSprite(ShapeSprites::Circle(120, true));
        image->SetType(platform::ImageType::Filled);
        image->SetFillMethod(platform::FillMethod::Radial360);
        return image;
    };
    auto* face = platform::RectTransform::Create("clockFace", object);
    face->Stretch();
    // A round dial whose played minutes fill in around it, not a square.
    auto* dial = face->GetSceneObject().AddComponent<platform::Image>();
    dial->SetSprite(ShapeSprites::Circle(120, true));
    dial->SetColor(platform::Color::FromBytes(30, 34, 48));
    clock->clockFaceFill = fill("clockFaceFill");
    clock->clockFaceFillOvertime = fill("clockFaceFillOvertime");
    auto* panel = platform::RectTransform::Create("panel_Relive", object);
    panel->Stretch();
    clock->panel_Relive = &panel->GetSceneObject();
    auto text = [clock](const char* name, float y, float size) {
        auto* part = platform::RectTransform::Create(name, clock->panel_Relive);
        part->SetAnchoredPosition({0, y});
        part->SetSizeDelta({120, 50});
        auto* label = part->GetSceneObject().AddComponent<platform::Text>();
        label->SetFontSize(size);
        label->SetAlignment(platform::TextAlignment::Center);
        return label;
    };
    clock->text_Relive = text("text_Relive", 8, 40);
    clock->text_ReliveInjury = text("text_ReliveInjury", -32, 24);
    // The ticks stand on the dial's rim, each turned to point at the centre.
    constexpr int ticks = 60 / MINUTES_PER_TICK;
    constexpr float radius = 54;
    for (int i = 0; i < ticks; ++i) {
        // Negative angles run clockwise from the top. Tick 0 stands for minute 5: -30 degrees puts
        // it at x = 27 and y = 46.8 or so, where a clock has its 1. Tick 11 comes to -360 degrees,
        // straight up at (0, 54).
        const float degrees = -360.0f * static_cast<float>(i + 1) / ticks;
        const float radians = degrees * 3.14159265f / 180.0f;
        auto* tick = platform::RectTransform::Create("minuteHand" + std::to_string(i), object);
        tick->SetSizeDelta({4, 10});
        tick->SetAnchoredPosition({-radius * std::sin(radians), radius * std::cos(radians)});
        tick->GetSceneObject().GetTransform().SetLocalEulerAngles({0, 0, degrees});
        auto* hand = tick->GetSceneObject().AddComponent<MinuteHand>();
        hand->minuteIndicator = tick->GetSceneObject().AddComponent<platform::Image>();
        // A tick is a plain bar.
        hand->minuteIndicator->SetSprite(ShapeSprites::Plain());
        hand->minuteIndicator->SetRaycastTarget(false);
        hand->SetIndicator(false, false);
        clock->minuteHands.push_back(hand);
    }
    object->SetActive(true);
    return clock;
}

void MatchClock::Awake() {
    if (clockFaceFill) {
        clockFaceFill->SetFillAmount(0);
        clockFaceFill->SetColor(platform::Color::FromBytes(0, 156, 255));
    }
    if (clockFaceFillOvertime) {
        clockFaceFillOvertime->SetFillAmount(0);
        clockFaceFillOvertime->SetColor(UIColorPresets::GetColorF(ColorPresets::YELLOW));
    }
}

// The dial takes analogMin and the text takes realMin, so the two can differ. An injuryTimeMin of
// 3 shows "90" and "+3" whatever realMin is; with 0, a realMin of 67 shows "67'" and clears the
// injury text. With dontSetMin the texts and their panel stay as they were.
void MatchClock::SetClock(int analogMin, int realMin, int injuryTimeMin, bool dontSetMin) {
    SetIndicator(analogMin);
    if (dontSetMin)
        return;
    if (panel_Relive)
        panel_Relive->SetActive(true);
    const bool addedTime = injuryTimeMin >= 1;
    if (text_Relive)
        text_Relive->SetText(addedTime ? "90" : std::to_string(realMin) + "'");
    if (text_ReliveInjury)
        text_ReliveInjury->SetText(addedTime ? "+" + std::to_string(injuryTimeMin) : "");
}

void MatchClock::SetIndicator(int analogMin) {
    if (clockFaceFill)
        clockFaceFill->SetFillAmount(GetFill(analogMin));
    // The second fill counts from 45 but on the same 60-minute scale: at 48 the main fill is 48 /
    // 60 = 0.8 and this one 3 / 60 = 0.05. Up to 45 its object is inactive.
    if (clockFaceFillOvertime) {
        clockFaceFillOvertime->GetSceneObject().SetActive(analogMin > 45);
        clockFaceFillOvertime->SetFillAmount(static_cast<float>(analogMin - 45) / 60.0f);
    }
    for (std::size_t i = 0; i < minuteHands.size(); ++i) {
        // Index 0 is minute 5, so at analogMin 48 the ticks up to index 8 (minute 45) are lit and
        // index 9 (minute 50) is not. The second flag depends on the tick's own minute, so it is
        // set for 50, 55 and 60 whether lit or not.
        const int minute = static_cast<int>(i + 1) * MINUTES_PER_TICK;
        if (minuteHands[i])
            minuteHands[i]->SetIndicator(analogMin >= minute, minute > 45);
    }
}

} // namespace Quorvela
