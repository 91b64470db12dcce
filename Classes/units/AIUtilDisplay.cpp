/*
 * Builds the labels, bubbles and pictures shown around units, and steers the camera, the HUD and
 * the map's timers. The flyNum overloads all end in flyingLabel, where one number selects either a
 * label style or a resource's colour. Tip bubbles are found again by tag on their building, so a
 * second call changes the text instead of adding a bubble. Pictures for menus are assembled at
 * full size, measured by what is painted on them and then scaled into their box.
 */
#include "data/rules/ResourceType.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "net/Database.h"
#include "pub/SimpleProcessBar.h"
#include "pub/StrokeLabel.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/BaseMapLayer.h"
#include "scene/EffectLayer.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "ui/MainUILayer.h"
#include "ui/commands/MenuSet.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/SelectorArrow.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr Color kBubbleInk{82, 34, 0};
constexpr int kBubbleOpacity = 210;
// What a status bubble leaves free on each side of its word, together.
constexpr float kBubbleMargin = 6;
// addTip sets this tag and retextTip finds the label by it.
constexpr int kTipLabelTag = 2;
// Above this the number has five digits or more and needs the wider layout; 10000 itself still
// gets the plain one.
constexpr int kWidestPlainGlory = 10000;
constexpr int kTopRankLevel = 6;  // it has no grades to caption

// Resource types without a case of their own come out blue.
Color amountColor(int resourceType) {
    switch (resourceType) {
        case ResourceType::Yuanbao:
        case ResourceType::Glory: return kYellow;
        case ResourceType::Silver: return {204, 204, 204};
        case ResourceType::Food: return {255, 234, 0};
        default: return {0, 0, 255};
    }
}

Node* flyingLabel(int number, int style, const std::string& caption) {
    const auto digits = StrokeLabel::getFZPTYFont();
    const auto letters = StrokeLabel::getCharacterFont();
    // Styles and resource types share this number, so a resource type equal to a FlyStyle value
    // would get that style's label instead of an amount.
    switch (style) {
        case FlyStyle::kHitPoints:
            // The sign is written for gains too: 35 gives a green "+35", -12 a red "-12", and 0 a
            // green "+0".
            return StrokeLabel::create(fmt::format("{:+}", number), 20, digits, 2, number < 0 ? kRed : kGreen, kBlack);
        case FlyStyle::kSkillName:
            // The number carries no level, so the name is taken from the skill's row for level 1.
            return StrokeLabel::create(HeroUtil::skillName(infos().skillInfo->geSkill(number, 1)), 38, letters, 2,
                                       {255, 130, 16}, kBlack);
        case FlyStyle::kCaption: return StrokeLabel::create(caption, 22, letters, 2, {108, 232, 250}, kBlack);
        default: return StrokeLabel::create(std::to_string(number), 44, digits, 6, amountColor(style), kBlack);
    }
}

// Returns false when the building has no bubble, which tells the caller to build one. A bubble
// under this tag must contain the tagged label, as its text is set directly.
bool retextTip(Building* building, const std::string& tip) {
    const Node* bubble = building->getChildByTag(AIUtil::kTipBubbleTag);
    if (bubble) bubble->getChildByTag<Label>(kTipLabelTag)->setString(tip);
    return bubble != nullptr;
}

// Returns the icon.
Sprite* addTip(Building* building, const std::string& tip, const std::string& icon, int iconX, int textX, int height) {
    auto* bubble = building->place(Sprite::create("building_tips2.png"),
                                   {.at = {0, height}, .z = AIUtil::kTipBubbleTag, .tag = AIUtil::kTipBubbleTag});
    bubble->setOpacity(kBubbleOpacity);
    auto* picture = bubble->place(Sprite::create(icon), {.at = {iconX, 26}});
    auto* label =
        bubble->place(Label::create(tip, StrokeLabel::getFZPTYFont(), 24), {.at = {textX, 26}, .tag = kTipLabelTag});
    label->setColor(kBubbleInk);
    // Twice the room between textX and the right edge, less 10: in a bubble 100 wide with textX
    // 54, the text may take 82.
    label->setMaxWidth(2 * (bubble->width() - textX) - 10);
    return picture;
}

Sprite* unscaledImage(int code, int level) {
    const int pictureLevel = AIFactory::getAiLevelImage(level, code);
    auto* base = Sprite::create(fmt::format("{}-{}.png", code, pictureLevel));
    if (code == Code::Farm) base->place(Sprite::create(fmt::format("{}-1-00003.png", code)), {.at = {512, 506}});
    if (!AIFactory::hasTurret(code)) return base;

    // Comes before the turret's sprite, which is asked for by frame name. It takes the real level,
    // not the picture level.
    AIFactory::getInstance()->checkPlistInit(code, level);
    const int direction = code == Code::Mortar ? 4 : 11;
    // Code 900 at picture level 3 gives "900-3-110000.png", or "900-3-40000.png" if it were the
    // mortar.
    base->place(Sprite::create(fmt::format("{}-{}-{}0000.png", code, pictureLevel, direction)), {.at = base->centre()});
    return base;
}

