/*
 * Lays out a toast's words, with a plate behind them for the boxed styles, and starts the timer
 * that removes it. A time of 0 or less starts no timer, so the toast stands until it is removed
 * from outside.
 */
#include "ui/Warning.h"

#include <algorithm>
#include <cmath>

#include "pub/Util.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/Ui.h"

namespace {
constexpr float kLingerSeconds = 0.5f;
}  // namespace

bool Warning::init(std::string_view words, Color color, float seconds, Color stroke, Style style) {
    m_text = words;
    // BoxedInTown needs a main scene to ask; during a war it comes out plain, with larger words.
    const bool boxed =
        style == Style::BoxedInTown ? !MainScene::Instance()->m_troopsLayer->m_inWar : style == Style::Boxed;
    auto* label = place(ui::label(
        words,
        {.size = boxed ? 24.f : 30.f, .color = color, .outline = stroke, .maxWidth = ui::kFullWindow.width - 60}));
    if (boxed) {
        place(ui::slice("scrollBar.png", {label->width() + 60, std::max(42.f, label->height() + 8)}, {50, 10, 94, 25}),
              {.z = -1});
    }
    if (seconds > 0) {
        if (!boxed) label->runAction(act::fadeOut(seconds));
        runAction(act::sequence(act::delay(seconds + kLingerSeconds), act::removeSelf()));
        // Counts the half second of lingering too: 5 seconds give a removal 5500 ms from now.
        m_goneAtMs = Util::millisecondNow() + static_cast<int>(std::lround((seconds + kLingerSeconds) * 1000));
    }
    setScale(ui::scale());
    return true;
}

float Warning::secondsLeft() const {
    return m_goneAtMs == 0 ? 0 : std::max(0, m_goneAtMs - Util::millisecondNow()) / 1000.f;
}
