/*
 * Builds small pictures and atlases in a temporary directory, places them in the stage's scene and
 * checks the outcome at two levels: geometry read straight from nodes and labels, and colours read
 * back from a rendered image. The wrapping tests rebuild a label's lines from the break positions
 * it reports, so that they compare as plain text. Phrases given to keepWhole and the budget given
 * to Pictures live outside the nodes, so it matters whether a test sets them before or after it
 * creates its labels and sprites.
 */
#include <gtest/gtest-spi.h>

#include "Stage.h"
#include "engine/base/Files.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Texture.h"
#include "engine/host/Surface.h"

namespace {

constexpr Color kBlue{0, 0, 255};

// An atlas of one 40 x 20 picture, red on the left and blue on the right, trimmed out of the top right of its canvas.
constexpr const char* kAtlas = R"(<plist><dict>
  <key>frames</key><dict><key>two tone.png</key><dict>
    <key>frame</key><string>{{0,0},{40,20}}</string>
    <key>offset</key><string>{30,40}</string>
    <key>sourceSize</key><string>{100,100}</string></dict></dict>
  <key>metadata</key><dict><key>textureFileName</key><string>sheet.pvr.ccz</string></dict></dict></plist>)";

// Emission lasts one second and a spark lives for half a second, so the last one is gone after
// about 1.5 seconds.
constexpr const char* kSparks = R"(<plist><dict>
  <key>picture</key><string>sheet.png</string> <key>maxParticles</key><integer>10</integer>
  <key>duration</key><real>1</real> <key>life</key><string>{0.5,0}</string></dict></plist>)";

class Drawing : public Stage {
protected:
    Drawing() {
        Image sheet{40, 20};
        for (int pixel = 0; pixel < 40 * 20; ++pixel) {
            // The remainder is the column: 0 to 19 are red and 20 to 39 blue in every row.
            const Color color = pixel % 40 < 20 ? kRed : kBlue;
            sheet.bytes.insert(sheet.bytes.end(), {color.r, color.g, color.b, 255});
        }
        // The atlas names sheet.pvr.ccz while the sheet is saved as a PNG, so looking up its
        // texture has to cope with the other ending.
        EXPECT_TRUE(sheet.savePng(tempDir() / "sheet.png"));
        EXPECT_TRUE(Files::writeAtomically(tempDir() / "sheet.plist", kAtlas));
        EXPECT_TRUE(Files::writeAtomically(tempDir() / "sparks.plist", kSparks));
        Files::setResourceDir(tempDir());
    }

    ColorLayer* square(Node* parent, Color color, Vec2 at, int z = 0) {
        return parent->place(ColorLayer::create(color, 255, {50, 50}), {.at = at, .z = z});
    }
};

TEST_F(Drawing, NodesArePlacedByTheirAnchorButLayersByTheirCorner) {
    auto* layer = scene->place(Layer::create(), {.at = {10, 0}, .scale = 0.5f});
    // The unscaled corner sits at (10, 0) and the scale works about the middle: a 1136 x 640 layer
    // at half size loses 284 and 160 on each side, so the box starts at 10 + 284 = 294 and at 160.
    EXPECT_EQ(layer->worldBox(), Rect(294, 160, 568, 320));
    layer->setPlacedByCorner(false);
    EXPECT_EQ(layer->worldBox().centre(), Vec2(10, 0));

    auto* sprite = scene->place(Sprite::create("two tone.png"), {.at = {200, 100}});
    // The box is that of the untrimmed 100 x 100 canvas, not of the 40 x 20 pixels left in the
    // sheet.
    EXPECT_EQ(sprite->boundingBox(), Rect(150, 50, 100, 100));
    sprite->setRotation(90);
    // A positive angle turns clockwise: the point 50 above the centre (200, 100) ends up 50 to its
    // right.
    const Vec2 topMiddle = sprite->convertToWorldSpace({50, 100});
    EXPECT_LT(topMiddle.distanceTo({250, 100}), 0.01);
    EXPECT_LT(sprite->convertToNodeSpace(topMiddle).distanceTo({50, 100}), 0.01);
    EXPECT_EQ(Sprite::create()->getContentSize(), Size());
}

