/*
 * Turns the game's actions into requests for the server. Apart from login(), the calls build a
 * request body and give it to send(), which numbers it, encodes it and queues it with Network. A
 * callback waits in m_callbacks under that number until takeCallback() fetches it for the answer.
 * With few exceptions nothing local changes here, so callers update their own data. The map is
 * used without a lock, so these calls belong on one thread.
 */
#include "net/DataInteraction.h"

#include "net/Database.h"
#include "net/Network.h"
#include "net/wire/Codec.h"
#include "net/wire/Requests.h"

namespace {

// Fills two fields of the login request, which are therefore equal in every login.
constexpr int kProtocolVersion = 102;

}  // namespace

DataInteraction* DataInteraction::getInstance() {
    return singleton<DataInteraction>();
}

// The body is encoded before the call returns, so callers may pass a temporary. The template is
// defined in this source file, which is where the calls that instantiate it stand.
template <class Body>
void DataInteraction::send(const Body& body, Callback callback) {
    const int seqId = getSeqId();
    // Stored before the message is queued, so the answer cannot come ahead of it. An empty
    // callback gets no entry: if request 57 has none, takeCallback(57) returns an empty one.
    if (callback) m_callbacks[seqId] = std::move(callback);
    Network::getInstance()->pushMsg(wire::encode(body, seqId));
}

// extract() takes the entry out of the map, so a callback is handed out once; asking again with
// the same number gives an empty one, which the caller has to expect.
Callback DataInteraction::takeCallback(int seqId) {
    auto entry = m_callbacks.extract(seqId);
    if (entry) return std::move(entry.mapped());
    // Also reached for a request sent without a callback, so this line alone does not mean that an
    // answer was lost.
    Log::line("we do not find 112");
    return {};
}

// AppDelegate::onForeground() sends this on the return to the game, unless the player was away in
// an SDK screen.
void DataInteraction::sendHeatbeat() {
    send(request::Heartbeat{});
}

// Bypasses send(), so it draws no number from getSeqId() and registers no callback.
void DataInteraction::login(const std::string& account, const std::string& loginKey, bool relogin) {
    Message message = wire::encode(request::Login{account, kProtocolVersion, kProtocolVersion, loginKey, relogin});
    if (relogin) {
        // A relogin goes ahead of what is still queued. Behind two older requests it would have
        // its turn after both, and while the gate in Connection is shut those would be taken out
        // and dropped first.
        Network::getInstance()->pushFrontMsg(std::move(message));
    } else {
        Network::getInstance()->pushMsg(std::move(message));
    }
}

// The id is read from playerDto() at the time of the call, so the player's data has to be there
// already.
void DataInteraction::reGetPlayerData(Callback callback) {
    send(request::ReloadPlayer{playerDto().m_playerId}, std::move(callback));
}

void DataInteraction::setPlayerName(const std::string& name) {
    send(request::SetPlayerName{name});
}

void DataInteraction::setBeginerProcess(int finished, int task, int step, const std::string& note) {
    send(request::SaveGuide{finished, task, step, note});
}

// The request wants the player's own id before the visited one. Both are integers, so swapping
// them would still compile.
void DataInteraction::visitThatPlayer(const std::string& name, int playerId, int serverNumber, Callback callback) {
    send(request::VisitPlayer{playerDto().m_playerId, playerId, serverNumber, name}, std::move(callback));
}

void DataInteraction::buyPhysicalPower(int purchases) {
    send(request::BuyStamina{purchases});
}

void DataInteraction::resetAllPVEData() {
    // Marked before the request leaves, and not cleared here. No callback is registered, so
    // whatever handles the answer has to find its own way to it.
    Database::getInstance()->m_newDayAsked = true;
    send(request::DailyReset{});
}

void DataInteraction::sendHaveMeal() {
    send(request::HaveMeal{});
}

void DataInteraction::requestCheckServerTimeMsg(int serverTime) {
    send(request::CheckServerTime{serverTime});
}

