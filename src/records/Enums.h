/*
 * Defines enumerations with fixed underlying types and the templates that turn their members into
 * names and back. ToString and ParseEnum accept a type once it has a MembersOf overload, which
 * supplies its table of names. Most members take their number from their position, so inserting,
 * removing or reordering one shifts those after it up to the next explicit number.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The numbers are stored in files and sent to the server. A value that no member names passes through
// unchanged.
namespace VEY::Brackwell {

// Counting starts at -1, so AddMoves is 0 and Stork is 12. A zeroed value therefore means
// AddMoves, not NoReward.
enum class GameRewardType : std::int16_t {
    NoReward = -1,
    AddMoves,
    UnblockCards,
    PlaceJoker,
    ShowCards,
    AdditionalScore,
    Broom,
    SwapCard,
    Tornado,
    IncreaseCounter,
    IncreaseCardRank,
    RemoveCard,
    Scissors,
    Stork
};

// Zero is no member, so a ShopItemType{} is unset and ToString gives "0" for it.
enum class ShopItemType : std::int16_t { LivesRefill = 1, EpisodeUnlock, Boost, Undo };

// The explicit numbers keep each boost equal to the GameRewardType member of the same name: Broom
// is 5, Tornado 7, Scissors 11 and Stork 12 in both. The gaps are rewards that have no boost here.
// BoostType{} is AddMoves, so "no boost" has to be written as None.
enum class BoostType : std::int16_t {
    None = -1,
    AddMoves,
    UnblockCards,
    PlaceJoker,
    ShowCards,
    Broom = 5,
    Tornado = 7,
    Scissors = 11,
    Stork
};

enum class Store : std::uint8_t { Unknown, Facebook, GooglePlay, IOSAppStore, AmazonApps, SamsungApps };

enum class ShopProduct : std::uint8_t { Unknown, coinspack1, coinspack2, coinspack3, coinspack4, coinspack5 };

enum class ItemType : std::uint8_t { NoReward, Boost, Life, Card, CollectionItem, Collection };

enum class CollectionStatus : std::uint8_t { Incomplete, Completed, Seen, Claimed };

// The help entries end at 7 and the switches start at 253. SmallScreen is 255, the most a uint8_t
// holds, so a new member has to go into the gap between them.
enum class SettingsIds : std::uint8_t {
    Unknown,
    HelpHowToPlay,
    HelpScore,
    HelpGoals,
    HelpFireflies,
    HelpBoosters,
    HelpCombo,
    HelpCardOfLife,
    MusicDisabled = 253,
    SoundDisabled,
    SmallScreen
};

enum class ShopError : std::int16_t {
    None,
    NotEnoughCoins,
    ItemNotFound,
    ServerError,
    InvalidFBToken,
    NoDataReceived,
    EpisodeAlreadyUnlocked,
    NoEpisodeAvailableToUnlock,
    PaymentIdAlreadyConfirmed,
    WrongProductId,
    EpisodeCantBeUnlocked,
    UserNotFoundOrInvalidKey,
    InvalidPayload,
    PaymentFailed,
    CancelledByUser
};

enum class VeyLogType : std::uint8_t { Undefined, Log, Warning, Error, Exception };

enum class GameStatus : std::uint8_t { Play, Map, Intro, Loading, Windows };

enum class GameEventType : std::uint8_t { Direct, OnCardTimer };

enum class TriggerType : std::uint8_t { Combo, CardsLayoutSpecific, CardsEvery, CardsLayoutEvery };

enum class CardFeatureType : std::uint8_t {
    Blocked,
    CountdownTimed,
    Unblocker,
    XClick,
    Butterfly,
    StarMode,
    Firefly,
    Counter,
    MovingCountingBlocker,
    MovingCard,
    Changeling,
    Changer
};

enum class ObjectiveType : std::uint8_t { Butterflies, Combos, Cards };

enum class SoundType : std::uint8_t { Effect, Music, Ambient };

enum class SyncError : std::uint8_t { None, OfflineUserNotFoundOrInvalidKey };

// Some names also occur in ShopError, but the numbers need not agree: NoDataReceived is 10 here
// and 5 there. Convert between the two by member, not by cast.
enum class CommProblemType : std::uint8_t {
    None,
    PreMaintenance,
    Maintenance,
    ServerError,
    InvalidHash,
    InvalidAction,
    InvalidSession,
    UserNotExist,
    OrderVerificationFailed,
    IncorrectShopParameters,
    NoDataReceived,
    NoDataSent,
    Other,
    ConnectionFailed
};

// EpisodeUnlock is 4 here but 2 in ShopItemType.
enum class ServiceActionType : std::uint8_t {
    KeepAlive,
    InitApp,
    StartLocation,
    CompleteLocation,
    EpisodeUnlock,
    FireflyAdd,
    CollectionRewardClaim,
    GetLocationFriends,
    OrderNew,
    OrderVerifyFulfill,
    BuyItem,
    ItemSpent,
    Feedback,
    InviteFriends,
    SettingsUpdate
};

enum class MessagePackType : std::uint8_t {
    Unknown,
    Integer,
    Nil,
    Boolean,
    Float,
    String,
    Binary,
    Array,
    Map,
    Extension
};

// Value is an int so that one table type fits both the signed 16-bit and the unsigned 8-bit
// enumerations. Name does not own its text; the tables point it at string literals.
struct EnumMember {
    std::string_view Name;
    int Value;
};

// The argument only selects the overload, and its value is ignored. Each declaration needs a
// matching NAMES entry in the source file, or its use fails at link time.
std::span<const EnumMember> MembersOf(GameRewardType);
std::span<const EnumMember> MembersOf(ShopItemType);
std::span<const EnumMember> MembersOf(BoostType);
std::span<const EnumMember> MembersOf(Store);
std::span<const EnumMember> MembersOf(ShopProduct);
std::span<const EnumMember> MembersOf(ItemType);
std::span<const EnumMember> MembersOf(CollectionStatus);
std::span<const EnumMember> MembersOf(SettingsIds);
std::span<const EnumMember> MembersOf(ShopError);
std::span<const EnumMember> MembersOf(VeyLogType);
std::span<const EnumMember> MembersOf(GameStatus);
std::span<const EnumMember> MembersOf(GameEventType);
std::span<const EnumMember> MembersOf(TriggerType);
std::span<const EnumMember> MembersOf(CardFeatureType);
std::span<const EnumMember> MembersOf(ObjectiveType);
std::span<const EnumMember> MembersOf(SoundType);
std::span<const EnumMember> MembersOf(SyncError);
std::span<const EnumMember> MembersOf(CommProblemType);
std::span<const EnumMember> MembersOf(ServiceActionType);
std::span<const EnumMember> MembersOf(MessagePackType);

// Scoped enumerations do not convert to one another, so a type without its own overload is turned
// away here and cannot pick up another's table.
template <class T>
concept NamedEnum = requires(T value) {
    MembersOf(value);
};

std::string NameIn(std::span<const EnumMember> members, int value);
std::optional<int> ValueIn(std::span<const EnumMember> members, std::string_view name);

// The member's name, or the number when no member has it.
template <NamedEnum Enum>
std::string ToString(Enum value) {
    // The cast keeps the sign, so BoostType::None is looked up as -1.
    return NameIn(MembersOf(value), static_cast<int>(value));
}

// The member of that name, regardless of letter case.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    // Enum{} is there for its type alone, so it does not matter that zero is no member of
    // ShopItemType.
    const std::optional<int> value = ValueIn(MembersOf(Enum{}), name);
    // The test is whether a value was found, not what it is, so members numbered 0 or -1 come
    // through. The cast back fits, since the table's numbers were taken from this same
    // enumeration.
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace VEY::Brackwell
