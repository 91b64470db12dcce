#include "support/driver/Driver.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Utf8.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/host/Surface.h"
#include "engine/widgets/TextField.h"

using namespace engine;

// The graphics driver keeps memory until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libSDL2-\n";
}

namespace {

using Finger = TouchDispatcher::Finger;

constexpr int kSettleFrames = 3;
constexpr float kStep = Director::kStepSeconds;

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / kStep));
}

// Where each finger last was.
std::map<int, Vec2>& fingers() {
    return immortal<std::map<int, Vec2>>();
}

void collectShown(Node* node, const std::function<bool(Node*)>& matches, std::vector<Node*>& found) {
    if (!node || !node->isVisible()) return;
    if (matches(node)) found.push_back(node);
    for (Node* child : node->getChildren()) collectShown(child, matches, found);
}

std::filesystem::path makeTempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "walledtown-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("could not make a temporary directory");
    return pattern;
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (std::getenv("WT_ALLOW_MISSING")) {
        fmt::print(stderr, "missing {} \"{}\"\n", kind, name);
    } else {
        ADD_FAILURE() << "missing " << kind << " \"" << name << '"';
    }
}

}  // namespace

Driver::Driver() : m_tempDir(makeTempDir()) {
    Files::setWritableDir(m_tempDir);
    Clock::set(kStartTime * 1'000'000);
    Clock::setUtcOffset(kUtcOffset);
    Random::seed(1);
    Log::toConsole(std::getenv("WT_LOG") != nullptr);
    Log::onMissing(reportMissing);
    Size size;
    const char* wanted = std::getenv("WT_SIZE");
    if (wanted && std::sscanf(wanted, "%fx%f", &size.width, &size.height) == 2) Director::get().setWinSize(size);
}

Driver::~Driver() {
    Log::onMissing({});
    std::error_code ignored;
    std::filesystem::remove_all(m_tempDir, ignored);
}

void Driver::step(float seconds) {
    Clock::advance(std::llround(seconds * 1e6));
    beforeStep();
    Director::get().step(seconds);
    afterStep();
}

void Driver::frames(int count) {
    while (count-- > 0) step(kStep);
}

void Driver::advance(float seconds) {
    frames(framesIn(seconds));
}

void Driver::fastForward(double seconds, float stepSeconds) {
    for (; seconds > 0; seconds -= stepSeconds) step(static_cast<float>(std::min<double>(seconds, stepSeconds)));
}

void Driver::jumpClock(int64_t seconds) {
    Clock::advance(seconds * 1'000'000);
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        frames();
    }
    return true;
}

void Driver::touchDown(Vec2 point, int finger) {
    Director::get().touches().began(std::array{Finger{finger, fingers()[finger] = point}});
}

void Driver::touchMove(Vec2 point, int finger) {
    Director::get().touches().moved(std::array{Finger{finger, fingers()[finger] = point}});
}

void Driver::touchUp(int finger) {
    Director::get().touches().ended(std::array{Finger{finger, fingers()[finger]}});
}

void Driver::tap(Vec2 point) {
    hold(point, 2 * kStep);
}

void Driver::tap(Node* node) {
    ASSERT_TRUE(node) << "nothing to tap among: " << shownTexts();
    tap(centreOf(node));
}

void Driver::tapText(std::string_view text) {
    tapWhenStill([&] { return findText(text); }, text);
}

void Driver::tapPicture(std::string_view picture) {
    tapWhenStill([&] { return findPicture(picture); }, picture);
}

void Driver::tapWhenStill(const std::function<Node*()>& lookUp, std::string_view what) {
    constexpr float kPatience = 5;
    constexpr int kStillFrames = 3;
    constexpr float kTwitch = 1;  // what throbs or bobs gently counts as still
    Vec2 centre;
    int still = 0;
    const auto standsStill = [&] {
        const Node* node = Director::get().isChangingScene() ? nullptr : lookUp();
        still = node && std::exchange(centre, centreOf(node)).distanceTo(centreOf(node)) < kTwitch ? still + 1 : 0;
        return still >= kStillFrames;
    };
    ASSERT_TRUE(waitUntil(standsStill, kPatience)) << "no \"" << what << "\" to tap among: " << shownTexts();
    tap(centre);
}

