/*
 * Drives a game frame by frame and owns its objects and services. `Step` moves the clock, then
 * passes components through lists of weak references: from waiting to start, to being updated, to
 * leaving. Game code called on the way may start, doom or create things, so lists are walked by
 * index or taken whole, and destruction is put off to fixed points in the frame. Failures are
 * logged around each call, so one component or service does not stop the rest.
 */
#include "engine/core/World.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/TypeName.h"
#include "engine/motion/TweenRunner.h"
#include "engine/templates/Template.h"

namespace VEY {
namespace {

void Call(Component& component, void (Component::*event)()) {
    try {
        (component.*event)();
    } catch (const std::exception& failure) {
        Log::ReportException(fmt::format("{} on \"{}\": {}", TypeName(typeid(component)),
                                         component.Self().Path(), failure.what()));
    }
}

template <class Visit>
void ForEachInBranch(const Object& object, const Visit& visit) {
    visit(object);
    for (const auto& child : object.OwnedChildren()) ForEachInBranch(*child, visit);
}

}  // namespace

World::World(std::filesystem::path assetFolder, std::uint64_t seed)
    : assetFolder_(std::move(assetFolder)), seed_(seed), root_(new Object) {
    if (current_) throw std::logic_error("a world is already running");
    // Set before the first `Use`, which looks services up through it.
    current_ = this;
    Use<Log>();  // first made, so last to end
}

World::~World() {
    // An `OnDestroy` may put new objects under the root, so this repeats until none are left.
    while (!root_->children_.empty()) {
        root_->DestroyChildren();
        DeleteDoomed();
    }
    sceneRequests_.clear();
    while (!services_.empty()) {
        // Taken off both lists before it is destroyed, so that no lookup finds it half gone. The
        // youngest goes first, while the older services it may use still stand.
        const std::unique_ptr<Service> youngest = std::move(services_.back());
        services_.pop_back();
        std::ranges::replace(servicesByKind_, youngest.get(), nullptr);
    }
    current_ = nullptr;
}

void World::Step(float realSeconds) {
    // The clock moves before anything else, so that the whole frame sees one time.
    ++frame_;
    realDelta_ = realSeconds;
    delta_ = realSeconds * timeScale;
    realTime_ += realDelta_;
    gameTime_ += delta_;

    TellServices(&Service::BeginFrame);
    // One request is served per frame; further ones wait their turn.
    if (IsLoadingScene()) ChangeScene();
    StartNewComponents();
    UpdateAll(updating_, &Component::OnUpdate, &Component::updates_);
    Use<RoutineRunner>().ResumeThoseDue();
    Use<TweenRunner>().Advance();
    StartNewComponents();  // so that nothing is drawn before it has started
    UpdateAll(lateUpdating_, &Component::OnLateUpdate, &Component::lateUpdates_);
    DestroyThoseDue();
    DeleteDoomed();
    TellServices(&Service::EndFrame);
}

void World::LoadScene(std::string name, Ref<Component> owner, std::function<void()> onLoaded) {
    sceneRequests_.push_back({std::move(name), owner, std::move(onLoaded)});
}

void World::ChangeScene() {
    const SceneRequest request = std::move(sceneRequests_.front());
    // Removed before the work begins, so that a scene that fails to load is not tried again in
    // every frame.
    sceneRequests_.erase(sceneRequests_.begin());
    Log::Guard([&] {
        // Read first, so that a scene that is missing leaves the old one standing.
        const Template scene = Template::Named("scenes/" + request.name);
        for (const Ref<Object>& object : root_->Children()) {
            if (!object->persistent_) object->Destroy();
        }
        // The old objects go now rather than at the end of the frame, so that services change
        // scene with only persistent ones left.
        DeleteDoomed();
        sceneName_ = request.name;
        TellServices(&Service::OnSceneChange);
        scene.Instantiate();
        // An owner that belonged to the old scene is gone by now, and its callback is dropped with
        // it.
        if (request.owner && request.onLoaded) request.onLoaded();
    });
}

std::size_t World::CountObjects() const {
    std::size_t count = 0;
    // Only the root has no parent, and it is left out of the count.
    ForEachInBranch(*root_, [&count](const Object& object) { count += object.parent_ != nullptr; });
    return count;
}

std::filesystem::path World::ResourcePath(std::string_view path) const {
    return assetFolder_ / "resources" / path;
}

std::string World::ReadResource(std::string_view path) const {
    return ReadResourceAt(ResourcePath(path), path);
}

std::string World::ReadResourceAt(const std::filesystem::path& place, std::string_view path) {
    std::ifstream file(place, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read the resource \"{}\"", path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Service& World::AddService(std::size_t index, std::unique_ptr<Service> service) {
    // Indexes are shared by all worlds of the process, so the first service of this one may have
    // index 5; the slots before it are filled with null.
    if (servicesByKind_.size() <= index) servicesByKind_.resize(index + 1);
    servicesByKind_[index] = service.get();
    return *services_.emplace_back(std::move(service));
}

// The loops below count rather than iterate, since what they call may lengthen the list.
// NOLINTBEGIN(modernize-loop-convert)

void World::TellServices(void (Service::*event)()) {
    for (std::size_t i = 0; i < services_.size(); ++i) Log::Guard([&] { (*services_[i].*event)(); });
}

void World::Wake(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (!component || component->Self().IsDoomed()) continue;
        // Queued before its `OnCreate`, so that components woken from inside that call start after
        // it.
        unstarted_.push_back(component);
        Call(*component, &Component::OnCreate);
        // Until this is set `Announce` stays silent, so `OnEnable` cannot come before `OnCreate`
        // has ended.
        component->created_ = true;
        Announce(*component);
    }
}

void World::Announce(Component& component) {
    const bool active = component.Self().IsActive();
    if (!component.created_ || active == component.announcedActive_) return;
    // Noted before the call, so that an `Announce` from inside the handler compares with the new
    // state and does not repeat the event.
    component.announcedActive_ = active;
    Call(component, active ? &Component::OnEnable : &Component::OnDisable);
}

void World::StartNewComponents() {
    // A start may wake other objects.
    do {
        StartThoseReady(woken_);
        StartThoseReady(unstarted_);
    } while (!woken_.empty());
}

void World::Rouse(Component& component) {
    // Clearing the flag keeps a component from being queued twice, however often it is roused
    // before it starts.
    if (std::exchange(component.asleep_, false)) woken_.emplace_back(component);
}

/// Starts those that are enabled on active objects. Those on inactive objects fall asleep until `Rouse`,
/// and the others wait in `unstarted_`, since they may be enabled at any time.
void World::StartThoseReady(std::vector<Ref<Component>>& waiting) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        // A copy, since an `OnStart` may lengthen the list and move its elements.
        const Ref<Component> component = waiting[i];
        if (!component) continue;
        if (!component->Self().IsActive()) {
            component->asleep_ = true;
            continue;
        }
        if (!component->enabled) {
            if (&waiting == &unstarted_) {
                // Those that stay close up towards the front: of A ready, B disabled and C ready,
                // B moves to place 0 and the list shrinks to 1. A place is overwritten only after
                // it has been read.
                waiting[kept++] = component;
            } else {
                unstarted_.push_back(component);
            }
            continue;
        }
        // One started in the second round of a frame misses that frame's updates but is in time
        // for its late updates.
        updating_.push_back(component);
        lateUpdating_.push_back(component);
        Call(*component, &Component::OnStart);
    }
    waiting.resize(kept);
}

