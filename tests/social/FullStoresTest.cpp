#include "army/ArmTrain.h"
#include "army/ArmyWindow.h"
#include "pub/Util.h"
#include "social/AchievementPanel.h"
#include "social/AchievementsReached.h"
#include "social/BeStronger.h"
#include "social/MessageMainPanel.h"
#include "social/activities/ActivityWidgets.h"
#include "social/activities/EmailCell.h"
#include "support/game/Journey.h"
#include "ui/HudAlerts.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/buildings/Barrack.h"
#include "units/buildings/Spell.h"

namespace {

// Both stores are this far from full when the player claims.
constexpr int kRoom = 10;
constexpr int kClaimRequest = static_cast<int>(Request::ClaimAchievement);
constexpr int kMailedFood = 500;
constexpr const char* kFoodLetter = "Grain from the south";
constexpr uint64_t kStagedId = 9000;
constexpr int kHoursOfWork = 10;
constexpr int kWarDrum = 15006;  // sold for a tenth of its 5,000 silver
// Between a question's lowest line and the tops of its buttons, in the box's points.
constexpr float kClearGap = 8;

int capacityOf(int resource) {
    return Util::getTotalStroageAmount(resource == ResourceType::Silver ? Code::SilverStorage : Code::FoodStorage,
                                       resource);
}

int stockOf(int resource) {
    return resource == ResourceType::Silver ? playerDto().m_silver : playerDto().m_food;
}

class FullStores;

// What a claim brings into the storages.
struct Brought {
    int silver = 0;
    int food = 0;
};

// A way in which the player chooses to claim silver or food.
struct Way {
    const char* name;
    int overflowing;      // the resource that is asked about
    bool refund = false;  // a soldier's cost, got back by cancelling its training
    bool tasks = false;
    // Beneath the storages' question the box says what of this will be lost.
    Brought brought;
    // A command that asks its own question: the title, the question, and beneath it how much will be lost.
    std::function<std::vector<std::string>()> ownQuestion;
    // On the server, before the player comes back with both stores near full.
    std::function<void(FullStores&)> prepare = [](FullStores&) {};
    // Taps until the claim is asked about.
    std::function<void(FullStores&)> claim;
    std::function<bool(FullStores&)> claimable;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

class FullStores : public Journey, public testing::WithParamInterface<Way> {
public:
    FullStores() : Journey({.prompts = GetParam().tasks}) {}

    void buildTwo(int code) {
        for (int i = 0; i < 2; ++i) server.addBuilding(kPlayer, code, 1);
    }

    // A building whose construction, when it has one, runs for hours yet.
    void stage(int code, int level, int column, int row, bool constructing, const std::string& more = "") {
        const int64_t finishTime = constructing ? server.now() + kHoursOfWork * 3600 : 0;
        server.patch(kPlayer, fmt::format(R"([{{"op": "add", "path": "/buildings/-", "value": {{"id": {}, "code": {}, )"
                                          R"("level": {}, "column": {}, "row": {}, "finishTime": {}{}}}}}])",
                                          kStagedId + column * 100 + row, code, level, column, row, finishTime, more));
    }

    void useCommand(int code, std::string_view captionKey) {
        advance(2);  // a command button rests between clicks
        // A building may stay selected under a question that closed its commands.
        if (!command(captionKey) && building(code)->isSelected()) tapBuilding(building(code));
        if (!command(captionKey)) tapBuilding(building(code));
        tapCommand(captionKey);
    }

    // The first of the queue in the army window of a barracks or a spell forge.
    void cancelFirstInQueue(int code, std::string_view captionKey) {
        if (!Navigator::find<ArmyWindow>()) {
            useCommand(code, captionKey);
            await("the window", [] { return Navigator::find<ArmyWindow>() != nullptr; });
            advance(0.6f);
        }
        tap(findAll([](Node* node) { return dynamic_cast<ArmTrain*>(node) != nullptr; }).at(0));
        advance(0.6f);
    }

