/*
 * Puts an outcome on screen in one of two ways. initUI lays out a single result: banner, heading,
 * stars, cards and the lost line at once, the drops 0.2 seconds later. The counted drops roll up,
 * and the last counter to stop brings the way back through displayCanclButton. initWithTenSweep
 * instead fills a list with a band per sweep and keeps its button hidden until scrollUpdate has
 * gone through them. m_outcome and m_isSweep must be set before the drawing methods run, since
 * these read them to choose pictures, captions and places.
 */
#include "data/Vars.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/NumberScroll.h"
#include "pub/ResourceManager.h"
#include "scene/BarrackHonorItem.h"
#include "scene/BarrackResultLayer.h"
#include "scene/BattleHeroItem.h"
#include "social/BeginnerGuider.h"
#include "ui/Ui.h"
#include "units/EffectUtil.h"

namespace {

constexpr float kMiddle = 480;
constexpr Vec2 kLightAt{kMiddle, 510};
// The middle star comes first, then left and right. animationOfStars indexes this unchecked, so an
// outcome's stars must lie between 0 and 3.
constexpr Vec2 kStarPlaces[] = {{480, 531}, {343, 508}, {617, 508}};
constexpr float kButtonY = 36;
constexpr Size kButtonSize{152, 64};
constexpr Size kDropSize{62, 62};
constexpr float kCardStep = 130;
constexpr Size kBand{800, 300};  // of one sweep in the list
constexpr float kCountSeconds = 0.5f;
constexpr float kFirstRowY = 290;
constexpr float kRowStep = 80;
constexpr float kCardsY = 184;
// Between the way back and what full storages could not take, and from there to the edge.
constexpr float kLineGap = 24;
constexpr float kLineMargin = 8;

// These roll up from 0.
bool isCounted(const DropItems& drop) {
    return drop.type == DropItems::Food || drop.type == DropItems::Silver || drop.type == DropItems::Glory;
}

// Null for a type without a picture.
Node* dropPicture(const DropItems& drop) {
    switch (drop.type) {
        case DropItems::HeroFragment: {
            // A fragment carries a code but no star, so the quality that picks its frame is read
            // from the hero's first row.
            Sprite* frame = HeroUtil::getFragHeadBg(infos().heroInfo->getHeroModelData(drop.code, 1, 1).quality);
            frame->setScale(0.517f);
            return ui::holding(frame, ui::picture(fmt::format("frag_{}.png", drop.code)));
        }
        case DropItems::Element: return ui::fitted(fmt::format("pve_{}.png", drop.code), kDropSize);
        case DropItems::SweepTicket: return ui::fitted("sweep.png", kDropSize);
        case DropItems::ExpPill: return ui::fitted(fmt::format("exp_{}.png", drop.code), kDropSize);
        case DropItems::Food: return ui::fitted("com_food.png", kDropSize);
        case DropItems::Silver: return ui::fitted("com_silver.png", kDropSize);
        case DropItems::Glory: return ui::fitted("fight_add_horne.png", kDropSize);
        case DropItems::Yuanbao: return ui::fitted("com_gold.png", kDropSize);
        default: return nullptr;
    }
}

StrokeLabel* countLabel(int count) {
    // The width limit keeps a count clear of the next drop: the label starts 35 right of its
    // picture's centre and ends by 127, while the next picture, 160 further on and 62 wide, begins
    // at 129.
    return ui::digits(count, {.size = 28, .stroke = 3, .maxWidth = 92});
}

void addHeroCards(Node* parent, const HeroResults& heroes, Vec2 middle) {
    // Centres the row on `middle`: three cards around 480 stand at 350, 480 and 610. With no
    // heroes the loop places nothing.
    Vec2 at = middle - Vec2(kCardStep * static_cast<float>(std::ssize(heroes) - 1) / 2, 0);
    for (const heroWarResult& hero : heroes) {
        parent->place(BattleHeroItem::create(hero), {.at = at, .z = 150});
        at.x += kCardStep;
    }
}

}  // namespace

void BarrackResultLayer::initUI() {
    addBanner();
    if (!m_outcome.drops.empty()) {
        // A defeat whose single drop is the glory it cost is headed as a loss; any further drop
        // makes the heading speak of rewards again.
        const bool costs = !m_outcome.win && m_outcome.drops.size() == 1 && m_outcome.glory > 0;
        m_content->place(ui::holding(ui::picture("fight_reward_rule.png"),
                                     ui::label(tr(costs ? "barrackres.losses" : "barrackres.rewardes"))),
                         {.at = {kMiddle, 342}});
    }
    if (m_outcome.win && !m_isSweep) animationOfStars();
    // The way back depends on this call, because displayCanclButton is reached from it or from the
    // counters it starts.
    scheduleOnce(&BarrackResultLayer::animationOfResourceNumber, 0.2f);
    m_isSpecialCampaign ? displaySoldierFreeItem() : displayheroItems();
    // The button isn't there yet, so the line takes its place from backButtonX, as
    // displayCanclButton will later.
    addLostLine(backButtonX());
}

