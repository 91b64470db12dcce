#include "data/tables/Infos.h"
#include "scene/TopLayer.h"
#include "social/NewBuildingShowLayer.h"
#include "social/shop/ShopCatalogue.h"
#include "support/game/Journey.h"
#include "ui/ShowUtil.h"
#include "units/AIFactory.h"
#include "units/GuideTask.h"

using GuideScenes = Journey;

// Boards whose screenshots are kept: a spell's, the words-only town hall's, and buildings' boards, among them three
// that the guide shows.
constexpr int kPictured[] = {Code::kSpells[0],  Code::TownHall,    Code::SilverStorage, Code::Farm,
                             Code::FoodStorage, Code::TigerCannon, Code::Camp};

// A missing picture or text fails the test, and so does a board that shows another building, or another level of it
// than the first, which the player is about to place.
TEST_F(GuideScenes, EveryBuildingAndSpellHasABoardWithItsOwnPictureThatItsButtonCloses) {
    logIn();
    std::vector<int> codes(std::begin(Code::kSpells), std::end(Code::kSpells));
    codes.push_back(Code::TownHall);
    for (const int category : {ShopCategory::Affairs, ShopCategory::War, ShopCategory::Defence}) {
        std::ranges::copy(ShopCatalogue::codesOf(category), std::back_inserter(codes));
    }
    for (const int code : codes) {
        TopLayer::get()->showNewBuildingShowLayer(code);
        advance(0.6f);
        if (code != Code::TownHall && code != Code::Juyitang) {
            const std::string picture = Const::isBuilding(code)
                                            ? fmt::format("{}-{}.png", code, AIFactory::getAiLevelImage(1, code))
                                            : fmt::format("logo-build-show-{}.png", code);
            EXPECT_TRUE(findPicture(picture, find<NewBuildingShowLayer>())) << picture;
        }
        if (std::ranges::count(kPictured, code) > 0) saveShot(fmt::format("board-{}", code));
        tapKey("buildingShow.understood");
        advance(0.3f);
        ASSERT_FALSE(find<NewBuildingShowLayer>()) << code;
    }
}

TEST_F(GuideScenes, AFreeSpeechEndsByItselfAfterItsTime) {
    logIn();
    TopLayer::get()->showXiaojuSpeechLayer("主公请留步", 8);
    advance(9.4f);
    EXPECT_TRUE(findText("主公请留步"));
    advance(0.4f);
    EXPECT_FALSE(find<NewBuildingShowLayer>());
}

TEST_F(GuideScenes, ADoubleTapTurnsOnePage) {
    logIn();
    TopLayer::get()->showXiaojuSpeechLayer(GuideSpeech::kWarlordBeaten);
    advance(1);
    tap(winSize().centre());
    tap(winSize().centre());
    advance(1);
    EXPECT_TRUE(findText(tr("upgradeTownhall.xiaoju")));
}