// What a sprite and the sprites on it cover, measured from the middle of its mostly empty canvas.
Rect paintedBox(const Sprite& sprite) {
    const FramePtr& frame = sprite.getFrame();
    Rect box = frame ? Rect(frame->offset - frame->rect.size().centre(), frame->rect.size()) : Rect();
    // Merges the children's boxes without adding their positions or scales, so it suits children
    // placed at the canvas's middle. Each child must be a Sprite, because of the cast.
    for (const Node* child : sprite.getChildren()) {
        const Rect part = paintedBox(static_cast<const Sprite&>(*child));
        const float left = std::min(box.x, part.x), bottom = std::min(box.y, part.y);
        // A box from -40 to 30 joined with a part from -10 to 50 starts at -40 and is 90 wide.
        box = {left, bottom, std::max(box.right(), part.right()) - left, std::max(box.top(), part.top()) - bottom};
    }
    return box;
}

}  // namespace

Node* AIUtil::flyNum(int number, int style, int rise, float seconds, const std::string& text) {
    Node* label = flyingLabel(number, style, text);
    // The label removes itself after the rise, so a caller should not hold on to it beyond the
    // given seconds.
    label->runAction(act::sequence(act::moveBy(seconds, {0, rise}), act::removeSelf()));
    return label;
}

Node* AIUtil::flyNum(const std::string& text, int rise, float seconds) {
    return flyNum(0, FlyStyle::kCaption, rise, seconds, text);
}

Node* AIUtil::flyNum(int number, int resourceType) {
    // The resource type goes in as the style, which leads to the plain amount in that resource's
    // colour.
    return flyNum(number, resourceType, 263, 2, {});
}

void AIUtil::showTalent(SoldierBase* hero, float seconds) {
    if (!hero || !Const::isHero(hero->getCode())) return;
    Node* badge = HeroUtil::getTalentLogo(hero->m_talentType);
    // A talent may have no logo, and then nothing is shown.
    if (!badge) return;
    badge->setScale(0.55f);
    badge->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
    // The hero is gone by the time of its dying blast.
    if (hero->m_talentType == Talent::kDeathBlast) {
        mainScene().m_effectLayerTop->place(badge, {.at = hero->getPosition() + Vec2{0, 20}, .z = 1000});
    } else {
        hero->place(badge, {.at = {hero->width() / 2, hero->getBodyHeight() + 176}, .z = 1000});
    }
}

void AIUtil::heroBlood(SoldierBase* hero) {
    SimpleProcessBar* bar = hero->getHpBar();
    bar->replaceFore(hero->getSide() == Side::Attacker ? "hero_bloodfore_defend.png" : "hero_bloodfore_kill.png");
    // Drawn after the swap, so that the new foreground shows the hero's present hit points.
    hero->drawHp();
    bar->setVisible(true);
}

void AIUtil::cameraFocusOn(Node* node, Callback onArrival, Payload data) {
    if (!node) return;
    const auto* unit = dynamic_cast<BaseAI*>(node);
    // A position lies at a unit's foot, so the aim is raised: a body height of 80 aims 130 above
    // it. Other nodes are centred on their own position.
    const Vec2 aim = node->getPosition() + Vec2{0, unit ? 50 + unit->getBodyHeight() : 0};
    AllWarLayer* world = mainScene().m_allWarLayer;
    // The world moves, not a camera. With the screen's centre at (480, 320), a scale of 0.5 and an
    // aim of (1000, 600), the world goes to (-20, 20).
    const Vec2 goal = vars().m_winSize.centre() - aim * world->getScale();
    // The glide takes a second, in which the node may vanish, so it is held weakly and onArrival
    // must be ready for one that is gone.
    const auto arrive = [onArrival, data, focus = Weak<Node>(node)] {
        // The selected building's label sits in another layer and does not travel with the world,
        // so it is put back in place on arrival.
        if (Building* selected = Util::getBuildingSelected()) mainScene().m_textLabelLayer->moveLabel(selected);
        if (onArrival) onArrival(focus, data);
    };
    const Action glide = AllWarLayer::clampedMoveTo(1, {std::trunc(goal.x), std::trunc(goal.y)});
    world->runAction(act::sequence(act::eased(glide, ease::exponentialOut), act::call(arrive)));
}

void AIUtil::onTopTips(Building* building, const std::string& text, const std::string& icon) {
    // An existing bubble keeps its old icon; the new one is used just for a new bubble.
    if (!retextTip(building, text)) addTip(building, text, icon, 18, 54, 130);
}

