#include "app/loaders/AppInitLoader.h"

#include "app/GameControllerScript.h"
#include "app/Stopwatch.h"
#include "progress/Api.h"
#include "records/Serializer.h"

namespace VEY::Brackwell {
namespace {

int PriceOfOneUndo() {
    const ShopItem* undo = GameControllerScript::GetShopItem(AppConfig::SI_Key_Undo);
    const std::int16_t* price = undo ? undo->Bundles.Find(1) : nullptr;
    return price ? *price : 0;
}

}  // namespace

void AppInitLoader::LoadAppInit() {
    const Stopwatch stopwatch;
    GameControllerScript& controller = *GameControllerScript::Inst;
    controller.AppInitData = LoadAppInitRaw();
    if (controller.AppInitData) controller.UndoPrice = PriceOfOneUndo();
    Api::Log("AppInitData.bytes loaded in {} ms", stopwatch.Milliseconds());
}

std::optional<AppInitData> AppInitLoader::LoadAppInitRaw() {
    std::string reason = "it holds no record";
    try {
        const std::string bytes = World::Current().ReadResource("AppInitData.bytes");
        if (auto record = Decode<AppInitData>(AsBytes(bytes))) return record;
    } catch (const std::exception& failure) {
        reason = failure.what();
    }
    // The reason rides along at debug level, since the error's text is fixed.
    Api::LogDebug("LoadAppInit() {}", reason);
    Api::LogError("LoadAppInit() AppInitData == NULL!");
    return std::nullopt;
}

}  // namespace VEY::Brackwell