void DataInteraction::updateEvilInvadeStage(int won) {
    // Braces refuse to narrow an int, hence the cast. It keeps the low 16 bits: 1 stays 1, but
    // 70000 would become 4464.
    send(request::InvasionResult{static_cast<uint16_t>(won)});
}

void DataInteraction::warOfEvilInvadeStart() {
    send(request::InvasionStart{});
}

// Takes the building's code and a localId, where the calls for a standing building take its id.
void DataInteraction::establishOneBuilding(int code, int column, int row, uint64_t localId) {
    send(request::PlaceBuilding{code, column, row, localId});
}

void DataInteraction::upgrageOneBuilding(uint64_t id, Callback callback) {
    send(request::UpgradeBuilding{id}, std::move(callback));
}

// BuildingMoveSender calls this for each queued move. A direct call skips both its merging of
// repeated moves and its update of Database.
void DataInteraction::moveOneBuilding(uint64_t id, int column, int row) {
    send(request::MoveBuilding{id, column, row});
}

void DataInteraction::normalFinishBuilding(uint64_t id) {
    send(request::FinishBuilding{id});
}

// Differs from the normal finish in the request type alone; both carry just the id, so the caller
// has to choose the right one.
void DataInteraction::fastFinishBuilding(uint64_t id) {
    send(request::FastFinishBuilding{id});
}

void DataInteraction::collectResource(uint64_t id, int amount, Callback callback) {
    send(request::CollectResource{id, amount}, std::move(callback));
}

void DataInteraction::cancelUpgradingBuilding(uint64_t id) {
    send(request::CancelUpgrade{id});
}

void DataInteraction::sellBuilding(uint64_t id) {
    send(request::SellBuilding{id});
}

// The one obstacle request that can report back; finishing, cancelling and removing at once take
// no callback.
void DataInteraction::moveOffObstaclesStart(uint64_t id, Callback callback) {
    send(request::StartObstacleRemoval{id}, std::move(callback));
}

void DataInteraction::moveOffObstaclesDone(uint64_t id) {
    send(request::FinishObstacleRemoval{id});
}

void DataInteraction::cancelDestroyObstacles(uint64_t id) {
    send(request::CancelObstacleRemoval{id});
}

void DataInteraction::moveOffObstaclesAtOnce(uint64_t id) {
    send(request::FastObstacleRemoval{id});
}

void DataInteraction::updateXBowBullet(uint64_t id) {
    send(request::ReloadCrossbow{id});
}

void DataInteraction::updateXBowShotDierctor(uint64_t id, int mode) {
    send(request::SetCrossbowMode{id, mode});
}

void DataInteraction::buyGood(int shieldKind, Callback callback) {
    // Cast to 16 bits for the same reason as in updateEvilInvadeStage(), so the kind has to lie
    // between 0 and 65535.
    send(request::BuyShield{static_cast<uint16_t>(shieldKind)}, std::move(callback));
}

// The player id comes from the caller here and not from playerDto().
void DataInteraction::yuanbaoToResourceTime(int playerId, int fromShop, int resourceType, int amount) {
    Log::line("*****元宝兑换资源请求");
    send(request::BuyResource{playerId, fromShop, resourceType, amount});
}

void DataInteraction::requestUpgradeSoldierSpell(int code) {
    send(request::StartResearch{code});
}

void DataInteraction::normalFinishSoldierSpellUpgrage(int code) {
    send(request::FinishResearch{code});
}

// The seconds left are the caller's figure at the moment of the call and go out as given, as in
// the other fast requests that carry them.
void DataInteraction::fastFinishSoldierSpellUpgrage(int code, int secondsLeft) {
    send(request::FastFinishResearch{code, secondsLeft});
}

void DataInteraction::requestUnlockSoldierSpell(int code, int level) {
    send(request::UnlockResearch{code, level});
}

void DataInteraction::addSoldiersToTrainQueue(uint64_t barrackId, int code, int count) {
    send(request::TrainSoldiers{barrackId, code, count});
}

