find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)

# Loaded when the game first needs them rather than linked, so that they do not slow its start: only their
# headers are used here.
pkg_check_modules(Mixer REQUIRED SDL2_mixer)
pkg_check_modules(Image REQUIRED SDL2_image)
pkg_check_modules(Curl REQUIRED libcurl)
add_library(MixerHeaders INTERFACE)
target_include_directories(MixerHeaders INTERFACE ${Mixer_INCLUDE_DIRS})
add_library(ImageHeaders INTERFACE)
target_include_directories(ImageHeaders INTERFACE ${Image_INCLUDE_DIRS})
add_library(CurlHeaders INTERFACE)
target_include_directories(CurlHeaders INTERFACE ${Curl_INCLUDE_DIRS})

# SDL_image's own decoders, used directly so that a picture is decoded straight into our pixels.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Debian's own Python comes first: it is the one that sees the packaged modules.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
