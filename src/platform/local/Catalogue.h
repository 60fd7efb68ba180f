#pragma once

#include <string_view>
#include <vector>

#include "platform/Store.h"

namespace VEY::Platform {

// What the sandbox store sells, priced for a country such as "GB". Dollars where it knows no better.
std::vector<Product> CatalogueFor(std::string_view country);

}  // namespace VEY::Platform
