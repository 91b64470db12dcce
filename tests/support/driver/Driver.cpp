#include "support/driver/Driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <typeinfo>

#include <SDL.h>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Utf8.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/host/Surface.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

using namespace engine;

// The graphics driver keeps memory until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libSDL2-\n";
}

namespace {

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

SDL_Event mouseMotion(Vec2 pixel, bool held) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .state = held ? SDL_BUTTON_LMASK : 0u};
    event.motion.x = static_cast<Sint32>(pixel.x);
    event.motion.y = static_cast<Sint32>(pixel.y);
    return event;
}

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED};
    event.key.keysym.sym = key;
    return event;
}

std::filesystem::path makeTempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "walledtown-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("could not make a temporary directory");
    return pattern;
}

// Entered texts live as long as the process, which is one test.
std::set<std::string, std::less<>>& entered() {
    return immortal<std::set<std::string, std::less<>>>();
}

// As the content check's CHINESE: Chinese characters, and the CJK and full-width punctuation.
bool isChinese(char32_t c) {
    return c == U'\u2018' || c == U'\u2019' || c == U'\u201c' || c == U'\u201d' || c == U'\u2026' ||
           (c >= 0x3000 && c <= 0x303f) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef);
}

bool isLatin(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What is left of a text once every entered text is taken out of it. The longest go first, since a short one, such as
// the "a" of a typing's first key, would otherwise split a longer one that holds it, such as the account "player".
std::string withoutEntered(std::string text) {
    std::vector<std::string_view> longestFirst(entered().begin(), entered().end());
    std::ranges::sort(longestFirst, [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (const std::string_view typed : longestFirst) {
        for (size_t at = text.find(typed); at != std::string::npos; at = text.find(typed, at + 1)) {
            text.replace(at, typed.size(), " ");
        }
    }
    return text;
}

// What both languages write alike: the marks before a number, a level "Lv12" and a count or a factor "x3", "x 3",
// "2x1.5", and the options of the command line, "--account".
std::string withoutMarks(const std::string& text) {
    static const std::regex kMark(R"((^|[^A-Za-z])(?:Lv|LV|lv|x) ?(?=[0-9])|--[a-z]+)");
    return std::regex_replace(text, kMark, "$1");
}

// For a message: line breaks written as "\\n".
std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) line += c == '\n' ? std::string_view("\\n") : std::string_view(&c, 1);
    return line;
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (std::getenv("WT_ALLOW_MISSING")) {
        fmt::print(stderr, "missing {} \"{}\"\n", kind, name);
    } else {
        ADD_FAILURE() << "missing " << kind << " \"" << name << '"';
    }
}

// One write, so that the lines of tests running side by side do not mix.
void appendTo(const std::filesystem::path& file, std::string_view lines) {
    if (lines.empty()) return;
    std::FILE* list = std::fopen(file.c_str(), "a");
    if (!list) return;
    std::fwrite(lines.data(), 1, lines.size(), list);
    std::fclose(list);
}

// Below this share of its font size a label reads as smaller than its neighbours, not just fitted.
constexpr float kSmallestFair = 0.75f;

// How much a label is made smaller: its own fitting, times the scale that it and the layout groups holding it were
// given to fit. A group is a plain node; the first ancestor that draws or is a window keeps its scale out.
float shrinkOf(const Label& label) {
    float scale = label.fitScale() * label.getScaleX();
    for (const Node* group = label.getParent(); group && typeid(*group) == typeid(Node); group = group->getParent()) {
        scale *= group->getScaleX();
    }
    return scale;
}

bool isLetter(char32_t code) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    return code != U' ' && code < kFirstIdeographic;
}

// The text with " | " where a line was broken inside a word or a name, or nothing when every break is fair: after
// a space, or beside a Chinese character outside a name.
std::string brokenInsideWord(const Label& label) {
    const std::u32string text = Utf8::decode(label.getString());
    const auto insideName = [&text](size_t at) {
        return std::ranges::any_of(phrasesKeptWhole(), [&](const std::u32string& name) {
            for (size_t start = text.find(name); start != text.npos; start = text.find(name, start + 1)) {
                if (start < at && at < start + name.size()) return true;
            }
            return false;
        });
    };
    std::u32string shown;
    bool broken = false;
    size_t from = 0;
    for (const size_t at : label.wraps()) {
        broken = broken || (isLetter(text[at - 1]) && isLetter(text[at])) || insideName(at);
        shown.append(text, from, at - from).append(U" | ");
        from = at;
    }
    return broken ? Utf8::encode(shown.append(text, from)) : "";
}

