/*
 * Runs the commands of the hero buildings and the beacon tower. HeroCommand's click handler does
 * the checks they share and then calls the command's own showForm with the building it found. The
 * hero commands pick a tab of the one hero window before showing it, and the guide moves on only
 * after that. Curing follows the pattern of paid dialogs, with a static callBack that checks again
 * and pays back, while the harvest moves resources at once, without a question.
 */
#include "ui/commands/HeroCommands.h"

#include "data/Vars.h"
#include "data/rules/FormulaUtil.h"
#include "data/tables/HeroInfo.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/skill/HeroUpgradeSkillPanel.h"
#include "hero/souls/HeroFragView.h"
#include "modes/PenetratePanel.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/EffectUtil.h"
#include "units/buildings/Fenghuotai.h"
#include "units/buildings/HeroCamp.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr float kSpeechSeconds = 8;

bool isGuided() {
    return Vars::getInstance()->m_flagBeginner;
}

void showHeroWindow(HeroPanel* window) {
    window->m_beginnerGuiderId = GuideId::kHeroes;
    Navigator::show(window);
    if (isGuided()) BeginnerGuider::getInstance()->showNextGuiderView();
}

// Speaks only about the first guided hero, and says nothing while his souls allow neither
// composing nor a new star.
void explainFirstSouls() {
    const int status = HeroFragView::isCanStarLvUp(kFirstGuidedHero);
    if (status == SoulStatus::Nothing) return;
    const char* key = status == SoulStatus::CanCompose ? "firstSynthetize.xiaoju" : "firstRisingStar.xiaoju";
    TopLayer::get()->showXiaojuSpeechLayer(tr(key), kSpeechSeconds);
}

// A price of 0 stands for nothing to cure: no camp, or a hero who is already well. Callers use it
// as their test.
int curePrice(const HeroCamp* camp) {
    return camp && camp->secondsToHeal() > 0 ? FormulaUtil::time2Yuanbao(camp->secondsToHeal()) : 0;
}

}  // namespace

// The building is looked up at the click, not kept from init, so showForm can take a reference and
// need not check for null.
bool HeroCommand::init(int buildingTag, std::string_view icon, std::string_view captionKey) {
    const auto onClick = [this] {
        if (isFrequnceClick() || Navigator::hasValidateBoxing() || !building()) return;
        playClickSoud();
        showForm(*building());
    };
    return CommonMenu::init(buildingTag, {Face::Make, icon, captionKey}, {this, onClick});
}

void SetupHero::showForm(Building& camp) {
    HeroPanel* window = HeroPanel::getInstance();
    window->showHeroCamp(dynamic_cast<HeroCamp*>(&camp));
    showHeroWindow(window);
}

void HeroSetting::showForm(Building&) {
    HeroPanel* window = HeroPanel::getInstance();
    // The order decides. A Command guide wins over whatever mark the button carries, then the
    // pointer leads to the souls guide, then the ring to the souls tab. With no mark, a beginner
    // gets the hero search and others the manager.
    if (m_guideCode == GuideKind::Command) {
        window->showSkillUpgrade();
        if (auto* page = window->page<HeroUpgradeSkillPanel>()) page->upgradeGuider();
    } else if (hasGuidePointer()) {
        window->guide(HeroPanel::kSoulsGuide);
        explainFirstSouls();
    } else if (hasGuideRing()) {
        window->showHeroFrag();
    } else {
        isGuided() ? window->showHeroSearch() : window->showHeroManager();
    }
    showHeroWindow(window);
}

void HeroFrag::showForm(Building&) {
    Navigator::show(HeroFragPanel::create());
}

bool TreatHero::init(int buildingTag) {
    HeroCommand::init(buildingTag, "hero_treat.png", "btn.treat.hero");
    costChange();
    schedule(&TreatHero::costChange, 2);
    return true;
}

