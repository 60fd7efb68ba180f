#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace VEY {

/// Throws out small sprites. Only their births are recorded: where each is now is worked out when it is
/// drawn.
class ParticleEmitter : public Graphic {
public:
    /// Starts from the beginning, with the burst.
    void Play();
    /// Emits no more; the living particles go on.
    void Stop() { playing_ = false; }
    void Clear() { births_.clear(); }
    void Emit(int count);

    std::size_t CountParticles() const { return births_.size(); }

    void BuildMesh(Mesh& mesh) const override;

    /// See docs/templates.md. The pairs other than `area` and `gravity` are ranges that each particle picks
    /// from.
    struct Settings {
        std::vector<Sprite> sprites;
        bool autoplay = true;
        bool prewarm = false;
        bool worldSpace = false;
        float rate = 0;
        int burst = 0;
        float duration = 0;
        Vec2 lifetime{1, 1};
        Vec2 area;
        Vec2 radius;
        Vec2 speed;
        float direction = 90;
        float spread = 360;
        Vec2 gravity;
        float drag = 0;
        float wander = 0;
        Vec2 size;
        Vec2 rotation;
        Vec2 spin;
        std::vector<Color> colors;
        std::vector<float> sizeOverLife;
        std::vector<float> alphaOverLife{0, 1, 1, 1, 0};
        std::vector<Color> colorOverLife;
    };
    Settings settings;

protected:
    void Configure(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Birth {
        double time;
        float lifetime;
        std::uint32_t seed;
        /// Where the emitter was; kept in world space only.
        Affine place;
    };

    void OnUpdate() override;
    void Bear(double time);
    void EmitSteadily();
    void AddParticle(Mesh& mesh, const Birth& birth, const Affine& toWorld) const;

    std::vector<Birth> births_;
    double startTime_ = 0;
    double lastBirthTime_ = 0;
    bool playing_ = false;
};

}  // namespace VEY
