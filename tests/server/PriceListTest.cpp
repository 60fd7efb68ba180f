/*
 * Builds a PriceList on a folder of the test's own and checks that a missing or damaged content
 * file is named in the error. Refusal() turns the outcome of construction into text, and the test
 * supplies the files one at a time, so each step gets as far as the next file.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "server/PriceList.h"
#include "support/Folders.h"

namespace VEY::Brackwell::Server {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// An asset folder that holds only what a test puts in it.
class PriceListTest : public testing::Test {
protected:
    PriceListTest() { std::filesystem::create_directories(folder / "resources"); }
    ~PriceListTest() override { std::filesystem::remove_all(folder); }

    void Put(const std::string& name, std::string_view bytes) const { std::ofstream(folder / name) << bytes; }
    void CopyReal(const std::string& name) const {
        std::filesystem::copy_file(kAssetFolder / name, folder / name);
    }

    std::string Refusal() const {
        try {
            PriceList prices(folder);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brackwell-prices-" + std::to_string(getpid()));
};

TEST_F(PriceListTest, AMissingOrDamagedContentFileIsNamed) {
    EXPECT_THAT(Refusal(), AllOf(HasSubstr("Missing or damaged"), HasSubstr("AppInitData.bytes")));

    Put("resources/AppInitData.bytes", "not a record");
    EXPECT_THAT(Refusal(), HasSubstr("AppInitData.bytes"));

    // copy_file refuses to overwrite an existing file, so the damaged one has to go first.
    std::filesystem::remove(folder / "resources/AppInitData.bytes");
    CopyReal("resources/AppInitData.bytes");
    EXPECT_THAT(Refusal(), HasSubstr("Main.bytes"));

    CopyReal("Main.bytes");
    EXPECT_EQ(Refusal(), "no error");
}

}  // namespace
}  // namespace VEY::Brackwell::Server