TEST_F(Drawing, ChildrenSortStablyAndARepeatedTagFindsTheFirst) {
    Node* a = scene->place(Node::create(), {.z = 1, .tag = 7});
    Node* b = scene->place(Node::create(), {.z = 1, .tag = 7});
    Node* c = scene->place(Node::create(), {.z = -1});
    EXPECT_THAT(scene->getChildren(), ElementsAre(c, a, b));
    EXPECT_EQ(scene->getChildByTag(7), a);
    // A node that changes its z goes behind its new equals in the order, so c comes after a and b
    // although it was first before.
    c->setZOrder(1);
    EXPECT_THAT(scene->getChildren(), ElementsAre(a, b, c));
}

TEST_F(Drawing, LabelsKnowTheirSizeAndWrap) {
    EXPECT_EQ(Label::create("三国城寨", "", 20)->getContentSize(), Size(80, 24));
    // Two characters fit in 50, so there are two lines; the label reports the width of its box,
    // not the 40 that the text fills.
    EXPECT_EQ(Label::create("三国城寨", "", 20, {50, 0})->getContentSize(), Size(50, 48));
    // Two characters fit in a line, but the comma may not begin the second, so it takes the
    // character before it down and makes three lines.
    EXPECT_EQ(Label::create("三国，城", "", 20, {40, 0})->height(), 72) << "no line starts with a comma";
    EXPECT_EQ(Label::create("walled town\nraid", "", 20, {90, 0})->height(), 72);
}

TEST_F(Drawing, ALabelKnowsWhereItsLinesStandInAWiderBox) {
    EXPECT_EQ(Label::create("三国", "", 20)->textBox(), Rect(0, 0, 40, 24));
    // Text stands at the top unless told otherwise, and y grows upwards: 60 - 24 = 36.
    EXPECT_EQ(Label::create("三国", "", 20, {100, 60}, Align::Left)->textBox(), Rect(0, 36, 40, 24));
    // Half of the spare room goes to each side: (100 - 40) / 2 = 30 and (60 - 24) / 2 = 18.
    EXPECT_EQ(Label::create("三国", "", 20, {100, 60}, Align::Centre, VerticalAlign::Centre)->textBox(),
              Rect(30, 18, 40, 24));
    EXPECT_EQ(Label::create("三国城寨", "", 20, {50, 0}, Align::Right)->textBox(), Rect(10, 0, 40, 48));
}

TEST_F(Drawing, AWrappedLineBreaksBeforeAPhraseKeptWholeNotInsideIt) {
    const auto width = [](std::string_view text) { return Label::create(text, "", 20)->width(); };
    // Room for "Qiao Qiao" but not "Da Da Qiao": kept whole, "Da Qiao" goes down and pushes the last word on.
    const Size box{width("Qiao Qiao") + 1, 0};
    ASSERT_LT(box.width, width("Da Da Qiao"));
    EXPECT_EQ(Label::create("Da Da Qiao Qiao", "", 20, box)->height(), 48);
    // Affects labels created from here on: the same text now breaks into Da, Da Qiao and Qiao,
    // three lines of 24.
    keepWhole("Da Qiao");
    EXPECT_EQ(Label::create("Da Da Qiao Qiao", "", 20, box)->height(), 72);
    EXPECT_EQ(Label::create("Da Qiao", "", 20, {width("Qiao") + 1, 0})->height(), 48)
        << "a phrase wider than its line breaks at its space";
}

