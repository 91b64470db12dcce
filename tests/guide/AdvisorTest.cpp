#include "army/UpgradePanel.h"
#include "engine/core/Director.h"
#include "guide/Newcomer.h"
#include "hero/HeroPanel.h"
#include "hero/ShowHeroCompositionStars.h"
#include "hero/souls/HeroFragInfoBox.h"
#include "hero/souls/HeroFragItem.h"
#include "modes/BuyPhysicalPower.h"
#include "modes/GameStages.h"
#include "net/NetPromptBox.h"
#include "net/NotificationLayer.h"
#include "pub/Tags.h"
#include "scene/EnemyAttack.h"
#include "scene/Navigator.h"
#include "scene/TopLayer.h"
#include "social/AchievementsReached.h"
#include "support/game/RaidJourney.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ValidateBox.h"
#include "units/Building.h"

namespace {

constexpr Vec2 kEmptyGround{850, 350};

}  // namespace

// What the advisor's words leave behind when a player closes them.
class Advisor : public Newcomer {
public:
    // A player new to the game clicks twice.
    void doubleTap(Vec2 at) {
        tap(at);
        advance(0.2f);
        tap(at);
        advance(1);
    }

    void awaitWords(const char* key) {
        await(key, [&] { return findText(tr(key)) != nullptr; });
        advance(2);
    }

    // Pressed and released in one frame, as a mouse's click often comes.
    void click(Vec2 at) {
        touchDown(at);
        touchUp();
        frames(3);
    }

    static bool quitBoxIsOpen() { return Director::get().getOverlay()->getChildrenCount() > 0; }

    // The Hero Hall's heroes, which open at the souls with her words, for a player patched so.
    void openTheSoulsWithHerWords(std::string_view patch, const char* words) {
        server.patch(kPlayer, patch);
        logIn();
        advance(3);
        tapBuilding(building(Code::Juyitang));
        tapCommand("btn.open.heromanager");
        awaitWords(words);
    }

    // Of the cards that only tell where their souls drop, one that her figure covers, or one away from her.
    Node* cardWithNoSouls(bool underHer) {
        const Rect her = findPicture("guiderGirl.png")->worldBox();
        const auto cards = findAll([&](Node* node) {
            const auto* card = dynamic_cast<HeroFragItem*>(node);
            return card && card->getData().status == SoulStatus::Nothing &&
                   her.intersects(card->worldBox()) == underHer;
        });
        return cards.empty() ? nullptr : cards.front();
    }

    // Her words on the skills come over the town, the Hero Hall selected.
    void claimTheRewardThatLeadsToSkills() {
        server.patch(kPlayer,
                     R"({"heroes":[{"code":25016,"level":5,"star":1,"skillLevel":1,"talentType":7,"talentLevel":1}],
        "tasks":{"byCode":{"30502":{"levelsClaimed":1}},"reviewDue":true}})");
        logIn();
        await("the reward", [] { return AchievementsReached::isGettingReward(); });
        advance(1);
        tapKey("btn.getReward");
        awaitWords("firstSkillStrengthen.xiaoju");
    }
};

TEST_F(Advisor, ADoubleTapOnHerWordsLeavesTheHeroHallSelectedUnderItsArrow) {
    claimTheRewardThatLeadsToSkills();
    const Building* hall = building(Code::Juyitang);
    const Node* arrow = find<NewGuideTouchHandle>();
    ASSERT_TRUE(hall->isSelected() && arrow);

    doubleTap(kEmptyGround);
    saveShot("advisor-skill-step");
    EXPECT_FALSE(findText(tr("firstSkillStrengthen.xiaoju")));
    EXPECT_TRUE(hall->isSelected());
    EXPECT_EQ(find<NewGuideTouchHandle>(), arrow);
    tapCommand("btn.open.heromanager");
    EXPECT_TRUE(Navigator::find<HeroPanel>());
}

// Her words may be leaving on their own time when the first tap of a double tap comes.
TEST_F(Advisor, ADoubleTapBegunAsHerWordsLeaveOnTheirOwnLeavesTheHeroHallSelected) {
    claimTheRewardThatLeadsToSkills();
    const Building* hall = building(Code::Juyitang);
    const Node* arrow = find<NewGuideTouchHandle>();
    ASSERT_TRUE(hall->isSelected() && arrow);
    await(
        "her words to leave", [this] { return find<NewBuildingShowLayer>()->numberOfRunningActions() > 0; }, 12);

    doubleTap(kEmptyGround);
    EXPECT_FALSE(find<NewBuildingShowLayer>());
    EXPECT_TRUE(hall->isSelected());
    EXPECT_EQ(find<NewGuideTouchHandle>(), arrow);
}

