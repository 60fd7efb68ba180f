#pragma once

#include "records/ServerRecords.h"

namespace VEY::Platform {
struct Purchase;
}

namespace VEY::Brackwell {

struct CoinPack;

/// The request for a paid pack, all but who bought it. A receipt that cannot be read is logged as an error
/// and left out.
BoughtCoinsData DescribePurchase(const Platform::Purchase& purchase, const CoinPack& pack);

}  // namespace VEY::Brackwell