// The lines that a label was broken into, paragraph by paragraph, without the spaces at their ends.
std::vector<std::string> linesOf(const Label& label) {
    // Break positions count characters, not bytes, so the text is decoded before they are compared
    // with an index.
    const std::u32string text = Utf8::decode(label.getString());
    std::vector<std::u32string> lines(1);
    for (size_t at = 0; at < text.size(); ++at) {
        // A break stands before the character at its position, so the new line has to begin before
        // that character is added.
        if (std::ranges::find(label.wraps(), at) != label.wraps().end()) lines.emplace_back();
        if (text[at] == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += text[at];
        }
    }
    std::vector<std::string> shown;
    // For a line of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased.
    for (std::u32string& line : lines) shown.push_back(Utf8::encode(line.erase(line.find_last_not_of(U' ') + 1)));
    return shown;
}

float widthOf(std::string_view text) {
    return Label::create(text, "", 20)->width();
}

// The text at 20 points in a box one point wider than the room; each of its lines fits the box.
const Label* wrappedIn(std::string_view text, std::string_view room) {
    const float box = widthOf(room) + 1;
    const auto* label = Label::create(text, "", 20, {box, 0});
    for (const std::string& line : linesOf(*label)) {
        // Widths are measured at full size and then scaled as the label scales itself; the extra
        // point allows for rounding.
        EXPECT_LE(widthOf(line) * label->fitScale(), box + 1) << line << " sticks out";
    }
    return label;
}

TEST_F(Drawing, EnglishBreaksOnlyBetweenWordsAndAWordTooWideMakesTheTextSmaller) {
    const struct {
        const char* text;
        const char* room;  // the box is one point wider than this
        const char* keptWhole;
        std::vector<std::string> lines;
        // Whether the scale falls below 1. Defence may not be split, so in the room of Defe the
        // text shrinks and keeps the same two lines.
        bool smaller;
    } cases[] = {
        {"Defence Team", "Defence", "", {"Defence", "Team"}, false},
        {"Defence Team", "Defe", "", {"Defence", "Team"}, true},
        {"Defence", "Def", "", {"Defence"}, true},
        {"walled town raid", "walled town", "", {"walled town", "raid"}, false},
        {"walled town I", "walled town", "", {"walled town", "I"}, false},
        {"三国城寨", "三国", "", {"三国", "城寨"}, false},
        {"三国城寨", "三", "", {"三", "国", "城", "寨"}, false},
        {"VIP1每日", "VIP1", "", {"VIP1", "每日"}, false},
        {"Win Mount Daxing", "Mount Daxing", "", {"Win Mount", "Daxing"}, false},
        // From here on the name is kept whole.
        {"Win Mount Daxing", "Mount Daxing", "Mount Daxing", {"Win", "Mount Daxing"}, false},
        {"Mount Daxing", "Daxing", "Mount Daxing", {"Mount", "Daxing"}, false},
    };
    for (const auto& [text, room, keptWhole, lines, smaller] : cases) {
        // A phrase stays registered for the following rows, so the row that breaks inside Mount
        // Daxing has to come before those that keep it whole.
        if (*keptWhole) keepWhole(keptWhole);
        const auto* label = wrappedIn(text, room);
        EXPECT_EQ(linesOf(*label), lines) << text << " in the room of " << room;
        EXPECT_EQ(label->fitScale() < 1, smaller) << text << " in the room of " << room;
    }
}

