#pragma once

#include <vector>

#include "engine/Engine.h"

namespace VEY::Brackwell {

class GoalScript;
class WindowScript;
struct LoadedObjectiveData2;

/// What the windows around a level have in common.
namespace WindowsApi {

/// Fills the area with an item for each goal, in place of what it held, and returns the items.
/// The short version leaves out the words.
std::vector<Ref<Object>> GenerateWindowObjectives(const std::vector<LoadedObjectiveData2>& loadedObjectives,
                                                  Object& goalsArea, bool shortVersion);
/// The short version, with a tick or a cross for each.
std::vector<Ref<Object>> GenerateWindowObjectives(const std::vector<Ref<GoalScript>>& gameGoals,
                                                  Object& goalsArea);

/// As "Level 7", for the current location.
std::string LocationCaption();
void ShowStars(const Object& window, int fullStars);
/// Gives the image an episode's Card of Life as soon as the picture has been read.
Routine ShowCardOfLife(Ref<Image> image, int episodeId);
/// For a player who is signed in, moves the window left and hangs the friends' scores beside it.
void AttachTopFriendsSidebar(WindowScript& window);

}  // namespace WindowsApi
}  // namespace VEY::Brackwell
