#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Colours a text or an image from `StartColor` at its top or left to `EndColor`. Every public field is a
/// template attribute.
class Gradient : public VertexEffect {
public:
    enum class Type { Vertical, Horizontal };

    void ModifyMesh(std::span<Vertex> vertices) override;

    Type GradientType = Type::Vertical;
    /// Gives that much more of the graphic the colour of its bottom or left.
    float Offset = 0;
    Color StartColor = kWhite;
    Color EndColor = kBlack;

protected:
    void Configure(const Properties& properties) override;
};

}  // namespace VEY::Brackwell
