/*
 * Stores each payload behind a digest whose key is made from the salt and the player's id. Reading
 * checks length, then digest, before any byte is handed on, and writing signs the payload for the
 * same path and key. Damaged files can be moved aside under another name.
 */
#include "progress/saves/SaveFile.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "platform/Files.h"
#include "trust/Digest.h"

namespace VEY::Brackwell {

std::string SetAsideName(std::string_view name) {
    // Without a dot the whole name is the stem, so "User" becomes "User.damaged".
    const std::string_view stem = name.substr(0, name.rfind('.'));
    return fmt::format("{}.damaged{}", stem, name.substr(stem.size()));
}

void SetAside(std::string_view name, ByteView content) {
    Game::Services().data.Write(SetAsideName(name), content);
}

std::optional<Bytes> SaveFile::ReadPayload(std::int64_t userId) const {
    const std::optional<Bytes> content = Game::Services().data.Read(PathFor(userId));
    if (!content) return std::nullopt;
    if (content->size() < Trust::kDigestSize) throw DecodeError("The save is shorter than its digest");

    const std::optional<ByteView> payload = Trust::Verify(KeyFor(userId), *content);
    if (!payload) throw InvalidHashError();
    // Copied, because the content it came from ends with this call.
    return Bytes(payload->begin(), payload->end());
}

void SaveFile::WritePayload(std::int64_t userId, ByteView payload) const {
    Game::Services().data.Write(PathFor(userId), Trust::Sign(KeyFor(userId), payload));
}

void SaveFile::SetAside(std::int64_t userId) const {
    Platform::Files& files = Game::Services().data;
    const std::string path = PathFor(userId);
    // The copy is written before the original is removed: if the write throws, the original is
    // still there. The qualifier is needed because the member hides the free function.
    if (const std::optional<Bytes> content = files.Read(path)) Brackwell::SetAside(path, *content);
    files.Remove(path);
}

void SaveFile::RemoveFolder(std::int64_t userId) {
    Game::Services().data.Remove(std::to_string(userId));
}

std::string SaveFile::PathFor(std::int64_t userId) const {
    return fmt::format("{}/{}", userId, name_);
}

std::string SaveFile::KeyFor(std::int64_t userId) const {
    return fmt::format("{}{}", salt_, userId);
}

}  // namespace VEY::Brackwell