// Where a text may stand along one axis of the window: the range of its lower edge.
struct Reach {
    float low;
    float high;

    bool isEmpty() const { return low > high; }
};

// A text that runs past a frame by less than a point, or across its lines by the room above and below the letters,
// still reads whole.
constexpr float kCutTolerance = 1;
constexpr float kLeadingShare = 0.1f;  // of the font size, above and below a line

using ContentMoves = std::function<std::optional<Rect>(const Node*)>;

// A list moves what it holds from its scroll at one end to that at the other, along the directions it scrolls.
std::optional<Rect> scrollMoves(const Node* node) {
    const auto* view = dynamic_cast<const ScrollView*>(node);
    if (!view) return {};
    const Transform toWorld = view->toWorld();
    const Vec2 now = toWorld.apply(view->getContentOffset());
    const Vec2 low = toWorld.apply(view->minContainerOffset()) - now;
    const Vec2 high = toWorld.apply(view->maxContainerOffset()) - now;
    const auto direction = view->getDirection();
    const bool across = direction != ScrollView::Direction::Vertical;
    const bool up = direction != ScrollView::Direction::Horizontal;
    const Vec2 from(across ? std::min(low.x, high.x) : 0, up ? std::min(low.y, high.y) : 0);
    const Vec2 to(across ? std::max(low.x, high.x) : 0, up ? std::max(low.y, high.y) : 0);
    return Rect(from, Size(to.x - from.x, to.y - from.y));
}

// Whether some move of what holds the label shows its lines whole along one axis (0 across, 1 up), within the window
// and within every frame that clips them. A list or a map can bring into view only what lies within its content.
bool canShowWhole(const Label& label, int axis, const ContentMoves& gameMoves) {
    const auto lowOf = [axis](const Rect& box) { return axis == 0 ? box.x : box.y; };
    const auto lengthOf = [axis](const Rect& box) { return axis == 0 ? box.width : box.height; };
    if (label.textBox().height <= 0) return true;
    const Rect text = label.toWorld().apply(label.textBox());
    const float drawnSize = label.getFontSize() * label.fitScale() * text.height / label.textBox().height;
    const float tolerance = kCutTolerance + (axis == 1 ? kLeadingShare * drawnSize : 0);
    const float length = lengthOf(text) - 2 * tolerance;
    Reach reach{lowOf(text) + tolerance, lowOf(text) + tolerance};
    const auto keepWithin = [&](const Rect& frame) {
        reach = {std::max(reach.low, lowOf(frame)), std::min(reach.high, lowOf(frame) + lengthOf(frame) - length)};
    };
    for (const Node* holder = label.getParent(); holder && !reach.isEmpty(); holder = holder->getParent()) {
        std::optional<Rect> moves = scrollMoves(holder);
        if (!moves) moves = gameMoves(holder);
        if (moves) reach = {reach.low + lowOf(*moves), reach.high + lowOf(*moves) + lengthOf(*moves)};
        if (holder->isClipping()) keepWithin(holder->worldBox());
    }
    keepWithin(Rect({}, winSize()));
    return !reach.isEmpty();
}

// Adds lines to small-labels.txt in the folder for the labels that the shot shows unfit: "scale <tab> shot <tab>
// text" for each drawn below the fair share of its size, "broken <tab> shot <tab> text" for each broken inside a word,
// "cut <tab> shot <tab> text" for each that the window or a clipping frame cuts where no scrolling shows it whole.
// Tests run side by side, so the lines of one shot go in one write.
void listUnfitLabels(const std::vector<Node*>& labels, const std::filesystem::path& folder, std::string_view shot,
                     const ContentMoves& gameMoves) {
    const Rect window({}, winSize());
    std::string lines;
    for (const Node* node : labels) {
        const auto* label = dynamic_cast<const Label*>(node);
        // One wholly outside is not cut but away, as a board that slides in or out is.
        if (!node->worldBox().intersects(window)) continue;
        if (!canShowWhole(*label, 0, gameMoves) || !canShowWhole(*label, 1, gameMoves)) {
            lines += fmt::format("cut\t{}\t{}\n", shot, oneLine(label->getString()));
        }
        if (const float shrink = shrinkOf(*label); shrink < kSmallestFair) {
            lines += fmt::format("{:.2f}\t{}\t{}\n", shrink, shot, oneLine(label->getString()));
        }
        if (const std::string broken = brokenInsideWord(*label); !broken.empty()) {
            lines += fmt::format("broken\t{}\t{}\n", shot, oneLine(broken));
        }
    }
    appendTo(folder / "small-labels.txt", lines);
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
    m_input.endOfEvents();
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
    checkScript();
    return true;
}

