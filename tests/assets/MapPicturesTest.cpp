/*
 * Checks that building levels, turret poses, fill steps and scaffolds have pictures of the size
 * the map expects. Names are built from the buildings table and from AIFactory's picture number
 * for a level, then looked up in Pictures. Pictures that stand on the map must fill the shared
 * canvas, while the bare ones must match the rectangle that sys.conf gives under their own name.
 * The last test checks the size of the ground and of the title.
 */
#include <fmt/format.h>

#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "pub/Engine.h"
#include "pub/Util.h"
#include "support/driver/Driver.h"
#include "units/AIFactory.h"

namespace {

constexpr int kBuildingCanvas = 1024;
constexpr int kFillSteps = 4;

class MapPictures : public Driver {
protected:
    MapPictures() {
        infos().load();
        m_sysConf.load();
    }

    static auto& buildings() { return infos().buildingsInfo->rows(); }

    // The foot point is the canvas's centre, so a picture on another canvas would stand in the wrong place.
    static void expectOnCanvas(const std::string& name) {
        const FramePtr frame = Pictures::find(name);
        // Leaves only this helper, before the null frame would be dereferenced, so the calling
        // loop goes on to the next picture.
        ASSERT_TRUE(frame) << name;
        EXPECT_EQ(frame->originalSize.width, kBuildingCanvas) << name;
        EXPECT_EQ(frame->originalSize.height, kBuildingCanvas) << name;
    }

    // The rectangle goes stale if a picture is baked again and "sys.conf" is not committed with it.
    void expectBareWithCut(const std::string& name) {
        const FramePtr frame = Pictures::find(name);
        ASSERT_TRUE(frame) << name;
        ASSERT_TRUE(m_sysConf.has(name)) << name;
        // The text from sys.conf is turned into a rectangle for a canvas of 1024. Only its width
        // and height are compared, so a cut that has merely moved would pass.
        const Rect cut = Util::cutImagePointParamGen(kBuildingCanvas, m_sysConf.getProp(name)).rect;
        EXPECT_EQ(frame->originalSize.width, cut.width) << name;
        EXPECT_EQ(frame->originalSize.height, cut.height) << name;
    }

    Conf m_sysConf{"sys.conf"};
};

TEST_F(MapPictures, EveryBuildingLevelHasItsPictureFloorAndRuins) {
    ASSERT_FALSE(buildings().empty());
    for (const auto& [key, row] : buildings()) {
        SCOPED_TRACE(key);
        const int picture = AIFactory::getAiLevelImage(row.lv, row.code);
        expectOnCanvas(fmt::format("{}-{}.png", row.code, picture));
        // A wall needs three joined pictures besides its plain one, each for the same picture
        // number.
        if (row.code == Code::Wall) {
            for (const char* join : {"left", "right", "both"})
                expectOnCanvas(fmt::format("{}-{}_{}.png", row.code, picture, join));
        }
        const char* floor = Const::isObstaclesBuilding(row.code) ? "obstacleFloor" : "floor";
        // A building 3 wide needs 3floor.png, or 3obstacleFloor.png if it is an obstacle. Width 1
        // is let off the floor but still needs ruins1.png.
        if (row.width > 1) EXPECT_TRUE(Pictures::exists(fmt::format("{}{}.png", row.width, floor)));
        EXPECT_TRUE(Pictures::exists(fmt::format("ruins{}.png", row.width)));
    }
}

TEST_F(MapPictures, EveryTurretLevelHasAnAtlasWithAllItsPoses) {
    // Each pair is the number of directions and the frames in each: 37 x 1 = 37 poses for the
    // first two, 7 x 6 = 42 for the mortar.
    const std::map<int, std::pair<int, int>> poses = {
        {Code::TigerCannon, {37, 1}}, {Code::XBow, {37, 1}}, {Code::Mortar, {7, 6}}};
    for (const auto& [code, shape] : poses) {
        const auto [directions, frameCount] = shape;
        const int topLevel = infos().buildingsInfo->getMaxLvModelData(code).lv;
        ASSERT_GT(topLevel, 0);
        // Takes the top level's picture number as the highest one and checks each number from 1 up
        // to it, whether or not a level uses it.
        for (int picture = 1; picture <= AIFactory::getAiLevelImage(topLevel, code); ++picture) {
            EXPECT_TRUE(Pictures::atlasExists(fmt::format("{}-{}.plist", code, picture)));
            // One counter covers both parts of the name. For the mortar, pose 20 is direction 20 /
            // 6 = 3 and frame 20 % 6 = 2, which gives the ending 30002.
            for (int pose = 0; pose < directions * frameCount; ++pose)
                expectOnCanvas(fmt::format("{}-{}-{}00{:02}.png", code, picture, pose / frameCount, pose % frameCount));
        }
    }
}

TEST_F(MapPictures, FillsAndScaffoldsMatchTheirCutRectangles) {
    for (const char* fill : {"12000-1", "12001-1", "12001-5", "12002-1", "12003-1", "12003-3"}) {
        for (int step = 0; step < kFillSteps; ++step) expectBareWithCut(fmt::format("{}-0000{}.png", fill, step));
    }
    for (const char* scaffold : {"up2.png", "up3.png", "up4.png"}) expectBareWithCut(scaffold);
}

TEST_F(MapPictures, TheGroundCoversTheMapAndTheTitleTheWindow) {
    constexpr float kGroundScale = 2.4794921875f;
    const Size ground = Pictures::get("pvpBg.png")->originalSize;
    // One source pixel covers about 2.48 units, more than the 2 units the tolerance spans, so a
    // single whole size fits: 1536 x 1153 pixels.
    EXPECT_NEAR(ground.width * kGroundScale, 3808, 1);
    EXPECT_NEAR(ground.height * kGroundScale, 2858, 1);
    const Size title = Pictures::get("firstPage.jpg")->originalSize;
    EXPECT_FLOAT_EQ(title.width, 1136);
    EXPECT_FLOAT_EQ(title.height, 640);
}

}  // namespace