void Driver::hold(Vec2 point, float seconds) {
    touchDown(point);
    advance(seconds);
    touchUp();
    frames(kSettleFrames);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    const int count = std::max(1, framesIn(seconds));
    touchDown(from);
    for (int i = 1; i <= count; ++i) {
        frames();
        touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)));
    }
    frames();
    touchUp();
    frames(kSettleFrames);
}

void Driver::pinch(Vec2 centre, float factor) {
    constexpr int kMoves = 10;
    const auto fingersAt = [centre](float spread) {
        return std::array{Finger{0, centre - Vec2(50 * spread, 0)}, Finger{1, centre + Vec2(50 * spread, 0)}};
    };
    TouchDispatcher& touches = Director::get().touches();
    touches.began(fingersAt(1));
    for (int i = 1; i <= kMoves; ++i) {
        frames();
        touches.moved(fingersAt(std::lerp(1.0f, factor, static_cast<float>(i) / kMoves)));
    }
    touches.ended(fingersAt(factor));
    frames(kSettleFrames);
}

void Driver::type(std::string_view text) {
    for (const char32_t character : Utf8::decode(text)) {
        TextField* field = TextField::focused();
        ASSERT_TRUE(field) << "no field has the keyboard";
        character == U'\b' ? field->deleteBackward() : field->insertText(Utf8::encode({&character, 1}));
    }
    frames(kSettleFrames);
}

void Driver::pressBack() {
    Director::get().pressBackKey();
    frames(kSettleFrames);
}

std::vector<Node*> Driver::findAll(const std::function<bool(Node*)>& matches, Node* root) {
    std::vector<Node*> found;
    const Director& director = Director::get();
    const auto roots =
        root ? std::vector{root}
             : std::vector<Node*>{director.getRunningScene(), director.getNotificationNode(), director.getOverlay()};
    for (Node* top : roots) collectShown(top, matches, found);
    return found;
}

Node* Driver::findLast(const std::function<bool(Node*)>& matches, Node* root) {
    const std::vector<Node*> found = findAll(matches, root);
    return found.empty() ? nullptr : found.back();
}

Node* Driver::findTag(int tag, Node* root) {
    return findLast([&](Node* node) { return node != root && node->getTag() == tag; }, root);
}

Node* Driver::findPicture(std::string_view picture, Node* root) {
    return findLast([&](Node* node) { return node->pictureName() == picture; }, root);
}

Node* Driver::findText(std::string_view wholeText, Node* root) {
    return findLast([&](Node* node) { return !wholeText.empty() && node->visibleText() == wholeText; }, root);
}

Node* Driver::findTextContaining(std::string_view part, Node* root) {
    return findLast([&](Node* node) { return !part.empty() && node->visibleText().find(part) != std::string::npos; },
                    root);
}

std::string Driver::shownTexts() {
    std::string texts;
    for (const Node* node : findAll([](Node* node) { return !node->visibleText().empty(); })) {
        texts += '[' + node->visibleText() + "] ";
    }
    return texts;
}

Surface& Driver::surface() {
    static auto* surface = new Surface(Surface::Kind::OffScreen, "", winSize());  // outlives every texture
    return *surface;
}

Image Driver::render() {
    // Labels take their final sharpness in the second picture that shows them at one size.
    surface().draw();
    surface().draw();
    return surface().readBack();
}

void Driver::saveShot(const std::string& name) {
    const char* wanted = std::getenv("WT_SHOTS");
    if (!wanted || !*wanted) {
        // Everything but the rasterising still runs, and so is tested.
        Renderer renderer;
        renderer.begin(winSize());
        Director::get().draw(renderer);
        return;
    }
    const std::filesystem::path folder = wanted[0] == '/' ? wanted : WT_SHOT_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(render().savePng(folder / (name + ".png")));
}
