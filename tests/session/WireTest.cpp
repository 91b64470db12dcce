/*
 * Pins down the bytes of the network protocol and the cutting of a byte stream into frames.
 * Messages are encoded and compared with bytes written in hexadecimal, or decoded from them,
 * checked field by field and encoded again. Where many fields are checked, their values mostly
 * count up in wire order, so two swapped fields show at once. The later tests feed broken counts
 * and split or spoiled streams, and check that nothing is read past the end and that good frames
 * still come out.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "net/DataPacket.h"
#include "net/wire/Codec.h"
#include "net/wire/FrameCutter.h"
#include "net/wire/Replies.h"
#include "net/wire/Requests.h"

// Client and server share the codec, so the bytes here are written out by hand.
namespace {

using testing::ElementsAre;

// Groups of hexadecimal digits, two for each byte, in wire order.
std::string bytes(const std::string& hex) {
    // The spaces are for the reader alone, but each group needs an even number of digits: a last
    // odd digit would be read as a byte of its own. "04000000" gives the four bytes 4, 0, 0, 0.
    std::string result;
    std::istringstream groups(hex);
    for (std::string group; groups >> group;) {
        for (size_t i = 0; i < group.size(); i += 2) result += static_cast<char>(std::stoi(group.substr(i, 2), {}, 16));
    }
    return result;
}

template <class Body>
std::string bodyOf(const Body& body) {
    // Drops the frame's head, so the tests below compare the fields alone.
    return wire::encode(body).getBody();
}

// Also checks that the fields use up the bytes exactly, and write the same bytes back.
template <class Body>
Body read(const std::string& hex) {
    // Two checks work together. Reading too much sets the overrun, and reading too little loses
    // bytes that are then missing when the body is written again.
    Message message({}, bytes(hex));
    auto body = wire::decode<Body>(message);
    EXPECT_FALSE(message.overrun());
    EXPECT_EQ(bodyOf(body), bytes(hex));
    return body;
}

// Takes out all the frames that are complete so far. The cutter belongs to the caller and keeps an
// unfinished rest for the next call.
std::vector<int> cutSequenceIds(FrameCutter& cutter, std::string_view stream) {
    std::vector<int> ids;
    cutter.append(stream);
    while (auto message = cutter.next()) ids.push_back(message->getHead().m_seqId);
    return ids;
}

std::string frame(int seqId, const std::string& text = "hello") {
    return wire::encode(reply::ScrollNotice{text}, seqId).enpacket();
}

TEST(Wire, FramesMatchTheProtocolByteForByte) {
    // The head has 20 bytes: mark, two zero bytes, body length, message id, error, sequence number
    // and four more zero bytes. The length 0x17 is 23: the text "abc" takes 4 + 4, the two numbers
    // 4 each, the empty text 4 + 1 and the last field 2.
    EXPECT_EQ(
        wire::encode(request::Login{"abc", 102, 102, "", 1}).enpacket(),
        bytes("FFFF 0000 17000000 204E 0000 00000000 00000000  04000000 61626300 66000000 66000000 0100000000 0100"));
    EXPECT_EQ(wire::encode(request::Heartbeat{}, 7).enpacket(),
              bytes("FFFF 0000 00000000 6600 0000 07000000 00000000"));
    // Numbers have their low byte first, so sequence number 0x102 becomes 02 01 00 00. The error
    // is signed: FAFF is 0xFFFA, or -6.
    EXPECT_EQ(wire::encode(reply::UpgradeStarted{}, 0x102, ErrorId::NoWorker).enpacket(),
              bytes("FFFF 0000 00000000 A79C FAFF 02010000 00000000"));
}

TEST(Wire, RequestsKeepTheirFieldOrderAndWidths) {
    // The eight different bytes of the id would show a swapped half or a cut one, and -1 must fill
    // all four bytes with FF.
    EXPECT_EQ(bodyOf(request::MoveBuilding{0x0102030405060708, 12, -1}), bytes("0807060504030201 0C000000 FFFFFFFF"));
    // Positions travel as whole numbers of two bytes, cut towards zero: 3.9 becomes 3 and -2.5
    // becomes -2, which is FEFF.
    EXPECT_EQ(bodyOf(request::UploadTombstones{9, {{3.9f, -2.5f}}}), bytes("09000000 0100 0300 FEFF"));
    // The second of the numbered texts travels last: 31, 33, 34, 35, 36, 37 and then 32.
    EXPECT_EQ(bodyOf(request::EndRaid{{1, "n", 2, 3, 4, 5, 6, 7, 8, 9, 10, "1", "2", "3", "4", "5", "6", "7"}}),
              bytes("01000000 020000006E00 02000000 03000000 04000000 05000000 06000000 0700 0800 0900 0A00 "
                    "020000003100 020000003300 020000003400 020000003500 020000003600 020000003700 020000003200"));

    const _CheckpointsEndFightingStatisticsData result{1, 2, 3, 4, "1", "2", "3", 5, 6};
    EXPECT_EQ(bodyOf(request::EndStage{result}),
              bytes("01000000 0200 03000000 04000000 020000003100 020000003200 020000003300 05000000"));
    // Sweeping sends the same record in a shorter form. It leaves out the number 2 and the text
    // "2", and sends the 6, which ending a stage leaves out, ahead of the 5.
    EXPECT_EQ(bodyOf(request::SweepStage{result}),
              bytes("01000000 03000000 04000000 020000003100 020000003300 0600 05000000"));
}

TEST(Wire, ThePlayerRecordKeepsItsFieldOrder) {
    // The counted values run from 1 to 0x2B, which is 43. The two texts, the flag for being
    // attacked and the FFFFFFFF of the VIP state stand outside the count and are checked
    // separately.
    const auto player = read<reply::Player>(
        "01000000 020000006100 0200 03000000 04000000 05000000 06000000 07000000 08000000 09000000 0A00 0B000000 "
        "0C00 0D000000 0E000000 020000006200 0100 0F000000 FFFFFFFF 1000 11000000 12000000 13000000 14000000 "
        "15000000 16000000 17000000 18000000 19000000 1A000000 1B00 1C00 1D000000 1E000000 1F000000 20000000 21000000 "
        "22000000 23000000 24000000 25000000 26000000 27000000 28000000 29000000 2A000000 2B000000");
    const PlayerDto& p = player.dto;
    EXPECT_EQ(p.m_playerName + player.guideData, "ab");
    EXPECT_TRUE(p.m_beingAttacked);
    // FFFFFFFF reads as -1, the state without an end.
    EXPECT_EQ(p.m_vipState, VipState::Unlimited);

    // clang-format off
    const int inWireOrder[] = {
        p.m_playerId, p.m_level, p.m_exp, p.m_glory, p.m_fightingPower, p.guradTime, p.m_gold, p.m_silver, p.m_food,
        p.m_hasSetPlayerName, static_cast<int>(p.m_serverTime), player.guideFinished, player.guideTask,
        player.guideStep, p.m_attackEndTime, p.m_vipLevel, p.m_vipExp, p.m_signCount, p.m_reSignCount,
        player.townHallLevel, p.m_guardBuyCount, p.m_physicalPower, p.m_physicalPowerTime, p.m_physicalPowerBought,
        p.m_sweepCount, p.m_dailyResetTime, p.m_lunchTaken, p.m_dinnerTaken, p.m_serverNumber, p.m_honor,
        p.m_newbieTime, p.m_evilInvadeStage, p.m_evilInvadeTime, p.m_citySearchPeriod, p.m_citySearchDeadline,
        p.m_competitionCount, p.m_competitionCD, p.m_competitionResetCount, p.m_heroCoin, p.m_gloryCoin,
        p.m_heroShopRefreshCount, p.m_gloryShopRefreshCount, p.m_blackMarketRefreshCount};
    // clang-format on
    int expected = 0;
    // A field that is moved, lost or read in the wrong width breaks the count at its own place, so
    // the failure points to it.
    for (const int value : inWireOrder) EXPECT_EQ(value, ++expected);
}

TEST(Wire, BuildingsAndHeroesTravelInTheFormOfTheirReply) {
    // The player's own buildings send the code before the uid: C832 is 0x32C8, or 13000. In a raid
    // the uid comes first, so the two replies cannot share one layout.
    const auto own = read<reply::Buildings>(
        "0100 C8320000 0100000000000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 "
        "0900 0A00 0B00 0C00 0D000000 0E000000 0F00");
    const _BuildingDtoData barrack{.uid = 1,
                                   .code = 13000,
                                   .level = 2,
                                   .stateTime = 5,
                                   .column = 3,
                                   .row = 4,
                                   .repairState = 12,
                                   .lastActionTime = 6,
                                   .silverStorage = 7,
                                   .foodStorage = 8,
                                   .underConstruction = 9,
                                   .gemReward = 10,
                                   .expReward = 11,
                                   .flagBuildOneMoreSoldier = 13,
                                   .ammunition = 14,
                                   .extraState = 15};
    EXPECT_THAT(own.items, ElementsAre(barrack));

    // The last two numbers of a raided building depend on its kind. For the crossbow they are
    // ammunition and extra state, DC05 or 1500 and then 1; for the mine they are silver and food,
    // 100 and 200.
    const auto raid = read<reply::Opponent>(
                          "01000000 0100000000 02000000 03000000 04000000 05000000 0200 "
                          "0100000000000000 032B0000 02000000 0100 03000000 04000000 DC050000 01000000 "
                          "0200000000000000 E02E0000 02000000 0000 03000000 04000000 64000000 C8000000 "
                          "0100 A8610000 0100000000000000 0200000000000000 03000000 04000000 05000000 06000000 "
                          "07000000 0800000000000000")
                          .value;
    const _BuildingDtoData crossbow{.uid = 1,
                                    .code = 11011,
                                    .level = 2,
                                    .column = 3,
                                    .row = 4,
                                    .underConstruction = 1,
                                    .ammunition = 1500,
                                    .extraState = 1};
    const _BuildingDtoData mine{
        .uid = 2, .code = 12000, .level = 2, .column = 3, .row = 4, .silverStorage = 100, .foodStorage = 200};
    const _HeroDtoData hero{.uid = 1,
                            .code = 25000,
                            .campId = 2,
                            .level = 3,
                            .star = 4,
                            .skillLevel = 5,
                            .talentType = 6,
                            .talentLevel = 7,
                            .cityId = 8};
    EXPECT_THAT((std::array{raid.food, raid.silver, raid.glory}), ElementsAre(3, 4, 5));
    EXPECT_THAT(raid.buildings, ElementsAre(crossbow, mine));
    EXPECT_THAT(raid.heroes, ElementsAre(hero));
}

TEST(Wire, RecordsThatTravelInAnotherOrderThanTheyAreKept) {
    // In the three records below a value is mostly the field's place on the wire, so the list of
    // fields beside it spells out that order.
    const auto item =
        read<reply::BlackMarket>("0100 02000000 0300 0100 01000000 02000000 03000000 04000000 0500").items.at(0);
    EXPECT_THAT((std::array{item.code, item.currency, item.cost, item.count, item.bought}), ElementsAre(1, 2, 3, 4, 5));

    const auto npc =
        read<reply::Stage>("01000000 0000 0100 01000000 02000000 03000000 04000000 05000000 0600").value.npcs.at(0);
    EXPECT_THAT((std::array{npc.code, npc.star, npc.level, npc.column, npc.row, npc.side}),
                ElementsAre(1, 2, 3, 4, 5, 6));

    // Gold, the tenth field, is 50C3 or 50,000 instead of 10. A signed number of two bytes ends at
    // 32,767, so a field read too narrow would show.
    const auto mail =
        read<reply::Mail>(
            "0100 01000000 02000000 0300 0400 05000000 06000000 07000000 08000000 09000000 50C30000 0B000000 0C000000 "
            "0D000000 0E000000 0F000000 10000000 11000000 020000006100 020000006200 12000000 13000000")
            .items.at(0);
    EXPECT_THAT(
        (std::array{mail.status, mail.type, mail.giftId, mail.exp, mail.gold, mail.sweepTickets, mail.heroCoin}),
        ElementsAre(4, 5, 6, 7, 50'000, 17, 19));
}

TEST(Wire, ATextEndsAtItsFirstNulButTakesItsWholeCount) {
    // The first text counts six bytes, "ab", a nul, "cd" and a nul. The reader gives "ab" but
    // moves on by all six, or the texts behind it would start in the wrong place.
    Message message({}, bytes("06000000 616200636400  00000000  02000000 7879  2A00"));
    EXPECT_EQ(message.read_string(), "ab");
    EXPECT_EQ(message.read_string(), "");
    // A text may also come without a closing nul; then its count alone ends it.
    EXPECT_EQ(message.read_string(), "xy");
    // The number after the texts proves that the reader stands where it should.
    EXPECT_EQ(message.read_short(), 42);
    EXPECT_EQ(Message(message).read_string(), "ab") << "a copy reads from the start";
}

TEST(Wire, CountsThatLieReadNothingPastTheBody) {
    // The counts are missing, cut in half, -1, the smallest and the largest signed number, and 3
    // with two bytes left. Each gives an empty text and the overrun mark, not a shortened text.
    for (const char* hex : {"", "0500", "FFFFFFFF 6100", "00000080 6100", "FFFFFF7F 6100", "03000000 6100"}) {
        Message message({}, bytes(hex));
        EXPECT_EQ(wire::decode<reply::ScrollNotice>(message).value, "") << hex;
        EXPECT_TRUE(message.overrun()) << hex;
    }
    // The list claims far more entries than the body holds. The pair 1 and 2 is whole and stays,
    // while the lone 3 is half an entry and is dropped.
    Message list({}, bytes("FFFF 01000000 02000000 03000000"));
    EXPECT_THAT(wire::decode<reply::Troops>(list).items, ElementsAre(CodeCount{1, 2}));
    EXPECT_TRUE(list.overrun());
}

TEST(Wire, ABodyGrowsWithItsContent) {
    // At 4 bytes each, 2000 stones make 8000 bytes after the 6 of the id and the count. The
    // positions are whole numbers, so cutting the fractions changes nothing.
    const std::vector<Tombstone> tombstones(2000, {7, 8});
    Message message = wire::encode(request::UploadTombstones{1, tombstones});
    EXPECT_EQ(wire::decode<request::UploadTombstones>(message).tombstones, tombstones);
}

TEST(Wire, APendingActionReadsBackAfterEachRewind) {
    // The id needs more than 32 bits, so a field read or written too narrow would lose its upper
    // half.
    DataPacket packet(DataPacket::Training, 0x1'0000'0002, 21000);
    for (int pass = 0; pass < 2; ++pass, packet.rewind()) {
        EXPECT_EQ(packet.read_ulong(), 0x1'0000'0002u);
        EXPECT_EQ(packet.read_int(), 21000);
    }
    DataPacket text;
    text.write_string("a");
    // A packet counts its texts in two bytes, where a message uses four. The closing nul is
    // counted in both.
    EXPECT_EQ(text.getBody(), bytes("0200 6100"));
}

TEST(FrameCutting, FramesComeOutWholeWhereverTheStreamIsSplit) {
    // This text contains the same two bytes that begin a frame. The cutter must go by the length
    // in the head and not look for the mark inside a body.
    const std::string first = frame(1, "\xFF\xFF");
    const std::string stream = first + wire::encode(reply::Heartbeat{}, 2).enpacket();
    // Both ends are included, so the stream also arrives whole with an empty piece before or after
    // it. A fresh cutter for each split keeps one case from helping the next.
    for (size_t split = 0; split <= stream.size(); ++split) {
        FrameCutter cutter;
        std::string again;
        for (const auto& piece : {stream.substr(0, split), stream.substr(split)}) {
            cutter.append(piece);
            while (auto message = cutter.next()) again += message->enpacket();
        }
        EXPECT_EQ(again, stream) << split;
        EXPECT_FALSE(cutter.sawMalformed());
    }
}

TEST(FrameCutting, WhatIsNoFrameIsSkipped) {
    // A head with the right mark and a false length, which the cutter must refuse by the length
    // alone.
    const auto headOfLength = [](const std::string& hex) {
        return bytes("FFFF 0000 " + hex + " 0100 0000 09000000 00000000");
    };
    // The lengths are -1, the smallest and the largest signed number, and one just too great:
    // ED8F0100 is 102,381, which with the head's 20 bytes makes 102,401, one above the limit.
    for (const std::string& junk : {bytes("01"), bytes("010203"), std::string(25, 'x'), headOfLength("FFFFFFFF"),
                                    headOfLength("00000080"), headOfLength("FFFFFF7F"), headOfLength("ED8F0100")}) {
        FrameCutter cutter;
        // Skipping must stop at the next real frame, or the first good message would be lost along
        // with the junk.
        EXPECT_THAT(cutSequenceIds(cutter, junk + frame(1) + frame(2)), ElementsAre(1, 2));
        EXPECT_TRUE(cutter.sawMalformed());
    }
    // The junk comes alone this time, with no frame behind it to end it. The cutter must still
    // take the frame that arrives later.
    FrameCutter cutter;
    EXPECT_THAT(cutSequenceIds(cutter, std::string(25, 'x')), ElementsAre());
    EXPECT_THAT(cutSequenceIds(cutter, frame(3)), ElementsAre(3));
}

TEST(FrameCutting, TheLargestFrameFitsEvenWithAnotherBehindIt) {
    // The 25 bytes are the head's 20, the text's count of 4 and its closing nul.
    const std::string largest = frame(1, std::string(102'400 - 25, 'x'));
    ASSERT_EQ(largest.size(), FrameCutter::kMaxFrameSize);
    FrameCutter cutter;
    // Both frames are handed over at once, so the cutter holds more than one largest frame. The
    // limit applies to a frame, not to what waits.
    EXPECT_THAT(cutSequenceIds(cutter, largest + frame(2)), ElementsAre(1, 2));
}

}  // namespace
