/*
 * Walks one veteran account through the invasion window, the territory and its log, a stage box
 * and an elite battle, once for each language, and checks that each place shows the text held in
 * Words. The language and the account's server data are set before the login, and the rest is one
 * continuous journey: each step starts from the screen the last one left. A shot of each window is
 * saved under a name that carries the language.
 */
#include "engine/services/Settings.h"
#include "modes/DescribeBox.h"
#include "modes/GameStages.h"
#include "modes/PenetratePanel.h"
#include "scene/TopLayer.h"
#include "support/game/RaidJourney.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "units/Building.h"

namespace {

constexpr int kFirstStage = 1001;
constexpr int kFirstElite = 1002;
constexpr int kFirstTown = 101;

// What the campaign, the invasions and the territory show of their tables in one language.
struct Words {
    // The value written to the "local" setting; language only names the test instance and its
    // shots.
    int local;
    const char* language;
    std::string stage, story, elite, soulAdvice, taunt, cry, town;
};

const Words kChinese{.local = 1,
                     .language = "zh",
                     .stage = "楼桑村",
                     .story = "正好练兵。",
                     .elite = "大兴山",
                     .soulAdvice = "再收集1个武魂，关平可升至2星",
                     .taunt = "先胜过我手中的刀！",
                     .cry = "主公，一伙山贼盯上了我们的粮仓！",
                     .town = "安喜"};
const Words kEnglish{.local = 2,
                     .language = "en",
                     .stage = "Lousang Village",
                     .story = "practice for your troops.",
                     .elite = "Mount Daxing",
                     .soulAdvice = "1 more soul raises Guan Ping to 2 stars",
                     .taunt = "Best my blade first!",
                     .cry = "My lord, a band of brigands has its eye on our Granary!",
                     .town = "Anxi"};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Words.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Words& words, std::ostream* out) {
    *out << words.language;
}

class CampaignTexts : public RaidJourney, public testing::WithParamInterface<Words> {
protected:
    // Expects rather than asserts, so one missing text does not stop the walk and the later
    // windows are still checked.
    void expectShown(std::string_view where, const std::string& text, bool whole = true) {
        EXPECT_TRUE(whole ? findText(text) : findTextContaining(text)) << where << " does not show \"" << text << "\"";
    }

    std::string shot(std::string_view name) const { return fmt::format("{}-{}", name, GetParam().language); }
};

// In Chinese the game shows the tables' own texts, as it always has; in English, the language file's.
TEST_P(CampaignTexts, TheCampaignInvasionsAndTownsSpeakThePlayersLanguage) {
    const Words& words = GetParam();
    Settings::setInt("local", words.local);
    server.command(fmt::format("giveCity {} {}", kVeteran, kFirstTown));
    server.patch(kVeteran,
                 fmt::format(R"({{"campaign": {{"invasionsHeld": 0, "invasionTime": {}}}}})", server.now() + 7200));
    // Guan Ping, whose souls the first elite stage drops, one soul short of the 20 of his second star.
    server.patch(kVeteran, R"([{"op": "add", "path": "/heroes/-", "value": {"code": 25016, "level": 1, "star": 1,
                 "skillLevel": 1, "talentType": 7, "talentLevel": 1}}])");
    // The hero and his souls share the code 25016. With 19 of 20 souls held, the advice has to
    // name exactly 1 more.
    server.patch(kVeteran, R"({"items": {"25016": 19}})");
    logIn(kVeteran);

    tap(scene().mainUI()->getButton(HudTag::kInvasion));
    advance(1.5f);
    expectShown("the invasion window", words.cry);
    saveShot(shot("texts-invasion"));
    closePanel();

    advance(1.5f);
    tapBuilding(building(Code::Fenghuotai));
    tapCommand("btn.terr.manage");
    // The validation box does not have to be there, so it is cancelled only when it is up.
    if (Navigator::hasValidateBoxing()) tapKey("btn.cancel");
    advance(1);
    expectShown("the territory window", words.town);
    saveShot(shot("texts-territory"));
    // The attack comes while the window is open and gives the log opened next its entry about the
    // town.
    server.command(fmt::format("cityAttack {} win", kVeteran));
    advance(1);
    tapKey("city.fansoujilu");
    advance(1);
    expectShown("the territory log", tr("cityDefend.rob", words.town));
    saveShot(shot("texts-territory-log"));
    closePanel();

    openStage(kFirstStage);
    expectShown("the stage box", words.stage);
    // Words holds only a part of the story, so a longer text that contains it will do.
    expectShown("the stage's story", words.story, false);
    saveShot(shot("texts-stage"));
    tap({20, 320});
    advance(1);
    // The result of find is used unchecked, so the tap before must leave GameStages open.
    tap(Navigator::find<GameStages>()->flagOf(kFirstElite));
    await("the elite stage box", [] { return Navigator::find<DescribeBox>() != nullptr; });
    advance(1);
    expectShown("the elite stage's soul advice", words.soulAdvice);
    saveShot(shot("texts-elite"));
    tapKey("pve.theWar");
    waitForBattlefield();
    await("the defender's taunt", [&] { return findText(words.taunt) != nullptr; });
    advance(0.5f);
    saveShot(shot("texts-speech"));
    TopLayer::get()->skipPVEMC();
    advance(1);
    expectShown("the battle's caption", words.elite);
}

// The last argument ends each test's name in "zh" or "en". GoogleTest wants these endings unique
// and free of dashes.
INSTANTIATE_TEST_SUITE_P(Languages, CampaignTexts, testing::Values(kChinese, kEnglish),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
