#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace VEY::Platform {

struct LocalProfile {
    std::int64_t id;
    std::string_view animal;  // names the portrait, and the choice on the sheet
    std::string_view name;
};

// Saves and the server know players by these ids, so they never change.
inline constexpr std::array<LocalProfile, 6> kLocalProfiles{{
    {1001, "hare", "Hazel Hare"},
    {1002, "owl", "Orla Owl"},
    {1003, "fox", "Fennel Fox"},
    {1004, "badger", "Bramble Badger"},
    {1005, "hedgehog", "Hob Hedgehog"},
    {1006, "frog", "Fern Frog"},
}};

}  // namespace VEY::Platform