TEST_F(Drawing, ChineseKeepsABonusWithItsFigureANumberWithItsUnitAndEndsAParagraphOnMoreThanOneCharacter) {
    // The first row's room fits this phrase, so there it goes down because of the figure after it
    // and not for its own width.
    keepWhole("生命值");
    const struct {
        const char* text;
        // Each room is the beginning of its text and marks where a break by width alone would
        // fall; the expected lines show whether a rule moves that break.
        const char* room;
        std::vector<std::string> lines;
    } cases[] = {
        // Neither "生命值 / +20%" nor "生命 / 值+20%".
        {"两人上阵，生命值+20%", "两人上阵，生命值", {"两人上阵，", "生命值+20%"}},
        {"两人上阵，生命值+20%", "两人上阵，生命", {"两人上阵，", "生命值+20%"}},
        {"城寨，生命值-5", "城寨，生命值", {"城寨，", "生命值-5"}},
        // Neither "59 / 分55秒" nor "3小 / 时": a number goes down with its unit, of one character or two, and a time
        // of two units goes down whole.
        {"剩余保护时间：59分55秒", "剩余保护时间：59", {"剩余保护时间：", "59分55秒"}},
        {"剩余保护时间：5时59分", "剩余保护时间：5时5", {"剩余保护时间：", "5时59分"}},
        {"主城升到10级，解锁", "主城升到10", {"主城升到", "10级，解锁"}},
        {"恢复需要3小时", "恢复需要3小", {"恢复需要", "3小时"}},
        {"每5分钟恢复1点", "每5分", {"每", "5分钟", "恢复", "1点"}},
        // A last character alone takes the one before it down, with the marks that follow it.
        {"兵营训练新士兵", "兵营训练新士", {"兵营训练新", "士兵"}},
        {"请先把主城升级。", "请先把主城升", {"请先把主城", "升级。"}},
        {"请先把主城升级。", "请先把主城升级", {"请先把主城", "升级。"}},
        // Where the last line has no room for one more, or the line above has nothing to spare, it stays alone.
        {"三国城。", "三国", {"三国", "城。"}},
        {"VIP城", "VIP", {"VIP", "城"}},
        {"三国，城", "三国", {"三", "国，", "城"}},
        // Each paragraph's last line counts on its own, and a paragraph of one character stays as it is.
        {"请先把主城升级。\n好\n兵营训练新士兵", "请先把主城升", {"请先把主城", "升级。", "好", "兵营训练新", "士兵"}},
    };
    for (const auto& [text, room, lines] : cases) {
        const auto* label = wrappedIn(text, room);
        EXPECT_EQ(linesOf(*label), lines) << text << " in the room of " << room;
        // These rules may move a break but must not make the text smaller.
        EXPECT_EQ(label->fitScale(), 1) << text << " in the room of " << room;
    }
}

TEST_F(Drawing, OnePictureShowsTrimmingFlipsOrderClippingGreyAndText) {
    // Lies behind everything else, so green at a point means that nothing was drawn there.
    scene->addChild(ColorLayer::create(kGreen, 255, {100000, 100000}), -5);
    // The canvas covers 0 to 100, and the offset puts the trimmed picture's centre at (50 + 30, 50
    // + 40), so it fills x from 60 to 100 and y from 80 to 100.
    scene->place(Sprite::create("two tone.png"), {.at = {50, 50}});
    // Flipping mirrors the offset along with the pixels: the picture moves to x from 200 to 240,
    // with blue on the left.
    scene->place(Sprite::create("two tone.png"), {.at = {250, 50}})->setFlipX(true);
    // Pure red weighs 0.299 in the brightness, and 0.299 x 255 is about 76.
    scene->place(Sprite::create("sheet.png"), {.at = {400, 50}})->setGrey(true);
    // The left 25 columns keep their width and the middle begins at x = 500 + 25. Stretched as a
    // whole, the sheet would show its column 5 at x = 525, which is red.
    scene->place(NineSlice::create("sheet.png", {200, 20}, {25, 5, 10, 10}), {.at = {600, 50}});
    // The bar spans 780 to 820, and a quarter of it ends at 790, between the two points checked.
    scene->place(ProgressTimer::create("sheet.png"), {.at = {800, 50}})->setPercentage(25);
    ColorLayer* parent = square(scene, kRed, {0, 200});
    // A child with a negative z is drawn before its own parent, so it shows only where it sticks
    // out, from x = 50 to 75.
    square(parent, kBlue, {25, 0}, -1);
    square(parent, kWhite, {0, 25});
    // The clip box scales with the node, 10 x 2 = 20, so it ends at 220, between the points at 218
    // and 222.
    Node* window = scene->place(Node::create({10, 10}), {.at = {200, 200}, .scale = 2});
    window->setClipping(true);
    square(window, kBlue, {0, 0});
    auto* label = scene->place(Label::create("■", "", 80), {.at = {500, 300}});
    label->setColor(kYellow);
    label->setOutline(kBlack, 10);
    // The sprites hold their pictures by now, so dropping the atlas before the first render must
    // not blank them.
    Pictures::unloadAtlas("sheet.plist");
    Pictures::purgeUnused();

    const Image picture = render();
    const struct {
        int x, y;
        Color color;
        const char* what;
    } expected[] = {
        {70, 90, kRed, "trimmed, left half"},    {90, 90, kBlue, "trimmed, right half"},
        {50, 50, kGreen, "trimmed away"},        {210, 90, kBlue, "flipped"},
        {390, 50, {76, 76, 76}, "grey"},         {515, 50, kRed, "nine-slice, kept end"},
        {525, 50, kBlue, "nine-slice, middle"},  {785, 50, kRed, "bar, filled"},
        {795, 50, kGreen, "bar, empty"},         {40, 210, kRed, "negative z lies behind"},
        {60, 210, kBlue, "child sticks out"},    {10, 240, kWhite, "child in front"},
        {218, 218, kBlue, "inside scaled clip"}, {222, 218, kGreen, "outside scaled clip"},
        {500, 300, kYellow, "letter"},           {537, 300, kBlack, "outline"},
    };
    for (const auto& [x, y, color, what] : expected) EXPECT_EQ(picture.colorAt(x, y), color) << what;
}

