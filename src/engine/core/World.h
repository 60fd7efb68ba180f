#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace VEY {

/// Something that a world has one of, such as its camera or its sprite library; see `World::Use`.
class Service {
public:
    virtual ~Service() = default;
    virtual void BeginFrame() {}
    virtual void EndFrame() {}
    /// Called between the end of one scene and the building of the next.
    virtual void OnSceneChange() {}
};

/// One run of a game: its objects, its clock and its services. There is one at a time, and nothing of it
/// is left when it ends. Time and chance are handed in, so equal inputs give equal frames.
class World {
public:
    World(std::filesystem::path assetFolder, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() { return *current_; }

    /// The current world's `T`, made on first use. Services outlive all objects.
    template <class T>
    static T& Use() {
        static const std::size_t index = serviceKinds_++;
        if (Service* service = current_->FindService(index)) return static_cast<T&>(*service);
        return static_cast<T&>(current_->AddService(index, std::make_unique<T>()));
    }

    /// One frame: a scene change if one is due, starts, updates, routines, tweens, late updates, deletions.
    void Step(float realSeconds);

    /// Replaces every object that is not persistent with the template "scenes/<name>" at the start of a later
    /// frame. `onLoaded` runs after the scene's `OnCreate`s and before its `OnStart`s, if `owner` still
    /// lives.
    void LoadScene(std::string name, Ref<Component> owner = {}, std::function<void()> onLoaded = {});
    const std::string& SceneName() const { return sceneName_; }
    bool IsLoadingScene() const { return !sceneRequests_.empty(); }

    /// The nameless parent of all top objects, among them the scene's own, which is named after the scene.
    Object& Root() const { return *root_; }
    std::size_t CountObjects() const;

    /// Where a built-in resource is, given its path below "resources/".
    std::filesystem::path ResourcePath(std::string_view path) const;
    /// The whole of a built-in resource. Throws, naming the file, when it cannot be read.
    std::string ReadResource(std::string_view path) const;
    /// The same, for a resource whose place was looked up earlier, as on a thread that must not touch the
    /// world.
    static std::string ReadResourceAt(const std::filesystem::path& place, std::string_view path);
    std::uint64_t Seed() const { return seed_; }

    float timeScale = 1;

private:
    friend class Object;
    friend class Template;
    friend struct Time;

    struct SceneRequest {
        std::string name;
        Ref<Component> owner;
        std::function<void()> onLoaded;
    };
    struct Appointment {
        Ref<Object> object;
        double time;
    };

    Service* FindService(std::size_t index) const {
        return index < servicesByKind_.size() ? servicesByKind_[index] : nullptr;
    }
    Service& AddService(std::size_t index, std::unique_ptr<Service> service);
    void TellServices(void (Service::*event)());
    void Wake(const std::vector<Ref<Component>>& components);
    void Announce(Component& component);
    /// Hands a component that fell asleep to the next start, since its object has become active.
    void Rouse(Component& component);
    void StartNewComponents();
    void StartThoseReady(std::vector<Ref<Component>>& waiting);
    void UpdateAll(std::vector<Ref<Component>>& list, void (Component::*update)(), bool Component::*wanted);
    void ChangeScene();
    void DestroyThoseDue();
    void DeleteDoomed();

    static inline World* current_ = nullptr;
    static inline std::size_t serviceKinds_ = 0;

    std::filesystem::path assetFolder_;
    std::uint64_t seed_;
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Service*> servicesByKind_;
    std::unique_ptr<Object> root_;
    std::string sceneName_;
    std::vector<SceneRequest> sceneRequests_;
    /// Not started yet, and looked at in every frame, since they may be enabled at any time.
    std::vector<Ref<Component>> unstarted_;
    /// Asleep until their objects became active just now, and started before the others.
    std::vector<Ref<Component>> woken_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Component>> lateUpdating_;
    std::vector<Ref<Object>> doomed_;
    std::vector<Appointment> dueForDestruction_;
    std::uint64_t frame_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
};

/// The current world's clock, in seconds. Game time follows the time scale; real time does not.
struct Time {
    static double Now() { return World::current_->gameTime_; }
    static float Delta() { return World::current_->delta_; }
    static double RealNow() { return World::current_->realTime_; }
    static float RealDelta() { return World::current_->realDelta_; }
    static std::uint64_t Frame() { return World::current_->frame_; }

    /// Frames of 1/60 s do not add up exactly; waits and tweens end this much early rather than a frame late.
    static constexpr double kSlack = 1e-5;
};

}  // namespace VEY
