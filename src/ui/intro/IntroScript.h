#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class ButtonScript;
struct FeedbackData;
struct NewsData;
struct TipData;

/// The title screen: Play, sign-in, and a board with one piece of news, a tip or a comment.
class IntroScript : public Component {
public:
    static inline Ref<IntroScript> Inst;

    enum class AnnouncementType { News = 1, UserFeedback, Tip };

    void InitIntro();
    /// Picks what the board shows, once the intro's content is there.
    Routine InitNewsCourutine();
    void RefreshIntroImages();
    void RefreshGUIPositioning();
    void RefreshFBConnected();
    void FBLoggedOut() { RefreshFBConnected(); }

    void OnPlayButtonClicked();
    static void FBConnectButtonClicked();

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override { Inst = this; }
    void OnStart() override;

    void ShowNews(const NewsData& news);
    void ShowTip(const TipData& tip);
    void ShowFeedback(const FeedbackData& feedback);
    void ShowHolder(Ref<Object> holder);

    Ref<Object> Book;
    Ref<ButtonScript> PlayButton;
    Ref<ButtonScript> FBConnectButton;
    Ref<Object> FBConnectButtonReward;
    Ref<Object> board_;
    Ref<Object> NewsHolder;
    Ref<Object> FeedbackHolder;
    Ref<Object> TipHolder;
    Ref<Object> Flask;
    Ref<Object> Feather;
    float bookX_ = 0;
    float boardX_ = 0;

    /// Where the shown announcement's picture goes, if it has one, and its file.
    Ref<Image> picture_;
    std::string pictureFile_;
};

}  // namespace VEY::Brackwell
