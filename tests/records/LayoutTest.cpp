/*
 * Guards the wire layout of the records: which member has which place and how wide it is. Widest
 * fills a record with values that betray their types, the Writer encodes it, and msgpack-cxx, a
 * reader independent of the project's own, unpacks the bytes. Describe turns the result into a
 * short text that is compared with the table at the end. Moving, adding, removing or widening a
 * member changes that text and fails the test.
 */
#include <gmock/gmock.h>

#include <limits>

#include "records/IntroRecords.h"
#include "records/ReservedRecords.h"
#include "records/Rival.h"
#include "records/SyncRecords.h"
#include "records/wire/Formatter.h"

namespace VEY::Brackwell::Testing {
namespace {

// Fills every member with the largest value of its type and every list and map with one entry, so that the
// bytes show each member's width. Records that may be absent are left out: each has a layout of its own.
class Widest {
public:
    template <class T>
    static T Make() {
        // Starts from a value-initialised object, so whatever Fill leaves alone has a defined
        // content.
        T value{};
        Fill(value);
        return value;
    }

private:
    // Takes integers and enums alike; an enum gets the largest value of its underlying type,
    // whether or not it has a name for it. A 16-bit signed member becomes 32767, which Describe
    // reads back as i16.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    static void Fill(T& value) {
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                   std::type_identity<T>>::type;
        value = static_cast<T>(std::numeric_limits<Number>::max());
    }
    // bool is an integral type too, but a plain function is preferred to a template, so this one
    // is chosen.
    static void Fill(bool& value) { value = true; }
    static void Fill(float& value) { value = 0.5F; }
    // Describe recognises this very text, and also the 0.5 of the decimal below. Change them
    // together.
    static void Fill(std::string& text) { text = "s"; }
    static void Fill(Decimal& value) { value = *Decimal::Parse("0.5"); }
    static void Fill(DateTime& time) { time = MakeDate(2030, 1, 31); }
    // Keeps its initial value; Describe knows a Guid by the length of its text.
    static void Fill(Guid&) {}
    static void Fill(const NoMember&) {}

