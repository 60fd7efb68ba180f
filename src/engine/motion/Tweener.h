#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace VEY {

class Component;

/// Starts tweens on one target; get it from `Component::Animate`. The last number is always the duration.
class Tweener {
public:
    Tweener(Component& owner, Object& target) : owner_(owner), target_(target) {}
    Tweener(Component& owner, Component& target);

    /// In the world.
    Tween Move(Vec2 to, float seconds) const;
    Tween MoveX(float to, float seconds) const;
    Tween MoveY(float to, float seconds) const;
    Tween LocalMove(Vec2 to, float seconds) const;
    Tween LocalMoveX(float to, float seconds) const;
    Tween LocalMoveY(float to, float seconds) const;
    Tween AnchoredMoveY(float to, float seconds) const;

    /// To an angle in the world, the shorter way round.
    Tween RotateTo(float degrees, float seconds) const;
    /// By any amount, whole turns included.
    Tween RotateBy(float degrees, float seconds) const;

    Tween Scale(float to, float seconds) const { return Scale({to, to}, seconds); }
    Tween Scale(Vec2 to, float seconds) const;
    Tween ScaleY(float to, float seconds) const;

    /// The alpha of the target if it is a graphic; else of its object's canvas group; else of its graphic.
    Tween Fade(float to, float seconds) const;
    Tween Tint(Color to, float seconds) const;
    /// The fill amount of the object's image.
    Tween Fill(float to, float seconds) const;

    /// Hands `set` each value on the way.
    Tween Number(float from, float to, float seconds, std::function<void(float)> set) const;

private:
    template <class Get, class Set, class Value>
    Tween Change(Get get, Set set, Value to, float seconds) const;
    template <class T>
    T& Part() const;

    Component& owner_;
    Object& target_;
    Component* part_ = nullptr;
};

}  // namespace VEY