// Takes the same values as addSoldiersToTrainQueue(). The request type tells removing from adding,
// so the count needs no minus sign.
void DataInteraction::subSoldiersFromTrainQueue(uint64_t barrackId, int code, int count) {
    send(request::CancelSoldiers{barrackId, code, count});
}

void DataInteraction::requestFastTrainingSoldier(uint64_t barrackId, int secondsLeft) {
    send(request::FastTrainSoldiers{barrackId, secondsLeft});
}

void DataInteraction::produceOneSpell(uint64_t forgeId, int code) {
    send(request::ProduceSpell{forgeId, code});
}

// The position goes out unchanged and counts from one: a caller holding the zero-based index 2 has
// to pass 3.
void DataInteraction::cancelProducingSpell(uint64_t forgeId, int code, int positionFromOne) {
    send(request::CancelSpell{forgeId, code, positionFromOne});
}

void DataInteraction::requestFastProducingSpell(uint64_t forgeId, int secondsLeft) {
    send(request::FastProduceSpells{forgeId, secondsLeft});
}

void DataInteraction::searchPlayerInfo(int searchMode, Callback callback) {
    // The signed 16-bit field holds -32768 to 32767; a mode of 40000 would arrive as -25536.
    send(request::SearchOpponent{static_cast<int16_t>(searchMode)}, std::move(callback));
}

void DataInteraction::searchThatPlayerInfo(const std::string& name, Callback callback) {
    send(request::SearchPlayer{name}, std::move(callback));
}

void DataInteraction::pvpStart(int opponentId) {
    send(request::StartRaid{opponentId});
}

// Carries the same statistics type as the final report, but takes no callback, so it suits
// repeated sending during a fight.
void DataInteraction::realTimeUploadFightingStatistics(const _EndFightingStatisticsData& statistics) {
    send(request::RaidProgress{statistics});
}

void DataInteraction::endFightingStatistics(const _EndFightingStatisticsData& statistics, Callback callback) {
    send(request::EndRaid{statistics}, std::move(callback));
}

void DataInteraction::uploadDispatchData(uint64_t fightId, const std::string& record) {
    Log::write("battle record of {} bytes: {}", record.size(), record);
    send(request::UploadBattleRecord{fightId, record});
}

void DataInteraction::getResourcesForCraw() {
    send(request::TakeRaidBonus{});
}

void DataInteraction::uploadTombstoneData(int playerId, bool keep) {
    Database& database = *Database::getInstance();
    // Emptying the pending list while taking it means that a later call sends just the tombstones
    // added since.
    const auto pending = std::exchange(database.newTombstones, {});
    // Replaces the kept list and does not add to it. With three pending it becomes those three; a
    // second call straight after, again with keep set, would leave it empty.
    if (keep) database.tombstones = pending;
    // Sent even when nothing is pending; the list is then empty.
    send(request::UploadTombstones{playerId, pending});
}

void DataInteraction::clickTombstoneGetData() {
    send(request::CollectTombstones{});
}

// On leaving the game in a battle this is queued after the last tally, and the process ends soon
// afterwards, so no callback could be served.
void DataInteraction::forceExitWhenInWar() {
    send(request::AbandonBattle{});
}

void DataInteraction::requestWarRecord() {
    send(request::DefenceReports{});
}

void DataInteraction::requestWarPlaybackData(uint64_t reportId, Callback callback) {
    send(request::Replay{reportId}, std::move(callback));
}

void DataInteraction::fastRevenge(int playerId, int secondsLeft) {
    send(request::FastRevenge{playerId, secondsLeft});
}

void DataInteraction::queryCheckpoints(int stageId, Callback callback) {
    send(request::Stage{stageId}, std::move(callback));
}

void DataInteraction::checkpointsEndFightingStatistics(const _CheckpointsEndFightingStatisticsData& result) {
    send(request::EndStage{result});
}

