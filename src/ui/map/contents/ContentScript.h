#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class ContentEpisodeScript;

/// The book's table of contents. Its child "Spots" holds a place for each episode of a page.
class ContentScript : public Component {
public:
    /// Counts the pages.
    void InitContent();
    /// Opens at the page of the current episode.
    void OnContentShow();
    void InitContentPage();

    bool IsNextPageAvailable() const { return ContentPage < TotalPages; }
    bool IsPreviousPageAvailable() const { return ContentPage > 1; }
    void OnNextPageButtonClicked();
    void OnPreviousPageButtonClicked();

    void OnEpisodePreviewLoaded(int episodeId);

private:
    void Configure(const Properties& properties) override;

    int EpisodesPerPage() const { return static_cast<int>(EpisodeSpots.size()); }
    int PageOf(int episodeId) const { return (episodeId - 1) / EpisodesPerPage() + 1; }
    int FirstEpisodeOf(int page) const { return (page - 1) * EpisodesPerPage() + 1; }
    void TurnTo(int page);
    ContentEpisodeScript& ReusedTile(std::size_t index);
    Routine PreloadContentImagesCoroutine(int contentPage, float delay);

    std::vector<Ref<Object>> EpisodeSpots;
    /// By spot; the spare ones are hidden.
    std::vector<Ref<ContentEpisodeScript>> tiles_;
    int TotalPages = 0;
    /// From 1.
    int ContentPage = 1;
};

}  // namespace VEY::Brackwell
