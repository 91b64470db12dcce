/*
 * Gives panels their shared behaviour: background, title and close button, the answer to touches,
 * and the way out. A panel leaves through close(), which first lets the beginner guide react and
 * then calls dismiss() to hand it to Navigator, play the sound and let outside touches close
 * panels again. m_closing is checked along this path, so a second tap during the closing pop
 * changes nothing.
 */
#include "ui/MenuBase.h"

#include "data/Vars.h"
#include "hero/HeroUtil.h"
#include "pub/AudioUtils.h"
#include "scene/MainScene.h"
#include "scene/MenuLayer.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/Ui.h"
#include "units/GuideTask.h"

namespace {

constexpr float kBandMiddle = 43;  // below the window's top
constexpr float kCloseFromRight = 55;
constexpr int kAboveContent = 100;

// Closing a panel either completes the guide's task or sends the player back to its start.
void followUpGuide() {
    const auto* vars = Vars::getInstance();
    if (!vars->m_flagBeginner) return NewGuideTouchHandle::removeAchivementGuiderView();
    const int task = vars->m_currentTask;
    if (task == GuideTask::kRepelAttack) return;
    auto* guider = BeginnerGuider::getInstance();
    // The task counts as done only when the hero has really been recruited; otherwise control
    // falls through to the last branch and the task starts over.
    if (task == GuideTask::kRecruitHero && HeroUtil::isRecruitHeros()) {
        guider->showNextTaskGuiderView();
        TopLayer::get()->showXiaojuSpeechLayer(GuideSpeech::kHeroRecruited);
        guider->setGuiderViewVisible(false);
    } else if (task == GuideTask::kStationHero && HeroUtil::isHeroOnCamp(0)) {
        guider->showNextTaskGuiderView();
    } else {
        guider->showTaskStartGuiderView();
    }
}

}  // namespace

MenuBase::MenuBase() : m_menuId(Navigator::genMenuId()) {}

void MenuBase::close() {
    if (!Vars::getInstance()->m_inGame || m_closing) return;
    followUpGuide();
    dismiss();
}

void MenuBase::dismiss() {
    if (m_closing) return;
    Navigator::close(this);
    AudioUtils::playSound(Sound::kClose);
    MainScene::Instance()->m_menuLayer->setOutSideTouchClose(true);
}

void MenuBase::closeAll() {
    Navigator::closeAllWithAction();
}

void MenuBase::onEnter() {
    listenToTouch(m_customerDefinePriority);
}

bool MenuBase::onTouchBegan(const Touch& touch) {
    if (m_outSideTouchClose && !m_closing && !containsWorldPoint(touch.location)) {
        // A lone panel goes through close(), so the guide reacts; with two or more open, one
        // outside touch closes them all.
        Navigator::panels().size() > 1 ? closeAll() : close();
    }
    return true;
}

NineSlice* MenuBase::addBackground(NineSlice* background) {
    setContentSize(background->getContentSize());
    return place(background, {.at = centre(), .z = -1});
}

NineSlice* MenuBase::addWindow(Size size, std::string_view title, int closePriority) {
    // Comes first, because the title and the button are placed by the width and height that it
    // sets.
    auto* background = addBackground(CommponentGen::newBackgroundImg(size.width, size.height));
    addTitle(title);
    addCloseButton(closePriority);
    return background;
}

StrokeLabel* MenuBase::addTitle(std::string_view title) {
    auto* label = place(ui::title(title), {.at = {width() / 2, height() - kBandMiddle}});
    // Keeps the title clear of the button: a window 420 wide allows 420 - 220 + 20 = 220, so the
    // title spans 100 to 320 and the button is centred at 365.
    label->setMaxWidth(width() - 4 * kCloseFromRight + 20);
    return label;
}

SimpleButton* MenuBase::addCloseButton(int priority) {
    const Callback onClick(this, [this] {
        // Checked here too, since close() is virtual and an override may act before it reaches the
        // base's check.
        if (!m_closing) close();
    });
    return place(ui::button("com_close.png", onClick,
                            {.priority = priority, .mutex = dynamic_cast<SimpleTouchMutex*>(this), .silent = true}),
                 {.at = {width() - kCloseFromRight, height() - kBandMiddle}, .z = kAboveContent});
}
