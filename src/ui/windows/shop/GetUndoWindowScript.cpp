/*
 * Offers a single undo at the price configured under SI_Key_Undo. The buy button hands the
 * purchase to ProgressLoader and reports back whether it was started; closing is left to the close
 * button here.
 */
#include "ui/windows/shop/GetUndoWindowScript.h"

#include "app/AppConfig.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(GetUndoWindowScript);

void GetUndoWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_GetUndo);
    SetText("TextPayForUndo", texts.TextPayForUndo);
    ShowPrice("UndoPrice/TextCost", AppConfig::SI_Key_Undo, 1);
    SetUpBuyButton("BUYButton", texts.Str_BUY, [] {
        const bool started = ProgressLoader::Inst->BuyUndo();
        if (started) Api::LogDebug("GetUndoWindowScript.OnBUYButtonClicked() refreshing button");
        return started;
    });
}

void GetUndoWindowScript::OnShow() {
    Connect("CloseButton", [this] { HideWindow(); });
}

}  // namespace VEY::Brackwell