Vec2 Driver::inWindow(Vec2 point) const {
    const Vec2 pixel = m_input.pointsToWindow().apply(point);
    return {std::round(pixel.x), std::round(pixel.y)};
}

SDL_Event Driver::mouseButtonEvent(uint32_t type, Vec2 point, uint32_t mouse) const {
    const Vec2 pixel = inWindow(point);
    SDL_Event event{};
    event.button = {.type = type,
                    .which = mouse,
                    .button = SDL_BUTTON_LEFT,
                    .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                    .x = static_cast<Sint32>(pixel.x),
                    .y = static_cast<Sint32>(pixel.y)};
    return event;
}

// As a touch screen reports a finger: where it is as a share of the window's width and height.
SDL_Event Driver::fingerEvent(uint32_t type, int finger, Vec2 point) const {
    const Vec2 pixel = inWindow(point);
    SDL_Event event{};
    event.tfinger = {.type = type, .fingerId = finger, .x = pixel.x / winSize().width, .y = pixel.y / winSize().height};
    return event;
}

void Driver::touchDown(Vec2 point, int finger) {
    if (finger == kMouse) {
        // A mouse comes to the place before it presses there.
        touchMove(point, kMouse);
        m_mouseHeld = true;
        return m_input.handle(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, point));
    }
    m_input.handle(fingerEvent(SDL_FINGERDOWN, finger, fingers()[finger] = point));
}

void Driver::touchMove(Vec2 point, int finger) {
    fingers()[finger] = point;
    m_input.handle(finger == kMouse ? mouseMotion(inWindow(point), m_mouseHeld)
                                    : fingerEvent(SDL_FINGERMOTION, finger, point));
    m_input.endOfEvents();
}

void Driver::touchUp(int finger) {
    const Vec2 point = fingers()[finger];
    if (finger != kMouse) return m_input.handle(fingerEvent(SDL_FINGERUP, finger, point));
    m_mouseHeld = false;
    m_input.handle(mouseButtonEvent(SDL_MOUSEBUTTONUP, point));
}

void Driver::tap(Vec2 point) {
    hold(point, 2 * kStep);
}

void Driver::tap(Node* node) {
    ASSERT_TRUE(node) << "nothing to tap among: " << shownTexts();
    tap(centreOf(node));
}

void Driver::doubleTap(Vec2 point, float gapSeconds) {
    waitUntilTouchesAreHeard();
    const auto press = [&] {
        touchDown(point);
        frames(2);
        touchUp();
    };
    press();
    advance(gapSeconds);
    press();
    frames(kSettleFrames);
    checkScript();
}

void Driver::waitUntilTouchesAreHeard() {
    // Longer than any hold, which is only a moment.
    constexpr float kPatience = 2 * TouchDispatcher::kHoldAfterAnswer;
    EXPECT_TRUE(waitUntil([] { return !Director::get().touches().holdsNewTouches(); }, kPatience))
        << "the game held touches back for longer than a moment";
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
    waitUntilTouchesAreHeard();
    touchDown(point);
    advance(seconds);
    touchUp();
    frames(kSettleFrames);
    checkScript();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    const int count = std::max(1, framesIn(seconds));
    waitUntilTouchesAreHeard();
    touchDown(from);
    for (int i = 1; i <= count; ++i) {
        frames();
        touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)));
    }
    frames();
    touchUp();
    frames(kSettleFrames);
    checkScript();
}

void Driver::pinch(Vec2 centre, float factor) {
    constexpr int kMoves = 10;
    // The two fingers' moves come in one batch of events.
    const auto spreadTo = [&](float spread) {
        for (const int finger : {0, 1}) {
            const Vec2 point = centre + Vec2((finger == 0 ? -50 : 50) * spread, 0);
            m_input.handle(fingerEvent(SDL_FINGERMOTION, finger, fingers()[finger] = point));
        }
        m_input.endOfEvents();
    };
    waitUntilTouchesAreHeard();
    touchDown(centre - Vec2(50, 0), 0);
    touchDown(centre + Vec2(50, 0), 1);
    for (int i = 1; i <= kMoves; ++i) {
        frames();
        spreadTo(std::lerp(1.0f, factor, static_cast<float>(i) / kMoves));
    }
    touchUp(0);
    touchUp(1);
    frames(kSettleFrames);
    checkScript();
}

