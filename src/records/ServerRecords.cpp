/*
 * Builds one-line text from a device description and a coin purchase, with placeholders matched to
 * arguments by position.
 */
#include "records/ServerRecords.h"

#include <fmt/format.h>

namespace VEY::Brackwell {

std::string DeviceData::ToString() const {
    return fmt::format(
        "DeviceData: UniqueIdentifier: {}, OperatingSystem: {}, Store: {}, DeviceName: {}, Model: {}, "
        "ScreenWidth: {}, ScreenHeight: {}, SystemLanguage: {}, AppVersion: {}, SystemMemory: {}",
        UniqueIdentifier, OperatingSystem, Brackwell::ToString(Store), DeviceName, Model, ScreenWidth,
        ScreenHeight, SystemLanguage, AppVersion, SystemMemory);
}

std::string BuyItemData::ToString() const {
    // The two literals join into one format string, so the last placeholder belongs to EpisodeId.
    return fmt::format(
        "BuyItemData: FBUserId: {}, ItemType: {}, BoostType: {}, Amount: {}, BuyRequestDate: {}, EpisodeId: "
        "{}",
        FBUserId, Brackwell::ToString(ItemType), Brackwell::ToString(BoostType), Amount,
        Brackwell::ToString(BuyRequestDate), EpisodeId);
}

}  // namespace VEY::Brackwell
