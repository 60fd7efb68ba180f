/*
 * Runs the book: it switches between map, collections and contents, turns the episode pages and
 * passes news about progress and pictures on to the page components. Nothing is refreshed by
 * progress until OnMainLoaded has set initCompleted; InitMap calls it when the main data is
 * already there. A turn goes through GotoEpisode into a routine that sets the current episode,
 * waits briefly for pictures and then redraws. The episode itself is kept in GameControllerScript,
 * where the road and the markers read it too, so it has to be set before any of them is refreshed.
 */
#include "ui/map/MapScript.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/LevelLoader.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/EpisodePageScript.h"
#include "ui/map/MapMarkersScript.h"
#include "ui/map/MapRoadScript.h"
#include "ui/map/collections/CollectionsScript.h"
#include "ui/map/contents/ContentScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kPageFlipVolume = 0.24f;
constexpr float kMusicVolume = 0.74f;
constexpr float kMusicFadeInSeconds = 8;
// A picture that is nearly there is worth a moment's wait, since the page then never goes blank.
constexpr int kMostPictureWaits = 6;
constexpr float kPictureWaitSeconds = 0.01f;

constexpr int kBookTwinkles = 8;
constexpr float kBookTwinklesY = 0.56f;
constexpr float kSecondsBetweenVeils = 60;
constexpr float kVeilDyingSeconds = 3;

GameControllerScript& Controller() {
    return *GameControllerScript::Inst;
}

void Bind(ButtonScript& button, std::string_view caption, ButtonScript::OnClickAction action) {
    button.SetCaption(caption);
    button.onClickMethod = std::move(action);
}

Sprite BrowseFace(BookMode mode) {
    if (mode == BookMode::Collections) return Sprite::Named("map/arrow_magenta");
    return mode == BookMode::Content ? Sprite::Named("map/arrow_blue") : Sprite::Named("map/arrow_green");
}

}  // namespace

REGISTER_COMPONENT(MapScript);

void MapScript::PlayPageFlip() {
    AudioManager::PlayEffect(Sounds_Book_PageFlip, kPageFlipVolume);
}

void MapScript::EnterLocation(int locationId, OpenWindowMethod openMethod) {
    const MainEpisodeData2* episode = GameControllerScript::GetLocationEpisode(locationId);
    // An unknown location leaves the current location and episode as they were, and no window
    // opens.
    if (!episode) return Api::LogWarning("EnterLocation() location {} is not in this game.", locationId);

    // The window is told no location, so the current one has to be set before it is shown.
    Controller().SetCurrentLocation(locationId);
    Controller().SetCurrentEpisode(episode->Id);
    LevelLoader::Inst->LoadLevel(locationId, /*preload=*/true);
    GUIControllerScript::Inst->ShowGameStartingWindow(openMethod);
}

void MapScript::Configure(const Properties& properties) {
    properties.Require("Rope", rope_);
    Map = Child("Map");
    page_ = Self().Require<EpisodePageScript>();
    road_ = Self().Require<MapRoadScript>();
    markers_ = Self().Require<MapMarkersScript>();
    collections_ = Child<CollectionsScript>("Collections");
    contents_ = Child<ContentScript>("Content");
    MapButton = Child<ButtonScript>("MapButton");
    CollectionsButton = Child<ButtonScript>("CollectionsButton");
    ContentButtonLeft = Child<ButtonScript>("ContentButtonLeft");
    NextPageButton = Child<ButtonScript>("NextPageButton");
    PreviousPageButton = Child<ButtonScript>("PreviousPageButton");
}

void MapScript::OnCreate() {
    // Other components reach the book through Inst, so it is set on creation, ahead of the work
    // done in OnStart.
    Inst = this;
}

void MapScript::InitMap() {
    Api::Log("MapScript.InitMap()");
    // Music that is already playing goes on undisturbed instead of starting over with a new
    // fade-in.
    if (!AudioManager::Inst->LoopAudioSource().IsPlaying())
        AudioManager::Inst->PlayMusic(Music_Map1, kMusicVolume, kMusicFadeInSeconds);
    BindButtons();
    // The main data may have arrived before this scene did. The flag keeps the initialisation from
    // running a second time if OnMainLoaded has already been called.
    if (Controller().MainData && !initCompleted) {
        Api::LogDebug("InitMap() not yet inited");
        OnMainLoaded();
    }
    Template::Named("map/ButterflyEffect").Instantiate(Book());
}

