/*
 * Builds tweens that read a start value, blend it towards a goal and hand the result to a setter.
 * Each method supplies these parts; `Change` wraps them, ties the tween to owner and target and
 * passes it to the runner. The getter runs when the tween begins, after any delay, not when the
 * method is called. The lambdas here hold nothing of the `Tweener` itself, which may be gone by
 * then.
 */
#include "engine/motion/Tweener.h"

#include <optional>

#include "engine/core/Component.h"
#include "engine/graphics/Graphic.h"
#include "engine/motion/TweenRunner.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace VEY {
namespace {

// `get` and `set` may point into the target, since a tween never runs without it.
template <class Get, class Set, class Value>
class ValueTween final : public RunningTween {
public:
    ValueTween(Get get, Set set, Value to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    void Begin() override { from_ = get_(); }
    // Progress may leave the range 0 to 1 with Back or Elastic, so the setter can get values
    // beyond the goal.
    void Apply(float progress) override { set_(Lerp(from_, to_, progress)); }

private:
    Get get_;
    Set set_;
    Value from_{};
    Value to_;
};

template <class Value>
auto Reader(const Value& field) {
    // Holds a reference, so `field` has to be a member that lives on with the target, not a local
    // copy.
    return [&field] { return field; };
}

template <class Value>
auto Writer(Value& field) {
    return [&field](Value value) { field = value; };
}

}  // namespace

// Keeps the component too, so that `Part` and `Fade` prefer it to another one on the same object.
Tweener::Tweener(Component& owner, Component& target)
    : owner_(owner), target_(target.Self()), part_(&target) {}

template <class Get, class Set, class Value>
Tween Tweener::Change(Get get, Set set, Value to, float seconds) const {
    auto tween = std::make_unique<ValueTween<Get, Set, Value>>(std::move(get), std::move(set), to);
    tween->owner = owner_;
    tween->target = target_;
    tween->duration = seconds;
    return World::Use<TweenRunner>().Add(std::move(tween));
}

template <class T>
T& Tweener::Part() const {
    // Also null when the tweener was made from an object, since `part_` is null then.
    T* named = dynamic_cast<T*>(part_);
    return named ? *named : target_.Require<T>();
}

Tween Tweener::Move(Vec2 to, float seconds) const {
    Object* object = &target_;
    return Change([=] { return object->Position(); }, [=](Vec2 at) { object->SetPosition(at); }, to, seconds);
}

Tween Tweener::MoveX(float to, float seconds) const {
    Object* object = &target_;
    return Change([=] { return object->Position().x; }, [=](float x) { object->SetX(x); }, to, seconds);
}

Tween Tweener::MoveY(float to, float seconds) const {
    Object* object = &target_;
    return Change([=] { return object->Position().y; }, [=](float y) { object->SetY(y); }, to, seconds);
}

Tween Tweener::LocalMove(Vec2 to, float seconds) const {
    Object* object = &target_;
    const auto set = [=](Vec2 at) { object->SetLocalPosition(at); };
    return Change([=] { return object->LocalPosition(); }, set, to, seconds);
}

Tween Tweener::LocalMoveX(float to, float seconds) const {
    Object* object = &target_;
    // The other axis is read afresh at each step, so an x and a y tween can run side by side.
    const auto set = [=](float x) { object->SetLocalPosition({x, object->LocalPosition().y}); };
    return Change([=] { return object->LocalPosition().x; }, set, to, seconds);
}

Tween Tweener::LocalMoveY(float to, float seconds) const {
    Object* object = &target_;
    const auto set = [=](float y) { object->SetLocalPosition({object->LocalPosition().x, y}); };
    return Change([=] { return object->LocalPosition().y; }, set, to, seconds);
}

Tween Tweener::AnchoredMoveY(float to, float seconds) const {
    return Change(Reader(target_.anchoredPosition.y), Writer(target_.anchoredPosition.y), to, seconds);
}

Tween Tweener::RotateTo(float degrees, float seconds) const {
    Object* object = &target_;
    // Moves the start so that a plain blend goes the short way and ends on `degrees`. From 350 to
    // 10 the turn is 20, so it starts at -10.
    const auto nearestStart = [=] { return degrees - ShortestTurn(object->Rotation(), degrees); };
    return Change(
        nearestStart, [=](float angle) { object->SetRotation(angle); }, degrees, seconds);
}

Tween Tweener::RotateBy(float degrees, float seconds) const {
    // Blends the turned amount from 0, so 720 makes two full turns. The start angle is noted at
    // the first step and kept, so a repeat begins from the same angle.
    const auto turn = [object = &target_, start = std::optional<float>()](float turned) mutable {
        if (!start) start = object->LocalRotation();
        object->SetLocalRotation(*start + turned);
    };
    return Change([] { return 0.f; }, turn, degrees, seconds);
}

Tween Tweener::Scale(Vec2 to, float seconds) const {
    return Change(Reader(target_.scale), Writer(target_.scale), to, seconds);
}

Tween Tweener::ScaleY(float to, float seconds) const {
    return Change(Reader(target_.scale.y), Writer(target_.scale.y), to, seconds);
}

Tween Tweener::Fade(float to, float seconds) const {
    const Ref<CanvasGroup> group = dynamic_cast<Graphic*>(part_) ? nullptr : target_.Get<CanvasGroup>();
    // Chosen now, not when the delay ends; a group added later is not seen.
    float& alpha = group ? group->alpha : Part<Graphic>().color.a;
    return Change(Reader(alpha), Writer(alpha), to, seconds);
}

Tween Tweener::Tint(Color to, float seconds) const {
    // The whole colour is written, alpha included, so this competes with a `Fade` of the same
    // graphic.
    Color& color = Part<Graphic>().color;
    return Change(Reader(color), Writer(color), to, seconds);
}

Tween Tweener::Fill(float to, float seconds) const {
    float& amount = Part<Image>().fillAmount;
    return Change(Reader(amount), Writer(amount), to, seconds);
}

Tween Tweener::Number(float from, float to, float seconds, std::function<void(float)> set) const {
    // Moves nothing on the target by itself, yet still stops when the owner or the target goes.
    return Change([from] { return from; }, std::move(set), to, seconds);
}

}  // namespace VEY