TEST_F(Drawing, QuadsShareACallUnlessSomethingLiesBetweenThem) {
    // A square overlaps the sprite placed just before it but no later one, so drawing all the
    // sprites first and then all the squares leaves the picture unchanged and takes two calls.
    for (int i = 0; i < 5; ++i) {
        scene->place(Sprite::create("sheet.png"), {.at = {100 + 200 * i, 100}});
        square(scene, kGreen, {100 + 200 * i, 100});
    }
    render();
    EXPECT_EQ(surface().renderer().drawCalls(), 2);
    // Lies over the first square, so it cannot join the earlier sprites' call without vanishing
    // beneath it.
    scene->place(Sprite::create("sheet.png"), {.at = {120, 120}});
    EXPECT_EQ(render().colorAt(110, 120), kRed);
    EXPECT_EQ(surface().renderer().drawCalls(), 3);
}

TEST_F(Drawing, ParticlesEmitForTheirTimeAndThenLeave) {
    const Weak<Particles> sparks = scene->place(Particles::create("sparks.plist"));
    sparks->setAutoRemoveOnFinish(true);
    advance(0.9f);
    EXPECT_NEAR(sparks->particleCount(), 10, 1);
    // 1.6 seconds in all, past the second of emission and the half second that the last sparks
    // live.
    advance(0.7f);
    EXPECT_FALSE(sparks);
}

TEST_F(Drawing, AMissingPictureFailsTheTestOnceAndPlayGoesOn) {
    EXPECT_NONFATAL_FAILURE(Sprite::create("nowhere.png"), "nowhere.png");
    // A second report would fail the test here, as no macro catches it.
    EXPECT_EQ(Sprite::create("nowhere.png")->getContentSize(), Size());
}

