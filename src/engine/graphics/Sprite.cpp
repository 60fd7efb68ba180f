/*
 * Makes sprites from the content list or over a given texture, as handles that share one constant
 * description. The library reads the whole list in its constructor, but pictures are left to a
 * callback that each texture holds. Lookups by name end in the library's Find; Named turns a null
 * result into an exception, and Parse builds on Named.
 */
#include "engine/graphics/Sprite.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/backend/Codec.h"
#include "engine/core/World.h"

namespace VEY {
namespace {

constexpr std::string_view kResourcesPrefix = "resources/";

// `at` throws on a missing key, so one incomplete entry fails the construction of the whole
// library.
Sprite ReadSprite(const std::string& name, const nlohmann::json& entry) {
    const auto pair = [&](const char* key) { return Vec2{entry.at(key).at(0), entry.at(key).at(1)}; };
    const std::array<int, 2> pixels = entry.at("pixels");
    const std::array<float, 4> border = entry.at("border");
    // The prefix is cut by its length without being compared, so listed files must begin with it:
    // "resources/ui/coin.png" becomes "ui/coin.png".
    const std::string file = entry.at("file").get<std::string>().substr(kResourcesPrefix.size());
    // The path is fixed now, since the picture may be decoded on a worker while the world changes.
    const Texture texture(pixels[0], pixels[1],
                          [file, place = World::Current().ResourcePath(file)](PictureSize most) {
                              // Uses only values captured by copy, as the callback can run after
                              // ReadSprite has returned.
                              return DecodePicture(World::ReadResourceAt(place, file), most);
                          });
    return Sprite({.name = name,
                   .texture = texture,
                   .size = pair("size"),
                   .pivot = pair("pivot"),
                   .border = {border[0], border[1], border[2], border[3]}});
}

/// The built-in sprites, as the content build lists them.
class SpriteLibrary : public Service {
public:
    SpriteLibrary() {
        const auto list = nlohmann::json::parse(World::Current().ReadResource("sprites.json"));
        for (const auto& [name, entry] : list.items()) sprites_.emplace(name, ReadSprite(name, entry));
    }

    Sprite Find(std::string_view name) const {
        const auto found = sprites_.find(name);
        return found == sprites_.end() ? Sprite() : found->second;
    }

private:
    // The transparent comparison lets Find look up a string_view without building a string.
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace

Sprite::Sprite(Description description)
    : description_(std::make_shared<Description>(std::move(description))) {}

Sprite Sprite::Named(std::string_view name) {
    if (Sprite sprite = Find(name)) return sprite;
    throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));
}

Sprite Sprite::Find(std::string_view name) {
    return World::Use<SpriteLibrary>().Find(name);
}

Sprite Sprite::Over(Texture texture, float pixelsPerUnit, Rect part) {
    // Must be worked out before the texture is moved away. The left half of a 200 by 100 texture
    // at 100 pixels per unit gives 1 by 1.
    const Vec2 size = texture.Size() * part.Size() / pixelsPerUnit;
    return Sized(std::move(texture), size, part);
}

Sprite Sprite::Sized(Texture texture, Vec2 size, Rect part) {
    if (!texture) return {};
    return Sprite({.texture = std::move(texture), .part = part, .size = size});
}

const Sprite::Description& Sprite::Describe() const {
    // Static, because a reference to it is returned. It gives null sprites an empty name and no
    // size.
    static const Description kNothing;
    return description_ ? *description_ : kNothing;
}

Rect Sprite::Bounds() const {
    // A size of 2 by 1 with the default pivot runs from (-1, -0.5) to (1, 0.5).
    const Vec2 corner = -Size() * Describe().pivot;
    return {corner, corner + Size()};
}

void Parse(std::string_view name, Sprite& value) {
    value = name.empty() ? Sprite() : Sprite::Named(name);
}

}  // namespace VEY
