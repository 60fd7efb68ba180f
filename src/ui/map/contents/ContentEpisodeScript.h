#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class ButtonScript;
struct MainEpisodeData2;

/// One episode's tile in the table of contents.
class ContentEpisodeScript : public Component {
public:
    void Init(const MainEpisodeData2& episode);
    void OnEpisodePreviewImageLoaded();

    void OnEpisodeClicked() const;
    void OnEpisodeMouseover();
    void OnEpisodeMouseoverEnded();

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

    void ScaleTo(float scale);
    /// Nothing while the preview is still on its way.
    void ShowPreview();

    Ref<ButtonScript> EpisodeButtonScript;
    Ref<Image> EpisodeGraphicsRenderer;
    Ref<Object> CollectibleChest;
    Ref<Text> LocationsFrameText;
    Ref<Text> EpisodeNameText;
    Ref<Object> Glow;
    Ref<Object> padlock_;
    int episodeId_ = 0;
    /// Which edge the preview has, drawn anew each time the tile is filled.
    int maskVariant_ = 0;
    Tween fadeIn_;
};

}  // namespace VEY::Brackwell