    template <class Item>
    static void Fill(std::vector<Item>& items) {
        // Fills the entry in turn, so lists within lists and records within lists show their
        // widths as well.
        items.push_back(Make<Item>());
    }
    template <class Key, class Value>
    static void Fill(OrderedMap<Key, Value>& map) {
        map[Make<Key>()] = Make<Value>();
    }
    template <class Container>
    static void Fill(Nullable<Container>& value) {
        // Makes the container present, so that its entry appears in the bytes.
        value = Nullable<Container>(Make<Container>());
    }
    template <Record R>
    static void Fill(std::optional<R>&) {}
    template <Record R>
    static void Fill(R& record) {
        // Visits the record's keys in order and picks the Fill that suits each member's type.
        record.VisitKeys([](auto&... members) { (Fill(members), ...); });
    }
};

// Names a value as msgpack-cxx reads it: a number by the type whose largest value it is, containers down to
// `depth` levels.
std::string Describe(const msgpack::object& value, int depth) {
    // Joins the parts with single spaces and gives an empty text for an empty container.
    const auto join = [](auto&& parts) {
        std::string text;
        for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
        return text;
    };
    switch (value.type) {
        case msgpack::type::NIL: return "-";
        case msgpack::type::BOOLEAN: return "b";
        case msgpack::type::FLOAT32: return "f";
        case msgpack::type::BIN: return "bin";
        // Type -1 is MessagePack's own extension for timestamps.
        case msgpack::type::EXT: return value.via.ext.type() == -1 ? "time" : "ext";
        case msgpack::type::STR: {
            const auto text = value.as<std::string_view>();
            // Decimals and Guids travel as text and are told apart by content: 0.5 is a decimal
            // and 36 characters are a Guid. Other text becomes "?", which no row of the table
            // expects.
            return text == "s" ? "s" : text == "0.5" ? "dec" : text.size() == 36 ? "guid" : "?";
        }
        case msgpack::type::POSITIVE_INTEGER: {
            // The largest values differ from type to type, so a value names its type: 127 is i8,
            // 255 is u8, 32767 is i16. Being positive, they arrive as positive integers for signed
            // types too.
            const std::pair<std::uint64_t, const char*> widths[] = {{INT8_MAX, "i8"},   {UINT8_MAX, "u8"},
                                                                    {INT16_MAX, "i16"}, {UINT16_MAX, "c16"},
                                                                    {INT32_MAX, "i32"}, {INT64_MAX, "i64"}};
            for (const auto& [largest, name] : widths) {
                if (value.via.u64 == largest) return name;
            }
            // A number that is no such maximum is printed as it is, which shows it in the failure
            // message.
            return std::to_string(value.via.u64);
        }
        case msgpack::type::ARRAY: {
            // Ends the descent. From depth 3 the record itself uses one level, a list in it the
            // second and an entry of that list the third, so a list inside the entry is written as
            // [..].
            if (depth == 0) return "[..]";
            std::vector<std::string> parts;
            for (const msgpack::object& item : std::span(value.via.array.ptr, value.via.array.size))
                parts.push_back(Describe(item, depth - 1));
            return "[" + join(parts) + "]";
        }
        case msgpack::type::MAP: {
            if (depth == 0) return "{..}";
            std::vector<std::string> parts;
            // Key and value are on the same level, one below the map: a map from i16 to i16 gives
            // {i16:i16}.
            for (const msgpack::object_kv& entry : std::span(value.via.map.ptr, value.via.map.size))
                parts.push_back(Describe(entry.key, depth - 1) + ":" + Describe(entry.val, depth - 1));
            return "{" + join(parts) + "}";
        }
        default: return "?";
    }
}

// A record's elements, or a lone value, as msgpack-cxx sees them.
template <class T>
std::string LayoutOf() {
    const T widest = Widest::Make<T>();
    Wire::Writer out;
    // Goes through the same Write for records and lone values, so an enum that no record holds can
    // be checked too.
    Wire::Write(out, widest);
    const Bytes bytes = std::move(out).Finish();

    // The unpacked object belongs to the handle that unpack returns. The handle lives until the
    // end of this statement, long enough for Describe to build its own text.
    std::string layout = Describe(msgpack::unpack(AsText(bytes).data(), bytes.size()).get(), 3);
    if constexpr (Record<T>) {
        // The bytes also have to decode to an equal record, so that reading and writing agree on
        // the layout.
        EXPECT_TRUE(Decode<T>(bytes) == widest) << layout;
        // Takes off the brackets of the record's own array: "[i16 i16]" becomes "i16 i16".
        layout = layout.substr(1, layout.size() - 2);
    }
    return layout;
}

// Each member's place and width, as the record tables give them. Lists and maps hold one entry.
TEST(Layout, EveryMemberHasItsPlaceAndWidth) {
    // Holds functions instead of finished texts, so each record is built and encoded in the loop
    // below. The dashes are nil values, such as records that were left absent; their places count
    // like any others.
    const std::pair<std::string (*)(), const char*> cases[] = {
        {LayoutOf<GameRewardData>, "i16 i16"},
        {LayoutOf<EventTriggerData>, "u8 i16"},
        {LayoutOf<GameEventData>, "u8 i16 - -"},
        {LayoutOf<LoadedFeatureData2>, "u8 i16 u8 -"},
        {LayoutOf<LoadedCardData2>, "i16 [[i16]] i16 i16 i16 f bin bin u8 [[u8 i16 u8 -]]"},
        {LayoutOf<LoadedLocationData2>,
         "i16 [i32] [[u8 i16 - -]] [[i16 [..] i16 i16 i16 f bin bin u8 [..]]]"},
        {LayoutOf<SoundSequenceData>, "u8 s f f s f f f f b i16 f s s f f s"},
        {LayoutOf<SoundCompositionData>, "[[u8 s f f s f f f f b i16 f s s f f s]]"},
        {LayoutOf<GameOverlayData>, "-"},
        {LayoutOf<EpisodeData>, "i16 - {i16:[i16 [..] [..] [..]]}"},
        {LayoutOf<Unlock>, "i16 u8 u8"},
        {LayoutOf<LoadedObjectiveData2>, "u8 i16 i16"},
        {LayoutOf<LoadedMainLocationData2>, "i16 [[u8 i16 i16]]"},
        {LayoutOf<MainEpisodeData2>, "i16 s u8 [[i16 [..]]]"},
        {LayoutOf<MapLayoutPositionData2>, "i16 i16 i16"},
        {LayoutOf<MapLayoutData2>, "u8 [[i16 i16 i16]]"},
        {LayoutOf<LoadedBoostData2>, "u8 u8 i16 -"},
        {LayoutOf<MainApplicationData2>, "[[u8 [..]]] [[u8 u8 i16 -]] [[i16 s u8 [..]]]"},
        {LayoutOf<ShopItem>, "i16 i16 {i16:i16}"},
        {LayoutOf<CollectionLD>, "u8 u8 u8 u8 u8"},
        {LayoutOf<AppInitData>, "{s:[i16 i16 {..}]} [[i16 u8 u8]] [[u8 u8 u8 u8 u8]]"},
        {LayoutOf<FeedbackData>, "s s s"},
        {LayoutOf<NewsData>, "time s s s"},
        {LayoutOf<TipData>, "i16 s"},
        {LayoutOf<IntroData>, "[[s s s]] [[time s s s]] [[i16 s]]"},
        {LayoutOf<BoostData>, "i16 i16"},
        {LayoutOf<Announcement>, "i16 time time s s i16 i16"},
        {LayoutOf<FriendData>, "i64 i16"},
        {LayoutOf<UserState>,
         "i32 i64 i16 i8 time [[i16 i16]] time {i16:[i16 time time s s i16 i16]} {s:b} i32 i64 s i64 guid s "
         "s "
         "i16 i32 b b s [[i64 i16]] {u8:b} s time [i16]"},
        {LayoutOf<LocationProgress>, "i16 i32 u8 b"},
        {LayoutOf<CollectionProgress>, "i16 [b] u8"},
        {LayoutOf<LocationsState>, "u8 time i16 {i16:[i16 i32 u8 b]} i32 {i16:[i16 [..] u8]}"},
        {LayoutOf<LocationProgressSync>, "i16 i32 u8 i16 i16 i16 time time time"},
        {LayoutOf<SyncData>,
         "i64 s u8 time i16 {i16:[i16 i32 u8 i16 i16 i16 time time time]} {i16:[i16 [..] u8]} time s s - i16 "
         "- "
         "i16 i16 - {i64:[i64 i16]} time i32 - i64 s i64 guid u8"},
        {LayoutOf<DeviceData>, "s s u8 s s i16 i16 s s i32"},
        {LayoutOf<AppStartData>, "s s - i64 guid i64 time i64 s"},
        {LayoutOf<AppStartResponse>, "s s b {i16:[i16 time time s s i16 i16]} b i64 guid"},
        {LayoutOf<BuyItemData>, "i64 s i16 i16 i16 time u8"},
        {LayoutOf<KeptOrders>, "[[i64 s i16 i16 i16 time u8]]"},
        {LayoutOf<BuyItemResponse>, "b s i32 i16"},
        {LayoutOf<BoughtCoinsData>, "i64 s u8 s u8 i16 [c16] dec s s i64 guid"},
        {LayoutOf<BoughtCoinsResponse>, "i16 i32 i16"},
        {LayoutOf<LocationInfoRequest>, "i64 i16 b"},
        {LayoutOf<LocationFriendData>, "i64 s i32"},
        {LayoutOf<LocationInfoData>, "i16 i32 [[i64 s i32]]"},
        {LayoutOf<VeyLogData>, "time s u8"},
        {LayoutOf<ReportErrorData>, "i64 [[time s u8]] - i16 i16 s s b u8"},
        {LayoutOf<ClientRequestData>, "u8 bin bin u8 i16 i16 i32 u8 i16 - i64 s - u8"},
        {LayoutOf<Product>, "u8 u8 i16 dec"},
        {LayoutOf<FBAppInitResponse>, "- - - [[u8 u8 i16 dec]]"},
        {LayoutOf<BoostLoadedData>, "i16 i16"},
        {LayoutOf<ABuyItemResponse>, "i32 i16 i16 u8 i32 i16"},
        {LayoutOf<EpisodeUnlockResponse>, "u8 i32 b"},
        {LayoutOf<FireflyAddResponse>, "u8 u8 i16 i16 i16"},
        {LayoutOf<ItemSpentResponse>, "i16 u8 i16"},
        {LayoutOf<LocationCompleteResponse>, "i8 i16 i32 u8 u8 u8 b u8"},
        {LayoutOf<LocationStartResponse>, "i8 i16"},
        {LayoutOf<OrderNewResponse>, "i64 u8"},
        {LayoutOf<OrderVerifyResponse>, "i32 i16 i16 u8"},
        {LayoutOf<RewardClaimResponse>, "u8 i16 u8 i16 i16"},
        // No record holds these two, yet they keep their width.
        {LayoutOf<CommProblemType>, "u8"},
        {LayoutOf<MessagePackType>, "u8"},
    };
    // Goes on after a mismatch, so one run lists each record whose layout differs.
    for (const auto& [layoutOf, expected] : cases) EXPECT_EQ(layoutOf(), expected);
}

}  // namespace
}  // namespace VEY::Brackwell::Testing