void MapScript::BindButtons() {
    const LangData& texts = LangResources::Data();
    Bind(rope_->Child<ButtonScript>("RateButton2"), texts.Button_Rate, OnRateButtonClicked);
    Bind(rope_->Child<ButtonScript>("LikeButton2"), texts.Button_Like, OnLikeButtonClicked);
    Bind(*MapButton, texts.Button_Map, [this] { OnMapButtonClicked(); });
    Bind(*CollectionsButton, texts.Button_Collections, [this] { OnCollectionsButtonClicked(); });
    Bind(*ContentButtonLeft, texts.Button_Contents, [this] { OnContentButtonClicked(); });
    // The two browse buttons get an action but no caption, so they do not go through Bind.
    NextPageButton->onClickMethod = [this] { OnNextPageButtonClicked(); };
    PreviousPageButton->onClickMethod = [this] { OnPreviousPageButtonClicked(); };
}

void MapScript::OnMainLoaded() {
    Api::Log(LogLevel::Warnings, "OnMainLoaded()");
    // The contents are set up before the flag is raised, because the flag lets RefreshBookProgress
    // and the page buttons make use of them.
    contents_->InitContent();
    initCompleted = true;
    // An episode number below 1 means there is no page to open yet; GotoEpisode would only log it
    // as an error.
    if (Controller().CurrentEpisode() >= 1) GotoEpisode(Controller().CurrentEpisode());
}

void MapScript::OnProgressSyncCompleted(bool epiChanged) {
    // The sound is for a sync that changed the episode, but the book is redrawn after every sync.
    if (epiChanged) PlayPageFlip();
    RefreshBookProgress();
}

void MapScript::RefreshBookProgress() {
    if (!initCompleted) return;
    RefreshPageButtons();
    page_->RefreshBookSprite();
    // The road is redrawn in whichever mode the book is, so the map is up to date when the player
    // goes back to it.
    RefreshRoad(/*popIn=*/true);
    if (mode_ == BookMode::Map) RefreshEpisodeUnlock();
    if (mode_ == BookMode::Collections) collections_->RefreshCollections();
    if (mode_ == BookMode::Content) contents_->InitContentPage();
}

void MapScript::GotoEpisode(int episodeId, bool forceAnimate) {
    // Valid episodes run from 1 to the count, both included: with 12 episodes, 0 and 13 are logged
    // and the page stays as it is.
    if (const int count = GameControllerScript::EpisodesCount(); episodeId > count) {
        return Api::LogError("GotoEpisode() episodeId is higher than max in Main episodeId: {}, in main: {}",
                             episodeId, count);
    }
    if (episodeId < 1)
        return Api::LogError("GotoEpisode() episodeId is lower than 1, episodeId: {}", episodeId);

    // An earlier turn may still be waiting for its pictures. Without the stop it would wake up
    // later and redraw the page a second time.
    turning_.Stop();
    turning_ = Run(GotoEpisodeCourutine(episodeId, forceAnimate));
}

Routine MapScript::GotoEpisodeCourutine(int episodeId, bool forceAnimate) {
    Api::Log("GotoEpisodeCourutine() episodeId: {}, forceAnimate: {}", episodeId, Api::Flag(forceAnimate));
    ResetMagicVeil();
    PlayPageFlip();
    // The refreshes below take no episode as an argument but read the current one, so this has to
    // come before them.
    Controller().SetCurrentEpisode(episodeId);
    const bool samePage = Controller().PreviousEpisode == episodeId;
    Controller().GetEpisodeData(episodeId);

    page_->RequestPictures();
    // At most six waits of 0.01 seconds, about 0.06 in all, and none if the picture is there.
    // After that the page is drawn with what it has; a picture that comes later is handed on by
    // OnEpisodeBookLoaded.
    for (int waits = 0; waits < kMostPictureWaits && page_->IsPictureLoading(); ++waits)
        co_await Seconds(kPictureWaitSeconds);
    Api::LogDebug("GotoEpisodeCourutine() Stage 3.");

    page_->RefreshBookSprite();
    RefreshPageButtons();
    RefreshEpisodeUnlock();
    // The road goes last: InitLocationIcons takes over the new page's stops and rebuilds the
    // chests to match them. The icons pop in when the same page is opened again or the caller asks
    // for it.
    RefreshRoad(samePage || forceAnimate);
}