void Driver::type(std::string_view text) {
    for (const char32_t character : Utf8::decode(text)) {
        TextField* field = TextField::focused();
        ASSERT_TRUE(field) << "no field has the keyboard";
        if (character == U'\b' || character == U'\n') {
            m_input.handle(keyDown(character == U'\b' ? SDLK_BACKSPACE : SDLK_RETURN));
        } else {
            SDL_Event event{};
            event.text.type = SDL_TEXTINPUT;
            const std::string typed = Utf8::encode({&character, 1});
            typed.copy(event.text.text, sizeof(event.text.text) - 1);
            m_input.handle(event);
        }
        // What the field holds after each key, since a deletion can leave what was never typed in one piece.
        noteEntered(field->getText());
    }
    frames(kSettleFrames);
    checkScript();
}

void Driver::pressBack() {
    m_input.handle(keyDown(SDLK_ESCAPE));
    frames(kSettleFrames);
    checkScript();
}

std::set<std::string, std::less<>> Driver::latinWords(std::string_view text) {
    std::set<std::string, std::less<>> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::find_if_not(text.begin() + at, text.end(), isLatin) - text.begin();
        if (end > at) words.emplace(text.substr(at, end - at));
        at = std::max(end, at + 1);
    }
    return words;
}

void Driver::guardScript(Script script, std::set<std::string, std::less<>> words) {
    m_script = script;
    m_words = std::move(words);
    m_judged.clear();
}

void Driver::noteEntered(std::string_view text) {
    if (!text.empty()) entered().emplace(text);
}

bool Driver::isInScript(std::string_view text) const {
    if (std::ranges::any_of(entered(),
                            [&](const std::string& typed) { return typed.find(text) != std::string::npos; })) {
        return true;
    }
    if (m_script == Script::English)
        return std::ranges::none_of(Utf8::decode(withoutEntered(std::string(text))), isChinese);
    // The marks go first, since an entered "a" would break the "--account" that the game wrote.
    return std::ranges::all_of(latinWords(withoutEntered(withoutMarks(std::string(text)))),
                               [&](const std::string& word) { return m_words.contains(word); });
}

void Driver::checkScript() {
    if (m_script == Script::Any) return;
    for (const Node* node : findAll([](Node* node) { return !node->visibleText().empty(); })) {
        // A field's value was typed into it; only its placeholder is the game's.
        const auto* field = dynamic_cast<const TextField*>(node);
        if (field && !field->getText().empty()) continue;
        std::string text = node->visibleText();
        if (m_judged.contains(text)) continue;
        if (!isInScript(text)) {
            ADD_FAILURE() << (m_script == Script::English ? "Chinese on an English screen: \""
                                                          : "English on a Chinese screen: \"")
                          << oneLine(text) << '"';
        }
        m_judged.insert(std::move(text));
    }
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

void Driver::shootIntoOwnFolder() {
    m_shotFolder = m_tempDir / "shots";
}

std::vector<std::string> Driver::listedAs(std::string_view kind) const {
    std::vector<std::string> texts;
    std::istringstream list(Files::read(m_shotFolder / "small-labels.txt").value_or(""));
    const std::string start = std::string(kind) + '\t';
    for (std::string line; std::getline(list, line);) {
        if (line.starts_with(start)) texts.push_back(line.substr(line.rfind('\t') + 1));
    }
    return texts;
}

void Driver::saveShot(const std::string& name) {
    checkScript();
    const char* wanted = m_shotFolder.empty() ? std::getenv("WT_SHOTS") : m_shotFolder.c_str();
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
    listUnfitLabels(findAll([](Node* node) { return dynamic_cast<Label*>(node) && !node->visibleText().empty(); }),
                    folder, name, [this](const Node* node) { return contentMoves(node); });
    // Two tests that save one name would leave the picture of whichever ran last.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    appendTo(folder / "writers.txt", fmt::format("{}\t{}.{}\n", name, test->test_suite_name(), test->name()));
}
