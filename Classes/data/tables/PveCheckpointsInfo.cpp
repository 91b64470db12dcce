/*
 * Loads the campaign stages, answers questions about their order and drops, and supplies their
 * texts. Rows are keyed by the stage ID as text, while progress is compared by chapterID, so most
 * queries go from an ID to its row and then to the chapterID. A missing stage has chapterID 0,
 * which the comparisons build on. The text functions need only a row and the language file.
 */
#include "data/tables/PveCheckpointsInfo.h"

#include <algorithm>

#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = _PveCheckpointsData;
const Columns<Row> kColumns = {COLUMN(ID),
                               COLUMN(name),
                               COLUMN(details),
                               COLUMN(defendID),
                               COLUMN(attackID),
                               COLUMN(defendNpcSpeaker),
                               COLUMN(defendNpcMsg),
                               COLUMN(attackNpcSpeaker),
                               COLUMN(attackNpcMsg),
                               COLUMN(chapterID),
                               COLUMN(food),
                               COLUMN(silver),
                               COLUMN(heroexp),
                               COLUMN(strength),
                               COLUMN(clearPermission),
                               COLUMN(unlockID),
                               COLUMN(unlockLevel)};

// Chapter 1, position 1: the answer of getMaxStages when no stage matches.
constexpr int kFirstChapterId = 1001;

// For stage 71001 and part "name" the property is "stage.71001.name"; the table's own text is the
// fallback.
std::string stageText(const Row& stage, std::string_view part, const std::string& own) {
    return Conf::language().getProp(fmt::format("stage.{}.{}", stage.ID, part), own);
}

}  // namespace

std::string stageName(const Row& stage) {
    return stageText(stage, "name", stage.name);
}

std::string stageStory(const Row& stage) {
    return stageText(stage, "story", stage.details);
}

std::string stageTaunt(const Row& stage) {
    return stageText(stage, "taunt", stage.defendNpcMsg);
}

std::string stageReply(const Row& stage) {
    return stageText(stage, "reply", stage.attackNpcMsg);
}

void PveCheckpointsInfo::init() {
    forEachLine("vrl_pvecheckpoints.csv", Header::Described, [this](const TableLine& line) {
        Row row = readRow(line, kColumns);
        // The drop lists need their own parser, so they are read by name here and not through
        // kColumns.
        row.herofragments = getFragementList(line.text("herofragments"));
        row.elements = getFragementList(line.text("elements"));
        row.pellet = getFragementList(line.text("pellet"));
        // Text keys keep the stages in number order only while all IDs have the same number of
        // digits.
        m_rows[std::to_string(row.ID)] = row;
    });
}

const _PveCheckpointsData& PveCheckpointsInfo::getPveCheckpointsData(int id) const {
    return rowOrEmpty(m_rows, std::to_string(id));
}

bool PveCheckpointsInfo::isPveCheckpointsDataExist(int id) const {
    return m_rows.contains(std::to_string(id));
}

bool PveCheckpointsInfo::isSpecialStage(int id) const {
    // The existence test matters because the range alone would admit IDs without a row.
    return id >= kFirstSpecialStage && isPveCheckpointsDataExist(id);
}

int PveCheckpointsInfo::getChapterIdById(int id) const {
    // An unknown ID gives 0, lower than any real chapterID.
    return getPveCheckpointsData(id).chapterID;
}

bool PveCheckpointsInfo::isPveCheckpointsDataExistByChapterId(int chapterId) const {
    return RowQueries::findRow(m_rows, [=](const Row& row) { return row.chapterID == chapterId; }) != nullptr;
}

const _PveCheckpointsData& PveCheckpointsInfo::getPveCheckpointsDataByChapterId(int chapterId) const {
    return RowQueries::findRowOrEmpty(m_rows, [=](const Row& row) { return row.chapterID == chapterId; });
}

int PveCheckpointsInfo::getMaxStages(int digit) const {
    int last = kFirstChapterId;
    for (const auto& [key, row] : m_rows) {
        // The first digit is the chapter only for four-digit values: 2015 belongs to digit 2. With
        // 2001 to 2015 in the table, digit 2 answers 2015.
        if (Parse::toInt(std::to_string(row.chapterID).substr(0, 1)) == digit) last = std::max(last, row.chapterID);
    }
    return last;
}

int PveCheckpointsInfo::getLastSpecialStage(int passingCheckpoint) const {
    const int progress = getChapterIdById(passingCheckpoint);
    for (int id = kFirstSpecialStage; id <= kLastSpecialStage; ++id) {
        // With progress 2005 and stage 75003 at 2006 as the first one beyond it, the answer is
        // 75002. A gap in the IDs has chapterID 0 and is passed over, and the test of id - 1 keeps
        // the answer to a stage that exists.
        if (getChapterIdById(id) > progress && isPveCheckpointsDataExist(id - 1)) return id - 1;
    }
    return kFirstSpecialStage;
}

std::vector<_PveCheckpointsData> PveCheckpointsInfo::getPveCheckpointsDataByHeroCode(int heroCode) const {
    if (!Const::isHero(heroCode)) return {};
    return RowQueries::rowsWhere(m_rows, [code = std::to_string(heroCode)](const Row& row) {
        // Drop codes are text, hence the converted hero code; the empty test must come before
        // front().
        return !row.herofragments.empty() && row.herofragments.front().code == code;
    });
}

std::vector<_FragmentsDatas> PveCheckpointsInfo::getFragementList(std::string_view text) {
    if (text == "0") return {};
    std::vector<_FragmentsDatas> drops;
    for (const auto entry : Parse::split(text, ";")) {
        auto pieces = Parse::split(entry, "_");
        // The count is read before the resize, which cuts the third piece off and makes sure that
        // a second exists. "21000_30_2" gives 30 percent and count 2, "21000_30" gives count 1.
        const int count = pieces.size() > 2 ? Parse::toInt(pieces[2]) : 1;
        pieces.resize(2);
        drops.push_back({std::string(pieces[0]), Parse::toInt(pieces[1]), count});
    }
    return drops;
}