TEST_F(Advisor, ADoubleTapOnHerWordsOverTheSoulsOpensNoHero) {
    openTheSoulsWithHerWords(R"({"items":{"25016":30}})", "firstSynthetize.xiaoju");
    const auto cards = findAll([](Node* node) {
        const auto* card = dynamic_cast<HeroFragItem*>(node);
        return card && card->getData().status == SoulStatus::Nothing;
    });
    ASSERT_FALSE(cards.empty());

    doubleTap(centreOf(cards.front()));
    EXPECT_FALSE(findText(tr("firstSynthetize.xiaoju")));
    EXPECT_FALSE(Navigator::find<HeroFragInfoBox>());
    EXPECT_EQ(Navigator::panels().size(), 1u);
}

// As the player clicks, through the window's events: on her figure, or on a card away from it.
TEST_F(Advisor, AClickOnHerWordsOverTheSoulsOpensNoCardAndKeepsTheArrow) {
    for (const bool onHer : {true, false}) {
        SCOPED_TRACE(onHer ? "on her figure" : "away from her");
        // Guan Ping can gain a star, and Huang Zhong be summoned under the guide's arrow.
        openTheSoulsWithHerWords(
            R"({"heroes":[{"code":25016,"level":5,"star":1,"skillLevel":1,"talentType":7,"talentLevel":1}],
            "items":{"25016":200,"25008":20}})",
            "firstRisingStar.xiaoju");
        const Node* arrow = find<NewGuideTouchHandle>();
        ASSERT_TRUE(arrow);
        Node* card = cardWithNoSouls(onHer);
        ASSERT_TRUE(card);
        const Rect her = findPicture("guiderGirl.png")->worldBox();
        click(onHer ? her.intersection(card->worldBox()).centre() : centreOf(card));
        advance(1);
        saveShot(onHer ? "advisor-click-on-her" : "advisor-click-beside-her");
        EXPECT_FALSE(findText(tr("firstRisingStar.xiaoju")));
        EXPECT_FALSE(Navigator::find<HeroFragInfoBox>());
        EXPECT_EQ(Navigator::panels().size(), 1u);
        EXPECT_EQ(find<NewGuideTouchHandle>(), arrow);
    }
}

// Her words on a feature that the town hall opens may come over a question that follows them: the Town Hall finished
// by a paid builder, and then the silver that the job lacks. The first tap on her words only ends them.
TEST_F(Advisor, ATapOnHerWordsOverAQuestionAnswersNothing) {
    for (const bool onPrice : {true, false}) {
        SCOPED_TRACE(onPrice ? "over the price" : "over the raid");
        server.patch(kPlayer, R"({"gold": 500, "silver": 600})");
        logIn();
        const std::string words = tr("firstOpenEvilInvade.xiaoju");
        TopLayer::get()->showXiaojuSpeechLayer(words, 8);
        ResourceUsingForm::getInstance()->useResource(ResourceType::Silver, player().m_silver + 50,
                                                      Callback::unbound([] {}));
        advance(2);
        auto* question = Navigator::find<ValidateBox>();
        ASSERT_TRUE(question && findText(words));
        Node* beneath = onPrice ? question->getMainButton() : findText(tr("btn.res.pvp"), question);
        saveShot(onPrice ? "advisor-over-price" : "advisor-over-raid");

        tap(beneath);
        advance(1);
        EXPECT_FALSE(findText(words));
        EXPECT_EQ(player().m_gold, 500);
        EXPECT_EQ(Navigator::find<ValidateBox>(), question);
        EXPECT_FALSE(Navigator::find<GameStages>());

        tap(beneath);
        advance(1);
        EXPECT_EQ(player().m_gold, onPrice ? 499 : 500);
        EXPECT_EQ(Navigator::find<GameStages>() != nullptr, !onPrice);
    }
}