void AIUtil::onTopTips(Building* building, const std::string& text, const std::string& icon,
                       const std::string& captionImage) {
    // Here too the icon, the caption and the layout stay as they were first built.
    if (retextTip(building, text)) return;
    // Moving the text from 54 to 50 gives it 8 more units of width in addTip.
    const bool wide = playerDto().m_glory > kWidestPlainGlory;
    Sprite* picture = addTip(building, text, icon, wide ? 6 : 14, wide ? 50 : 54, 160);
    auto* caption = picture->place(Sprite::create(captionImage), {.at = {picture->width() / 2, 10}});
    // The caption is created at the top rank as well, but stays hidden.
    caption->setVisible(infos().randWSRYReward->getRankData(playerDto().m_honor).level != kTopRankLevel);
}

Sprite* AIUtil::statusBubble(const std::string& text) {
    auto* bubble = Sprite::create("building_tips.png");
    bubble->setOpacity(kBubbleOpacity);
    // The English frame is wider, for words that the Chinese says in two characters.
    auto* label =
        bubble->place(Label::create(text, StrokeLabel::getCharacterFont(), 22), {.at = {bubble->width() / 2, 26}});
    label->setColor(kBubbleInk);
    label->setMaxWidth(bubble->width() - kBubbleMargin);
    return bubble;
}

Sprite* AIUtil::buildingImage(int code, int level, float width, float height, bool grey) {
    Sprite* image = unscaledImage(code, level);
    auto* holder = Sprite::create();
    holder->setContentSize({width, height});
    holder->setGrey(grey);
    const Rect painted = paintedBox(*image);
    // Nothing painted means nothing to scale: the caller still gets a holder of the right size,
    // and the divisions below are spared a zero.
    if (painted.width <= 0 || painted.height <= 0) return holder;

    // A building's shadow falls to the right, and may hang out of the box.
    constexpr float kShareWithoutShadow = 0.75f;
    constexpr float kLargestScale = 1.8f;
    // The canvas's middle stays in the middle of the box, so the wider side counts twice. For a
    // building painted from -40 to 80, the right side counts as 60, and a box 60 wide allows a
    // scale of 0.5.
    const float halfWidth = std::max(-painted.x, painted.right() * (Const::isBuilding(code) ? kShareWithoutShadow : 1));
    const float scale = std::min({width / (2 * halfWidth), height / painted.height, kLargestScale});
    // Lowers the image by its painted centre: a centre 20 above the canvas's middle at scale 0.5
    // moves it down by 10. Sideways there is no such shift.
    holder->place(image, {.at = holder->centre() - Vec2{0, painted.centre().y * scale}, .scale = scale});
    return holder;
}

float AIUtil::arrowMakeHelp(int cells) {
    // In tiles, measured from the middle: 1 cell gives 0.6 and 3 cells give 1.1.
    return cells * 0.25f + 0.35f;
}

SelectorArrow* AIUtil::arrowMake(int columns, int rows) {
    const Vec2 reach{Grid::kTileWidth * arrowMakeHelp(columns), Grid::kTileHeight * arrowMakeHelp(rows)};
    auto* arrows = make<SelectorArrow>();
    // Relies on the order of the corner values: upper left first, lower right last, and both lower
    // ones from kLowerLeft on. The value also serves as the arrow's tag and depth.
    for (int corner = SelectorArrow::kUpperLeft; corner <= SelectorArrow::kLowerRight; ++corner) {
        const bool right = corner == SelectorArrow::kUpperRight || corner == SelectorArrow::kLowerRight;
        const bool lower = corner >= SelectorArrow::kLowerLeft;
        const Vec2 position{right ? reach.x : -reach.x, lower ? -reach.y : reach.y};
        auto* arrow = arrows->place(Sprite::create("arrow.png"), {.at = position, .z = corner, .tag = corner});
        // The picture is used unflipped for the upper left corner and mirrored for the others.
        arrow->setFlipX(right);
        arrow->setFlipY(lower);
    }
    return arrows;
}

void AIUtil::playRepareActions() {
    for (Building* building : troopsLayer().getChildrenBuilding()) {
        if (Const::isCanAtkBuilding(building->getCode())) building->playRepareActions();
    }
}

void AIUtil::hideUi(bool hide) {
    MenuSet::getInstance()->setVisible(!hide);
    const WarType war = AIFactory::getInstance()->getWarType();
    // The command bar has been switched by now; in these cases the HUD is left as it is.
    if (war == WarType::Visit || war == WarType::Garrison || troopsLayer().m_inWar || vars().m_flagBeginner) return;
    // While a battle's result is on the top layer, the HUD is not touched either, so it cannot
    // reappear beneath it.
    if (!mainScene().m_topLayer->getChildByTag(TopTag::kBattleResult)) mainScene().mainUI()->setVisible(!hide);
}

void AIUtil::registerTimer(float seconds, Callback callback, int repeats, std::string_view name) {
    mainScene().m_baseMapLayer->registerTimer(seconds, std::move(callback), repeats, name);
}

void AIUtil::unregisterTimer(const Object* target, std::string_view name) {
    mainScene().m_baseMapLayer->unregisterTimer(target, name);
}
