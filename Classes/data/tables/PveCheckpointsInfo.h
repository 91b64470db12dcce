#pragma once

#include "data/tables/InfoBase.h"

// One entry of a drop list.
struct _FragmentsDatas {
    std::string code;
    int percent = 0;
    int count = 0;
};

struct _PveCheckpointsData {
    int ID = 0;
    std::string name;
    std::string details;
    int defendID = 0;  // the attacking hero who must survive
    int attackID = 0;  // the defending hero who must fall
    int defendNpcSpeaker = 0;
    std::string defendNpcMsg;
    int attackNpcSpeaker = 0;
    std::string attackNpcMsg;
    int chapterID = 0;
    int food = 0;
    int silver = 0;
    int heroexp = 0;
    std::vector<_FragmentsDatas> herofragments;
    std::vector<_FragmentsDatas> elements;
    int strength = 0;
    int clearPermission = 0;
    int unlockID = 0;
    int unlockLevel = 0;
    std::vector<_FragmentsDatas> pellet;
};

// What a player reads of a stage, in the player's language, or the table's own text where the language file has none.
std::string stageName(const _PveCheckpointsData& stage);
// Marked up for the stage box, with "&" standing for a comma.
std::string stageStory(const _PveCheckpointsData& stage);
// The lines that open its battle: the defending hero's, and the answer of the hero who must survive.
std::string stageTaunt(const _PveCheckpointsData& stage);
std::string stageReply(const _PveCheckpointsData& stage);

// The campaign stages. A "chapterID" is the chapter x 1000 + the position in it.
class PveCheckpointsInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    static constexpr int kFirstStage = 71001;
    static constexpr int kFirstSpecialStage = 75000;
    static constexpr int kLastSpecialStage = 75026;

    const _PveCheckpointsData& getPveCheckpointsData(int id) const;
    bool isPveCheckpointsDataExist(int id) const;
    bool isSpecialStage(int id) const;
    int getChapterIdById(int id) const;
    bool isPveCheckpointsDataExistByChapterId(int chapterId) const;
    const _PveCheckpointsData& getPveCheckpointsDataByChapterId(int chapterId) const;
    // The last "chapterID" of a chapter.
    int getMaxStages(int digit) const;
    // The elite stage before the first one that lies beyond the player's progress.
    int getLastSpecialStage(int passingCheckpoint) const;
    // The stages whose first fragment drop is this hero's.
    std::vector<_PveCheckpointsData> getPveCheckpointsDataByHeroCode(int heroCode) const;
    // Reads "code_percent_count;...", or "0" for none.
    static std::vector<_FragmentsDatas> getFragementList(std::string_view text);
    const std::map<std::string, _PveCheckpointsData>& rows() const { return m_rows; }

private:
    std::map<std::string, _PveCheckpointsData> m_rows;
};
