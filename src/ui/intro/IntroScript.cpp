/*
 * Runs the title screen: wires its buttons, fits its layout to the screen's shape and fills the
 * board with one announcement. The board stays hidden while a routine polls for the intro's
 * content; then a weighted draw chooses the kind of announcement and a second choice picks the
 * entry. The Show methods share picture_ and pictureFile_ with RefreshIntroImages, which turns
 * them into a visible image. ShowHolder clears picture_, so it has to run before a Show method
 * sets it.
 */
#include "ui/intro/IntroScript.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/online/FacebookManager.h"
#include "progress/shop/PurchaseManager.h"
#include "ui/GUIControllerScript.h"
#include "ui/intro/ListRandomPicker.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

/// On a narrower screen the view grows taller instead.
constexpr float kNarrowestAspect = 1.55f;
constexpr float kDesignHalfWidth = Px(640);
constexpr float kPollSeconds = 0.1f;
constexpr auto kRecent = std::chrono::hours(48);

GameControllerScript& Controller() {
    return *GameControllerScript::Inst;
}

// Takes the first entry in list order that is less than 48 hours old, which need not be the
// newest. The result points into intro.News and is valid only as long as that list is unchanged;
// null means that nothing is recent.
const NewsData* RecentNews(const IntroData& intro) {
    const DateTime since = Api::UtcNow() - kRecent;
    const auto found =
        std::ranges::find_if(intro.News, [since](const NewsData& news) { return news.Date > since; });
    return found == intro.News.end() ? nullptr : &*found;
}

// Returns a filtered copy, so the shared content keeps all its tips. With location 12 completed, a
// tip for 12 stays and one for 13 goes. While there is no LocationsState, progress counts as 1.
std::vector<TipData> TipsSoFar(const IntroData& intro) {
    const int progress =
        Controller().LocationsState ? Controller().LocationsState->LastCompletedLocationId : 1;
    std::vector<TipData> tips = intro.Tips;
    std::erase_if(tips, [progress](const TipData& tip) { return tip.LocationId > progress; });
    return tips;
}

// An unavailable kind stays in the list with weight 0, which PickItem passes over, so the caller
// never draws from an empty list.
ListRandomPickerItem Weighed(IntroScript::AnnouncementType type, bool available, float weight = 1) {
    return {static_cast<int>(type), available ? weight : 0};
}

}  // namespace

REGISTER_COMPONENT(IntroScript);

void IntroScript::Configure(const Properties&) {
    Book = Child("Book");
    PlayButton = Book->Child<ButtonScript>("PlayButton");
    FBConnectButton = Book->Child<ButtonScript>("ConnectButton");
    FBConnectButtonReward = FBConnectButton->Child("Reward");
    board_ = Child("Board");
    NewsHolder = board_->Child("NewsHolder");
    FeedbackHolder = board_->Child("FeedbackHolder");
    TipHolder = board_->Child("TipHolder");
    Flask = board_->Child("Flask");
    Feather = board_->Child("Feather");
    // RefreshGUIPositioning scales these starting places rather than the current ones, so repeated
    // calls do not draw the book and board closer each time.
    bookX_ = Book->LocalPosition().x;
    boardX_ = board_->LocalPosition().x;
}

void IntroScript::OnStart() {
    Api::Log("IntroScript.Start()");
    Controller().SetGameStatus(GameStatus::Intro);
    PlayButton->onClickMethod = [this] { OnPlayButtonClicked(); };
    FBConnectButton->onClickMethod = FBConnectButtonClicked;

    const LangData& texts = LangResources::Data();
    PlayButton->SetCaption(texts.Str_Play);
    FBConnectButton->SetCaption(texts.FBConnectButton);
    FBConnectButtonReward->Child<Text>("TextNeverPost").SetText(texts.FBWeWillNeverPost);
    FBConnectButtonReward->Child<Text>("TextReward").SetText(texts.FBReward);

    Controller().SetupCamera();
    InitIntro();
}

void IntroScript::InitIntro() {
    RefreshFBConnected();
    Run(InitNewsCourutine());
}

void IntroScript::RefreshFBConnected() {
    // The button and its reward are decided separately: the first depends on the store and the
    // login, the second on whether the player is an online user.
    FBConnectButton->Self().SetActive(PurchaseManager::GetStore() != Store::IOSAppStore &&
                                      !FacebookManager::Inst->IsLoggedIn());
    FBConnectButtonReward->SetActive(!Controller().IsOnlineUser());
}

void IntroScript::OnPlayButtonClicked() {
    Api::LogDebug("IntroScript.OnPlayButtonClicked()");
    Controller().GoToMap();
    PlayButton->SetButtonActive(false, false);
}

void IntroScript::FBConnectButtonClicked() {
    FacebookManager& network = *FacebookManager::Inst;
    // The login state is read at the moment of the click: a player who is logged in gets the
    // logout window, and no login is started or logged.
    if (network.IsLoggedIn()) {
        GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowFBLogoutPrefab(),
                                                OpenWindowMethod::OpenNow);
        return;
    }
    network.FBLogin();
    EventLogger::Inst->LogFBConnectButtonClicked(!network.IsConnectedWithFB(), "IntroFBButton");
}