TEST_F(Drawing, AnAtlasWithoutItsTextureIsReportedAndDrawsNothing) {
    ASSERT_TRUE(Files::writeAtomically(tempDir() / "orphan.plist", R"(<plist><dict>
      <key>frames</key><dict><key>lost.png</key><dict><key>frame</key><string>{{0,0},{40,20}}</string>
        <key>sourceSize</key><string>{40,20}</string></dict></dict>
      <key>metadata</key><dict><key>textureFileName</key><string>gone.png</string></dict></dict></plist>)"));
    // The directory was last set before orphan.plist existed, so it is set again now that the file
    // is there.
    Files::setResourceDir(tempDir());
    scene->addChild(ColorLayer::create(kGreen, 255, {2000, 2000}), -5);
    // The frame itself is found; the failure names the texture behind it.
    EXPECT_NONFATAL_FAILURE(scene->place(Sprite::create("lost.png"), {.at = {100, 100}}), "gone.png");
    EXPECT_EQ(render().colorAt(100, 100), kGreen);
}

TEST_F(Drawing, AFontThatCannotBeReadIsReportedAndThePlainFaceDrawsInstead) {
    // The file exists and can be opened, but it holds a property list instead of a font.
    mapFont("broken", (tempDir() / "sheet.plist").string());
    scene->addChild(ColorLayer::create(kGreen, 255, {2000, 2000}), -5);
    // Declared out here because the macro runs its statement in a scope of its own, and the label
    // is needed after it.
    Label* label = nullptr;
    EXPECT_NONFATAL_FAILURE(label = Label::create("■", "broken", 80), "sheet.plist");
    scene->place(label, {.at = {500, 300}});
    EXPECT_GT(label->width(), 60);
    EXPECT_EQ(render().colorAt(500, 300), kWhite);
}

// Four pictures of their own, each of one colour, and a budget that holds two of them.
class PictureBudget : public Drawing {
protected:
    static constexpr int kSide = 32;
    // 32 x 32 pixels of 4 bytes make 4096, so the budget of two pictures is 8192 bytes.
    static constexpr size_t kPicture = kSide * kSide * Image::kChannels;

    PictureBudget() {
        for (const auto& [name, color] : kColours) {
            Image picture{kSide, kSide};
            for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
                picture.bytes.insert(picture.bytes.end(), {color.r, color.g, color.b, 255});
            }
            EXPECT_TRUE(picture.savePng(tempDir() / name));
        }
        Pictures::setBudget(2 * kPicture);
    }
    // The budget outlives the fixture, so without this later tests would run under the small one.
    ~PictureBudget() override { Pictures::setBudget(std::numeric_limits<size_t>::max()); }

    Sprite* show(const char* name, Vec2 at) { return scene->place(Sprite::create(name), {.at = at}); }
    // Long enough for what was drawn before to count as not drawn lately.
    void drawForThreeSeconds() {
        for (int frame = 0; frame < 180; ++frame) surface().draw();
    }

    static constexpr std::pair<const char*, Color> kColours[] = {
        {"a.png", kRed}, {"b.png", kBlue}, {"c.png", kGreen}, {"d.png", kWhite}};
};

TEST_F(PictureBudget, PastItOnlyPicturesThatNothingHoldsAreFreedAndTheyShowAgainWhenNeeded) {
    // Loads a.png and drops its sprite at once, which leaves a picture that nothing holds.
    show("a.png", {100, 100})->removeFromParent();
    Sprite* hidden = show("b.png", {200, 100});
    drawForThreeSeconds();
    hidden->setVisible(false);
    drawForThreeSeconds();
    show("c.png", {300, 100});
    surface().draw();
    EXPECT_EQ(Texture::pictureBytes(), 2 * kPicture) << "a was freed, and b is held though not drawn";
    // The budget limits what may be kept without need and is no hard cap: with b, c and d the
    // total goes to three pictures.
    show("d.png", {400, 100});
    surface().draw();
    EXPECT_EQ(Texture::pictureBytes(), 3 * kPicture) << "c was drawn a moment ago";
    hidden->setVisible(true);
    show("a.png", {500, 100});
    const Image picture = render();
    for (int at = 0; at < 4; ++at) {
        // From x = 200 on stand b, c, d and a, hence the index shifted by one that wraps round to
        // a.
        EXPECT_EQ(picture.colorAt(100 * at + 200, 100), kColours[(at + 1) % 4].second) << kColours[(at + 1) % 4].first;
    }
    EXPECT_EQ(Texture::pictureBytes(), 4 * kPicture) << "all four are held";
}

}  // namespace