// Takes the same result type as a stage that was fought; just the request type marks it as a
// sweep.
void DataInteraction::queryGameStageSweep(const _CheckpointsEndFightingStatisticsData& result) {
    send(request::SweepStage{result});
}

void DataInteraction::resetChallengeCount(int stageId) {
    send(request::ResetStageCount{stageId});
}

void DataInteraction::requestRecruitHeros(int kind, int price, Callback callback) {
    send(request::Recruit{kind, price}, std::move(callback));
}

void DataInteraction::sendFragComponent(int heroCode, Callback callback) {
    // The field is an unsigned 64-bit number, so the code must not be negative: -1 would turn into
    // the largest value.
    send(request::ComposeHero{static_cast<uint64_t>(heroCode)}, std::move(callback));
}

void DataInteraction::cureHeroAtOnce(uint64_t heroId) {
    send(request::CureHero{heroId});
}

// Camp first, then hero. Both are 64-bit ids, so the compiler does not notice a swap.
void DataInteraction::putHero(uint64_t campId, uint64_t heroId) {
    send(request::PutHero{campId, heroId});
}

void DataInteraction::sendHeroUpgradeStar(uint64_t heroId, Callback callback) {
    send(request::UpgradeHeroStar{heroId}, std::move(callback));
}

void DataInteraction::sendHeroUpgradeSkill(uint64_t heroId, const std::vector<CodeCount>& materials) {
    send(request::UpgradeHeroSkill{heroId, materials});
}

void DataInteraction::sendHeroAddExp(uint64_t heroId, const std::vector<_HeroExpPill>& pills) {
    send(request::AddHeroExp{heroId, pills});
}

void DataInteraction::sendBuyMaterial(int code) {
    send(request::BuyMaterial{code});
}

void DataInteraction::refreshHeroTalent(uint64_t heroId, Callback callback) {
    send(request::RefreshTalent{heroId}, std::move(callback));
}

// Names the hero but no talent, so the choice between the old and the refreshed one is the whole
// message.
void DataInteraction::replaceHeroTalent(uint64_t heroId, Callback callback) {
    send(request::ReplaceTalent{heroId}, std::move(callback));
}

void DataInteraction::requestCityInfo(Callback callback) {
    send(request::SearchCity{}, std::move(callback));
}

void DataInteraction::robCityFightStart(uint64_t cityId) {
    send(request::StartCityFight{cityId});
}

// Resource type, amount, win and stars are four integers in a row; a mistaken order compiles and
// reaches the server as wrong results.
void DataInteraction::robCityFightFinish(uint64_t cityId, int held, const std::string& ownerName, int resourceType,
                                         int amount, int win, int stars, const std::string& troopsUsed,
                                         const std::string& note) {
    send(request::EndCityFight{cityId, held, ownerName, resourceType, amount, win, stars, troopsUsed, note});
}

void DataInteraction::requestOneCityInfo(uint64_t cityId, Callback callback) {
    send(request::CityGarrison{cityId}, std::move(callback));
}

void DataInteraction::requestCityResRecieve(uint64_t cityId) {
    send(request::CollectCity{cityId});
}

// Three ids of one type, city, camp and hero; the log line shows them in the order in which they
// are sent.
void DataInteraction::requestCityPutHero(uint64_t cityId, uint64_t campId, uint64_t heroId) {
    Log::write("requestCityPutHero cityId={}, campId={}, heroId={}", cityId, campId, heroId);
    send(request::PutCityHero{cityId, campId, heroId});
}

// Carries no city id, unlike requestCityResRecieve(), which collects from the one city it names.
void DataInteraction::requestCityResHavest() {
    send(request::HarvestBeacon{});
}

void DataInteraction::requestCityRecord() {
    send(request::CityReports{});
}

void DataInteraction::requestCityReward(uint64_t reportId) {
    send(request::ClaimCityReport{reportId});
}

void DataInteraction::requestCompetitionPlayers(int skippedCooldown, Callback callback) {
    send(request::ArenaOpponents{static_cast<int16_t>(skippedCooldown)}, std::move(callback));
}