// Some panels take taps before every question does: the stamina purchase, the raid alert, a hero's stars behind a
// locked screen. Her words over them take the first tap all the same, and a prompt of the session comes before her.
TEST_F(Advisor, ATapOnHerWordsOverAPanelThatTakesTapsEarlyAnswersNothing) {
    struct Beneath {
        const char* name;
        std::function<MenuBase*()> open;
        const char* buttonKey;
    };
    const Beneath rows[] = {
        {"the stamina purchase", [] { return BuyPhysicalPower::create(); }, "buyPhysicalPower.buySpp"},
        {"the raid alert", [] { return EnemyAttack::create({}, 0); }, "enemyAttack.sure"},
        {"a hero's stars", [] { return ShowHeroCompositionStars::create(ShowHeroCompositionStars::GloryRank, 0); },
         "hero.result.ok"},
    };
    server.patch(kPlayer, R"({"gold": 500})");
    logIn();
    const std::string words = tr("firstOpenEvilInvade.xiaoju");
    for (const Beneath& row : rows) {
        SCOPED_TRACE(row.name);
        MenuBase* panel = row.open();
        Navigator::show(panel);
        advance(1);
        TopLayer::get()->showXiaojuSpeechLayer(words, 8);
        advance(2);
        Node* button = findText(tr(row.buttonKey), panel);
        ASSERT_TRUE(button && findText(words));
        const int gold = player().m_gold;

        tap(button);
        advance(1);
        EXPECT_FALSE(findText(words));
        EXPECT_EQ(std::ranges::count(Navigator::panels(), panel), 1);
        EXPECT_EQ(player().m_gold, gold);

        tap(button);
        advance(1);
        EXPECT_EQ(std::ranges::count(Navigator::panels(), panel), 0);
        Navigator::closeAll();
        advance(1);
    }

    TopLayer::get()->showXiaojuSpeechLayer(words, 8);
    advance(2);
    NotificationLayer::getInstance()->showPrompTwoButtonWithTitleAndMessage(tr("network.prompt"),
                                                                            tr("network.promptMessage"));
    tap(findText(tr("btn.cancel"), find<NetPromptBox>()));
    advance(1);
    EXPECT_FALSE(find<NetPromptBox>());
    EXPECT_TRUE(findText(words));
}

// The key asks to leave, whatever shows, and does nothing else: her words stay until a tap or their time.
TEST_F(Advisor, EscapeOverHerWordsOnlyAsksToLeave) {
    logIn(kNewcomer);
    const std::string words = tr("recruitZhugeliang.xiaoju");
    playUntil("her first words", [&] { return findText(words) != nullptr; });
    advance(2);
    const int step = vars().m_currentStep;

    pressBack();
    saveShot("advisor-escape");
    EXPECT_TRUE(quitBoxIsOpen());
    EXPECT_TRUE(findText(words));
    pressBack();
    EXPECT_FALSE(quitBoxIsOpen());
    EXPECT_TRUE(findText(words));
    EXPECT_EQ(task(), GuideTask::kRecruitHero);
    EXPECT_EQ(vars().m_currentStep, step);

    tap(winSize().centre());
    advance(0.6f);
    EXPECT_FALSE(findText(words));
    EXPECT_FALSE(quitBoxIsOpen());
    EXPECT_TRUE(find<NewGuideTouchHandle>());
    EXPECT_EQ(vars().m_currentStep, step);
}

using InvasionPointer = RaidJourney;

TEST_F(InvasionPointer, GoesOnceTheInvasionItPointsAtHasBeenHeld) {
    server.generateTown(kPlayer, 3);
    server.patch(kPlayer,
                 fmt::format(R"({{"gold":5000,"silver":1000000,"food":1000000,"campaign":{{"invasionTime":{}}}}})",
                             server.now()));
    logIn();
    Building* hall = building(Code::TownHall);
    lookAt(hall->getCell().column, hall->getCell().row);
    tap(centreOf(hall));
    advance(0.6f);
    saveShot("invasion-hall");
    tapCommand("btn.upgrade");
    tap(findTag(UpgradePanel::kConfirmTag, find<UpgradePanel>()));
    advance(0.7f);
    tapCommand("btn.finish");
    confirm();
    await("the invasion's words", [this] { return findText(tr("firstOpenEvilInvade.xiaoju")) != nullptr; });
    Node* invasion = scene().mainUI()->getButton(HudTag::kInvasion);
    const auto pointsAtInvasion = [&] {
        const Node* pointer = find<NewGuideTouchHandle>();
        return pointer && pointer->worldBox().origin().distanceTo(invasion->worldBox().origin()) < 150;
    };
    advance(10);
    saveShot("invasion-pointed");
    ASSERT_TRUE(pointsAtInvasion());

    tap(invasion);
    advance(1.5f);
    tapKey("evilInvade.fight");
    waitForBattlefield();
    waitForResult();
    goHome();
    advance(2);
    saveShot("invasion-home");
    EXPECT_FALSE(pointsAtInvasion());
}
