/*
 * Pins the stored bytes of the records, written out by hand in a small hex notation.
 * ExpectStoredAs checks both directions, Read decodes bytes that the program itself might not
 * write, and ErrorOf turns a decoding failure into its message. The cases go from single numbers,
 * dates and headers to whole records, then to what a reader must tolerate and what it must refuse.
 * A change that breaks a layout here would also make existing saves unreadable or misread.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "records/Hex.h"
#include "records/Samples.h"

namespace VEY::Brackwell::Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// A star repeats the byte before it, and a quote starts plain text that runs to the next space.
// This is a 12-byte timestamp: four bytes of nanoseconds, then the signed seconds of the first day
// of year 1.
const std::string kMinDateHex = " C7 0C FF 00*4 FF FF FF F1 88 6E 09 00 ";
const std::string kEmptyGuidHex = " D9 24 '00000000-0000-0000-0000-000000000000 ";

template <class R>
void ExpectStoredAs(const R& record, const std::string& hex) {
    EXPECT_EQ(Encode(record), Hex(hex)) << hex;
    EXPECT_TRUE(Decode<R>(Hex(hex)) == record) << hex;
}

template <class R>
R Read(const std::string& hex) {
    // Unwraps the result, so the hex must hold a record and not nil.
    return Decode<R>(Hex(hex)).value();
}

// Another kind of exception passes through and fails the test. The text for success contains none
// of the expected messages, so bytes accepted by mistake are noticed too.
template <class R>
std::string ErrorOf(ByteView bytes) {
    try {
        Decode<R>(bytes);
    } catch (const DecodeError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Wire, IntegersTakeTheirSmallestForm) {
    // Most values sit right at a change of form: 127 is its own byte, 128 needs CC, -32 is still
    // one byte and -33 needs D0. Values from zero up use the unsigned forms, which is why
    // 0xFFFFFFFF still fits in CE.
    const std::pair<std::int64_t, std::string> cases[] = {
        {127, "7F"},
        {128, "CC 80"},
        {256, "CD 01 00"},
        {65'536, "CE 00 01 00 00"},
        {0xFFFF'FFFF, "CE FF*4"},
        {1LL << 32, "CF 00*3 01 00*4"},
        {-32, "E0"},
        {-33, "D0 DF"},
        {-200, "D1 FF 38"},
        {-32'769, "D2 FF FF 7F FF"},
        {INT32_MIN - 1LL, "D3 FF*4 7F FF*3"},
    };
    for (const auto& [value, hex] : cases)
        ExpectStoredAs(OrderNewResponse{.OrderId = value}, "92 " + hex + " 00");
}

TEST(Wire, DatesAreTheSameInEveryTimeZone) {
    // Whole seconds below 2^32 take four bytes. One tick is 100 ns, stored above the 34 bits of
    // the seconds, so 100 * 4 = 400 shows as 01 90. A time before 1970 needs the 12-byte form,
    // with the fraction counted upwards: -500 ms is second -1 plus 500,000,000 ns.
    const std::pair<DateTime, std::string> cases[] = {
        {DateTime(), "D6 FF 00*4"},
        {DateTime(1s) + Ticks(1), "D7 FF 00 00 01 90 00 00 00 01"},
        {DateTime(0x1'0000'0000s), "D7 FF 00*3 01 00*4"},
        {DateTime(-500ms), "C7 0C FF 1D CD 65 00 FF*8"},
        {kMinDate, kMinDateHex},
        {kMaxDate, "C7 0C FF 3B 9A C9 9C 00*3 3A FF F4 41 7F"},
    };
    for (const char* zone : {"EAST-14", "WEST+12", "UTC"}) {
        // POSIX zones count westwards, so EAST-14 is 14 hours ahead of UTC. A conversion through
        // local time would shift the dates in one of the first two zones. UTC comes last and stays
        // set for the tests that follow in this process.
        setenv("TZ", zone, 1);
        tzset();
        for (const auto& [date, hex] : cases) ExpectStoredAs(NewsData{.Date = date}, "94 " + hex + " C0*3");
    }
    // A time past year 9999 is written as the last date allowed, not refused.
    EXPECT_EQ(Decode<NewsData>(Encode(NewsData{.Date = DateTime::max()}))->Date, kMaxDate);
}

TEST(Wire, LongTextsAndListsTakeWiderHeaders) {
    // 65,535 is the last length that fits the two-byte header, and one more needs four bytes.
    ExpectStoredAs(TipData{.Text = std::string(65'535, 'a')}, "92 00 DA FF FF 61*65535");
    ExpectStoredAs(TipData{.Text = std::string(65'536, 'a')}, "92 00 DB 00 01 00 00 61*65536");
    ExpectStoredAs(CollectionProgress{.Items = std::vector<bool>(65'536)},
                   "93 00 DD 00 01 00 00 C2*65536 00");
    // Bytes are a binary value with its own headers, and 256 is the first length that C4 cannot
    // count.
    ExpectStoredAs(LoadedCardData2{.SuitsList = Bytes(256)},
                   "9A 00 C0 00*3 CA 00*4 C5 01 00 00*256 C0 00 C0");
}

TEST(Wire, RecordsHaveTheirFixedLayouts) {
    // The array has ten keys. ShownBool has no byte of its own, and neither has the third value of
    // the reward, yet the decoded card must compare equal. Overlap lists show that an empty list,
    // 90, is kept apart from nil, C0.
    ExpectStoredAs(
        LoadedCardData2{.Id = 7,
                        .OverlapList = {{1, 2}, List<std::int16_t>::Empty()},
                        .X = 380,
                        .Y = 200,
                        .Rotation = -15,
                        .Shown = 1,
                        .ShownBool = true,
                        .RanksList = {0, 12},
                        .Features = {{CardFeatureType::Unblocker, 0, 2,
                                      GameRewardData{GameRewardType::UnblockCards, 3, 2}}}},
        "9A 07 92 92 01 02 90 CD 01 7C CC C8 F1 CA 3F 80 00 00 C0 C4 02 00 0C 00 91 94 02 00 02 92 01 03");
    // 26 keys are more than a short header can count, hence DC 00 1A. The token and NextLifeInDate
    // are missing from the bytes, and the comparison must not mind. The settings stay in the order
    // given, 255 before 2.
    ExpectStoredAs(
        UserState{.CoinsOwned = 10,
                  .FBUserId = 2,
                  .Fireflies = 3,
                  .Lives = 5,
                  .Email = "a@b.c",
                  .NextLifeInDate = DateTime(),
                  .FBAccessToken = "secret",
                  .SettingsDictionary = {{SettingsIds::SmallScreen, true}, {SettingsIds::HelpScore, false}}},
        "DC 00 1A 0A 02 03 05" + kMinDateHex + "90" + kMinDateHex + "C0 C0 00 00 C0 00" + kEmptyGuidHex +
            "A5 'a@b.c C0 00 00 C2 C2 C0 C0 82 CC FF C3 02 C2 C0" + kMinDateHex + "C0");
    // Each number is the key at which it is stored: 11 is 0B at key 11, and 18 is 12 at key 18. A
    // key added or dropped in between would move them and show at once.
    ExpectStoredAs(
        SyncData{.FireflyLevelsAdded = 11, .LivesClaimed = 13, .LivesCollections = 14, .CoinsOwned = 18},
        "DC 00 19 00 C0 00" + kMinDateHex + "00 80 80" + kMinDateHex + "C0 C0 C0 0B C0 0D 0E C0 80" +
            kMinDateHex + "12 C0 00 C0 00" + kEmptyGuidHex + "00");
    // The token is written here, and an empty one is A0, not nil. Currency is an array of
    // character codes, the price is text that keeps its last zero, and the GUID is lower-case text
    // with its bytes in their given order.
    ExpectStoredAs(BoughtCoinsData{.FBAccessToken = "",
                                   .Store = Store::GooglePlay,
                                   .ProductId = ShopProduct::coinspack3,
                                   .CoinsAmount = 100,
                                   .Currency = {u'E', u'é', u'€'},
                                   .Price = *Decimal::Parse("4.90"),
                                   .OfflineUserIdKey = {{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0, 1,
                                                         2, 3, 4, 5, 6, 7}}},
                   "9C 00 A0 02 C0 03 64 93 45 CC E9 CD 20 AC A4 '4.90 C0 C0 00 D9 24 "
                   "'01234567-89ab-cdef-0001-020304050607");
    // A kind without a name passes through as its number, and the offers keep their order, 10
    // before 3.
    ExpectStoredAs(ShopItem{ShopItemType{9}, BoostType::None, {{10, 1}, {3, 2}}}, "93 09 FF 82 0A 01 03 02");
}

TEST(Wire, NilIsNotEmpty) {
    EXPECT_FALSE(Decode<LocationsState>(Hex("C0")));
    EXPECT_FALSE(Read<IntroData>("93 90 C0 C0") == Read<IntroData>("93 C0 C0 C0"));
    // A nil element in a list is also different from a record with default members: C0 against 92
    // 00 C0.
    ExpectStoredAs(IntroData{.Feedback = List<FeedbackData>::Empty(), .Tips = {{.IsNil = true}, {}}},
                   "93 90 C0 92 C0 92 00 C0");
}

TEST(Wire, MissingKeysOverwriteWhatTheConstructorMade) {
    EXPECT_TRUE(Read<AppInitData>("91 80").Unlocks.IsAbsent());
    // Only the first of 26 keys is there. The others must read as nil or zero would, and a date as
    // the earliest one, whatever a new UserState starts with.
    const auto user = Read<UserState>("91 07");
    EXPECT_EQ(user.CoinsOwned, 7);
    EXPECT_TRUE(user.BoostsData.IsAbsent());
    EXPECT_EQ(user.InstallDate, kMinDate);
    EXPECT_EQ(user.LastOrderGiven, kMinDate);
    EXPECT_TRUE(user.CollectionsPaid.IsAbsent());
}

TEST(Wire, UnknownValuesOfEveryKindAreSkipped) {
    // Each entry is an extra third key of the first tip. The second tip is read right after it, so
    // skipping one byte too many or too few would spoil its id. The million nested arrays rule out
    // a skip that calls itself for each level. The final C1, not a valid value, lies past the
    // record and must not be read.
    for (const char* unknown : {"7F",
                                "E0",
                                "C3",
                                "CC 00",
                                "D1 00*2",
                                "CA 00*4",
                                "CB 00*8",
                                "CF 00*8",
                                "A2 'ab",
                                "D9 01 00",
                                "DB 00*3 01 00",
                                "C5 00 02 00*2",
                                "D4 05 00",
                                "D8 05 00*16",
                                "C7 01 05 00",
                                "C8 00 01 05 00",
                                "C9 00*3 01 05 00",
                                "81 01 92 C0 80",
                                "DF 00*3 01 01 02",
                                "DC 00 02 01 02",
                                "91*1000000 C0"}) {
        const auto intro = Read<IntroData>(fmt::format("93 C0 C0 92 93 01 C0 {} 92 02 C0 C1", unknown));
        EXPECT_EQ(intro.Tips.at(1).LocationId, 2) << unknown;
    }
    // Keys 10 and 12 belong to no member and normally hold nil. Here they hold an array and a
    // string, and keys 11 and 13 must still be found.
    const auto reply =
        Read<SyncData>("9E 00 C0 00 D6 FF 00*4 00 C0 C0 D6 FF 00*4 C0 C0 92 01 02 0B A1 'x 0D");
    EXPECT_EQ(reply.FireflyLevelsAdded, 11);
    EXPECT_EQ(reply.LivesClaimed, 13);
}

TEST(Wire, WiderFormsAreAcceptedUpToTheMembersWidth) {
    // Headers and integers may be wider than needed, as long as the form fits the member. A float
    // takes integers as well, here up to 2^63, which it holds exactly.
    EXPECT_EQ(Read<TipData>("DD 00*3 01 D1 00 05").LocationId, 5);
    EXPECT_EQ(Read<SoundSequenceData>("93 00 C0 D0 9C").Volume, -100);
    EXPECT_EQ(Read<SoundSequenceData>("93 00 C0 CF 80 00*7").Volume, 0x1p63F);
}

TEST(Wire, BadBytesSayWhatWasExpectedAndWhere) {
    // The form counts as well as the value: a zero stored in 32 bits is refused for a 16-bit
    // member, and a signed 5 for an unsigned one. Offsets point at the first byte of the offending
    // value. Dates fail one second outside the allowed years, and a claimed length is held against
    // the bytes that are left.
    const std::tuple<std::string (*)(ByteView), const char*, const char*> cases[] = {
        {ErrorOf<TipData>, "", "expected an array at offset 0"},
        {ErrorOf<TipData>, "80", "expected an array at offset 0"},
        {ErrorOf<TipData>, "91 A1 'x", "expected a signed 16-bit integer at offset 1"},
        {ErrorOf<TipData>, "91 CD 80 00", "a signed 16-bit integer"},
        {ErrorOf<TipData>, "91 D2 00*4", "a signed 16-bit integer"},
        {ErrorOf<TipData>, "91 C0", "a signed 16-bit integer"},
        {ErrorOf<TipData>, "92 00 C4 00", "expected a string at offset 2"},
        {ErrorOf<TipData>, "93 00 C0 C1", "expected a value at offset 3"},
        {ErrorOf<MapLayoutData2>, "91 CD 00 05", "an unsigned 8-bit integer"},
        {ErrorOf<MapLayoutData2>, "91 D0 05", "an unsigned 8-bit integer"},
        {ErrorOf<MapLayoutData2>, "91 FF", "an unsigned 8-bit integer"},
        {ErrorOf<LocationStartResponse>, "91 CC 05", "a signed 8-bit integer"},
        {ErrorOf<OrderVerifyResponse>, "91 CE 80 00*3", "a signed 32-bit integer"},
        {ErrorOf<FriendData>, "91 CF 80 00*7", "a signed 64-bit integer"},
        {ErrorOf<BuyItemResponse>, "91 01", "a boolean"},
        {ErrorOf<SoundSequenceData>, "93 00 C0 CB 00*8", "expected a 32-bit float at offset 3"},
        {ErrorOf<ShopItem>, "93 00 00 83 02 00 01 00 02 00", "without a repeated key at offset 3"},
        {ErrorOf<ReportErrorData>, "92 00 91 C0", "typecode is null, struct not supported"},
        {ErrorOf<VeyLogData>, "C0", "typecode is null, struct not supported"},
        {ErrorOf<AppStartData>, "95 C0*3 00 D9 24 30*36", "expected a GUID at offset 5"},
        {ErrorOf<Product>, "94 00*3 A3 '1e5", "a decimal number"},
        {ErrorOf<NewsData>, "91 D6 05 00*4", "a timestamp"},
        {ErrorOf<NewsData>, "91 D7 FF FF*8", "a timestamp"},
        {ErrorOf<NewsData>, "91 C7 0C FF 00*4 FF FF FF F1 88 6E 08 FF", "years 1 to 9999"},
        {ErrorOf<NewsData>, "91 C7 0C FF 00*7 3A FF F4 41 80", "years 1 to 9999"},
        {ErrorOf<NewsData>, "91 C7 0C FF 00*4 80 00*7", "years 1 to 9999"},
        {ErrorOf<IntroData>, "91 DD FF*4", "an array that fits the 0 bytes left"},
        {ErrorOf<AppInitData>, "91 DF FF*4 00", "a map that fits the 1 bytes left"},
        {ErrorOf<TipData>, "92 00 DB FF*4", "a string that fits the 0 bytes left"},
    };
    for (const auto& [errorOf, hex, message] : cases)
        EXPECT_THAT(errorOf(Hex(hex)), HasSubstr(message)) << hex;
}

TEST(Wire, ASaveCutOffAnywhereFails) {
    const Bytes whole = Encode(Samples(1).Make<UserState>());
    // Starts with no bytes at all and stops one short of the whole. A cut save must not pass for
    // an old one with fewer keys: the header still promises 26, so running out of bytes is an
    // error.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        EXPECT_THAT(ErrorOf<UserState>(Bytes(whole.begin(), end)), HasSubstr("at offset"));
    }
}

}  // namespace
}  // namespace VEY::Brackwell::Testing