void MapScript::RefreshRoad(bool popIn) {
    // The icons come first, since the walk of the player's marker looks for the icon of its level
    // and would find the old page's.
    road_->InitLocationIcons(popIn);
    markers_->RefreshFriendsOnMap();
    markers_->RefreshUserMapPosition();
}

// Holds the player on the page while an episode's unlocking is being shown. The browse,
// collections and contents buttons ask this; the way back to the map does not.
bool MapScript::CanLeavePage() const {
    return initCompleted && !page_->IsEpisodeUnlockAnimating();
}

void MapScript::OnNextPageButtonClicked() {
    if (!CanLeavePage()) return;
    switch (mode_) {
        // The upper limit is checked in GotoEpisode. This case returns because the turn refreshes
        // the buttons itself; the other two modes only change their own page and need the call
        // after the switch.
        case BookMode::Map: return GotoEpisode(Controller().CurrentEpisode() + 1);
        case BookMode::Collections: collections_->OnNextPageButtonClicked(); break;
        case BookMode::Content: contents_->OnNextPageButtonClicked(); break;
    }
    RefreshPageButtons();
}

void MapScript::OnPreviousPageButtonClicked() {
    if (!CanLeavePage()) return;
    switch (const int episodeId = Controller().CurrentEpisode(); mode_) {
        case BookMode::Map:
            // Episode 1 is the front of the book, so from there the press is only logged.
            if (episodeId > 1) return GotoEpisode(episodeId - 1);
            return Api::LogWarning("OnPreviousPageButtonClicked() Cant go back, CurrentEpisode: {}",
                                   episodeId);
        case BookMode::Collections: collections_->OnPreviousPageButtonClicked(); break;
        case BookMode::Content: contents_->OnPreviousPageButtonClicked(); break;
    }
    RefreshPageButtons();
}

void MapScript::OnMapButtonClicked() {
    if (mode_ == BookMode::Map) return;
    SetMode(BookMode::Map);
    // A sync may have opened the episode while its page was out of sight.
    RefreshEpisodeUnlock();
}

void MapScript::OnCollectionsButtonClicked() {
    if (!CanLeavePage() || mode_ == BookMode::Collections) return;
    // The collections are prepared before the mode changes, because SetMode ends in
    // RefreshPageButtons, which asks them whether there are pages on either side.
    collections_->OnCollectionsShow();
    SetMode(BookMode::Collections);
}

void MapScript::OnContentButtonClicked() {
    if (!CanLeavePage()) return;
    // A second press closes the contents and leads to the map, even if they were opened from
    // elsewhere.
    if (mode_ == BookMode::Content) return OnMapButtonClicked();
    contents_->OnContentShow();
    SetMode(BookMode::Content);
}

void MapScript::SetMode(Brackwell::BookMode mode) {
    PlayPageFlip();
    // The mode has to be stored before RefreshPageButtons, which reads it to choose limits,
    // pictures and active buttons.
    mode_ = mode;
    Map->SetActive(mode == BookMode::Map);
    collections_->Self().SetActive(mode == BookMode::Collections);
    contents_->Self().SetActive(mode == BookMode::Content);
    RefreshPageButtons();
}

void MapScript::RefreshPageButtons() {
    const int episodeId = Controller().CurrentEpisode();
    // These limits hold for the map; the other modes replace them with their own. On episode 1 of
    // 12 there is a next page and no previous one, on episode 12 the reverse.
    bool hasNext = episodeId < GameControllerScript::EpisodesCount();
    bool hasPrevious = episodeId > 1;
    if (mode_ == BookMode::Collections) {
        hasNext = collections_->IsNextPageAvailable();
        hasPrevious = collections_->IsPreviousPageAvailable();
    } else if (mode_ == BookMode::Content) {
        hasNext = contents_->IsNextPageAvailable();
        hasPrevious = contents_->IsPreviousPageAvailable();
    }
    NextPageButton->SetButtonActive(hasNext, true);
    PreviousPageButton->SetButtonActive(hasPrevious, true);
    // On a first page the previous button disappears, except in the collections, where it stays
    // visible but inactive.
    PreviousPageButton->Self().SetActive(hasPrevious || mode_ == BookMode::Collections);
    NextPageButton->Child<Image>("Button").sprite = BrowseFace(mode_);
    PreviousPageButton->Child<Image>("Button").sprite = BrowseFace(mode_);

    MapButton->SetButtonActive(mode_ != BookMode::Map, true);
    CollectionsButton->SetButtonActive(mode_ != BookMode::Collections, true);
    // Zero is a valid id here; only a negative one means that there is no new collectible to point
    // out.
    CollectionsButton->Child("NewNotifIcon").SetActive(Controller().LocationsState->NewCollectibleId >= 0);
    ContentButtonLeft->Self().SetActive(mode_ != BookMode::Collections);
    ContentButtonLeft->Child<Image>("Button").sprite = mode_ == BookMode::Content
                                                           ? Sprite::Named("map/bookmark_contents_out")
                                                           : Sprite::Named("map/bookmark_contents");
}

