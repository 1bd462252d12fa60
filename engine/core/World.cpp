/*
 * Runs the game world frame by frame: Step moves the clock, then runs Start, Update, routines and
 * invokes, and leaves destruction, a waiting scene load and the save to the frame's end. Objects
 * live in slots_ and are reached by index and generation, so a handle to a destroyed object
 * resolves to null. objects_ and order_ hold plain pointers to the same objects and their
 * components, so DestroyNow must clear them before it frees anything. Routines and invokes are
 * first marked dead and erased later, which lets callbacks stop them while the lists are being
 * walked.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/RefVisitor.h"

namespace engine {

namespace {
// Float sums of frame times land a hair short of round numbers; a wait of 1 s at 30 frames
// per second must end on the 30th frame.
constexpr double kTimeEpsilon = 1e-6;

// A press starts as a tap; once the pointer has gone far enough from where it went down it is
// a drag for the rest of that press, even if it comes back.
void followDrag(Input& in, const Screen& screen) {
    // Cleared first, because the next line returns early while the flag of the last press is still
    // set.
    if (in.pointerDown) in.dragging = false;
    // The release frame is measured too, so a pointer that jumps far and lets go in one frame
    // still ends as a drag. The flag then stays set until the next press.
    if (in.dragging || !(in.pointerHeld || in.pointerUp)) return;
    const float dx = in.pointerX - in.pressX, dy = in.pointerY - in.pressY;
    const float reach = DragThreshold(screen);
    // Squared lengths spare a square root. With a reach of 12 pixels, a move of (9, 8) gives 145
    // against 144 and is a drag; (8, 8) gives 128 and stays a tap.
    in.dragging = dx * dx + dy * dy >= reach * reach;
}
}  // namespace

float DragThreshold(const Screen& screen) {
    constexpr float kShare = 0.015f;  // of the screen's shorter side
    // At 1280 x 800 this is 0.015 * 800 = 12 pixels. Below about 267 pixels on the shorter side
    // the floor of 4 takes over.
    return std::max(4.0f, kShare * static_cast<float>(std::min(screen.width, screen.height)));
}

// The per-frame order: slot, then creation.
bool World::RunsBefore(const Component* a, const Component* b) {
    // Register gives each component its own number, so two registered components never tie.
    return a->updateSlot != b->updateSlot ? a->updateSlot < b->updateSlot : a->sequence_ < b->sequence_;
}

// The copy lets a callback add components without upsetting the caller's loop; components added
// meanwhile are not in it.
std::vector<Component*> World::ComponentsOf(const GameObject& o) {
    std::vector<Component*> out;
    out.reserve(o.components_.size());
    for (const auto& c : o.components_) out.push_back(c.get());
    return out;
}

World::World() = default;

World::~World() {
    // Destroying a suspended coroutine also destroys its locals, which may refer to components, so
    // this comes before the objects go. Unlike DestroyNow, this destructor itself calls neither
    // OnDisable nor OnDestroy.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    // Components may look others up while they go; keep the table alive until all are gone.
    for (auto& s : slots_) s.object.reset();
}

// --- objects

GameObject* World::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    // The index alone is not enough, since slots are reused: a handle made with generation 1 no
    // longer matches once the slot has moved on to 2, even if a new object sits there.
    return s.generation == generation ? s.object.get() : nullptr;
}

// Takes a freed slot before growing the table and links the new object to its parent in both
// directions. It runs no component callbacks; waking is left to Activate and BuildScene.
GameObject& World::NewObject(std::string name, GameObject* parent, bool isTemplate) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // This reference lasts only until slots_ next grows. The object itself is on the heap, so
    // references to it outlive such growth.
    Slot& slot = slots_[index];
    slot.object = std::make_unique<GameObject>(*this, ObjRef(this, index, slot.generation), std::move(name));
    GameObject& o = *slot.object;
    // Being a template is inherited: whatever is made below a template is one too, copies from
    // CloneTree included.
    o.template_ = isTemplate || (parent && parent->template_);
    o.sequence_ = nextSequence_++;
    if (parent) {
        o.transform.parent_ = parent->ref();
        parent->transform.children_.push_back(o.ref());
    }
    // Finders and BuildScene walk objects_, so leaving templates out hides them from both.
    if (!o.template_) objects_.push_back(&o);
    return o;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, false);
}

GameObject& World::CreateTemplate(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, true);
}

// Copies depth first: the object, its components, then its children. copyOf maps each source's
// slot index to its copy for the later remapping, and made lists the copies with parents before
// children.
GameObject& World::CloneTree(const GameObject& src, GameObject* parent,
                             std::unordered_map<std::uint32_t, GameObject*>& copyOf,
                             std::vector<GameObject*>& made) {
    // Passing false turns a copied template into a normal scene object, unless the new parent is
    // itself a template.
    GameObject& o = NewObject(src.name, parent, false);
    o.tag = src.tag;
    o.active_ = src.active_;
    o.transform.localPosition = src.transform.localPosition;
    o.transform.localEulerAngles = src.transform.localEulerAngles;
    o.transform.localScale = src.transform.localScale;
    copyOf[src.ref().index()] = &o;
    made.push_back(&o);
    for (const auto& c : src.components_) {
        auto copy = c->Clone();
        copy->owner_ = &o;
        copy->world_ = this;
        // The source may have run already; its copy still needs an Awake and a Start of its own.
        copy->awoken_ = false;
        copy->started_ = false;
        o.components_.push_back(std::move(copy));
    }
    for (const auto& child : src.transform.children_)
        if (child) CloneTree(*child, &o, copyOf, made);
    return o;
}

GameObject& World::Instantiate(const GameObject& original, const Vec3& position, const Vec3& euler,
                               GameObject* parent) {
    return instantiate(original, parent, &position, &euler);
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    return instantiate(original, parent, nullptr, nullptr);
}

// Works in fixed stages: copy the tree, place the root, remap handles, register components, then
// wake them. Waking any earlier would let an Awake see a half-made copy or reach into the
// original.
GameObject& World::instantiate(const GameObject& original, GameObject* parent, const Vec3* position,
                               const Vec3* euler) {
    std::unordered_map<std::uint32_t, GameObject*> copyOf;
    std::vector<GameObject*> made;
    const bool wasBuilding = building_;
    building_ = true;  // no callbacks until the copy is complete and its handles remapped
    GameObject& root = CloneTree(original, parent, copyOf, made);
    // Restored, not cleared: inside a scene builder it must stay true, so that the copy wakes with
    // the rest of the scene.
    building_ = wasBuilding;
    root.name = original.name + "(Clone)";
    // Placed before its Awake, which may read where it stands.
    if (position) root.transform.SetPosition(*position);
    if (euler) root.transform.localEulerAngles = *euler;
    // The map has to be complete by now, since a component may refer to an object that was cloned
    // after its own.
    RefVisitor remap(copyOf);
    for (GameObject* o : made)
        for (auto& c : o->components_) c->References(remap);
    // Follows the order of made, so within one update slot a parent's components run before its
    // children's.
    for (GameObject* o : made)
        for (auto& c : o->components_) Register(*c);
    // During a scene build this is skipped and BuildScene wakes the copy later.
    if (!building_ && root.activeInHierarchy()) Activate(root);
    return root;
}

void World::Destroy(GameObject* object) {
    // A repeated call in the same frame queues nothing. The flag also keeps Step from giving a
    // first Start to this object's components, while those already started go on updating until
    // the frame ends.
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    toDestroy_.push_back(object->ref());
}

// Marks the root, because UnloadScene looks at roots only and a kept child would still go with its
// parent.
void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform.parent()) root = root->transform.parent();
    root->persistent_ = true;
}

// Tears down in a fixed order: children, callbacks, routines and invokes, the link to the parent,
// the world's lists, the slot, and last the object.
void World::DestroyNow(GameObject& root) {
    // Children first, so a parent's OnDestroy sees a settled tree.
    const std::vector<ObjRef> children = root.transform.children_;
    for (const auto& c : children)
        if (GameObject* child = c.get()) DestroyNow(*child);
    // A step may add a component: walk a copy of the list.
    const std::vector<Component*> comps = ComponentsOf(root);
    // Asked after the children are gone but before this object is unlinked, as its parent has a
    // say in whether it is active.
    if (root.activeInHierarchy())
        for (Component* c : comps)
            if (c->enabled && c->awoken_) c->OnDisable();
    // A component that never woke gets no OnDestroy. One that woke and now sits on an inactive
    // object still does.
    for (Component* c : comps)
        if (c->awoken_) c->OnDestroy();
    // Only now: OnDisable and OnDestroy may start routines and invokes, which end with the object.
    for (auto& c : root.components_) {
        // Both calls only mark entries, which may outlive the component for a while. Loops over
        // them must therefore test dead before they follow owner.
        StopRoutines(*c);
        CancelInvoke(*c);
    }
    if (GameObject* p = root.transform.parent()) {
        auto& siblings = p->transform.children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root.ref()), siblings.end());
    }
    for (auto& c : root.components_) Unregister(*c);
    // Erasing keeps the others in order, on which the finders' creation order rests.
    objects_.erase(std::remove(objects_.begin(), objects_.end(), &root), objects_.end());
    if (currentSelected == root.ref()) currentSelected = {};
    const std::uint32_t index = root.ref().index();
    Slot& slot = slots_[index];
    // From here on handles to this object resolve to null, although it still exists.
    ++slot.generation;
    freeSlots_.push_back(index);
    // Moved out before it dies: the slot is already on the free list, so a destructor that creates
    // an object may reuse it or make slots_ grow.
    std::unique_ptr<GameObject> gone = std::move(slot.object);
    gone.reset();
}

// --- components

void World::Register(Component& c) {
    // Step walks order_ only, so a template's components stay without Start and Update.
    if (c.owner_->template_) return;
    c.sequence_ = nextSequence_++;
    // The newest number is the highest, so the component lands behind the others of its slot: with
    // slots 0, 0, 5 a new 0 goes in third.
    const auto pos = std::upper_bound(order_.begin(), order_.end(), &c, RunsBefore);
    order_.insert(pos, &c);
}

void World::Unregister(Component& c) { order_.erase(std::remove(order_.begin(), order_.end(), &c), order_.end()); }

void World::AwakeComponent(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    c.awoken_ = true;
    c.Awake();
}

// Goes from the top down, own components before children. Awake runs once in a component's life,
// OnEnable at each activation.
void World::Activate(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    // An Awake may add a component (which then wakes by itself): walk a copy of the list.
    for (Component* c : ComponentsOf(root)) {
        if (!root.activeInHierarchy()) return;  // an Awake may switch its own object off
        if (building_ && !c->awoken_) continue;  // wakes with its scene, once that is built
        AwakeComponent(*c);
        if (c->enabled) c->OnEnable();
    }
    // Copied as handles: a callback may change the child list, and a child that is gone by its
    // turn resolves to null.
    const std::vector<ObjRef> children = root.transform.children_;
    for (const auto& ch : children)
        if (GameObject* child = ch.get(); child && child->active_) Activate(*child);
}

// Goes from the bottom up, the reverse of Activate. Call it while the object still counts as
// active; once its flag is off, the first test returns and no OnDisable runs. Invokes are not
// cancelled here, but RunInvokes makes no calls on an inactive owner.
void World::Deactivate(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    const std::vector<ObjRef> children = root.transform.children_;
    for (const auto& ch : children)
        if (GameObject* child = ch.get()) Deactivate(*child);
    const std::vector<Component*> comps = ComponentsOf(root);
    for (Component* c : comps)
        if (c->enabled && c->awoken_) c->OnDisable();
    // After every OnDisable: one may start a routine on another component of the object.
    for (Component* c : comps) StopRoutines(*c);
}

// --- finders

GameObject* World::FindWithTag(std::string_view tag) const {
    // When several objects match, the one created first wins.
    for (GameObject* o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) out.push_back(o);
    return out;
}

GameObject* World::Find(std::string_view name) const {
    for (GameObject* o : objects_)
        if (o->name == name && o->activeInHierarchy()) return o;
    return nullptr;
}

// --- scenes

void World::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    // Names and indices are not compared with earlier ones; where two are equal, the lookups take
    // the scene registered first.
    scenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool World::HasScene(std::string_view name) const { return FindScene(name) != nullptr; }

std::vector<std::string> World::sceneNames() const {
    std::vector<const SceneEntry*> sorted;
    for (const SceneEntry& e : scenes_) sorted.push_back(&e);
    // Stable, so scenes with the same index keep their order of registration.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SceneEntry* a, const SceneEntry* b) { return a->buildIndex < b->buildIndex; });
    std::vector<std::string> out;
    for (const SceneEntry* e : sorted) out.push_back(e->name);
    return out;
}

std::vector<const GameObject*> World::allObjects() const {
    std::vector<const GameObject*> out;
    for (const Slot& s : slots_)
        if (s.object) out.push_back(s.object.get());
    return out;
}

int World::activeSceneBuildIndex() const {
    for (const auto& e : scenes_)
        if (e.name == activeScene_) return e.buildIndex;
    // No registered scene bears the active name.
    return -1;
}

const World::SceneEntry* World::FindScene(std::string_view name) const {
    for (const auto& e : scenes_)
        if (e.name == name) return &e;
    return nullptr;
}

void World::LoadScene(std::string_view name) {
    // Tested before RequestLoad, so an unknown name leaves a load that already waits in place.
    if (!FindScene(name)) {
        log.Write("Scene '" + std::string(name) + "' is not in the build; staying in '" + activeScene_ + "'");
        return;
    }
    RequestLoad(std::string(name), nullptr);
}

void World::LoadScene(int buildIndex) {
    for (const auto& e : scenes_)
        if (e.buildIndex == buildIndex) {
            RequestLoad(e.name, nullptr);
            return;
        }
    log.Write("Scene build index " + std::to_string(buildIndex) + " is not in the build; staying in '" +
              activeScene_ + "'");
}

AsyncOperation World::LoadSceneAsync(std::string_view name) {
    auto state = std::make_shared<AsyncOperation::State>();
    if (!FindScene(name)) {
        log.Write("Scene '" + std::string(name) + "' is not in the build; staying in '" + activeScene_ + "'");
        // Done at once, so a caller that waits on the operation does not wait forever.
        state->done = true;
        return AsyncOperation(state);
    }
    // The caller's operation and pending_ share this state; AdvancePendingLoad reports progress
    // through it.
    RequestLoad(std::string(name), state);
    return AsyncOperation(state);
}

void World::RequestLoad(std::string scene, std::shared_ptr<AsyncOperation::State> operation) {
    // The replaced operation must be marked done first, or whoever waits on it would never go on.
    DropPendingLoad();
    pending_ = {std::move(scene), std::move(operation)};
}

void World::DropPendingLoad() {
    if (pending_.operation) pending_.operation->done = true;
    pending_ = {};
}

void World::AdvancePendingLoad() {
    if (pending_.scene.empty()) return;
    constexpr float kReady = 0.9f;
    // From 0, each frame end adds 0.9 / 6 = 0.15, so the sixth reaches 0.9 and the seventh loads.
    // The 1e-4 absorbs rounding; without it a sum just under 0.9 would cost one more frame. A load
    // without an operation skips this and happens now.
    if (pending_.operation && pending_.operation->progress < kReady - 1e-4f) {
        pending_.operation->progress =
            std::min(kReady, pending_.operation->progress + kReady / static_cast<float>(kAsyncLoadFrames));
        return;
    }
    // Taken out before loading, because LoadSceneNow drops whatever is pending and would mark this
    // operation done before its scene exists. It also leaves room for a load that the new scene
    // requests while waking.
    const PendingLoad load = std::exchange(pending_, {});
    LoadSceneNow(load.scene);
    if (load.operation) {
        load.operation->progress = 1;
        load.operation->done = true;
    }
}

bool World::LoadSceneNow(std::string_view name) {
    const SceneEntry* found = FindScene(name);
    if (!found) {
        log.Write("Scene '" + std::string(name) + "' is not in the build");
        return false;
    }
    const SceneEntry entry = *found;  // the builder may register nothing, but keep a copy anyway
    // Comes before the unload, so a load requested by an OnDestroy or by the new scene's Awake is
    // kept for a later frame end.
    DropPendingLoad();
    UnloadScene();
    BuildScene(entry);
    return true;
}

void World::UnloadScene() {
    // Collected first, since callbacks in DestroyNow may create objects and make slots_ grow.
    // Walking slots_, not objects_, includes the templates.
    std::vector<GameObject*> roots;
    for (auto& s : slots_)
        if (s.object && !s.object->persistent_ && !s.object->transform.parent()) roots.push_back(s.object.get());
    for (GameObject* r : roots)
        if (Resolve(r->ref().index(), r->ref().generation())) DestroyNow(*r);
    // Requests for objects already gone are dropped; those for persistent objects stay and are met
    // at the next frame end.
    toDestroy_.erase(std::remove_if(toDestroy_.begin(), toDestroy_.end(), [](const ObjRef& r) { return !r; }),
                     toDestroy_.end());
    Sweep();
}

void World::BuildScene(const SceneEntry& entry) {
    activeScene_ = entry.name;
    // Persistent objects stand before this index, so the loop below covers only what the builder
    // made.
    const std::size_t first = objects_.size();
    building_ = true;
    entry.builder(*this);
    building_ = false;
    // Awake and OnEnable for the whole scene once every object exists, in creation order.
    const std::vector<GameObject*> made(objects_.begin() + static_cast<std::ptrdiff_t>(first), objects_.end());
    for (GameObject* o : made) {
        if (!o->activeInHierarchy()) continue;
        for (Component* c : ComponentsOf(*o)) {
            // An Awake may have switched this object off; its remaining components then stay
            // asleep.
            if (!o->activeInHierarchy()) break;
            // An earlier Awake may have activated this object, and then its OnEnable has run too.
            if (c->awoken_) continue;
            AwakeComponent(*c);
            if (c->enabled) c->OnEnable();
        }
    }
}

// --- calls by name

bool World::CallMethod(GameObject& target, std::string_view method, const Arg& arg) {
    const bool answered = SendMessage(target, method, arg);
    if (!answered) log.Write("No method '" + std::string(method) + "' on '" + target.name + "'");
    return answered;
}

bool World::SendMessage(GameObject& target, std::string_view method, const Arg& arg) {
    bool answered = false;
    // Goes by index and reads the size each round, as a called method may add a component. Call
    // stands left of the ||, so it runs even after another component has answered.
    for (std::size_t i = 0; i < target.components_.size(); ++i)
        answered = target.components_[i]->Call(method, arg) || answered;
    return answered;
}

// --- routines

void World::ArmWait(Routine::Handle h) const {
    RoutinePromise& p = h.promise();
    // Each wait lasts at least until the next frame. Without this, a routine started in an Update
    // could resume in the same frame.
    p.earliestFrame = time.frameCount + 1;
    // Counts from the frame's clock: Wait(1) reached at game time 2.5 is over at 3.5.
    if (p.kind == WaitKind::Seconds) p.target = time.time + p.amount;
    if (p.kind == WaitKind::RealSeconds) p.target = time.unscaledTime + p.amount;
}

bool World::WaitOver(const RoutinePromise& p) const {
    // Tested before the switch, so a predicate is not called in the frame in which its wait began.
    if (time.frameCount < p.earliestFrame) return false;
    switch (p.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time.time >= p.target - kTimeEpsilon;
        case WaitKind::RealSeconds: return time.unscaledTime >= p.target - kTimeEpsilon;
        // An empty predicate counts as met; calling an empty std::function would throw.
        case WaitKind::Until: return !p.until || p.until();
    }
    return true;
}

// Takes over the coroutine: after release the world must destroy the handle on each path that does
// not store it. The id 0 means that nothing is left running.
RoutineId World::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    // The body has run up to its first wait and may have ended without one. Its frame still
    // exists, because final_suspend suspends.
    if (h.done()) {
        h.destroy();
        return 0;
    }
    if (!owner.gameObject().activeInHierarchy()) {
        // Inactive objects get no callbacks; the first segment has run already.
        h.destroy();
        log.Write("Routine on '" + owner.gameObject().name + "' not started: the object is inactive");
        return 0;
    }
    ArmWait(h);
    const RoutineId id = nextRoutine_++;
    routines_.push_back({id, &owner, h});
    return id;
}

// Only marks the entry, since a routine may stop itself and its frame cannot be destroyed while it
// executes.
void World::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.dead = true;
}

void World::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r.owner == &owner) r.dead = true;
}

bool World::IsRoutineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const RunningRoutine& r) { return r.id == id && !r.dead; });
}

std::size_t World::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const RunningRoutine& r) { return !r.dead; }));
}

void World::RunRoutines() {
    // Routines started during this pass wait for the next frame by their earliestFrame.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].dead) continue;
        // Copied by value, because the resumed body may start routines and make the list
        // reallocate.
        const Routine::Handle h = routines_[i].handle;
        if (!WaitOver(h.promise())) continue;
        running_ = h;
        h.resume();
        running_ = {};
        // A finished coroutine rests at its final suspend point until Sweep destroys it; resuming
        // it again would be undefined.
        if (h.done())
            routines_[i].dead = true;
        else
            ArmWait(h);
    }
    Sweep();
}

void World::Sweep() {
    auto it = std::remove_if(routines_.begin(), routines_.end(), [&](RunningRoutine& r) {
        // Spares the routine that is executing, even if it is dead; a later sweep frees it.
        if (!r.dead || r.handle == running_) return false;
        r.handle.destroy();
        return true;
    });
    routines_.erase(it, routines_.end());
}

// --- invokes

void World::Invoke(Component& owner, std::string method, double delay, double repeatRate) {
    // A negative delay counts as 0. The frame number holds the first call back to a later frame,
    // whatever the delay.
    invokes_.push_back({&owner, std::move(method), time.time + std::max(0.0, delay), repeatRate, time.frameCount});
}

void World::CancelInvoke(const Component& owner, std::string_view method) {
    // An empty name matches all invokes of the owner. Marking keeps the list intact while
    // RunInvokes walks it.
    for (auto& inv : invokes_)
        if (inv.owner == &owner && (method.empty() || inv.method == method)) inv.dead = true;
}

bool World::IsInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& inv) {
        return !inv.dead && inv.owner == &owner && (method.empty() || inv.method == method);
    });
}

void World::RunInvokes() {
    // Invokes added by the methods called below lie past n and wait for the next pass.
    const std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead || invokes_[i].madeInFrame >= time.frameCount) continue;
        if (time.time < invokes_[i].due - kTimeEpsilon) continue;
        Component* owner = invokes_[i].owner;
        // Copied, as the call may add invokes and move the list.
        const std::string method = invokes_[i].method;
        // Settled before the call, so the method can cancel its own repeat. The next time counts
        // from the due time, not from now, so lateness does not add up: due at 1.0 with a rate of
        // 0.5 and run at 1.02, it is next due at 1.5. A frame makes at most one call per entry.
        if (invokes_[i].repeatRate > 0)
            invokes_[i].due += invokes_[i].repeatRate;
        else
            invokes_[i].dead = true;
        // The call is lost, not put off: a single invoke is used up and a repeating one moves on
        // to its next time.
        if (!owner->isActiveAndEnabled()) continue;
        if (!owner->Call(method, {}))
            log.Write("No method '" + method + "' on '" + owner->gameObject().name + "' to invoke");
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const PendingInvoke& inv) { return inv.dead; }),
                   invokes_.end());
}

// --- the frame

void World::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    log.Write("Quit: the run ends after this frame");
}

void World::Step(float frameSeconds) {
    // A negative time counts as 0 and a long stall is cut: with the default maximum, a frame of 2
    // s advances the clocks by 1/3 s.
    const float capped = std::min(std::max(frameSeconds, 0.0f), time.maximumDeltaTime);
    ++time.frameCount;
    soundCues.clear();
    time.unscaledDeltaTime = capped;
    // With a time scale of 0.5, a frame of 0.02 s adds 0.01 to time and 0.02 to unscaledTime.
    time.deltaTime = capped * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += capped;

    // Comes before the callbacks, so Start and Update read this frame's drag state.
    followDrag(input, screen);

    // updateSlot is a public field: one set after AddComponent takes its place here.
    if (!std::is_sorted(order_.begin(), order_.end(), RunsBefore))
        std::stable_sort(order_.begin(), order_.end(), RunsBefore);
    // Callbacks may add components and shift order_. One added during this frame is not in the
    // snapshot and gets its Start in the next.
    const std::vector<Component*> snapshot = order_;
    for (Component* c : snapshot)
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled() && !c->owner_->destroying_) {
            c->started_ = true;
            c->Start();
        }
    // A separate loop, so the Start calls of this frame are over before the first Update runs.
    for (Component* c : snapshot)
        if (c->started_ && c->isActiveAndEnabled()) c->Update();

    // Routines see the results of this frame's updates, and invokes see those of the routines.
    RunRoutines();
    RunInvokes();

    while (!toDestroy_.empty()) {
        // An OnDestroy may queue more objects, so batches are taken until none is left. An object
        // that went with its parent resolves to null and is passed over.
        std::vector<ObjRef> batch;
        batch.swap(toDestroy_);
        for (const ObjRef& r : batch)
            if (GameObject* g = r.get()) DestroyNow(*g);
    }
    // Frees routines stopped by invokes or destruction since RunRoutines swept.
    Sweep();

    // Comes after destruction, so a plain load requested by an OnDestroy above still happens this
    // frame.
    AdvancePendingLoad();

    // With no saver set, the mark is simply cleared. Saving after the scene load includes values
    // that the new scene's Awake stored.
    if (prefs.dirty() && (!saver || saver(prefs))) prefs.MarkClean();
    // Signals of a single frame are cleared once the callbacks have had them; the pointer's
    // position and held state carry over. Input for a frame must therefore be filled in before
    // Step.
    input.pointerDown = false;
    input.pointerUp = false;
    input.backDown = false;
    input.dragX = input.dragY = 0;
    input.wheelX = input.wheelY = 0;
}

}  // namespace engine
