/*
 * Decodes the built-in shop and unlock record into the controller and derives the price of one
 * undo from it. If the record cannot be read, the error is logged and the controller's data stays
 * empty. The loading routine checks for that and reports a critical problem.
 */
#include "app/loaders/AppInitLoader.h"

#include "app/GameControllerScript.h"
#include "app/Stopwatch.h"
#include "app/loaders/ContentFault.h"
#include "progress/Api.h"
#include "records/Serializer.h"

namespace VEY::Brackwell {
namespace {

constexpr std::string_view kResource = "AppInitData.bytes";

int PriceOfOneUndo() {
    const ShopItem* undo = GameControllerScript::GetShopItem(AppConfig::SI_Key_Undo);
    // The price is that of the bundle of one; without the item or that bundle it is 0.
    const std::int16_t* price = undo ? undo->Bundles.Find(1) : nullptr;
    return price ? *price : 0;
}

}  // namespace

void AppInitLoader::LoadAppInit() {
    const Stopwatch stopwatch;
    GameControllerScript& controller = *GameControllerScript::Inst;
    controller.AppInitData = LoadAppInitRaw();
    // The record is stored first, because the price is looked up through the controller.
    if (controller.AppInitData) controller.UndoPrice = PriceOfOneUndo();
    Api::Log("AppInitData.bytes loaded in {} ms", stopwatch.Milliseconds());
}

std::optional<AppInitData> AppInitLoader::LoadAppInitRaw() {
    // This reason stands when decoding yields nothing without throwing; an exception replaces it.
    std::string reason = "it holds no record";
    try {
        const std::string bytes = World::Current().ReadResource(kResource);
        if (auto record = Decode<AppInitData>(AsBytes(bytes))) return record;
    } catch (const std::exception& failure) {
        reason = failure.what();
    }
    Api::LogError("LoadAppInit() AppInitData == NULL! {}",
                  ContentFault(fmt::format("resources/{}", kResource), reason));
    return std::nullopt;
}

}  // namespace VEY::Brackwell
