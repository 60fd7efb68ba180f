/*
 * Checks two files that the game reads when it starts: the settings, with the sound switches and
 * the last user, and the English texts. The tests write or spoil a file, start or restart the
 * game, and look at the values it then holds. A missing or broken file has to leave usable
 * defaults behind.
 */
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "game/app/AppTest.h"

namespace VEY::Brackwell {
namespace {

class SettingsTest : public AppTest {
protected:
    std::filesystem::path File() const { return options.dataFolder / "Settings.json"; }
    static std::pair<bool, bool> MusicAndEffects() {
        return {AudioManager::Inst->IsMusicEnabled(), AudioManager::Inst->IsSoundEffectsEnabled()};
    }
};

TEST_F(SettingsTest, ASwitchIsKeptForTheNextStartInAPrivateFile) {
    using std::filesystem::perms;
    Start();
    EXPECT_FALSE(exists(File()));
    AudioManager::Inst->ToggleMusic(false, true);
    // The switch itself writes the file, so its mode can be checked at once: only the owner may
    // read or write it.
    EXPECT_EQ(status(File()).permissions(), perms::owner_read | perms::owner_write);
    driver->Kill();
    Restart();
    EXPECT_EQ(MusicAndEffects(), std::pair(false, true));
}

TEST_F(SettingsTest, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    Start();
    AudioManager::Inst->ToggleMusic(false, true);
    driver->Faults().data.Add({Platform::FileFault::DiskFull, "write Settings.json"});
    ExpectError("SaveGlobalSettings() Disk full");
    AudioManager::Inst->ToggleSoundEffects(false, true);
    // The switch takes effect in the running game although saving it failed. After the restart the
    // older file counts again, with music off and effects on.
    EXPECT_EQ(MusicAndEffects(), std::pair(false, false));
    Restart();
    EXPECT_EQ(MusicAndEffects(), std::pair(false, true));
}

TEST_F(SettingsTest, AnEmptyObjectIsSilenceAndAnythingBrokenIsTheDefaults) {
    // A field missing from a valid object reads as false, so both switches are off. A file that
    // fails as a whole gives the defaults instead, with both on.
    WriteFile(File(), "{}");
    Start();
    EXPECT_EQ(MusicAndEffects(), std::pair(false, false));

    // The last entry is valid JSON with one value of the wrong type, which is enough to reject the
    // whole file.
    for (const char* broken : {"", "null", "[1]", "{\"MusicEnabled\":", "{\"LastFBUserId\":\"me\"}"}) {
        WriteFile(File(), broken);
        Restart();
        EXPECT_EQ(MusicAndEffects(), std::pair(true, true)) << broken;
        EXPECT_THAT(driver->TakeErrors(), testing::ElementsAre(testing::HasSubstr("could not be loaded")))
            << broken;
        // The broken file stays as it was and is not replaced by the defaults.
        EXPECT_EQ(ReadFile(File()), broken);
    }
}

TEST_F(SettingsTest, TheLastUserIsForgottenOnlyWithTheirFolder) {
    WriteFile(File(), R"({"LastFBUserId": 12345678901})");
    Start();
    // Without a folder named after the id, the user counts as 0. The file must keep the id all the
    // same, or the second start could not find it again.
    EXPECT_EQ(Controller().GlobalSettingsLd.LastFBUserId, 0);
    create_directory(options.dataFolder / "12345678901");
    Restart();
    EXPECT_EQ(Controller().GlobalSettingsLd.LastFBUserId, 12345678901);
}

using TextsTest = AppTest;
const std::string kEnglish = "resources/languages/English.xml";

TEST_F(TextsTest, EveryTextIsThereEvenWithoutTheFile) {
    SetAsset(kEnglish, {});
    Start();
    std::vector<std::string> missing;
// The included list is expanded with a check for each name, so a text added there is covered
// without a change here.
#define TEXT(name) \
    if (LangResources::Data().name.empty()) missing.push_back(#name);
#include "app/text/LangData.inc"
#undef TEXT
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(TextsTest, AFileReplacesJustWhatItHoldsAndABrokenOneNothing) {
    SetAsset(kEnglish, "<LangData><Str_OK>Okay &amp; on</Str_OK></LangData>");
    Start();
    EXPECT_EQ(LangResources::Data().Str_OK, "Okay & on");
    EXPECT_EQ(LangResources::Data().Str_Level, "Level");

    // The unclosed tag spoils the whole file: even the intact Str_OK before it is not taken, and
    // the built-in "OK" remains.
    SetAsset(kEnglish, "<LangData><Str_OK>Okay</Str_OK><Str_Level></LangData>");
    ExpectError("LoadLangFromXML() exception");
    Restart();
    EXPECT_EQ(LangResources::Data().Str_OK, "OK");

    // This one is well formed but has the wrong root element, and nothing is taken from it either.
    SetAsset(kEnglish, "<Texts><Str_OK>Okay</Str_OK></Texts>");
    ExpectError("LoadLangFromXML() - Failed parsing from Json - result is NULL.");
    Restart();
    EXPECT_EQ(LangResources::Data().Str_OK, "OK");
}

}  // namespace
}  // namespace VEY::Brackwell
