#pragma once

/// What the end of the current location means for the player, and the windows that tell of it.
namespace VEY::Brackwell::LevelResult {

/// Grants, records and saves nothing.
void Fail();

/// Records and saves the result, grants its prizes, and queues a window for each piece of news.
void Win(int score, int stars);

}  // namespace VEY::Brackwell::LevelResult