    void openActivities(std::string_view tabKey) {
        if (!Navigator::find<ValidateBox>() && !findText(tr(tabKey))) {
            tapHud(HudTag::kFirstCharge);
            advance(0.6f);
        }
        tapKey(tabKey);
        advance(0.6f);
    }

    // The claim button of the mail that shows this text.
    void claimMail(std::string_view shown) {
        openActivities("message.email");
        for (Node* cell : findAll([](Node* node) { return dynamic_cast<EmailCell*>(node) != nullptr; })) {
            if (findText(shown, cell)) return tap(findText(tr("btn.getReward"), cell));
        }
        FAIL() << "no mail shows " << shown;
    }

    static bool mailWaits(std::string_view content) {
        return std::ranges::any_of(database().systemMessages, [content](const _SystemMessage& mail) {
            return mail.content == content && mail.status == 0;
        });
    }

    // A reward that the player declined at full storage comes back at the next entry into the town.
    void claimReward() {
        if (!waitUntil([] { return AchievementsReached::isGettingReward(); }, 3)) logInAgain();
        await("the reward", [] { return AchievementsReached::isGettingReward(); });
        advance(1);
        tapKey("btn.getReward");
        advance(0.6f);
    }

    bool rewardWaits() {
        return std::ranges::any_of(database().achivements, HudAlerts::awaitsClaim) &&
               server.requestCount(kClaimRequest) == 0;
    }