// For a camp that is gone, or a hero who has healed, curePrice gives 0 and the price last shown
// stays.
void TreatHero::costChange() {
    if (const int price = curePrice(dynamic_cast<HeroCamp*>(building()))) showPrice(ResourceType::Yuanbao, price);
}

void TreatHero::showForm(Building& building) {
    const auto* camp = dynamic_cast<HeroCamp*>(&building);
    const int price = curePrice(camp);
    // A price above 0 also proves that the cast found a camp, which is used below without another
    // check.
    if (price == 0) return;
    ResourceUsingForm::getInstance()->useYuanbaoWithConfirm(
        tr("btn.treat.hero"), tr("com.confirm.to.cure", price, HeroUtil::baseRow(camp->getHeroDtoData()->code).name),
        price, Callback::unbound([tag = m_buildingTag, price] { callBack(tag, price); }));
}

// The dialog's price comes along as paid, so exactly that sum can be given back, whatever the time
// left would cost by now.
void TreatHero::callBack(int campTag, int paid) {
    auto* camp = dynamic_cast<HeroCamp*>(findBuilding(campTag));
    // The hero may have healed while the dialog was open.
    if (!camp || camp->secondsToHeal() == 0)
        return ResourceUsingForm::getInstance()->addResource(ResourceType::Yuanbao, paid);
    _HeroDtoData* hero = camp->getHeroDtoData();
    hero->healEndTime = 0;
    DataInteraction::getInstance()->cureHeroAtOnce(hero->uid);
    // The hero may have no unit to wake; his data and the server are up to date by then in either
    // case.
    if (SoldierBase* unit = camp->getHeroUnit()) unit->recoverOk();
    camp->touchEnded(nullptr);
    AudioUtils::playSound(Sound::kFinishNow);
}

void TerrManage::showForm(Building&) {
    Navigator::show(PenetratePanel::create());
}

void ResHavest::showForm(Building& tower) {
    // Both are stored before either result is tested. Joined in one condition, a success with food
    // would skip the silver.
    const bool storedFood = store(tower.getDto().foodStorage, ResourceType::Food);
    const bool storedSilver = store(tower.getDto().silverStorage, ResourceType::Silver);
    // If nothing moved, because the tower was empty or the storages full, the server is not told
    // and the button stays for another try.
    if (!storedFood && !storedSilver) return;
    DataInteraction::getInstance()->requestCityResHavest();
    // A town war, fought away from this map, reckons the beacon tower's room from the record.
    if (_BuildingDtoData* record = Database::getInstance()->findBuilding(tower.getUid())) {
        record->silverStorage = tower.getDto().silverStorage;
        record->foodStorage = tower.getDto().foodStorage;
    }
    if (auto* beacon = dynamic_cast<Fenghuotai*>(&tower)) beacon->refreshStatus();
    // The collecting effects are children of this button, so it waits half a second to let them
    // show before it goes.
    runAction(act::sequence(act::delay(0.5f), act::removeSelf()));
}

// Moves as much as fits and lowers the tower's own count by it, through the reference: with 500
// waiting and room for 300, 300 go over and 200 stay. True only if something moved.
bool ResHavest::store(int& waiting, int resourceType) {
    if (waiting <= 0) return false;
    const bool food = resourceType == ResourceType::Food;
    const int room = Util::getTotalStroageAmount(food ? Code::FoodStorage : Code::SilverStorage, resourceType) -
                     (food ? playerDto().m_food : playerDto().m_silver);
    if (room <= 0) {
        ui::toast(tr(food ? "storage.not.enough.food" : "storage.not.enough.silver"));
        return false;
    }
    const int amount = std::min(waiting, room);
    ResourceUsingForm::getInstance()->addResource(resourceType, amount);
    waiting -= amount;
    place(EffectUtil::newCollectResParticle(1, resourceType), {.at = centre()});
    ui::toast(tr(food ? "city.recieve.food.num" : "city.recieve.silver.num", amount), kWhite);
    return true;
}