void DataInteraction::requestCompetitionFightingStart(int opponentId, const std::string& name, Callback callback) {
    send(request::StartArenaFight{opponentId, name}, std::move(callback));
}

// Repeats the opponent's id and name from the start request, as no fight number is passed; the
// caller has to keep both until the fight ends.
void DataInteraction::competitionFightEnd(int opponentId, const std::string& name, int win, const std::string& lineUp) {
    send(request::EndArenaFight{opponentId, name, win, lineUp});
}

void DataInteraction::requestCanelCompetition(int opponentId) {
    send(request::CancelArenaFight{opponentId});
}

// The line-up is a string that the caller has already put together; it is passed on as it is.
void DataInteraction::changeCompetitionHeros(const std::string& lineUp) {
    send(request::SetArenaLineUp{lineUp});
}

void DataInteraction::requestCompetitionDefendRecord() {
    send(request::ArenaReports{});
}

void DataInteraction::requestResetCompetitionChallenge() {
    send(request::ResetArena{});
}

// This ranking and the next use the player's own id and name from playerDto(), while the two after
// them take both from the caller.
void DataInteraction::requestRankingListData(Callback callback) {
    send(request::WarRanking{playerDto().m_playerId, playerDto().m_playerName}, std::move(callback));
}

void DataInteraction::requestRankingWSRYData(Callback callback) {
    send(request::GloryRanking{playerDto().m_playerId, playerDto().m_playerName}, std::move(callback));
}

void DataInteraction::requestRankingMRXRData(int playerId, const std::string& name, Callback callback) {
    send(request::GainRanking{playerId, name}, std::move(callback));
}

void DataInteraction::requestRankingJJFYData(int playerId, const std::string& name, Callback callback) {
    send(request::ArenaRanking{playerId, name}, std::move(callback));
}

void DataInteraction::getAchivementReward(int code, int level) {
    send(request::ClaimAchievement{code, level});
}

void DataInteraction::requestNewAchievementAlreadyRead() {
    send(request::MarkAchievementsRead{});
}

void DataInteraction::getRankingListReward(int kind, int value) {
    send(request::ClaimReward{kind, value});
}

void DataInteraction::reSignUp(int kind) {
    send(request::ReSign{kind});
}

void DataInteraction::exchangePresent(const std::string& coupon, int giftKind) {
    send(request::RedeemCoupon{coupon, giftKind});
}

// Both states travel in every update, so a caller that changes one also has to pass the present
// value of the other.
void DataInteraction::updateMessageStatus(int mailId, int mailType, int read, int claimed) {
    send(request::UpdateMail{mailId, mailType, read, claimed});
}

void DataInteraction::updateActivityStates(int id, int state) {
    send(request::UpdateActivity{id, state});
}

void DataInteraction::dayRechargeGetReward(int giftId) {
    send(request::ClaimDayRecharge{giftId});
}

void DataInteraction::recieveRechargeRward(int goodsCode) {
    send(request::ClaimMonthCard{goodsCode});
}

void DataInteraction::requestShopHeroBuy(int shopType, int code) {
    send(request::BuySpecialShop{shopType, code});
}

void DataInteraction::requestShopHeroRefresh(int shopType) {
    send(request::RefreshSpecialShop{shopType});
}

void DataInteraction::requestBackMarketBuy(int shopType, int code) {
    send(request::BuyBlackMarket{shopType, code});
}

// Has no shop type to pass, although buying from the same market does.
void DataInteraction::requestBackMarketRefresh() {
    send(request::RefreshBlackMarket{});
}

// Name and text are both strings, so their order here matters and the compiler does not check it.
void DataInteraction::sendPublicMsg(int playerId, const std::string& name, const std::string& text) {
    send(request::Chat{playerId, name, text});
}

// The body is empty; the request type says everything, and without a callback the answer has to be
// handled elsewhere.
void DataInteraction::requestChatRoomInfo() {
    send(request::ChatHistory{});
}
