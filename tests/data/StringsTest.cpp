/*
 * Pins the exact output of the text helpers: trimming and splitting, durations and dates, packing,
 * MD5 digests and form encoding. Many of the expected values are edge cases that callers may
 * depend on, so a change here is a change of behaviour and not of style.
 */
#include <gmock/gmock.h>

#include "data/rules/StringUtil.h"
#include "data/rules/md5.h"
#include "engine/base/Files.h"
#include "net/HttpUtil.h"
#include "support/driver/Driver.h"

using namespace StringUtil;
using namespace std::string_literals;
using testing::ElementsAre;

using Strings = Driver;

TEST_F(Strings, TrimmingSplittingAndReplacingKeepTheirQuirks) {
    // The carriage return, space and tab go, but a line feed is kept and stops the trimming from
    // the front.
    EXPECT_EQ(trim("\r\n a \t"), "\n a");
    // Empty pieces at the front and in the middle are kept, while the one after the last comma is
    // dropped.
    EXPECT_THAT(split(",a,,b,", ","), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split("", ","), ElementsAre());
    // At most two matches are replaced and the inserted text is not searched again: aa + aa + a.
    EXPECT_EQ(replace("aaa", "a", "aa", 2), "aaaaa");
    EXPECT_EQ(replace("abc", "", "x"), "abc");
    EXPECT_EQ(trimACharacter("1.1.8"), "118");
    EXPECT_EQ(int64ToString(~uint64_t{0}), "-1");
}

TEST_F(Strings, DurationsShowTwoUnitsOrAllOfThem) {
    // The short form drops zero minutes or seconds but keeps zero hours after days; the full form
    // lists every unit below the largest. Nothing is shown for zero or less.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-1, "", ""},
        {0, "", ""},
        {59, "59秒", "59秒"},
        {60, "1分", "1分0秒"},
        {61, "1分1秒", "1分1秒"},
        {3600, "1时", "1时0分0秒"},
        {3601, "1时", "1时0分1秒"},
        {86399, "23时59分", "23时59分59秒"},
        {86400, "1天0时", "1天0时0分0秒"},
    };
    for (const auto& [seconds, brief, full] : cases) {
        EXPECT_EQ(second2Clock(seconds), brief) << seconds;
        EXPECT_EQ(second2DetailClock(seconds), full) << seconds;
    }
    EXPECT_EQ(restTime4English(kStartTime), "00:00:00");
    EXPECT_EQ(restTime4English(kStartTime - 1), "");
    // The hours are not folded into days and may grow past two digits.
    EXPECT_EQ(restTime4English(kStartTime + 100 * 3600 + 9 * 60 + 10), "100:09:10");
}

TEST_F(Strings, DatesAreLocalAndServerTimeIsOffset) {
    // Local time is eight hours ahead of UTC, so the epoch reads 08:00. Hours and minutes left out
    // of convertTime count as zero.
    EXPECT_EQ(timeStamp2str(0), "1970-01-01 08:00:00");
    EXPECT_EQ(timeStamp2str(convertTime("2030-2-28-23-59")), "2030-02-28 23:59:00");
    EXPECT_EQ(timeStamp2str(convertTime("2030-12-1")), "2030-12-01 00:00:00");
    serverTimeOffset() = -90;
    EXPECT_EQ(getSecondsServerCurrentTime(), kStartTime - 90);
}

TEST_F(Strings, PackedBytesSurviveATextFieldAndDamageGivesNothing) {
    std::string record;
    while (record.size() < 200'000) record += std::to_string(engine::Random::next()) + '\0';

    const std::string packed = compress_string(record);
    EXPECT_EQ(decompress_string(packed), record);
    // One missing character makes the whole result empty; no partial text comes back.
    EXPECT_EQ(decompress_string(packed.substr(0, packed.size() - 1)), "");
    EXPECT_EQ(decompress_string("not deflated"), "");
    EXPECT_TRUE(compress_gzip(record).starts_with("\x1f\x8b"));
    EXPECT_EQ(decompress_gzip(compress_gzip(record)), record);

    // Each zero byte is written as 6158. The s suffix keeps the literal's full length, which would
    // otherwise end at its first zero.
    EXPECT_EQ(handleSendToServerCompressStrByStr("\0a\0\0"s), "6158a61586158");
    EXPECT_EQ(restoreSendToServerCompressStrByStr("6158a61586158"), "\0a\0\0"s);
}

TEST_F(Strings, Md5MatchesRfc1321AndPadsAcrossBlocks) {
    std::string eightyDigits;
    for (int i = 0; i < 8; ++i) eightyDigits += "1234567890";
    // Padding takes one byte and the length eight, so 55 characters just fill a 64-byte block, 56
    // spill into a second, and 64 need a further block for padding alone.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {eightyDigits, "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(MD5String(text), digest) << text;

    const std::string severalReads(2500, 'x');
    ASSERT_TRUE(engine::Files::writeAtomically(tempDir() / "file", severalReads));
    EXPECT_EQ(MD5File(tempDir() / "file"), MD5String(severalReads));
    // An absent file gives nullopt, which keeps it apart from the digest of an empty one.
    EXPECT_EQ(MD5File(tempDir() / "absent"), std::nullopt);
}

TEST_F(Strings, FormFieldsAreEncodedInKeyOrder) {
    // A space becomes a plus and a real plus %2B. Every field ends in an ampersand, the last one
    // too.
    EXPECT_EQ(HttpUtil::formBody({{"b", "a-._~ &=+é"}, {"a", ""}}), "a=&b=a-._~+%26%3D%2B%C3%A9&");
    EXPECT_EQ(HttpUtil::urlDecode("a+%2b%C3%a9"), "a +é");
}
