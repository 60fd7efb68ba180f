/*
 * Shows the table of contents page by page, with one tile for each episode. Opening it picks the
 * page of the current episode, and every change of page goes through InitContentPage, which
 * refills the same tiles and then preloads the pages on either side. Previews that finish loading
 * come back through OnEpisodePreviewLoaded and are passed to the tile that shows the episode.
 * InitContent has to run before paging, since it sets the page total.
 */
#include "ui/map/contents/ContentScript.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "ui/map/MapScript.h"
#include "ui/map/contents/ContentEpisodeScript.h"

namespace VEY::Brackwell {
namespace {

/// Lets the open page's pictures go first.
constexpr float kPreloadDelay = 0.2f;

}  // namespace

REGISTER_COMPONENT(ContentScript);

void ContentScript::Configure(const Properties& properties) {
    EpisodeSpots = Child("Spots").Children();
    // The page arithmetic divides by the number of spots, so there must be at least one.
    if (EpisodeSpots.empty()) properties.Fail("EpisodeSpots", "is empty");
}

void ContentScript::InitContent() {
    // The last episode's page is the number of pages: with 4 spots, 8 episodes give 2 pages and 9
    // give 3.
    TotalPages = PageOf(GameControllerScript::EpisodesCount());
    Child<Text>("Ribbon/Text").SetText(LangResources::Data().Button_Contents);
}

void ContentScript::OnContentShow() {
    Self().SetActive(true);
    const int currentEpisode = GameControllerScript::Inst->CurrentEpisode();
    ContentPage = PageOf(currentEpisode);
    Api::LogDebug("OnContentShow() currentEpisode: {} ,  EpisodesPerPage: {} ,  ContentPage: {}",
                  currentEpisode, EpisodesPerPage(), ContentPage);
    InitContentPage();
}

void ContentScript::InitContentPage() {
    // Hiding a tile also drops a press on it, so that a swipe does not end as a tap on the next page.
    for (const Ref<ContentEpisodeScript>& tile : tiles_) tile->Self().SetActive(false);
    Api::LogDebug("InitContentPage() currentEpisode: {} ,  firstEpi: {} ,  ContentPage: {}",
                  GameControllerScript::Inst->CurrentEpisode(), FirstEpisodeOf(ContentPage), ContentPage);

    for (int i = 0; i < EpisodesPerPage(); ++i) {
        const MainEpisodeData2* episode =
            GameControllerScript::GetMainEpisodeData(FirstEpisodeOf(ContentPage) + i);
        // Past the last episode the remaining tiles stay hidden, as the loop above left them.
        if (!episode) break;
        ReusedTile(i).Init(*episode);
    }
    Run(PreloadContentImagesCoroutine(ContentPage - 1, kPreloadDelay));
    Run(PreloadContentImagesCoroutine(ContentPage + 1, kPreloadDelay));
}

ContentEpisodeScript& ContentScript::ReusedTile(std::size_t index) {
    // Tiles are made on first use. Callers must go through the indexes from 0 without gaps, so
    // that a missing tile is always the next one to add.
    if (index == tiles_.size())
        tiles_.emplace_back(
            Template::Named("map/ContentEpisode").Instantiate<ContentEpisodeScript>(EpisodeSpots[index]));
    return *tiles_[index];
}

Routine ContentScript::PreloadContentImagesCoroutine(int contentPage, float delay) {
    co_await Seconds(delay);
    for (int id = FirstEpisodeOf(contentPage); id < FirstEpisodeOf(contentPage + 1); ++id) {
        // The sprite is dropped: the call is there to get the preview loaded. The check skips ids
        // outside the game, such as -3 to 0 for page 0 with 4 spots.
        if (GameControllerScript::GetMainEpisodeData(id)) GameAssetsScript::Inst->GetEpisodePreviewSprite(id);
    }
}

void ContentScript::OnNextPageButtonClicked() {
    if (IsNextPageAvailable()) TurnTo(ContentPage + 1);
}

void ContentScript::OnPreviousPageButtonClicked() {
    if (IsPreviousPageAvailable()) TurnTo(ContentPage - 1);
}

void ContentScript::TurnTo(int page) {
    MapScript::PlayPageFlip();
    ContentPage = page;
    InitContentPage();
}

void ContentScript::OnEpisodePreviewLoaded(int episodeId) {
    // Previews preloaded for the neighbouring pages have no tile yet.
    if (PageOf(episodeId) != ContentPage) return;
    // With 4 spots, episode 7 on page 2 is at spot 7 - 5 = 2.
    const std::size_t spot = episodeId - FirstEpisodeOf(ContentPage);
    if (spot < tiles_.size()) tiles_[spot]->OnEpisodePreviewImageLoaded();
}

}  // namespace VEY::Brackwell
