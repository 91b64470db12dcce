/*
 * Builds the box in one pass: init finds the stage's table row by position, copies the player's
 * server record for it, then lays out story, facts, drops and buttons from the two. A stage beyond
 * the player's current position gets a warning where the buttons would stand. The record is a
 * copy, so code that changes it must write it back to Database and call initButton again to redraw
 * the faces. Grey buttons still take presses, and their handlers explain the refusal.
 */
#include "modes/DescribeBox.h"

#include "data/rules/Campaign.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/FragmentAdvice.h"
#include "hero/HeroUtil.h"
#include "modes/GameStages.h"
#include "modes/WarEntry.h"
#include "net/Database.h"
#include "pub/RichText.h"
#include "pub/Util.h"
#include "scene/TopLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"

namespace {

constexpr int kBoxPriority = TouchPriority::kEngineMenu + 1;
constexpr int kButtonPriority = TouchPriority::kEngineMenu;
constexpr Color kCaptionColor{187, 251, 247};
constexpr float kLeft = 62;
constexpr size_t kMaterialsShown = 2;

Node* caption(std::string_view key) {
    return ui::label(tr(key), {.color = kCaptionColor, .maxWidth = 140});
}

std::string chanceText(std::string_view key, const _FragmentsDatas& drop) {
    return tr(key, fmt::format("{}%", drop.percent), drop.count);
}

// A button's face when it costs yuanbao.
void addPricedCaption(Button* button, int price, std::string_view words, bool dimmed = false) {
    const bool affordable = ResourceUsingForm::getInstance()->isResourceEnough(ResourceType::Yuanbao, price);
    ui::TextStyle style{.size = 22, .maxWidth = 92};
    if (dimmed) {
        style.color = {33, 33, 33};
        style.stroke = 0;
    }
    ui::holding(button,
                ui::row({ui::digits(price, {.size = 22, .color = affordable ? kWhite : ui::kShort}),
                         ui::fitted("com_button_gold.png", {30, 30}), ui::label(words, style)},
                        2),
                {0, 2});
}

}  // namespace

bool DescribeBox::init(int position) {
    if (!MenuBase::init()) return false;
    setCustomerDefinePriority(kBoxPriority);
    // The position picks the table row, while the server's records are keyed by the row's ID.
    // Without a record the failure is logged and the box goes on with m_pveDtoData as constructed.
    m_stage = infos().pveCheckpointsInfo->getPveCheckpointsDataByChapterId(position);
    if (const auto& stages = Database::getInstance()->pveServerDatas; stages.contains(m_stage.ID)) {
        m_pveDtoData = stages.at(m_stage.ID);
    } else {
        Log::write("error!Not found pveID {}", m_stage.ID);
    }

    addBackground(ui::slice("gameStage_box_bg.png", kSize));
    addStory();
    addFacts();
    // Positions up to and including the current one are open. For a later stage initButton is
    // never called, so the three button pointers stay null.
    const bool open = position <= WarEntry::currentPosition();
    addDrops(open);
    if (open) {
        initButton();
    } else {
        place(ui::label(tr("describeBox.warnLabel"), {.size = 30, .color = {244, 124, 124}, .maxWidth = 560}),
              {.at = {width() / 2, 60}});
    }
    return true;
}

// Forgetting the stage first keeps GameStages::refreshSweepCount from opening this box again. The
// handlers that start a sweep or a battle call plain close() and leave that memory alone.
void DescribeBox::closeAll() {
    GameStages::forgetOpenStage();
    close();
}

void DescribeBox::addStory() {
    place(
        ui::holding(ui::picture("gameStages_box_up.png"), ui::label(stageName(m_stage), {.size = 30, .maxWidth = 250})),
        {.at = {width() / 2, 402}});
    std::string story = stageStory(m_stage);
    if (!m_stage.herofragments.empty()) {
        story += fmt::format("<br/><font color=201&196&193 size=20>{}</font>",
                             needFragDesc(StringUtil::toInt(m_stage.herofragments.front().code)));
    }
    // The replacement runs after the fragment line is appended because that line's colour is
    // written with &: 201&196&193 becomes 201,196,193. An & in the story text turns into a comma
    // too.
    place(RichText::htmlColorLabels(StringUtil::replace(story, "&", ","), StrokeLabel::getCharacterFont(), 24, 10),
          {.at = {kLeft, 340}});
}

void DescribeBox::addFacts() {
    const auto addLine = [this](float y, const std::vector<Node*>& items) {
        place(ui::row(items, 10), {.at = {kLeft, y}, .anchor = Anchor::Left});
    };
    std::vector<Node*> cost{caption("describeBox.paySpp"),
                            ui::amount("gameStage_physical.png", m_stage.strength, {.size = 22})};
    std::vector<Node*> gain{caption("describeBox.canget")};
    // An elite stage shows the fights left for the day in place of silver and food. m_fightsLabel
    // stays null for other stages; doResetPVE can write to it because only a fought-out elite
    // stage gets that far.
    if (isElite()) {
        m_fightsLabel = ui::digits(fmt::format("{}/{}", runLength(), Campaign::kEliteFightsPerDay), {.size = 22});
        cost.insert(cost.end(), {caption("describeBox.canChallenge"), m_fightsLabel});
    } else {
        gain.push_back(ui::amount("Interface_window_silver.png", m_stage.silver, {.size = 22}));
        gain.push_back(ui::amount("Interface_window_food.png", m_stage.food, {.size = 22}));
    }
    addLine(250, cost);
    addLine(206, gain);
}

