/*
 * Keeps the packed record, so that each replay unpacks it afresh and starts from the beginning.
 */
#include "net/wire/WarRecords.h"
#include "scene/ReplayPlayer.h"
#include "scene/TopLayer.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"

void TopLayer::startRecord(const _FightingPlaybackData& record) {
    m_packedRecord = record.dispatchList;
    replayRecord();
}

void TopLayer::replayRecord() {
    // Comes first, so that two players never run together and none is left running when the record
    // cannot be unpacked.
    stopRecord();
    auto record = BattleRecord::unpack(m_packedRecord);
    if (!record) return replayError();
    m_replayPlayer = place(make<ReplayPlayer>(std::move(*record)));
}

void TopLayer::stopRecord() {
    if (m_replayPlayer) m_replayPlayer->removeFromParent();
}

void TopLayer::replayError() {
    Navigator::show(
        ValidateBox::create(tr("com.error.title"), tr("com.record.movie.error"), ValidateBox::Mode::OneButton, {}),
        false);
}
