/*
 * Plays the opening story as two captioned pictures driven by chained actions. init fades the
 * first picture in and out, and the end of its caption starts the second page. There an
 * exclamation sprite fades in and out, after which scroll moves the view down the tall picture and
 * lights the fires. Once the first picture has appeared, a tap can leave the story for the first
 * battle, with m_busy as the gate.
 */
#include "social/CartoonStartLayer.h"

#include "data/Vars.h"
#include "engine/base/Random.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/EffectUtil.h"
#include "units/GuideTask.h"

namespace {

constexpr int kStoryPriority = -136;
constexpr int kFogOpacity = 160;
constexpr Vec2 kLookout{300, 188};  // from the second picture's top left

}  // namespace

bool CartoonStartLayer::init(int page) {
    m_page = page;
    addChild(ColorLayer::create(kBlack));
    // The smaller ratio keeps the whole picture inside the window. The resulting m_pictureHeight
    // also sets the captions' place and the height of the second page's view.
    const float factor = std::min(width() / ui::kFullWindow.width, height() / ui::kFullWindow.height);
    Sprite* picture = place(Sprite::create("1.jpg"), {.at = centre(), .scale = factor});
    m_pictureHeight = picture->height() * factor;
    picture->setOpacity(0);
    picture->runAction(act::sequence(act::fadeIn(3), act::call({this, &CartoonStartLayer::addPassPicture}),
                                     act::delay(2), act::fadeOut(3)));
    // The caption lasts 3 + 2 + 2.5 = 7.5 seconds and the picture 8, so the second page begins
    // while the first is in its last half second of fading.
    addCaption("cartoon.firstPage.content")
        ->runAction(act::sequence(act::fadeIn(3), act::delay(2), act::fadeOut(2.5f),
                                  act::call({this, &CartoonStartLayer::initSecondPage}), act::removeSelf()));
    addFog();
    listenToTouch(kStoryPriority);
    return true;
}

void CartoonStartLayer::addFog() {
    Sprite* fog =
        place(Sprite::create("cartoon_fog.png"), {.at = {0.35f * width(), height() / 2}, .scale = ui::scale()});
    fog->setOpacity(0);
    // The drift is planned for 20 seconds, but the fog removes itself after 2 + 3.5 + 2 = 7.5, at
    // about 0.52 of the width.
    fog->runAction(act::moveTo(20, {0.8f * width(), height() / 2}));
    fog->runAction(act::sequence(act::fadeTo(2, kFogOpacity), act::delay(3.5f), act::fadeTo(2, 0), act::removeSelf()));
}

// In the black band under the picture, and not yet faded in.
Node* CartoonStartLayer::addCaption(const char* key) {
    // A quarter of the leftover height is the middle of the lower band: a window 640 high with a
    // picture of 480 leaves bands of 80 and puts the caption at 40.
    Node* caption = place(ui::label(tr(key), {.size = 28, .stroke = 0, .box = {800, 84}}),
                          {.at = {width() / 2, (height() - m_pictureHeight) / 4}, .z = 2, .scale = ui::scale()});
    caption->setOpacity(0);
    return caption;
}

void CartoonStartLayer::addPassPicture() {
    Sprite* mark = place(Sprite::create("com_back.png"), {.z = 10, .scale = ui::scale()});
    mark->setPosition({width() - (mark->width() / 2 + 8) * ui::scale(), 40 * ui::scale()});
    mark->setFlipX(true);
    // From here on a tap is accepted, together with the mark that shows it.
    m_busy = false;
}

void CartoonStartLayer::initSecondPage() {
    Sprite* picture = Sprite::create("2.jpg");
    const float factor = width() / picture->width();
    m_view = place(ScrollView::create({width(), m_pictureHeight}, ScrollView::Direction::Vertical),
                   {.at = {0, (height() - m_pictureHeight) / 2}, .z = 1});
    m_view->setScrollEnabled(false);
    m_view->setContainerSize({width(), picture->height() * factor});
    // Shows the top of the picture first: a view 480 high and a scaled picture 900 high give an
    // offset of -420. scroll later brings it to 0, the bottom.
    m_view->setContentOffset({0, m_pictureHeight - picture->height() * factor});
    m_view->getContainer()->place(picture, {.anchor = Anchor::BottomLeft, .scale = factor});
    picture->setOpacity(0);
    picture->runAction(act::fadeIn(2));
    addCaption("cartoon.secondPage.content")->runAction(act::sequence(act::delay(1), act::fadeIn(2)));

    Sprite* mark =
        picture->place(Sprite::create("cartoon_gantanhao.png"), {.at = {kLookout.x, picture->height() - kLookout.y}});
    mark->setOpacity(0);
    mark->runAction(
        act::sequence(act::delay(3), act::fadeIn(2), act::fadeOut(2), act::call({this, &CartoonStartLayer::scroll})));
}

void CartoonStartLayer::scroll() {
    m_view->setContentOffsetInDuration({}, 3.5f);
    struct Fire {
        float across;
        float y;
        float spread;
    };
    for (const Fire& fire : {Fire{0.25f, 30, 75}, Fire{0.5f, 20, 60}, Fire{0.75f, 30, 8}}) {
        Node* emitter = m_view->getContainer()->place(EffectUtil::newCommParticle("cartoon_fire.plist"),
                                                      {.at = {fire.across * width(), fire.y}, .scale = ui::scale()});
        // Each flame jumps to a random height around its own: the first, at 30 with spread 75,
        // moves between -45 and 105.
        emitter->schedule("spread", {},
                          [emitter, fire] { emitter->setPositionY(fire.y + fire.spread * (2 * Random::unit() - 1)); });
    }
}

bool CartoonStartLayer::onTouchBegan(const Touch&) {
    const Vars* vars = Vars::getInstance();
    // Tapping skips the story only on page 0, with the guide running and still at the first
    // battle. Otherwise the touch is taken without effect.
    if (!vars->m_flagBeginner || vars->m_currentTask != GuideTask::kFirstBattle || m_page != 0 || m_busy) return true;
    // Set before the battle is started, so a second tap cannot start it again.
    m_busy = true;
    TopLayer::get()->removeAllChildren();
    AIFactory::getInstance()->swift2war(WarType::Campaign, BeginnerGuider::getPVEIDByCurrentTask());
    return true;
}
