/*
 * Records births and works out each particle's look from its seed and age when the mesh is built.
 * Play records the burst and the steady births already due; OnUpdate adds the next ones and drops
 * the expired. AddParticle reseeds a generator from the birth and draws from it in a fixed order,
 * which is what keeps a particle's traits the same from frame to frame. Adding, removing or moving
 * a draw changes all the later ones.
 */
#include "engine/graphics/ParticleEmitter.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/drawing/Mesh.h"
#include "engine/templates/Template.h"

namespace VEY {
namespace {

// A full swing thus takes between about 2.8 and 9 seconds.
constexpr Vec2 kSwayDegreesPerSecond{40, 130};

float Within(Vec2 range, Random& chance) {
    return chance.Range(range.x, range.y);
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

template <class T>
T Sample(const std::vector<T>& curve, float life, T whenEmpty) {
    if (curve.empty()) return whenEmpty;
    // The keys are spread evenly over the life. With five keys, life 0.6 gives place 2.4, which
    // blends keys 2 and 3 by 0.4. The clamp below serves a curve of one key, which has no next
    // one.
    const float place = life * static_cast<float>(curve.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return Lerp(curve[key], curve[std::min(key + 1, curve.size() - 1)], place - static_cast<float>(key));
}

float Sway(float age, Random& chance) {
    const float phase = chance.Range(0.f, 360.f);
    // Subtracting the sine of the starting phase makes the sway 0 at age 0, so a particle is born
    // where its area and radius put it.
    return Heading(phase + Within(kSwayDegreesPerSecond, chance) * age).y - Heading(phase).y;
}

/// Where a particle is at `age`, but for gravity.
Vec2 Flight(const ParticleEmitter::Settings& settings, float age, Random& chance) {
    // Braced initialisers are evaluated left to right, which fixes which draw goes to x and which
    // to y. Arguments in parentheses would not promise that.
    const Vec2 start = settings.area * Vec2{chance.Value() - 0.5f, chance.Value() - 0.5f};
    const Vec2 heading = Heading(settings.direction + settings.spread * (chance.Value() - 0.5f));
    // Seconds of travel at full speed that cover the same distance as a speed decaying by `drag`.
    // Drag 2 at age 1 gives about 0.43. Without drag the formula would divide by zero.
    const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    const float radius = Within(settings.radius, chance);
    const float distance = radius + Within(settings.speed, chance) * coasted;
    return start + heading * distance + Vec2{Sway(age, chance), Sway(age, chance)} * settings.wander;
}

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Play() {
    playing_ = true;
    startTime_ = Time::Now();
    // Prewarming pretends that the last birth was one longest lifetime ago, so EmitSteadily fills
    // in the past: rate 10 and lifetime 2 give about 20 particles of staggered ages.
    lastBirthTime_ = startTime_ - (settings.prewarm ? settings.lifetime.y : 0);
    // The burst must come before EmitSteadily, which ends the play at once when there is neither a
    // rate nor a living particle.
    Emit(settings.burst);
    EmitSteadily();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Bear(Time::Now());
}

void ParticleEmitter::Bear(double time) {
    Random& chance = Random::ForShow();
    // In world space the emitter's placement is frozen here, so the particle does not follow later
    // moves. Otherwise the identity leaves it attached to the object.
    births_.push_back({time, Within(settings.lifetime, chance),
                       static_cast<std::uint32_t>(chance.Range(0, std::numeric_limits<int>::max())),
                       settings.worldSpace ? Self().ToWorld() : Affine()});
}

void ParticleEmitter::EmitSteadily() {
    const double now = Time::Now();
    const double end = settings.duration > 0 ? std::min(now, startTime_ + settings.duration) : now;
    if (settings.rate > 0) {
        // After a long pause, those that would be dead by now need not be born.
        lastBirthTime_ = std::max(lastBirthTime_, now - settings.lifetime.y - 1 / settings.rate);
        // Births fall on exact intervals, whatever the frame rate. At rate 10, an update 0.25 s
        // after the last birth bears two, at 0.1 and 0.2, and the remaining 0.05 s counts towards
        // the next.
        while (lastBirthTime_ + 1 / settings.rate <= end + Time::kSlack)
            Bear(lastBirthTime_ += 1 / settings.rate);
    }
    // Checked after the loop, so births due before the duration ran out are still made in a late
    // update.
    if (end < now || (settings.rate <= 0 && births_.empty())) playing_ = false;
}

void ParticleEmitter::OnUpdate() {
    if (playing_) EmitSteadily();
    std::erase_if(births_,
                  [now = Time::Now()](const Birth& birth) { return birth.time + birth.lifetime <= now; });
}

void ParticleEmitter::OnEnable() {
    if (settings.autoplay) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::BuildMesh(Mesh& mesh) const {
    if (births_.empty() || settings.sprites.empty()) return;
    // World-space births hold world placements, while a mesh is in the object's space, so
    // AddParticle maps the corners back through this. Otherwise both are the identity.
    const Affine toWorld = settings.worldSpace ? Self().ToWorld() : Affine();
    for (const Birth& birth : births_) AddParticle(mesh, birth, toWorld);
}

void ParticleEmitter::AddParticle(Mesh& mesh, const Birth& birth, const Affine& toWorld) const {
    const float age = std::max(static_cast<float>(Time::Now() - birth.time), 0.f);
    // A particle may have died since the last update. This also keeps a lifetime of 0 from
    // reaching the division.
    if (age >= birth.lifetime) return;
    const float life = age / birth.lifetime;

    Random chance(birth.seed);
    const Sprite& sprite = chance.Pick(settings.sprites);
    Color tint = color.WithAlpha(Sample(settings.alphaOverLife, life, 1.f)) *
                 Sample(settings.colorOverLife, life, kWhite);
    if (!settings.colors.empty()) tint = tint * chance.Pick(settings.colors);

    // `size` is the wanted width, and dividing by the sprite's width keeps its proportions: size 2
    // for a sprite 0.5 wide gives scale 4. An upper end of 0 means the sprite's own size.
    const float startScale = settings.size.y > 0 ? Within(settings.size, chance) / sprite.Size().x : 1;
    const float startAngle = Within(settings.rotation, chance);
    const Vec2 xAxis = Heading(startAngle + Within(settings.spin, chance) * age) * startScale *
                       Sample(settings.sizeOverLife, life, 1.f);
    // The second axis is the first turned by 90 degrees, so the scale is uniform and nothing is
    // sheared.
    Affine place = birth.place * Affine{xAxis, {-xAxis.y, xAxis.x}, Flight(settings, age, chance)};
    // Added after the birth's placement is applied, so in world space gravity pulls the same way
    // however the emitter is turned.
    place.origin += settings.gravity * (age * age / 2);

    Quad quad = MakeQuad(sprite.Bounds(), sprite.Describe().part, tint);
    for (Vertex& corner : quad) corner.position = toWorld.Unmap(place * corner.position);
    mesh.Add(sprite.Describe().texture, quad);
}

void ParticleEmitter::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("sprite", settings.sprites);
    properties.Read("autoplay", settings.autoplay);
    properties.Read("prewarm", settings.prewarm);
    properties.Read("worldSpace", settings.worldSpace);
    properties.Read("rate", settings.rate);
    properties.Read("burst", settings.burst);
    properties.Read("duration", settings.duration);
    properties.Read("lifetime", settings.lifetime);
    properties.Read("area", settings.area);
    properties.Read("radius", settings.radius);
    properties.Read("speed", settings.speed);
    properties.Read("direction", settings.direction);
    properties.Read("spread", settings.spread);
    properties.Read("gravity", settings.gravity);
    properties.Read("drag", settings.drag);
    properties.Read("wander", settings.wander);
    properties.Read("size", settings.size);
    properties.Read("rotation", settings.rotation);
    properties.Read("spin", settings.spin);
    properties.Read("colors", settings.colors);
    properties.Read("sizeOverLife", settings.sizeOverLife);
    properties.Read("alphaOverLife", settings.alphaOverLife);
    properties.Read("colorOverLife", settings.colorOverLife);
}

}  // namespace VEY