void BarrackResultLayer::addBanner() {
    const bool win = m_outcome.win;
    m_content->place(ui::picture(win ? "fight_win_top.png" : "fight_fail_top.png"), {.at = {kMiddle, 470}, .z = 5});
    if (m_isSweep) {
        m_content->place(ui::picture("sweepover.png"), {.at = kLightAt, .z = 5});
    } else {
        m_content->place(ui::picture(win ? "fight_win_label.png" : "fight_fail_label.png"),
                         {.at = {kMiddle, 410}, .z = 5});
    }
    if (!win) return;
    // 30 degrees every 0.4 seconds makes a full turn in 4.8. The z of -1 keeps the light behind
    // the banner.
    m_content->place(ui::picture("fight_win_light.png"), {.at = kLightAt, .z = -1})
        ->runAction(act::forever(act::rotateBy(0.4f, 30)));
}

void BarrackResultLayer::animationOfStars() {
    if (m_outcome.stars > 0) AudioUtils::playSound(Sound::kStar);
    for (int i = 0; i < m_outcome.stars; ++i) {
        const Vec2 at = kStarPlaces[i];
        // Runs after the loop has moved on, hence the copy of `at`.
        const auto sparkle = [this, at] { m_content->place(EffectUtil::lightOfStarsParticle(), {.at = at, .z = 100}); };
        // Each star falls from eight times its size to 1, dips to 0.91 and springs back to about 1
        // (0.91 * 1.1), then sparkles after 0.6 seconds. All of them move together, which is why
        // the sound is played once.
        m_content->place(ui::picture(fmt::format("fight_win_star{:02}.png", i + 1)), {.at = at, .z = 11, .scale = 8})
            ->runAction(act::sequence(act::scaleTo(0.4f, 1), act::scaleBy(0.1f, 0.91f), act::scaleBy(0.1f, 1.1f),
                                      act::call(sparkle)));
    }
}

// The last drop comes first, so silver, food and glory lead. Without cards below, they stand in two columns.
void BarrackResultLayer::animationOfResourceNumber() {
    const int count = static_cast<int>(m_outcome.drops.size());
    // With no drops `columns` may be 0, but the loop that divides by it doesn't run then.
    const int columns = oneRow() ? count : 2;
    for (int i = 0; i < count; ++i) {
        // The columns are 160 apart and balanced about the middle: three in one row have their
        // pictures at 280, 440 and 600, two columns at 360 and 520. Rows go down from 290 to 210
        // and on.
        addDrop(m_outcome.drops[count - 1 - i],
                {kMiddle + 40 - 80 * columns + 160 * (i % columns), kFirstRowY - kRowStep * (i / columns)});
    }
    // Without silver, food or glory there is no counter whose end could bring the button, so it
    // comes now.
    if (m_countersRolling == 0) displayCanclButton();
}

bool BarrackResultLayer::oneRow() const {
    // A second row at 210 would run into cards centred at 184, so hero cards or the soldier's card
    // force a single row. A lone drop gets one too, to stand in the middle.
    return !m_outcome.heroes.empty() || m_isSpecialCampaign || m_outcome.drops.size() == 1;
}

// The hero cards' captions rise above them into the spoils, so what full storages could not take is said at the foot,
// beside the way back: the words over the amounts.
void BarrackResultLayer::addLostLine(float backX) {
    if (!m_outcome.lost.any()) return;
    const ui::TextStyle ink{.size = 18, .color = ui::kLost};
    const bool toBeacon = isTerritory(m_outcome.warType);
    std::vector<Node*> amounts;
    if (m_outcome.lost.silver > 0) amounts.push_back(ui::amount("com_silver.png", m_outcome.lost.silver, ink));
    if (m_outcome.lost.food > 0) amounts.push_back(ui::amount("com_food.png", m_outcome.lost.food, ink));
    Node* line = ui::column(
        {ui::label(tr(toBeacon ? "barrackres.beaconFull" : "barrackres.storesFull"), ink), ui::row(amounts, 10)}, 2);
    // Starts right of the button: 480 + 76 + 24 = 580 after a win, 680 after a defeat.
    const float left = backX + kButtonSize.width / 2 + kLineGap;
    // Shrinks a line too long for the space left before the window's edge, but doesn't enlarge a
    // short one.
    line->setScale(std::min(1.0f, (ui::kFullWindow.width - kLineMargin - left) / line->width()));
    m_content->place(line, {.at = {left, kButtonY}, .anchor = Anchor::Left});
}

