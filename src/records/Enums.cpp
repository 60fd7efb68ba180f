/*
 * Holds a table of names and numbers for each enumeration in the header, and the two searches that
 * run over such a table. The NAMES macro defines the MembersOf overload that hands a table out,
 * and the header's ToString and ParseEnum pass it on to NameIn or ValueIn. A new enumerator needs
 * its own N entry here: without one the code still compiles, but ToString gives its number and
 * ParseEnum does not find it.
 */
#include "records/Enums.h"

#include <algorithm>
#include <cctype>

namespace VEY::Brackwell {

// For BoostType, 5 gives "Broom", while 4 has no member and gives "4".
std::string NameIn(std::span<const EnumMember> members, int value) {
    const auto found = std::ranges::find(members, value, &EnumMember::Value);
    return found == members.end() ? std::to_string(value) : std::string(found->Name);
}

// Lengths have to match too, so "broom" finds Broom but "bro" finds nothing. Digits are not read
// as a number: the "4" that NameIn can return does not come back as 4.
std::optional<int> ValueIn(std::span<const EnumMember> members, std::string_view name) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative
    // outside ASCII, hence the unsigned parameter.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const EnumMember& member : members) {
        if (std::ranges::equal(member.Name, name, {}, lower, lower)) return member.Value;
    }
    return std::nullopt;
}

// The compiler checks each name against its enumeration and supplies the number.
#define N(member)                                  \
    EnumMember {                                   \
#member, static_cast < int>(Named::member) \
    }
// The parameter has no name because only its type matters, to select the overload. The alias Named
// is what N refers to, so N works only inside NAMES. The table is static because the returned span
// points into it after the call.
#define NAMES(Enum, ...)                                        \
    std::span<const EnumMember> MembersOf(Enum) {               \
        using Named = Enum;                                     \
        static constexpr EnumMember kMembers[] = {__VA_ARGS__}; \
        return kMembers;                                        \
    }

// The searches go by value or name, so the order of entries here is free. The spelling is not:
// ShopItem::FromText matches its keys against these names, so renaming Broom would make
// "Boost_Broom" throw.
NAMES(GameRewardType, N(NoReward), N(AddMoves), N(UnblockCards), N(PlaceJoker), N(ShowCards),
      N(AdditionalScore), N(Broom), N(SwapCard), N(Tornado), N(IncreaseCounter), N(IncreaseCardRank),
      N(RemoveCard), N(Scissors), N(Stork))
NAMES(ShopItemType, N(LivesRefill), N(EpisodeUnlock), N(Boost), N(Undo))
NAMES(BoostType, N(None), N(AddMoves), N(UnblockCards), N(PlaceJoker), N(ShowCards), N(Broom), N(Tornado),
      N(Scissors), N(Stork))
NAMES(Store, N(Unknown), N(Facebook), N(GooglePlay), N(IOSAppStore), N(AmazonApps), N(SamsungApps))
NAMES(ShopProduct, N(Unknown), N(coinspack1), N(coinspack2), N(coinspack3), N(coinspack4), N(coinspack5))
NAMES(ItemType, N(NoReward), N(Boost), N(Life), N(Card), N(CollectionItem), N(Collection))
NAMES(CollectionStatus, N(Incomplete), N(Completed), N(Seen), N(Claimed))
NAMES(SettingsIds, N(Unknown), N(HelpHowToPlay), N(HelpScore), N(HelpGoals), N(HelpFireflies),
      N(HelpBoosters), N(HelpCombo), N(HelpCardOfLife), N(MusicDisabled), N(SoundDisabled), N(SmallScreen))
NAMES(ShopError, N(None), N(NotEnoughCoins), N(ItemNotFound), N(ServerError), N(InvalidFBToken),
      N(NoDataReceived), N(EpisodeAlreadyUnlocked), N(NoEpisodeAvailableToUnlock),
      N(PaymentIdAlreadyConfirmed), N(WrongProductId), N(EpisodeCantBeUnlocked), N(UserNotFoundOrInvalidKey),
      N(InvalidPayload), N(PaymentFailed), N(CancelledByUser))
NAMES(VeyLogType, N(Undefined), N(Log), N(Warning), N(Error), N(Exception))
NAMES(GameStatus, N(Play), N(Map), N(Intro), N(Loading), N(Windows))
NAMES(GameEventType, N(Direct), N(OnCardTimer))
NAMES(TriggerType, N(Combo), N(CardsLayoutSpecific), N(CardsEvery), N(CardsLayoutEvery))
NAMES(CardFeatureType, N(Blocked), N(CountdownTimed), N(Unblocker), N(XClick), N(Butterfly), N(StarMode),
      N(Firefly), N(Counter), N(MovingCountingBlocker), N(MovingCard), N(Changeling), N(Changer))
NAMES(ObjectiveType, N(Butterflies), N(Combos), N(Cards))
NAMES(SoundType, N(Effect), N(Music), N(Ambient))
NAMES(SyncError, N(None), N(OfflineUserNotFoundOrInvalidKey))
NAMES(CommProblemType, N(None), N(PreMaintenance), N(Maintenance), N(ServerError), N(InvalidHash),
      N(InvalidAction), N(InvalidSession), N(UserNotExist), N(OrderVerificationFailed),
      N(IncorrectShopParameters), N(NoDataReceived), N(NoDataSent), N(Other), N(ConnectionFailed))
NAMES(ServiceActionType, N(KeepAlive), N(InitApp), N(StartLocation), N(CompleteLocation), N(EpisodeUnlock),
      N(FireflyAdd), N(CollectionRewardClaim), N(GetLocationFriends), N(OrderNew), N(OrderVerifyFulfill),
      N(BuyItem), N(ItemSpent), N(Feedback), N(InviteFriends), N(SettingsUpdate))
NAMES(MessagePackType, N(Unknown), N(Integer), N(Nil), N(Boolean), N(Float), N(String), N(Binary), N(Array),
      N(Map), N(Extension))

}  // namespace VEY::Brackwell
