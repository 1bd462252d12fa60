#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Services.h"

namespace engine {

// What the back end delivers for one frame.
struct Input {
    bool pointerDown = false;  // the pointer went down this frame
    float pointerX = 0;        // screen pixels, origin top left; where the pointer last was,
    float pointerY = 0;        // kept from frame to frame
    bool backDown = false;     // the back key (Escape) went down this frame
    bool pointerHeld = false;  // the pointer is down (kept from frame to frame)
    float dragX = 0;           // how far the held pointer moved this frame, screen pixels
    float dragY = 0;
    float wheelX = 0;          // wheel steps this frame: x to the right, y away from the player
    float wheelY = 0;
};

struct Screen {
    int width = 1280;
    int height = 800;
    bool neverSleep = false;  // keep the screen awake while the game runs
};

// The running game: every object of the active scene (and those kept across scenes),
// their components, routines and invokes, the clock, input, random source, log and store.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects
    // A scene object. Made while a scene builds, its Awake waits until the scene is built.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A template: a live object of its scene that gets no callbacks and is never found.
    GameObject& CreateTemplate(std::string name, GameObject* parent = nullptr);
    // Deep-copies `original` (its state as it is now) and runs the copy's Awake and OnEnable
    // before returning. The copy of a root object is named "<name>(Clone)".
    GameObject& Instantiate(const GameObject& original, const Vec3& position, const Vec3& euler = {},
                            GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, GameObject* parent);
    // Takes effect at the end of the frame, with the object's children.
    void Destroy(GameObject* object);
    void DontDestroyOnLoad(GameObject& object);
    GameObject* Resolve(std::uint32_t index, std::uint32_t generation) const;

    // Finders see active scene objects only, in creation order.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const {
        for (GameObject* o : objects_)
            if (o->activeInHierarchy())
                if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (GameObject* o : objects_)
            if (o->activeInHierarchy())
                for (const auto& c : o->components())
                    if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    // Every live scene object (active or not, no templates), in creation order.
    const std::vector<GameObject*>& objects() const { return objects_; }
    // Every live object, templates included, in slot order (for tools that check a scene's art).
    std::vector<const GameObject*> allObjects() const;

    // --- scenes
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // The registered scenes' names, in build-index order.
    std::vector<std::string> sceneNames() const;
    // One scene load waits at a time: a new request replaces the one waiting (which then
    // reads as done, having loaded nothing), so two scenes are never loaded one after the
    // other. An unknown scene is logged once and the current one stays.
    // Loads at the end of this frame.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Loads in the background: progress climbs for kAsyncLoadFrames frame ends, then the
    // scene changes at the end of the next frame.
    AsyncOperation LoadSceneAsync(std::string_view name);
    // Loads at once (start-up, tests), dropping any load that waits. False for an unknown scene.
    bool LoadSceneNow(std::string_view name);
    // The scene a load waits to bring in, or empty.
    const std::string& pendingSceneName() const { return pending_.scene; }
    static constexpr int kAsyncLoadFrames = 6;
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneBuildIndex() const;

    // --- calls by name
    // Calls the method on every component of `target` that has it; logs when none has.
    bool CallMethod(GameObject& target, std::string_view method, const Arg& arg = {});
    // The same for a message that needs no receiver: nobody answering is not logged.
    bool SendMessage(GameObject& target, std::string_view method, const Arg& arg = {});

    // --- routines and invokes (components use their own conveniences)
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    bool IsRoutineRunning(RoutineId id) const;
    std::size_t routineCount() const;
    void Invoke(Component& owner, std::string method, double delay, double repeatRate);
    void CancelInvoke(const Component& owner, std::string_view method = {});
    bool IsInvoking(const Component& owner, std::string_view method = {}) const;

    // --- the frame
    // One frame of `frameSeconds` real time: start steps, per-frame steps, routines, invokes,
    // end-of-frame destruction and scene load, then the save.
    void Step(float frameSeconds);

    // Asks the run to end after this frame: the runner saves and closes (the window) or
    // writes its report (headless). Logged once.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    Time time;
    Random random;
    Log log;
    PreferenceStore prefs;
    Input input;
    Screen screen;
    // One-line messages for the player, newest last (a page that cannot be opened here, say):
    // the window shows each new one across its top for a while; the headless run keeps them.
    std::vector<std::string> notices;
    // Advertising, video ads, pages and sharing: offline stand-ins unless a test sets others.
    Services services{log, notices};
    // The frame rate the window run keeps by waiting between frames; 0 or less: its own
    // default. The headless run keeps its fixed frame time whatever this says.
    int targetFrameRate = 0;
    // False in headless runs: stopwatches then read zero and reports repeat exactly.
    bool realClock = true;
    // Sound requests of this frame, for the back end; cleared as the next frame begins.
    std::vector<SoundCue> soundCues;
    // The interface element last pressed.
    ObjRef currentSelected;
    // Called at the end of any frame that changed a stored value; a save that reports false
    // is tried again at the end of the next frame, so no change is dropped.
    std::function<bool(const PreferenceStore&)> saver;

private:
    friend class GameObject;
    friend class Component;
    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    struct RunningRoutine {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        bool dead = false;
    };
    struct PendingInvoke {
        Component* owner;
        std::string method;
        double due;
        double repeatRate;  // below 0: once
        std::uint64_t madeInFrame;
        bool dead = false;
    };
    struct SceneEntry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };

    GameObject& NewObject(std::string name, GameObject* parent, bool isTemplate);
    static bool RunsBefore(const Component* a, const Component* b);
    static std::vector<Component*> ComponentsOf(const GameObject& o);
    GameObject& instantiate(const GameObject& original, GameObject* parent, const Vec3* position,
                            const Vec3* euler);
    GameObject& CloneTree(const GameObject& src, GameObject* parent,
                          std::unordered_map<std::uint32_t, GameObject*>& copyOf,
                          std::vector<GameObject*>& made);
    void Register(Component& c);
    void Unregister(Component& c);
    void Activate(GameObject& root);    // Awake/OnEnable for the subtree that is now active
    void Deactivate(GameObject& root);  // OnDisable, routines end
    void AwakeComponent(Component& c);
    void DestroyNow(GameObject& root);
    void ArmWait(Routine::Handle h) const;
    bool WaitOver(const RoutinePromise& p) const;
    void RunRoutines();
    void RunInvokes();
    void Sweep();
    void UnloadScene();
    void BuildScene(const SceneEntry& entry);
    const SceneEntry* FindScene(std::string_view name) const;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<GameObject*> objects_;   // scene objects in creation order
    std::vector<Component*> order_;      // per-frame order: slot, then creation
    std::vector<ObjRef> toDestroy_;
    std::vector<RunningRoutine> routines_;
    std::vector<PendingInvoke> invokes_;
    std::vector<SceneEntry> scenes_;
    struct PendingLoad {
        std::string scene;
        std::shared_ptr<AsyncOperation::State> operation;  // null for a load at the frame's end
    };
    void RequestLoad(std::string scene, std::shared_ptr<AsyncOperation::State> operation);
    void DropPendingLoad();
    void AdvancePendingLoad();

    std::string activeScene_;
    PendingLoad pending_;
    bool quitRequested_ = false;
    bool building_ = false;
    std::uint64_t nextSequence_ = 1;
    RoutineId nextRoutine_ = 1;
    Routine::Handle running_{};
};

}  // namespace engine