float BarrackResultLayer::backButtonX() const {
    // A defeat shifts the way back to 580 to make room for the advice button at 380.
    return m_outcome.win ? kMiddle : kMiddle + 100;
}

void BarrackResultLayer::addDrop(const DropItems& drop, Vec2 at) {
    Node* picture = dropPicture(drop);
    // A drop without a picture is left out before it is counted, so it can't hold the button back.
    if (!picture) return;
    m_content->place(picture, {.at = at});
    StrokeLabel* label = m_content->place(countLabel(isCounted(drop) ? 0 : drop.count),
                                          {.at = at + Vec2(35, 0), .anchor = Anchor::Left, .z = 50});
    if (!isCounted(drop)) return;
    // One up for each counter started, one down for each that ends. With silver, food and glory it
    // reaches 3, and the third to finish shows the button.
    ++m_countersRolling;
    const Callback rolled(this, [this] {
        if (--m_countersRolling == 0) displayCanclButton();
    });
    // A drop's count is the size of the change, so glory lost in a defeat is negated to roll below
    // 0.
    const bool lost = drop.type == DropItems::Glory && !m_outcome.win;
    m_content->place(NumberScroll::create(label, nullptr, NumberScroll::Layout::AsPlaced, nullptr, rolled))
        ->setValue(lost ? -drop.count : drop.count, kCountSeconds);
}

Node* BarrackResultLayer::addBackButton(float x) {
    // The caller keeps the returned button: displayCanclButton in m_backButton, initWithTenSweep
    // in m_sweepBackButton.
    return m_content->place(ui::textButton(tr(m_isSweep ? "barrackres.wipeback" : "brrackResult.backhome"),
                                           {this, &BarrackResultLayer::closeMenuCallback},
                                           {.size = kButtonSize, .priority = TouchPriority::kOverlayButton}),
                            {.at = {x, kButtonY}, .z = 2});
}

void BarrackResultLayer::displayCanclButton() {
    if (m_outcome.win && m_outcome.warType == WarType::Raid) addPvpHonorItem();
    m_backButton = addBackButton(backButtonX());
    if (!m_outcome.win) {
        Node* advice = m_content->place(
            ui::textButton(
                tr("barrackres.stronger"), {this, &BarrackResultLayer::makeStrongCallBack},
                {.size = kButtonSize, .color = ButtonColor::Yellow, .priority = TouchPriority::kOverlayButton}),
            {.at = {kMiddle - 100, kButtonY}, .z = 2});
        // The sprite is created empty and gets its pictures from the flipbook.
        advice->place(Sprite::create(), {.at = advice->centre(), .scale = 1.3f})
            ->runAction(act::forever(ui::flipbook("uijiemian-{}.png", 15, 0.15f)));
    }
    // Called last, when m_backButton is already set and the buttons are in place.
    if (Vars::getInstance()->m_flagBeginner) BeginnerGuider::getInstance()->showNextGuiderView();
}

void BarrackResultLayer::addPvpHonorItem() {
    // The first lookup turns the glory at the start into a level and type, the second fetches the
    // row for these.
    const rankWSRYReward& own = infos().randWSRYReward->getRankData(m_outcome.gloryRank);
    const rankWSRYReward& rank = infos().randWSRYReward->getRankData(own.level, own.type);
    // The test is on the rank's full bonus, not on what was kept, so the item also appears when
    // the storages had room for none of it.
    if (own.level <= 0 || rank.extraFood <= 0 || rank.extraSilver <= 0) return;
    m_content->place(BarrackHonorItem::create(rank, m_outcome.rankBonus), {.at = {kMiddle - 380, 470}, .z = 10})
        ->showAct();
}

void BarrackResultLayer::displaySoldierFreeItem() {
    const bool freed = m_outcome.win;
    Node* card = m_content->place(Node::create(), {.at = {kMiddle, 180}, .z = 5});
    card->place(ui::picture("fight_soldier_frame.png"));
    card->place(ui::fitted(
        ResourceManager::getSoldierLogo(m_unlockSoldierCode, freed ? LogoStyle::Normal : LogoStyle::CannotTrain),
        {100, 100}));
    card->place(ui::label(tr(freed ? "barrackres.lock" : "barrackres.unlock"), {.size = 20}), {.at = {0, -78}});
    Node* lock = card->place(ui::picture(freed ? "fight_soldier_unlock.png" : "fight_soldier_lock.png"),
                             {.at = {36, -36}, .z = 2});
    // After a defeat the lock just hops up by 10 and back, and no level is shown.
    if (!freed) return lock->runAction(act::sequence(act::moveBy(0.5f, {0, 10}), act::moveBy(0.5f, {0, -10})));

    card->place(ui::digits(fmt::format("Lv{}", m_unlockSoldierLevel),
                           {.size = 15, .color = {255, 230, 50}, .outline = {15, 64, 70}}),
                {.at = {-32, -36}});
    // Tilted first so that the swings of 60 run evenly from -30 to 30 and back. Two shakes take
    // 1.4 seconds, then come the effect and the fade.
    lock->setRotation(-30);
    const Action shake = act::sequence(act::rotateBy(0.35f, 60), act::rotateBy(0.35f, -60));
    lock->runAction(act::sequence(shake, shake, EffectUtil::barractResultSuoEffect(), act::fadeOut(0.5f)));
}