void IntroScript::RefreshGUIPositioning() {
    Camera& camera = GameControllerScript::GetCamera();
    const float aspect = camera.Aspect();
    Api::LogDebug("IntroScript.RefreshGUIPositioning() aspect: {}", aspect);
    if (aspect < 1) {
        Api::LogWarning(
            "Intro.RefreshGUIPositioning() Aspect is less than 1 - Screen is not in landscape mode! aspect: "
            "{}, triing "
            "to rotate it.",
            aspect);
    }
    // At an aspect of 1.55 or more this is 1 and nothing changes. At 1.24 it is 1.25, so the view
    // is a quarter taller and the camera's y becomes -0.25. Size times aspect, and with it the
    // visible width, then stays what it is at 1.55.
    const float zoomOut = std::max(1.f, kNarrowestAspect / aspect);
    camera.orthographicSize = Camera::kDefaultSize * zoomOut;
    camera.position = {0, 1 - zoomOut};

    // Taken after the zoom is set. A half width of 90% of the design's puts book and board at 0.9
    // of their starting x; a wider screen leaves them where they were, since the factor stops at
    // 1.
    const float closer = std::min(1.f, GameControllerScript::GetCameraHalfWidth() / kDesignHalfWidth);
    Book->SetX(bookX_ * closer);
    board_->SetX(boardX_ * closer);
}

Routine IntroScript::InitNewsCourutine() {
    ShowHolder(nullptr);
    while (!Controller().IntroData) co_await Seconds(kPollSeconds);
    Api::LogDebug("InitNews()");

    // There is no further wait from here to the end, so this reference and the pointer into its
    // news are used within a single step of the routine.
    const IntroData& intro = *Controller().IntroData;
    const NewsData* recent = RecentNews(intro);
    const std::vector<TipData> tips = TipsSoFar(intro);
    // With all three kinds available, recent news makes the weights 2, 1 and 1, so news comes up
    // half the time. Without recent news each kind has a third. If feedback is then missing as
    // well, news and tips share evenly.
    const std::array kinds{Weighed(AnnouncementType::News, !intro.News.empty(), recent ? 2 : 1),
                           Weighed(AnnouncementType::Tip, !tips.empty()),
                           Weighed(AnnouncementType::UserFeedback, !intro.Feedback.empty())};
    Random& random = Random::ForShow();
    const auto kind = ListRandomPicker::PickItem(kinds, random);
    // Every weight was 0, so the board stays hidden, as the first line of the routine left it.
    if (!kind) co_return;

    switch (static_cast<AnnouncementType>(kind->Id)) {
        // Recent news is shown whenever news is drawn; the random pick among all entries serves
        // only when none is recent.
        case AnnouncementType::News: ShowNews(recent ? *recent : random.Pick(intro.News)); break;
        case AnnouncementType::Tip: ShowTip(random.Pick(tips)); break;
        case AnnouncementType::UserFeedback: ShowFeedback(random.Pick(intro.Feedback)); break;
    }
    RefreshIntroImages();
}

// Shows one holder and hides the other two; null hides the whole board. Forgetting picture_ here
// keeps a tip, which has no picture, from leaving the previous announcement's image to be
// refreshed.
void IntroScript::ShowHolder(Ref<Object> holder) {
    board_->SetActive(static_cast<bool>(holder));
    for (const Ref<Object>& each : {NewsHolder, FeedbackHolder, TipHolder}) each->SetActive(each == holder);
    Flask->SetActive(holder != NewsHolder);
    Feather->SetActive(holder != NewsHolder);
    picture_ = nullptr;
}

void IntroScript::ShowNews(const NewsData& news) {
    ShowHolder(NewsHolder);
    NewsHolder->Child<Text>("TextCaption").SetText(news.Caption);
    NewsHolder->Child<Text>("Text").SetText(news.Text);
    picture_ = NewsHolder->Child<Image>("Image");
    pictureFile_ = "intro/news/" + news.Picture;
}

void IntroScript::ShowTip(const TipData& tip) {
    ShowHolder(TipHolder);
    TipHolder->Child<Text>("TextCaption").SetText(LangResources::Data().IntroTipCaption);
    TipHolder->Child<Text>("Text").SetText(tip.Text);
}

void IntroScript::ShowFeedback(const FeedbackData& feedback) {
    ShowHolder(FeedbackHolder);
    FeedbackHolder->Child<Text>("TextName").SetText(feedback.Name);
    FeedbackHolder->Child<Text>("Text").SetText(feedback.Text);
    picture_ = FeedbackHolder->Child<Image>("UserPhoto/UserPicture");
    pictureFile_ = "intro/feedbacks/" + feedback.Photo;
}

void IntroScript::RefreshIntroImages() {
    if (!picture_) return;
    picture_->sprite = GameAssetsScript::Inst->GetOtherSprite(pictureFile_);
    // An empty sprite hides the image instead of showing a blank one. Calling the method again
    // once the sprite can be had brings it back.
    picture_->Self().SetActive(static_cast<bool>(picture_->sprite));
}

}  // namespace VEY::Brackwell
