/*
 * Turns a clip's template element into curves and samples them by time. `Clip::Read` settles the
 * cue, has `ReadTrack` add a curve for each table row whose attribute is present, then applies the
 * clip's own settings. Curves name their channel by index into a list that the clips of one
 * animator share, so it may grow but must not be reordered.
 */
#include "engine/motion/Clip.h"

#include <fmt/core.h>

#include "engine/templates/Properties.h"

namespace VEY {
namespace {

using Kind = Channel::Kind;

struct TrackAttribute {
    std::string_view name;
    Kind kind;
};
// One attribute may fill two rows: `scale` yields a curve for each axis. Where two curves of a
// clip share a channel the later one wins, so `scaleX` has to stand after `scale` to override it.
constexpr TrackAttribute kTrackAttributes[] = {
    {"x", Kind::X},          {"y", Kind::Y},           {"rotation", Kind::Rotation}, {"scale", Kind::ScaleX},
    {"scale", Kind::ScaleY}, {"scaleX", Kind::ScaleX}, {"scaleY", Kind::ScaleY},     {"alpha", Kind::Alpha},
    {"color", Kind::Color},  {"active", Kind::Active}, {"sprite", Kind::Sprite},
};

// Picks the type that the key will hold; `ParseKey` visits it to reach the matching `Parse`.
KeyValue BlankValue(Kind kind) {
    switch (kind) {
        case Kind::Color: return Color{};
        case Kind::Active: return false;
        case Kind::Sprite: return Sprite{};
        default: return 0.f;
    }
}

// "seconds:value" or "seconds:value:ease".
KeyFrame ParseKey(std::string_view word, Kind kind, Ease ease) {
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not seconds:value", word));
    KeyFrame key{.value = BlankValue(kind), .ease = ease};
    Parse(word.substr(0, colon), key.time);

    // For `0.5:1:OutQuad` the rest is `1:OutQuad`, cut at its colon. Without a second colon
    // `substr` runs to the end and the track's ease stays.
    const std::string_view rest = word.substr(colon + 1);
    const std::size_t easeColon = rest.find(':');
    std::visit([&](auto& value) { Parse(rest.substr(0, easeColon), value); }, key.value);
    if (easeColon != std::string_view::npos) Parse(rest.substr(easeColon + 1), key.ease);
    return key;
}

std::vector<KeyFrame> ParseKeys(std::string_view text, Kind kind, Ease ease) {
    std::vector<KeyFrame> keys;
    for (const std::string_view word : SplitWords(text)) keys.push_back(ParseKey(word, kind, ease));
    if (keys.empty()) throw std::invalid_argument("has no keys");
    // Equal times pass and make a jump: with `1:0 1:5` the value is 5 from second 1 on.
    // `Curve::At` relies on this order and on there being a key.
    if (!std::ranges::is_sorted(keys, {}, &KeyFrame::time)) throw std::invalid_argument("goes back in time");
    return keys;
}

// Returns an index because adding a channel may move the others in memory.
std::size_t FindOrAddChannel(std::vector<Channel>& channels, Object& target, Kind kind) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].Is(target, kind)) return i;
    }
    channels.emplace_back(target, kind);
    return channels.size() - 1;
}

void ReadTrack(const Properties& track, Object& owner, std::vector<Channel>& channels, Clip& clip) {
    Ref<Object> target = owner;
    Ease ease = Ease::InOutSine;
    track.Read("of", target);
    track.Read("ease", ease);

    for (const auto& [name, kind] : kTrackAttributes) {
        std::string text;
        if (!track.Read(name, text)) continue;
        if (kind == Kind::Active && target.Get() == &owner) track.Fail(name, "would switch the animator off");
        try {
            clip.curves.push_back({FindOrAddChannel(channels, *target, kind), ParseKeys(text, kind, ease)});
        } catch (const std::exception& failure) {
            track.Fail(name, failure.what());
        }
        clip.length = std::max(clip.length, clip.curves.back().keys.back().time);
    }
}

}  // namespace

KeyValue Curve::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &KeyFrame::time);
    if (next == keys.begin()) return next->value;
    const KeyFrame& last = *std::prev(next);
    if (next == keys.end()) return last.value;

    // `next` lies later than `time` and `last` does not, so the divisor is above zero. Linear keys
    // `1:0 3:10` give t = 0.5 and the value 5 at second 2.
    const float t = Evaluate(next->ease, (time - last.time) / (next->time - last.time));
    if (const auto* from = std::get_if<float>(&last.value))
        return Lerp(*from, std::get<float>(next->value), t);
    if (const auto* from = std::get_if<Color>(&last.value))
        return Lerp(*from, std::get<Color>(next->value), t);
    // Flags and sprites do not blend; they keep the earlier value until the next key.
    return last.value;
}

Clip Clip::Read(const Properties& element, Object& owner, std::vector<Channel>& channels) {
    Clip clip;
    // Any further one of the three is left unread, which the template reports.
    if (element.Read("trigger", clip.name)) {
        clip.cue = Cue::Trigger;
    } else if (element.Read("flag", clip.name)) {
        clip.cue = Cue::Flag;
    } else if (element.Read("unless", clip.name)) {
        clip.cue = Cue::Unless;
    }
    for (const Properties& track : element.Elements("Track")) ReadTrack(track, owner, channels, clip);

    clip.loop = clip.cue != Cue::Trigger;
    element.Read("loop", clip.loop);
    element.Read("hold", clip.hold);
    // Read after the tracks, whose last key set the length so far, so an explicit length replaces
    // it.
    element.Read("length", clip.length);
    element.Read("randomStart", clip.randomStart);
    // `ClipPlayer::Advance` wraps a loop with `fmod`, which gives no number for a length of zero.
    if (clip.length <= 0) clip.loop = false;
    return clip;
}

}  // namespace VEY