void World::UpdateAll(std::vector<Ref<Component>>& list, void (Component::*update)(),
                      bool Component::*wanted) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        if (component->enabled && component->Self().IsActive()) Call(*component, update);
        // Read after the call, so that a flag cleared during it counts at once. A component that
        // is only disabled or inactive keeps its place.
        if (component->*wanted) list[kept++] = list[i];
    }
    list.resize(kept);
}

void World::DestroyThoseDue() {
    const auto isDue = [this](const Appointment& due) { return due.time <= gameTime_ + Time::kSlack; };
    for (std::size_t i = 0; i < dueForDestruction_.size(); ++i) {
        const Appointment due = dueForDestruction_[i];
        if (due.object && isDue(due)) due.object->Destroy();
    }
    // Drops by time alone, whether or not the object still lived. Appointments added during the
    // loop were visited too, so none that is due goes unheeded.
    std::erase_if(dueForDestruction_, isDue);
}
// NOLINTEND(modernize-loop-convert)

void World::DeleteDoomed() {
    Use<RoutineRunner>().Sweep();
    while (!doomed_.empty()) {
        // Taken whole: what an `OnDestroy` dooms gathers in the emptied list and forms the next
        // batch.
        const std::vector<Ref<Object>> batch = std::exchange(doomed_, {});
        std::vector<Ref<Component>> leaving;
        for (const Ref<Object>& object : batch) {
            if (!object) continue;
            // Collected before any `OnDestroy` runs, since one may change the tree that is being
            // walked.
            ForEachInBranch(*object, [&leaving](const Object& part) {
                for (const auto& component : part.components_) leaving.emplace_back(*component);
            });
        }
        for (const Ref<Component>& component : leaving) {
            // An earlier OnDestroy may have moved it to safety.
            if (component->Self().IsDoomed() && std::exchange(component->created_, false)) {
                Call(*component, &Component::OnDestroy);
            }
        }
        // An `OnDestroy` may have ended more routines, and their locals must go while the objects
        // still live.
        Use<RoutineRunner>().Sweep();
        for (const Ref<Object>& object : batch) {
            // A doomed child may already have gone with its parent earlier in the batch.
            if (object) object->Detach();
        }
    }
}

}  // namespace VEY