// The page and the chests both depend on whether the episode is unlocked, so they are refreshed
// together.
void MapScript::RefreshEpisodeUnlock() {
    page_->RefreshEpisodeUnlock();
    road_->RefreshChests();
}

void MapScript::RefreshFriendsOnMap() {
    markers_->RefreshFriendsOnMap();
}

void MapScript::RefreshUserPicture() {
    markers_->RefreshUserPicture();
}

void MapScript::OnEpisodeBookLoaded(int episodeId, Sprite sprite) {
    // Loading can outlast a turn of the page. A picture for an episode the player has left is
    // dropped, or it would appear on the wrong page.
    if (episodeId == Controller().CurrentEpisode()) page_->OnBookLoaded(std::move(sprite));
}

void MapScript::OnEpisodeCardOfLifeLoaded(int episodeId, Sprite sprite) {
    if (episodeId == Controller().CurrentEpisode()) page_->OnCardOfLifeLoaded(std::move(sprite));
}

void MapScript::OnEpisodePreviewLoaded(int episodeId) {
    // Outside the contents a preview is not passed on.
    if (mode_ == BookMode::Content) contents_->OnEpisodePreviewLoaded(episodeId);
}

void MapScript::OnRateButtonClicked() {
    Api::GotoStorePage();
}

void MapScript::OnLikeButtonClicked() {
    Api::GotoFBFanpage();
}

void MapScript::OnFeedbackButtonClicked() {
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowSendFeedbackPrefab(),
                                            OpenWindowMethod::OpenNow);
}

void MapScript::OnHelpButtonClicked() {
    GUIControllerScript::Inst->ShowHelpWindow(SettingsIds::HelpHowToPlay, OpenWindowMethod::OpenNow,
                                              /*isAutoShown=*/false);
}

void MapScript::InitBookTwinkles() {
    // Callable repeatedly: the old twinkles go before the new ones are made, so there are eight of
    // them afterwards, not sixteen.
    for (const Ref<Object>& twinkle : std::exchange(BookTwinkles, {})) twinkle->Destroy();
    for (int i = 0; i < kBookTwinkles; ++i) {
        Object& twinkle = Template::Named("map/TwinkleEffect").Instantiate();
        // The twinkles have no parent and do not follow the book. They take the map's x at this
        // moment, so this has to be called again whenever the book has been moved.
        twinkle.SetPosition({Map->Position().x, kBookTwinklesY});
        BookTwinkles.emplace_back(twinkle);
    }
}

void MapScript::OnUpdate() {
    timeFromLastMagicVeil += Time::Delta();
    // The timer starts at 15, so the first veil comes after about 45 seconds and later ones about
    // 60 apart. Turning a page removes the veil but leaves the timer running.
    if (timeFromLastMagicVeil <= kSecondsBetweenVeils) return;
    timeFromLastMagicVeil = 0;
    ResetMagicVeil();
    magicVeil = Template::Named("map/MagicVeilEffect").Instantiate();
}

void MapScript::ResetMagicVeil() {
    // The member is emptied first, so a second call finds nothing to do while the old veil is
    // still fading.
    const Ref<Object> veil = std::exchange(magicVeil, nullptr);
    if (!veil) return;
    // Stopping the emitter ends the supply of new particles, and the object stays for 3 more
    // seconds so that those in the air can fade out.
    veil->Child<ParticleEmitter>("Particles").Stop();
    veil->DestroyAfter(kVeilDyingSeconds);
}

}  // namespace VEY::Brackwell
