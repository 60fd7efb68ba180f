#pragma once

#include "trust/Digest.h"

namespace VEY::Platform {

using Trust::AsBytes;
using Trust::AsText;
using Trust::Bytes;
using Trust::ByteView;

}  // namespace VEY::Platform