void BarrackResultLayer::displayheroItems() {
    addHeroCards(m_content, m_outcome.heroes, {kMiddle, kCardsY});
}

void BarrackResultLayer::initWithTenSweep(std::vector<Stored> sweeps, HeroResults heroes, Drops drops) {
    // Set before addBanner and addBackButton, which choose the sweep's picture and caption by it.
    m_isSweep = true;
    m_sweeps = std::move(sweeps);
    const int count = static_cast<int>(m_sweeps.size());
    m_outcome = {.warType = WarType::Home, .win = true, .heroes = std::move(heroes), .drops = std::move(drops)};
    // The totals cover the whole run, while m_sweeps keeps the single amounts for the bands. The
    // summed loss is what addLostLine reports at the end.
    for (const Stored& sweep : m_sweeps) {
        m_outcome.silver += sweep.kept.silver;
        m_outcome.food += sweep.kept.food;
        m_outcome.lost += sweep.lost;
    }
    addBanner();
    m_sweepList = m_content->place(ScrollView::create(kBand, ScrollView::Direction::Vertical),
                                   {.at = {kMiddle - kBand.width / 2, 74}, .z = 10});
    // The layer's onTouchBegan accepts every touch, so the list is given the same priority as the
    // buttons.
    m_sweepList->setTouchPriority(TouchPriority::kOverlayButton);
    std::vector<Node*> bands;
    // sweepBand reads m_sweeps and m_outcome, so both must be filled by now.
    for (int sweep = 0; sweep < count; ++sweep) bands.push_back(sweepBand(sweep));
    ui::fillList(m_sweepList, bands, 0);

    m_sweepBackButton = addBackButton(backButtonX());
    m_sweepBackButton->setVisible(false);
    m_sweepsLeft = count;
    // One tick per sweep, two seconds apart: ten sweeps scroll nine times and show the button on
    // the tenth tick, after 20 seconds.
    schedule(&BarrackResultLayer::scrollUpdate, 2);
}

Node* BarrackResultLayer::sweepBand(int sweep) const {
    std::vector<Node*> items;
    const auto addItem = [&](const DropItems& drop) {
        if (drop.count > 0) items.push_back(ui::row({dropPicture(drop), countLabel(drop.count)}, 4));
    };
    const Stored& stored = m_sweeps.at(static_cast<size_t>(sweep));
    // Silver and food have no code of their own; dropPicture doesn't read the -1.
    addItem({DropItems::Silver, -1, stored.kept.silver});
    addItem({DropItems::Food, -1, stored.kept.food});
    for (const DropItems& drop : m_outcome.drops) {
        if (drop.sweepIndex == sweep) addItem(drop);
    }
    // Besides telling the player, this label keeps the row from being empty, and its width is a
    // divisor below.
    if (items.empty()) items.push_back(ui::label(tr("pve.sweep.nothing")));

    const float middle = kBand.width / 2;
    Node* band = Node::create(kBand);
    band->place(ui::holding(ui::picture("fight_reward_rule.png"), ui::label(tr("pve.sweep.Reward", sweep + 1))),
                {.at = {middle, 270}});
    Node* row = band->place(ui::row(items, 20), {.at = {middle, 214}});
    row->setScale(std::min(1.0f, kBand.width / row->width()));
    // Filtered in a copy, because the other bands still need their heroes from m_outcome.
    HeroResults heroes = m_outcome.heroes;
    std::erase_if(heroes, [sweep](const heroWarResult& hero) { return hero.sweepIndex != sweep; });
    addHeroCards(band, heroes, {middle, 110});
    return band;
}

void BarrackResultLayer::scrollUpdate() {
    // Also true on the first tick for an empty list, so the way back appears even then.
    if (--m_sweepsLeft <= 0) {
        // What full storages lost is said once every band has been shown, beside the way back.
        m_sweepBackButton->setVisible(true);
        addLostLine(backButtonX());
        return unschedule(&BarrackResultLayer::scrollUpdate);
    }
    AudioUtils::playSound(Sound::kReward);
    // Offset 0 shows the last band, negative ones those above it. Of ten bands, the first tick
    // leaves 9 and goes to -2400, the second band; the ninth leaves 1 and ends at 0.
    m_sweepList->setContentOffsetInDuration({0, kBand.height * static_cast<float>(1 - m_sweepsLeft)}, 0.5f);
}