    // The open question's lines in the colour of a loss, from the top down, each checked to be drawn at a size that
    // reads, clear of the box's other texts and buttons, and a clear gap above the buttons.
    std::vector<std::string> lossLinesShown() {
        auto* box = Navigator::find<ValidateBox>();
        const auto drawn = [](const Node* node) {
            const auto* label = dynamic_cast<const Label*>(node);
            return label ? label->toWorld().apply(label->textBox()) : node->worldBox();
        };
        std::vector<Node*> lines = findAll(
            [](Node* node) {
                const auto* label = dynamic_cast<StrokeLabel*>(node);
                return label && label->getColor() == ui::kLost;
            },
            box);
        std::ranges::sort(lines, std::greater{}, [](const Node* line) { return line->worldBox().centre().y; });
        const std::vector<Node*> others = findAll(
            [&lines](Node* node) {
                return std::ranges::find(lines, node) == lines.end() &&
                       (dynamic_cast<Button*>(node) || dynamic_cast<Label*>(node));
            },
            box);
        std::vector<std::string> words;
        for (const Node* line : lines) {
            const auto* label = static_cast<const StrokeLabel*>(line);
            words.push_back(label->getText());
            EXPECT_GE(label->fitScale(), 0.75f) << label->getText();
            for (const Node* other : others) {
                EXPECT_FALSE(drawn(line).intersects(drawn(other)))
                    << label->getText() << " over " << other->visibleText();
                const bool buttonBelow = dynamic_cast<const Button*>(other) && drawn(other).top() < drawn(line).y;
                if (buttonBelow)
                    EXPECT_GE(drawn(line).y - drawn(other).top(), kClearGap * ui::scale()) << label->getText();
            }
        }
        return words;
    }
};

// What a store that can take only kRoom more will lose of what comes.
std::vector<std::string> lossesOf(Brought brought) {
    std::vector<std::string> lines;
    if (brought.silver > kRoom) lines.push_back(tr("fullRes.silver.lost", brought.silver - kRoom));
    if (brought.food > kRoom) lines.push_back(tr("fullRes.food.lost", brought.food - kRoom));
    return lines;
}

// A construction's or an upgrade's own question, and what of its refund will be lost.
std::vector<std::string> cancelQuestion(int resource, int refund) {
    const char* lost = resource == ResourceType::Silver ? "fullRes.silver.lost" : "fullRes.food.lost";
    return {tr("info.cancel.title"), tr("info.cancel.check"), tr(lost, refund - kRoom)};
}

// The letter that shows this text, sent unless it is the welcome letter, which every town has.
Way mailed(const char* name, int overflowing, Brought brought, const char* text, const std::string& letter = {}) {
    return {.name = name,
            .overflowing = overflowing,
            .brought = brought,
            .prepare =
                [letter](FullStores& game) {
                    if (!letter.empty()) game.server.command("mail player " + letter);
                },
            .claim = [text](FullStores& game) { game.claimMail(activityUi::serverText(text)); },
            .claimable = [text](FullStores&) { return FullStores::mailWaits(text); }};
}

const Way kWays[] = {
    {.name = "TaskSilver",
     .overflowing = ResourceType::Silver,
     .tasks = true,
     .brought = {400, 0},
     // The task after the two mines': two farms, for 400 silver.
     .prepare =
         [](FullStores& game) {
             game.server.patch(Journey::kPlayer, R"({"tasks": {"byCode": {"30520": {"levelsClaimed": 1}}}})");
             game.buildTwo(Code::Farm);
         },
     .claim = [](FullStores& game) { game.claimReward(); },
     .claimable = [](FullStores& game) { return game.rewardWaits(); }},
    {.name = "TaskFood",
     .overflowing = ResourceType::Food,
     .tasks = true,
     .brought = {0, 300},
     // Two mines, for 300 food.
     .prepare = [](FullStores& game) { game.buildTwo(Code::SilverMine); },
     .claim = [](FullStores& game) { game.claimReward(); },
     .claimable = [](FullStores& game) { return game.rewardWaits(); }},
    // The welcome letter brings silver and food; silver is asked about first.
    mailed("MailSilverAndFood", ResourceType::Silver, {500, 500}, "mail.welcome.text"),
    mailed("MailFood", ResourceType::Food, {0, kMailedFood}, kFoodLetter,
           fmt::format(R"({{"type": 1, "text": "{}", "food": {}}})", kFoodLetter, kMailedFood)),
    // What a coupon brings: a gift of yuanbao, 1,000 silver and 1,000 food.
    mailed("CouponGift", ResourceType::Silver, {1000, 1000}, "mail.coupon.text",
           R"({"type": 4, "giftId": 1, "text": "mail.coupon.text"})"),
    // Wednesday's sign-in brings 1,000 food for each level of the town hall, here 1.
    {.name = "SignIn",
     .overflowing = ResourceType::Food,
     .brought = {0, 1000},
     .claim =
         [](FullStores& game) {
             game.openActivities("btn.MRFL");
             game.tapKey("everydayRewar.week.3");
             game.advance(0.6f);
         },
     .claimable = [](FullStores&) { return !Journey::database().signRewards.at(2).claimed; }},
    {.name = "Tombstones",
     .overflowing = ResourceType::Food,
     .brought = {0, 2 * 20},  // 20 food a stone
     .prepare =
         [](FullStores& game) {
             game.server.patch(Journey::kPlayer,
                               R"({"tombstones": [{"column": 10, "row": 20}, {"column": 30, "row": 12}]})");
         },
     .claim =
         [](FullStores& game) {
             game.lookAt(10, 20);
             game.tap(Journey::pointOfCell(10, 20));
             game.advance(0.6f);
         },
     .claimable = [](FullStores&) { return !Journey::database().tombstones.empty(); }},
    // Half of level 2's 220 silver.
    {.name = "CancelledUpgrade",
     .overflowing = ResourceType::Silver,
     .ownQuestion = [] { return cancelQuestion(ResourceType::Silver, 110); },
     .prepare = [](FullStores& game) { game.stage(Code::TigerCannon, 1, 10, 30, true); },
     .claim = [](FullStores& game) { game.useCommand(Code::TigerCannon, "btn.cancel"); },
     .claimable = [](FullStores&) { return Journey::building(Code::TigerCannon)->getUpgradeFinishedTime() > 0; }},
    // Half of 180 food.
    {.name = "CancelledBuilding",
     .overflowing = ResourceType::Food,
     .ownQuestion = [] { return cancelQuestion(ResourceType::Food, 90); },
     .prepare = [](FullStores& game) { game.stage(Code::Barrack, 0, 14, 30, true); },
     .claim = [](FullStores& game) { game.useCommand(Code::Barrack, "btn.cancel"); },
     .claimable = [](FullStores&) { return !Journey::troops().getBuildingsByCode(Code::Barrack).empty(); }},
    {.name = "SoldDecoration",
     .overflowing = ResourceType::Silver,
     .ownQuestion =
         [] {
             const std::string silver = Util::resCode2words(ResourceType::Silver);
             return std::vector<std::string>{tr("com.are.you.sure"),
                                             tr("sell.or.not", Util::aiCode2Name(kWarDrum), 500, silver),
                                             tr("fullRes.silver.lost", 500 - kRoom)};
         },
     .prepare = [](FullStores& game) { game.stage(kWarDrum, 1, 10, 34, false); },
     .claim = [](FullStores& game) { game.useCommand(kWarDrum, "btn.sell"); },
     .claimable = [](FullStores&) { return !Journey::troops().getBuildingsByCode(kWarDrum).empty(); }},
    // Two battering rams in training, of 120 food each.
    {.name = "CancelledSoldier",
     .overflowing = ResourceType::Food,
     .refund = true,
     .brought = {0, 120},
     .prepare =
         [](FullStores& game) {
             game.server.patch(Journey::kPlayer, R"({"lab": {"unlocked": {"22000": 1}}})");
             game.stage(Code::Barrack, 3, 14, 34, false,
                        fmt::format(R"(, "queue": [{{"code": 22000, "count": 2}}], )"
                                    R"("work": [{{"secondsLeft": {}, "countedUntil": {}}}])",
                                    kHoursOfWork * 3600, game.server.now() * 1000));
         },
     .claim = [](FullStores& game) { game.cancelFirstInQueue(Code::Barrack, "btn.trainning"); },
     .claimable =
         [](FullStores&) {
             const auto& queue = Journey::building<Barrack>(Code::Barrack)->m_trainQueue;
             return queue == std::vector<ValuePair>{{Code::ShockMachine, 2}};
         }},
    // Two rock spells in the making, each giving back half of its 1,200 food.
    {.name = "CancelledSpell",
     .overflowing = ResourceType::Food,
     .ownQuestion =
         [] {
             return std::vector<std::string>{tr("spell.cancel.title"), tr("spell.cancel"),
                                             tr("fullRes.food.lost", 600 - kRoom)};
         },
     .prepare =
         [](FullStores& game) {
             game.stage(Code::SpellForge, 2, 14, 34, false,
                        fmt::format(R"(, "queue": [{{"code": 31000, "count": 1}}, {{"code": 31000, "count": 1}}], )"
                                    R"("work": [{{"secondsLeft": 240, "countedUntil": {}}}])",
                                    game.server.now() * 1000));
         },
     .claim = [](FullStores& game) { game.cancelFirstInQueue(Code::SpellForge, "btn.spell"); },
     .claimable = [](FullStores&) { return Journey::building<Spell>(Code::SpellForge)->m_produceQueue.size() == 2; }},
};

TEST_P(FullStores, WhatTheStoragesCannotHoldIsClaimedOnlyOnceThePlayerAgrees) {
    const Way& way = GetParam();
    noteEntered(kFoodLetter);
    logIn();
    server.patch(kPlayer, fmt::format(R"({{"silver": {}, "food": {}}})", capacityOf(ResourceType::Silver) - kRoom,
                                      capacityOf(ResourceType::Food) - kRoom));
    way.prepare(*this);
    logInAgain();
    const auto stores = [] { return std::pair(player().m_silver, player().m_food); };
    const auto nearlyFull = stores();
    ASSERT_EQ(stockOf(way.overflowing), capacityOf(way.overflowing) - kRoom);

    way.claim(*this);
    const bool silver = way.overflowing == ResourceType::Silver;
    ASSERT_TRUE(Navigator::find<ValidateBox>()) << way.name;
    const std::string storage = silver ? "fullRes.silver" : "fullRes.food";
    const std::vector<std::string> question =
        way.ownQuestion ? way.ownQuestion()
                        : std::vector{tr(storage + ".title"), tr(storage + (way.refund ? ".refund" : ".content"))};
    for (const std::string& text : question) EXPECT_TRUE(findText(text)) << text << "\n" << shownTexts();
    EXPECT_EQ(lossLinesShown(), way.ownQuestion ? std::vector{question.back()} : lossesOf(way.brought));
    tapKey("btn.cancel");
    advance(0.6f);
    EXPECT_EQ(stores(), nearlyFull);
    EXPECT_TRUE(way.claimable(*this));

    way.claim(*this);
    confirm(fmt::format("full-stores-{}", way.name));
    advance(1.5f);
    EXPECT_EQ(stockOf(way.overflowing), capacityOf(way.overflowing));
    EXPECT_THAT(server.player(kPlayer),
                testing::HasSubstr(fmt::format(R"("{}":{})", silver ? "silver" : "food", capacityOf(way.overflowing))));
    EXPECT_FALSE(way.claimable(*this));
    expectSameAfterLogin();
}

INSTANTIATE_TEST_SUITE_P(EachWay, FullStores, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<Way>& way) { return std::string(way.param.name); });

class TaskAtFullStores : public Journey {
protected:
    TaskAtFullStores() : Journey({.prompts = true}) {}
};

TEST_F(TaskAtFullStores, OnlyThePopUpsOwnQuestionGetsPastItsWaitingReward) {
    server.patch(kPlayer, R"({"food": 999999})");
    for (int i = 0; i < 2; ++i) server.addBuilding(kPlayer, Code::SilverMine, 1);
    logIn();
    const int full = player().m_food;
    await("the reward", [] { return AchievementsReached::isGettingReward(); });
    advance(1);
    tapKey("btn.getReward");
    advance(0.6f);
    saveShot("task-full-stores");
    ASSERT_TRUE(findText(tr("fullRes.food.fullTitle"))) << shownTexts();
    ui::confirm(tr("fullRes.silver.title"), tr("fullRes.silver.content"), {});
    Navigator::show(BeStronger::create(0), false);
    EXPECT_EQ(Navigator::panels().size(), 2u);
    EXPECT_EQ(player().m_food, full);
}

// Declined, the reward lets the town go on, and comes back once the stores have room for it.
TEST_F(TaskAtFullStores, ADeclinedRewardWaitsForRoom) {
    constexpr int kOldTree = 14001;  // cleared for 500 food; the task gives 300
    logIn();
    const int full = capacityOf(ResourceType::Food);
    server.patch(kPlayer, fmt::format(R"({{"food": {}}})", full));
    for (int i = 0; i < 2; ++i) server.addBuilding(kPlayer, Code::SilverMine, 1);
    logInAgain();
    await("the reward", [] { return AchievementsReached::isGettingReward(); });
    advance(1);
    tapKey("btn.getReward");
    advance(0.6f);
    ASSERT_TRUE(findText(tr("fullRes.food.fullTitle"))) << shownTexts();
    tapKey("btn.cancel");
    advance(2);
    saveShot("task-declined");
    EXPECT_FALSE(Navigator::find<AchievementsReached>());
    EXPECT_EQ(player().m_food, full);
    tapHud(HudTag::kTasks);
    EXPECT_TRUE(Navigator::find<AchievementPanel>());
    closePanel();
    tapHud(HudTag::kActivities);
    EXPECT_TRUE(Navigator::find<MessageMainPanel>());
    closePanel();
    advance(2);
    EXPECT_FALSE(Navigator::find<AchievementsReached>());
    EXPECT_EQ(server.requestCount(kClaimRequest), 0);

    tapBuilding(building(kOldTree));
    tapCommand("btn.remove");
    await("the reward", [] { return AchievementsReached::isGettingReward(); });
    advance(1);
    tapKey("btn.getReward");
    advance(1.5f);
    EXPECT_FALSE(Navigator::find<ValidateBox>());
    EXPECT_EQ(server.requestCount(kClaimRequest), 1);
    EXPECT_EQ(player().m_food, full - 500 + 300);
    expectSameAfterLogin();
}

}  // namespace
