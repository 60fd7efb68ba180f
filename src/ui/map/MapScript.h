#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class ButtonScript;
class CollectionsScript;
class ContentScript;
class EpisodePageScript;
class MapMarkersScript;
class MapRoadScript;
enum class OpenWindowMethod;

enum class BookMode { Map = 1, Collections, Content };

/// The open book of the map scene. It changes modes and turns pages; what is on the pages is the business of
/// the components beside and below it.
///
/// Template attribute: `Rope`, the path of the object that holds the small buttons.
class MapScript : public Component {
public:
    static inline Ref<MapScript> Inst;

    /// Every turn of a page sounds alike, whichever part of the book it is in.
    static void PlayPageFlip();
    /// Makes the location the current one, and opens the window that stands between the player and it.
    static void EnterLocation(int locationId, OpenWindowMethod openMethod);

    void OnMainLoaded();
    void OnProgressSyncCompleted(bool epiChanged);
    void RefreshBookProgress();

    // Modes and pages
    Brackwell::BookMode BookMode() const { return mode_; }
    /// With `forceAnimate` the icons pop in, which on a plain turn of the page they do not.
    void GotoEpisode(int episodeId, bool forceAnimate = false);
    void OnNextPageButtonClicked();
    void OnPreviousPageButtonClicked();
    void OnMapButtonClicked();
    void OnCollectionsButtonClicked();
    /// Opens the contents, or closes them again.
    void OnContentButtonClicked();
    void RefreshPageButtons();

    // What the shown episode has to be told
    void RefreshEpisodeUnlock();
    void RefreshFriendsOnMap();
    void RefreshUserPicture();
    void OnEpisodeBookLoaded(int episodeId, Sprite sprite);
    void OnEpisodeCardOfLifeLoaded(int episodeId, Sprite sprite);
    void OnEpisodePreviewLoaded(int episodeId);

    // Small buttons
    static void OnRateButtonClicked();
    static void OnLikeButtonClicked();
    static void OnFeedbackButtonClicked();
    static void OnHelpButtonClicked();

    // Decorations
    void InitBookTwinkles();
    /// Lets the veil, if there is one, die away.
    void ResetMagicVeil();

    Object& Book() const { return Self(); }
    Ref<Object> Map;
    std::vector<Ref<Object>> BookTwinkles;

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnStart() override { InitMap(); }
    void OnUpdate() override;

    void InitMap();
    void BindButtons();
    bool CanLeavePage() const;
    void SetMode(Brackwell::BookMode mode);
    Routine GotoEpisodeCourutine(int episodeId, bool forceAnimate);
    void RefreshRoad(bool popIn);

    Ref<EpisodePageScript> page_;
    Ref<MapRoadScript> road_;
    Ref<MapMarkersScript> markers_;
    Ref<CollectionsScript> collections_;
    Ref<ContentScript> contents_;
    Ref<ButtonScript> MapButton;
    Ref<ButtonScript> CollectionsButton;
    Ref<ButtonScript> ContentButtonLeft;
    Ref<ButtonScript> NextPageButton;
    Ref<ButtonScript> PreviousPageButton;
    Ref<Object> rope_;

    Brackwell::BookMode mode_ = Brackwell::BookMode::Map;
    RoutineHandle turning_;
    bool initCompleted = false;
    Ref<Object> magicVeil;
    /// The head start brings the first veil a little sooner than the rest.
    float timeFromLastMagicVeil = 15;
};

}  // namespace VEY::Brackwell
