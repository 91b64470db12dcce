#include "engine/core/Director.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/draw/Label.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

void collectTree(Node* node, std::vector<Node*>& nodes) {
    if (!node) return;
    nodes.push_back(node);
    for (Node* child : node->getChildren()) collectTree(child, nodes);
}

}  // namespace

Director& Director::get() {
    static auto* director = new Director();  // never destroyed, like the nodes that it holds
    return *director;
}

Director::Director() : m_touches(&immortal<TouchDispatcher>()), m_overlay(Node::create()) {
    m_overlay->m_running = true;
}

bool Director::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    return m_application->onLaunch();
}

void Director::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    m_touches->cancelAll();
    if (m_application) m_application->onBackground();
}

void Director::enterForeground() {
    if (std::exchange(m_inBackground, false) && m_application) m_application->onForeground();
}

void Director::setTouchEnabled(bool enabled) {
    m_touches->setEnabled(enabled);
}

void Director::holdTouchesAfterAnswer() {
    m_touches->holdNewTouches(TouchDispatcher::kHoldAfterAnswer);
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    m_nextScene = scene;
    m_fadeSeconds = fadeSeconds;
    m_fadeLeft = fadeSeconds;
}

void Director::setNotificationNode(Node* node) {
    if (node == m_notificationNode) return;
    if (m_notificationNode) m_notificationNode->exit();
    m_notificationNode = node;
    if (node) node->enter();
}

void Director::step(float dt) {
    ++m_steps;
    advanceSceneChange(dt);
    Scheduler::get().step(dt, m_paused ? m_overlay.get() : nullptr);
    Object::collectUnused();
}

void Director::advanceSceneChange(float dt) {
    m_fadeLeft = std::max(0.0f, m_fadeLeft - dt);
    if (!m_nextScene || m_fadeLeft > m_fadeSeconds / 2) return;
    const Ref<Scene> next = std::move(m_nextScene);
    if (m_scene) m_scene->exit();
    m_scene = next;
    m_scene->enter();
}

void Director::pressBackKey() {
    // In drawing order; the host's own screens keep the key to themselves.
    std::vector<Node*> nodes;
    if (m_overlay->getChildrenCount() == 0 && !isChangingScene()) {
        collectTree(m_scene, nodes);
        collectTree(m_notificationNode, nodes);
    }
    collectTree(m_overlay, nodes);
    // Only the topmost listener hears it: one press closes one box.
    const auto topmost = std::ranges::find_if(
        nodes.rbegin(), nodes.rend(), [](const Node* node) { return node->m_listening.backKey && node->isRunning(); });
    if (topmost != nodes.rend()) (*topmost)->onBackKey();
}

void Director::draw(Renderer& renderer) {
    if (m_scene) m_scene->visit(renderer, {});
    drawFade(renderer);
    if (m_notificationNode) m_notificationNode->visit(renderer, {});
    m_overlay->visit(renderer, {});
    if (m_showsStats) drawStats(renderer);
}

void Director::drawFade(Renderer& renderer) const {
    if (m_fadeLeft <= 0) return;
    const float darkness = 1 - std::abs(2 * m_fadeLeft / m_fadeSeconds - 1);
    renderer.fill({}, Rect({}, m_winSize), {kBlack, static_cast<int>(255 * darkness)});
}

void Director::drawStats(Renderer& renderer) {
    if (!m_stats) {
        m_stats = Label::create("", "", 9);
        m_stats->setAnchorPoint(Anchor::BottomLeft);
        m_stats->setOpacity(110);
    }
    static_cast<Label*>(m_stats.get())
        ->setString(fmt::format(" {:.0f} fps  {} draws", m_frameRate, renderer.drawCalls()));
    m_stats->visit(renderer, {});
}

}  // namespace engine