// Adds at most five boxes: two materials, one pill, one hero's fragments and one unlock prize. The
// last two are kept for open elite stages.
void DescribeBox::addDrops(bool open) {
    for (size_t i = 0; i < std::min(m_stage.elements.size(), kMaterialsShown); ++i) {
        const auto& material = m_stage.elements[i];
        addDropBox(ui::picture(fmt::format("pve_{}.png", material.code)), chanceText("describeBox.sucai", material));
    }
    if (!m_stage.pellet.empty()) {
        const auto& pill = m_stage.pellet.front();
        addDropBox(ui::fitted(fmt::format("exp_{}.png", pill.code), {64, 64}), chanceText("describeBox.expPill", pill));
    }
    if (!open || !isElite()) return;
    if (!m_stage.herofragments.empty()) {
        const auto hero = HeroUtil::baseRow(StringUtil::toInt(m_stage.herofragments.front().code));
        auto* soul =
            ui::holding(HeroUtil::getFragHeadBg(hero.quality), ui::picture(fmt::format("frag_{}.png", hero.imageCode)));
        soul->setScale(0.6f);
        addDropBox(soul, hero.name + tr("describeBox.frag"));
    }
    if (m_pveDtoData.stars == 0 && m_stage.unlockID != 0) {
        auto* prize = ui::row({ui::fitted(fmt::format("logo-normal-{}.png", m_stage.unlockID), {68, 68})});
        prize->place(ui::picture("gameStages_Lock.png"), {.at = {prize->width() - 10, 12}, .scale = 0.3f});
        addDropBox(prize, tr("describeBox.passLabel") +
                              tr("describeBox.unitAtLevel", m_stage.unlockLevel, Util::aiCode2Name(m_stage.unlockID)));
    }
}

// m_dropBoxes counts the boxes placed so far and sets the next one's x: 101, 183, 265 and so on.
// The explanation is captured by value, since the bubble opens after the caller's string is gone.
void DescribeBox::addDropBox(Node* look, const std::string& explanation) {
    const auto explain = Callback::unbound([explanation](Node* box) {
        // A bubble's offset counts from the box's corner moved by the box's own position.
        TopLayer::get()->showInfoWiget(explanation, box, (Vec2(39, 130) - box->getPosition()) * ui::scale());
    });
    place(
        ui::button(ui::holding(ui::picture("box_bg.png"), look), explain, {.priority = kButtonPriority, .mutex = this}),
        {.at = {kLeft + 39 + 82 * m_dropBoxes++, 140}});
}

// Runs from init and again after a reset, so it removes the buttons of the previous run before
// making new ones. On the first run the three pointers are null.
void DescribeBox::initButton() {
    for (auto* old : {m_challengeButton, m_sweepButton, m_tenSweepButton}) {
        if (old) old->removeFromParent();
    }
    const int vip = Util::getVIPLevel();
    const bool sweepable = m_pveDtoData.stars >= Campaign::kAllStars && !isFoughtOut();
    const bool maySweep = Campaign::maySweepOnce(vip, playerDto().m_sweepCount);
    const bool mayRun = Campaign::maySweepRun(vip);
    // For elite stages and players who may run, the key ends in the run's length but never in less
    // than 2: a run of 0 or 1 asks for pve.tenSweep.2, on a button that is hidden below.
    const auto runCaption =
        mayRun || isElite() ? fmt::format("pve.tenSweep.{}", std::max(runLength(), 2)) : "pve.sweep.describe.1";

    m_challengeButton = place(challengeButton(), {.at = {width() / 2, 56}});
    m_sweepButton = place(sweepButton(tr("pve.sweep"), 1, sweepable && maySweep, &DescribeBox::sweepCallback),
                          {.at = {width() - 112, 138}});
    // Passing 0 sweeps for a player who may not run keeps the plain caption, since a ticket count
    // of 0 or more is not below 0.
    m_tenSweepButton = place(
        sweepButton(tr(runCaption), mayRun ? runLength() : 0, sweepable && mayRun, &DescribeBox::tenSweepCallBack),
        {.at = {width() - 112, 218}});
    m_tenSweepButton->setVisible(runLength() > 1);
}

// The tests follow the same order as in pveCallback, which handles the press for all four faces,
// so a change to one needs the same change in the other.
Button* DescribeBox::challengeButton() {
    const auto button = [this](std::string_view words, float width, ButtonColor color) {
        return ui::textButton(words, {this, &DescribeBox::pveCallback},
                              {.size = {width, 70}, .color = color, .priority = kButtonPriority, .mutex = this});
    };
    if (!isFoughtOut()) return button(tr("pve.theWar"), 170, ButtonColor::Green);
    if (Util::getVIPLevel() < Campaign::kVipForRunsAndResets)
        return button(tr("describeBox.vip2starReset"), 220, ButtonColor::Grey);
    if (!hasResetLeft()) return button(tr("describeBox.reSetButton"), 170, ButtonColor::Yellow);
    auto* reset = button("", 170, ButtonColor::Green);
    addPricedCaption(reset, Campaign::resetPrice(m_pveDtoData.resetCount), tr("describeBox.reSetButton"));
    return reset;
}

// Tickets and yuanbao are not mixed: with 3 tickets and a run of 10 the button asks 10 yuanbao,
// one for each sweep, just as paySweeps charges. The usable flag only picks the colour.
Button* DescribeBox::sweepButton(const std::string& words, int sweeps, bool usable, void (DescribeBox::*handler)()) {
    const bool priced = playerDto().m_sweepCount < sweeps;
    auto* button = ui::textButton(priced ? "" : words, {this, handler},
                                  {.size = {176, 66},
                                   .color = usable ? ButtonColor::Yellow : ButtonColor::Grey,
                                   .priority = kButtonPriority,
                                   .mutex = this});
    if (priced) addPricedCaption(button, sweeps, words, Util::getVIPLevel() < Campaign::kVipForRunsAndResets);
    return button;
}
