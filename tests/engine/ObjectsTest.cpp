// Objects, components and their life cycle; Instantiate, templates and handle remapping;
// Destroy and handles; inactive objects; finders; the per-frame order.
#include <gtest/gtest.h>

#include "support/EngineKit.h"

using namespace engine;
using namespace enginetest;

namespace {

using Lines = std::vector<std::string>;

// Runs every frame a routine it was asked to run: the copy tests check routines stay behind.
class Ticker : public Behaviour<Ticker> {
public:
    int ticks = 0;
    // Left null, Loop only counts; the test on objects that are going away sets it so that each
    // tick also leaves a journal line.
    Journal* journal = nullptr;
    // The wait comes before the count, so starting the routine leaves ticks unchanged and three
    // frames give ticks == 3. The loop has no exit of its own: it lasts until something outside
    // ends it.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
            if (journal) journal->Add(gameObject().name + ".tick");
        }
    }
};

// Starts a routine in Awake and another in OnEnable; counts the segments that ran.
class Opener : public Behaviour<Opener> {
public:
    // Each counter reads 1 once the routine has reached its wait and 2 once it has been resumed.
    int awakeSegments = 0;
    int enableSegments = 0;
    // The routine gets the address of a field and keeps it across its wait, so the component must
    // outlive the routine and stay where it is.
    void Awake() override { StartRoutine(Run(&awakeSegments)); }
    void OnEnable() override { StartRoutine(Run(&enableSegments)); }

private:
    // The first count runs up to the wait and the second after it, so a caller can tell "started"
    // from "resumed". The pointer lives in the coroutine's own state, which is why one body can
    // serve both counters.
    Routine Run(int* counter) {
        ++*counter;
        co_await NextFrame();
        ++*counter;
    }
};

// A probe whose per-frame slot is set in its constructor.
class EarlyProbe : public Behaviour<EarlyProbe, Probe> {
public:
    // The inherited fields are assigned in the body, so the slot is already in place when the
    // component is handed over, unlike a slot that is written after AddComponent has returned.
    EarlyProbe(Journal* j, std::string l, int slot) {
        journal = j;
        label = std::move(l);
        updateSlot = slot;
    }
};

// Carries no data and no callbacks: it gives an object a second component type, for lookups by
// type and for the handle remap.
class Marker : public Behaviour<Marker> {};

// --- objects

TEST(EngineObjects, AnObjectHasANameATagAnActiveFlagAndATransform) {
    World w;
    GameObject& o = w.CreateObject("Plate01");
    EXPECT_EQ(o.name, "Plate01");
    EXPECT_EQ(o.tag, "Untagged");
    EXPECT_TRUE(o.activeSelf());
    EXPECT_TRUE(o.activeInHierarchy());
    EXPECT_FALSE(o.isTemplate());
    EXPECT_EQ(o.transform.localPosition, Vec3());
    EXPECT_EQ(o.transform.localEulerAngles, Vec3());
    EXPECT_EQ(o.transform.localScale, Vec3::one());
    EXPECT_EQ(o.transform.parent(), nullptr);
    // A handle taken from an object leads back to that very object, not to an equal one.
    EXPECT_EQ(o.ref().get(), &o);

    o.tag = "Plate";
    // The tag is a plain field, written with no call that tells the world. The lookup must still
    // see the new value, so an index of tags filled at creation would fail here.
    EXPECT_EQ(w.FindWithTag("Plate"), &o);
    o.SetActive(false);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(o.activeInHierarchy());
}

TEST(EngineObjects, ChildrenKeepTheirOrder) {
    World w;
    GameObject& parent = w.CreateObject("Tray");
    GameObject& a = w.CreateObject("A", &parent);
    GameObject& b = w.CreateObject("B", &parent);
    GameObject& c = w.CreateObject("C", &parent);
    // Joins the children's names by index, so one string shows both who is a child and in which
    // order. It reads the tree anew on each call.
    auto names = [&] {
        std::string s;
        for (int i = 0; i < parent.transform.childCount(); ++i) s += parent.transform.GetChild(i)->name;
        return s;
    };
    EXPECT_EQ(names(), "ABC");
    EXPECT_EQ(a.transform.parent(), &parent);
    // With three children the valid indices are 0 to 2; one past either end gives null instead of
    // an error.
    EXPECT_EQ(parent.transform.GetChild(3), nullptr);
    EXPECT_EQ(parent.transform.GetChild(-1), nullptr);
    EXPECT_EQ(parent.transform.Find("B"), &b);
    EXPECT_EQ(parent.transform.Find("D"), nullptr);
    EXPECT_EQ(c.transform.GetSiblingIndex(), 2);

    // C moves from index 2 to 0 and the others shift up by one: ABC becomes CAB. Moving B to the
    // front then gives BCA, which leaves A at index 2.
    c.transform.SetSiblingIndex(0);
    EXPECT_EQ(names(), "CAB");
    b.transform.SetAsFirstSibling();
    EXPECT_EQ(names(), "BCA");
    EXPECT_EQ(a.transform.GetSiblingIndex(), 2);

    // Detaching closes the gap, so BCA becomes CA without a hole at index 0.
    b.transform.SetParent(nullptr);
    EXPECT_EQ(names(), "CA");
    EXPECT_EQ(b.transform.parent(), nullptr);
    b.transform.SetParent(&parent);
    EXPECT_EQ(names(), "CAB");  // a new child goes last
}

TEST(EngineObjects, TheWorldPositionFollowsTheParent) {
    World w;
    GameObject& parent = w.CreateObject("Parent");
    parent.transform.localPosition = {1, 2, 0};
    parent.transform.localScale = {2, 2, 1};
    GameObject& child = w.CreateObject("Child", &parent);
    child.transform.localPosition = {1, 1, 0};
    // The parent's scale applies to the child's offset before the parent's position is added: x =
    // 1 + 2 * 1 = 3 and y = 2 + 2 * 1 = 4.
    EXPECT_EQ(child.transform.position(), Vec3(3, 4, 0));
    EXPECT_EQ(child.transform.lossyScale(), Vec3(2, 2, 1));

    child.transform.SetPosition({5, 5, 0});
    // Setting a world position stores the local one that leads to it: x = (5 - 1) / 2 = 2 and y =
    // (5 - 2) / 2 = 1.5.
    EXPECT_EQ(child.transform.localPosition, Vec3(2, 1.5f, 0));
    EXPECT_EQ(child.transform.position(), Vec3(5, 5, 0));

    child.transform.SetParent(nullptr, true);  // the world position stays
    EXPECT_EQ(child.transform.localPosition, Vec3(5, 5, 0));
    // The scale is kept in world terms too: the parent's factor 2 moves into the child's own
    // scale, as no parent is left to supply it.
    EXPECT_EQ(child.transform.localScale, Vec3(2, 2, 1));

    child.transform.SetParent(&parent, false);  // the local position stays
    EXPECT_EQ(child.transform.localPosition, Vec3(5, 5, 0));
    // The unchanged local (5, 5, 0) is now read through the parent again: x = 1 + 2 * 5 = 11 and y
    // = 2 + 2 * 5 = 12.
    EXPECT_EQ(child.transform.position(), Vec3(11, 12, 0));
}

// --- the life cycle

TEST(EngineObjects, LifeCycleStepsRunInOrder) {
    World w;
    Journal j{&w};
    LoadBuilt(w, [&](World& world) { world.CreateObject("A").AddComponent<Probe>(&j); });
    // Loading wakes the component but does not start it; Start waits for the first frame.
    EXPECT_EQ(j.lines, (Lines{"A.Awake", "A.OnEnable"}));

    GameObject* a = w.Find("A");
    Probe* p = a->GetComponent<Probe>();
    j.Clear();
    w.Step(kFrame);
    EXPECT_EQ(j.lines, (Lines{"A.Start", "A.Update"}));
    w.Step(kFrame);
    // Switching off between frames brings OnDisable, and the frame after it adds no line.
    // Switching on again brings OnEnable but no second Start.
    p->SetEnabled(false);
    w.Step(kFrame);
    p->SetEnabled(true);
    w.Step(kFrame);
    w.Destroy(a);
    // Destroy has only marked the object so far, so the pointer may still be read here. After the
    // next Step it must not be followed.
    EXPECT_TRUE(a->isDestroying());
    w.Step(kFrame);
    // By frame: 1 gives Start and Update, 2 gives Update, 3 runs disabled and gives nothing, 4
    // gives Update, and 5 gives a last Update before OnDisable and OnDestroy at its end.
    EXPECT_EQ(j.lines, (Lines{"A.Start", "A.Update", "A.Update", "A.OnDisable", "A.OnEnable", "A.Update", "A.Update",
                              "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(w.Find("A"), nullptr);
}

TEST(EngineObjects, AComponentAddedOutsideASceneBuildAwakensAtOnceAndStartsInTheNextFrame) {
    World w;
    Journal j{&w};
    GameObject& o = w.CreateObject("O");
    Probe& p = o.AddComponent<Probe>(&j);
    EXPECT_EQ(j.lines, (Lines{"O.Awake", "O.OnEnable"}));
    EXPECT_EQ(p.starts, 0);
    w.Step(kFrame);
    EXPECT_EQ(p.starts, 1);
    // Frames count from 1, so the first Step after creation is frame 1, and Start and the first
    // Update share it.
    EXPECT_EQ(p.startFrame, 1u);
    EXPECT_EQ(p.firstUpdateFrame, 1u);
}

TEST(EngineObjects, ADisabledComponentAwakensButStartsOnlyOnceEnabled) {
    World w;
    Journal j{&w};
    // The flag is written during the build, before the component is woken. Awake therefore still
    // runs, while OnEnable is held back.
    LoadBuilt(w, [&](World& world) { world.CreateObject("D").AddComponent<Probe>(&j).enabled = false; });
    EXPECT_EQ(j.lines, (Lines{"D.Awake"}));
    Steps(w, 3);
    Probe* p = w.Find("D")->GetComponent<Probe>();
    EXPECT_EQ(p->starts, 0);
    EXPECT_EQ(p->updates, 0);
    // The Start that was held back is still due: it runs in the first frame after enabling, ahead
    // of that frame's Update.
    p->SetEnabled(true);
    w.Step(kFrame);
    EXPECT_EQ(j.lines, (Lines{"D.Awake", "D.OnEnable", "D.Start", "D.Update"}));
    w.Step(kFrame);
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(p->updates, 2);
}

TEST(EngineObjects, StartRunsBeforeTheFirstUpdateAndInTheNextFrameForObjectsMadeDuringAFrame) {
    World w;
    Journal j{&w};
    GameObject& templ = w.CreateTemplate("Customer");
    // The explicit label replaces the object's name in the journal, so lines from the copy cannot
    // be mistaken for those of "Made".
    templ.AddComponent<Probe>(&j, "Copy");
    Probe* made = nullptr;
    Probe* copied = nullptr;
    GameObject& spawner = w.CreateObject("Spawner");
    spawner.AddComponent<Probe>(&j).onUpdate = [&](Probe& self) {
        // The callback runs in each frame; the guard limits the creation to frame 2, so exactly
        // one object of each kind is made.
        if (self.updates != 2) return;
        made = &self.world().CreateObject("Made").AddComponent<Probe>(&j);
        copied = self.world().Instantiate(templ, {}).GetComponent<Probe>();
    };
    Steps(w, 4);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(copied, nullptr);
    for (Probe* p : {made, copied}) {
        SCOPED_TRACE(p->Name());
        // Both are made in the middle of frame 2 and wake there, but neither joins the updates
        // already under way. Start and the first Update come in frame 3, and frame 4 brings the
        // count of updates to 2.
        EXPECT_EQ(p->awakeFrame, 2u);
        EXPECT_EQ(p->startFrame, 3u);
        EXPECT_EQ(p->firstUpdateFrame, 3u);
        EXPECT_EQ(p->starts, 1);
        EXPECT_EQ(p->updates, 2);
    }
    const auto m = j.With("Made.");
    EXPECT_EQ(m, (Lines{"Made.Awake", "Made.OnEnable", "Made.Start", "Made.Update", "Made.Update"}));
}

// --- Instantiate and templates

TEST(EngineObjects, InstantiateNamesTheCopyAndRunsAwakeAndOnEnableBeforeItReturns) {
    World w;
    Journal j{&w};
    GameObject& templ = w.CreateTemplate("Customer");
    templ.AddComponent<Probe>(&j);
    GameObject& bubble = w.CreateObject("Bubble", &templ);  // a child of a template is template too
    bubble.AddComponent<Probe>(&j);
    EXPECT_TRUE(bubble.isTemplate());

    GameObject& copy = w.Instantiate(templ, {});
    // The copy is woken object by object, parent first, and an object gets both its callbacks
    // before its child gets the first. Only the root's name takes the suffix, so the child stays
    // "Bubble".
    EXPECT_EQ(j.lines, (Lines{"Customer(Clone).Awake", "Customer(Clone).OnEnable", "Bubble.Awake", "Bubble.OnEnable"}));
    EXPECT_EQ(copy.name, "Customer(Clone)");
    EXPECT_FALSE(copy.isTemplate());
    ASSERT_EQ(copy.transform.childCount(), 1);
    EXPECT_EQ(copy.transform.GetChild(0)->name, "Bubble");
    EXPECT_FALSE(copy.transform.GetChild(0)->isTemplate());
    // The callbacks belong to the copy; the template's own probe stays asleep.
    EXPECT_EQ(templ.GetComponent<Probe>()->awakes, 0);
    EXPECT_EQ(w.Find("Customer(Clone)"), &copy);

    // A live object can be the source as well as a template. The suffix is added to the current
    // name, even if that already ends in one.
    GameObject& again = w.Instantiate(copy, {});
    EXPECT_EQ(again.name, "Customer(Clone)(Clone)");
}

TEST(EngineObjects, InstantiateRunsTheFirstSegmentOfTheRoutinesThatAwakeAndOnEnableStart) {
    World w;
    GameObject& templ = w.CreateTemplate("Door");
    templ.AddComponent<Opener>();
    GameObject& copy = w.Instantiate(templ, {});
    Opener* o = copy.GetComponent<Opener>();
    // No Step has run yet, so this count can only come from inside Instantiate.
    EXPECT_EQ(o->awakeSegments, 1);
    EXPECT_EQ(o->enableSegments, 1);
    // Both routines are parked at their wait. One frame later they run to their end and drop out
    // of the count.
    EXPECT_EQ(w.routineCount(), 2u);
    w.Step(kFrame);
    EXPECT_EQ(o->awakeSegments, 2);
    EXPECT_EQ(o->enableSegments, 2);
    EXPECT_EQ(w.routineCount(), 0u);
}

TEST(EngineObjects, InstantiateAtAPositionPlacesTheCopyBeforeItsAwake) {
    World w;
    Journal j{&w};
    GameObject& templ = w.CreateTemplate("Customer");
    // Differs from both target positions, so a copy that kept the template's position would fail
    // the checks below.
    templ.transform.localPosition = {7, 7, 7};
    templ.AddComponent<Probe>(&j);
    GameObject& holder = w.CreateObject("Seats");
    holder.transform.localPosition = {10, 0, 0};

    struct Case {
        const char* what;
        GameObject* parent;
        Vec3 at;
        Vec3 local;
    };
    // The requested position is in world terms. Under the holder at x = 10, a request for x = 12
    // must be stored as local x = 12 - 10 = 2.
    const Case cases[] = {
        {"root", nullptr, {3, 4, 5}, {3, 4, 5}},
        {"under a parent", &holder, {12, 1, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& copy = w.Instantiate(templ, c.at, {0, 0, 90}, c.parent);
        EXPECT_EQ(copy.transform.position(), c.at);
        EXPECT_EQ(copy.transform.localPosition, c.local);
        EXPECT_EQ(copy.transform.localEulerAngles, Vec3(0, 0, 90));
        EXPECT_EQ(copy.transform.parent(), c.parent);
        // Awake must already see the final place; setting the position after waking the copy would
        // break code that reads it there.
        EXPECT_EQ(copy.GetComponent<Probe>()->positionAtAwake, c.at);
    }
    EXPECT_EQ(templ.transform.localPosition, Vec3(7, 7, 7));
}

TEST(EngineObjects, CopiesTakeTheTemplateAsItIsNow) {
    World w;
    GameObject& templ = w.CreateTemplate("Burger");
    templ.AddComponent<Probe>().value = 1;
    GameObject& first = w.Instantiate(templ, {});

    // A copy has no link to its template: these changes must reach the second copy and leave the
    // first as it was.
    templ.GetComponent<Probe>()->value = 2;
    templ.tag = "Dish";
    templ.transform.localScale = {2, 2, 2};
    w.CreateObject("Cheese", &templ);
    GameObject& second = w.Instantiate(templ, {});

    EXPECT_EQ(first.GetComponent<Probe>()->value, 1);
    EXPECT_EQ(first.tag, "Untagged");
    EXPECT_EQ(first.transform.childCount(), 0);
    EXPECT_EQ(second.GetComponent<Probe>()->value, 2);
    EXPECT_EQ(second.tag, "Dish");
    EXPECT_EQ(second.transform.localScale, Vec3(2, 2, 2));
    ASSERT_EQ(second.transform.childCount(), 1);
    EXPECT_EQ(second.transform.GetChild(0)->name, "Cheese");
    // The template carries the same tag and was made earlier, yet the search passes over it and
    // returns the copy.
    EXPECT_EQ(w.FindWithTag("Dish"), &second);
}

TEST(EngineObjects, TemplatesGetNoCallbacksAndAreNeverFound) {
    World w;
    Journal j{&w};
    // The templates are made inside a scene build, so this also checks that the waking at the end
    // of a load leaves them and their children out.
    LoadBuilt(w, [&](World& world) {
        GameObject& t = world.CreateTemplate("Tmpl");
        t.tag = "T";
        t.AddComponent<Probe>(&j);
        t.AddComponent<Marker>();
        world.CreateObject("TmplChild", &t).AddComponent<Probe>(&j);
    });
    Steps(w, 5);
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(w.FindWithTag("T"), nullptr);
    EXPECT_EQ(w.Find("Tmpl"), nullptr);
    EXPECT_EQ(w.Find("TmplChild"), nullptr);
    EXPECT_EQ(w.FindObjectOfType<Probe>(), nullptr);
    EXPECT_TRUE(w.FindObjectsOfType<Marker>().empty());
    // The list of all objects leaves templates out too, so code that walks it meets live objects
    // only.
    EXPECT_TRUE(w.objects().empty());
}

TEST(EngineObjects, RoutinesAndPendingInvokesAreNotCopied) {
    World w;
    GameObject& src = w.CreateObject("Src");
    Ticker& t = src.AddComponent<Ticker>();
    Probe& p = src.AddComponent<Probe>();
    p.methods["Ping"] = [](Probe& self, const Arg&) { ++self.value; };
    t.StartRoutine(t.Loop());
    p.InvokeRepeating("Ping", 0, kFrame);
    // Still pending after the three frames below, so the copy is taken while a routine, a
    // repeating call and a single call are all outstanding.
    p.Invoke("Ping", 0.5);
    Steps(w, 3);
    ASSERT_EQ(t.ticks, 3);
    ASSERT_EQ(p.value, 3);

    GameObject& copy = w.Instantiate(src, {});
    Ticker* ct = copy.GetComponent<Ticker>();
    Probe* cp = copy.GetComponent<Probe>();
    EXPECT_EQ(ct->ticks, 3);  // the fields are copied ...
    EXPECT_EQ(cp->value, 3);
    EXPECT_FALSE(w.IsInvoking(*cp));
    // One is the source's own loop; a copied routine would make it 2.
    EXPECT_EQ(w.routineCount(), 1u);
    Steps(w, 30);
    EXPECT_EQ(ct->ticks, 3);  // ... the routine and the invokes are not
    EXPECT_EQ(cp->value, 3);
    EXPECT_EQ(t.ticks, 33);
    // 33 frames give 33 repeating calls, and the single delayed call adds one: 34.
    EXPECT_EQ(p.value, 34);
}

TEST(EngineObjects, HandlesInsideATemplatePointInsideTheCopy) {
    World w;
    GameObject& counter = w.CreateObject("Counter");
    Probe& counterProbe = counter.AddComponent<Probe>();
    // A template outside the tree that gets copied: a handle to it must stay as it is, just like
    // one to a live object.
    GameObject& other = w.CreateTemplate("OtherTemplate");
    GameObject& root = w.CreateTemplate("Customer");
    GameObject& bubble = w.CreateObject("Bubble", &root);
    GameObject& icon = w.CreateObject("Icon", &bubble);
    Probe& rootProbe = root.AddComponent<Probe>();
    Probe& bubbleProbe = bubble.AddComponent<Probe>();
    root.AddComponent<Marker>();  // the icon has two components: the remap must pick the right one
    icon.AddComponent<Marker>();
    // The Marker was added first, so this probe is the icon's second component. A remap that took
    // the object's first component would land on the Marker.
    Probe& iconProbe = icon.AddComponent<Probe>();

    rootProbe.target = bubble.ref();
    // One handle for each case: the root itself, a grandchild, a live object outside, null, and
    // another template. Only the first two may change in the copy.
    rootProbe.targets = {root.ref(), icon.ref(), counter.ref(), ObjRef{}, other.ref()};
    rootProbe.peer = icon.GetComponentRef<Probe>();
    rootProbe.peers = {root.GetComponentRef<Probe>(), counter.GetComponentRef<Probe>(), CompRef<Probe>{}};
    bubbleProbe.target = root.ref();  // up the tree, still inside
    bubbleProbe.peer = bubble.GetComponentRef<Probe>();
    iconProbe.target = counter.ref();

    // A handle whose object lies inside the copied tree must lead to that object's counterpart,
    // whether it points down, up or at itself. The others, null included, keep their value.
    GameObject& copy = w.Instantiate(root, {});
    GameObject* cBubble = copy.transform.GetChild(0);
    ASSERT_NE(cBubble, nullptr);
    GameObject* cIcon = cBubble->transform.GetChild(0);
    ASSERT_NE(cIcon, nullptr);
    Probe* cRoot = copy.GetComponent<Probe>();
    Probe* cBubbleProbe = cBubble->GetComponent<Probe>();
    Probe* cIconProbe = cIcon->GetComponent<Probe>();

    struct ObjCase {
        const char* what;
        ObjRef got;
        GameObject* expected;
    };
    const ObjCase objCases[] = {
        {"root -> child", cRoot->target, cBubble},
        {"root -> itself", cRoot->targets[0], &copy},
        {"root -> grandchild", cRoot->targets[1], cIcon},
        {"root -> outside object", cRoot->targets[2], &counter},
        {"root -> null", cRoot->targets[3], nullptr},
        {"root -> another template", cRoot->targets[4], &other},
        {"child -> root", cBubbleProbe->target, &copy},
        {"grandchild -> outside object", cIconProbe->target, &counter},
    };
    for (const ObjCase& c : objCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.get(), c.expected);
    }
    struct CompCase {
        const char* what;
        CompRef<Probe> got;
        Probe* expected;
        GameObject* owner;
    };
    const CompCase compCases[] = {
        {"root -> grandchild's probe", cRoot->peer, cIconProbe, cIcon},
        {"root -> its own probe", cRoot->peers[0], cRoot, &copy},
        {"root -> outside probe", cRoot->peers[1], &counterProbe, &counter},
        {"root -> null", cRoot->peers[2], nullptr, nullptr},
        {"child -> itself", cBubbleProbe->peer, cBubbleProbe, cBubble},
    };
    for (const CompCase& c : compCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.get(), c.expected);
        // A component handle also names its owner, which must follow the same remap; the null
        // handle gives a null owner.
        EXPECT_EQ(c.got.gameObject().get(), c.owner);
    }
    // The template keeps its own handles.
    EXPECT_EQ(rootProbe.target.get(), &bubble);
    EXPECT_EQ(rootProbe.peer.get(), &iconProbe);

    // Copying a subtree: handles that point out of the copied part stay.
    GameObject& bubbleCopy = w.Instantiate(bubble, {});
    // The root sits above the bubble and so outside this copy, which is why target still leads to
    // the template's root. The peer pointed at the bubble's own probe and so moves to the copy's.
    EXPECT_EQ(bubbleCopy.GetComponent<Probe>()->target.get(), &root);
    EXPECT_EQ(bubbleCopy.GetComponent<Probe>()->peer.get(), bubbleCopy.GetComponent<Probe>());
}

// --- Destroy and handles

TEST(EngineObjects, DestroyTakesEffectAtTheEndOfTheFrameWithTheChildren) {
    World w;
    Journal j{&w};
    GameObject& killer = w.CreateObject("Killer");
    GameObject& gone = w.CreateObject("Gone");
    GameObject& kid = w.CreateObject("Kid", &gone);
    // Handles are taken before the destruction because the references to both objects end with
    // them; only handles can be asked afterwards.
    const ObjRef goneRef = gone.ref();
    const ObjRef kidRef = kid.ref();
    gone.AddComponent<Probe>(&j);
    kid.AddComponent<Probe>(&j);
    const CompRef<Probe> goneProbe = gone.GetComponentRef<Probe>();
    bool foundRightAfter = false;
    killer.AddComponent<Probe>().onUpdate = [&](Probe& self) {
        if (self.updates != 2) return;
        self.world().Destroy(goneRef.get());
        // Later in the same callback the object can still be found and both kinds of handle still
        // hold, because the removal waits for the end of the frame.
        foundRightAfter = self.world().Find("Gone") != nullptr && goneRef && goneProbe;
    };
    Steps(w, 2);
    EXPECT_TRUE(foundRightAfter);
    EXPECT_FALSE(goneRef);
    // Kid was not named in the call; it goes because its parent does.
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(goneProbe);
    EXPECT_EQ(goneProbe.get(), nullptr);
    EXPECT_TRUE(goneRef == nullptr);
    EXPECT_EQ(w.Find("Gone"), nullptr);
    EXPECT_EQ(w.Find("Kid"), nullptr);
    // The destroyed object still ran its per-frame step in that frame; children go first.
    const Lines tail(j.lines.end() - 6, j.lines.end());
    // Gone was made after Killer, so its Update comes after the Destroy call in frame 2 and still
    // runs. Then the child is taken down completely before its parent.
    EXPECT_EQ(tail, (Lines{"Gone.Update", "Kid.Update", "Kid.OnDisable", "Kid.OnDestroy", "Gone.OnDisable",
                           "Gone.OnDestroy"}));
    EXPECT_EQ(w.objects().size(), 1u);
}

TEST(EngineObjects, DestroyingAChildTakesItOutOfItsParent) {
    World w;
    GameObject& parent = w.CreateObject("Parent");
    w.CreateObject("A", &parent);
    GameObject& b = w.CreateObject("B", &parent);
    w.CreateObject("C", &parent);
    w.Destroy(&b);
    w.Destroy(&b);  // twice is once
    // Neither call has touched the parent's list yet; the child leaves it at the end of the next
    // frame.
    EXPECT_EQ(parent.transform.childCount(), 3);
    w.Step(kFrame);
    ASSERT_EQ(parent.transform.childCount(), 2);
    EXPECT_EQ(parent.transform.GetChild(0)->name, "A");
    EXPECT_EQ(parent.transform.GetChild(1)->name, "C");
    w.Destroy(nullptr);  // nothing happens
    w.Step(kFrame);
}

TEST(EngineObjects, AReusedSlotDoesNotMakeAnOldHandleValidAgain) {
    World w;
    std::vector<ObjRef> old;
    std::vector<CompRef<Probe>> oldProbes;
    GameObject* o = &w.CreateObject("Gen0");
    o->AddComponent<Probe>();
    const std::uint32_t slot = o->ref().index();
    for (int i = 1; i <= 50; ++i) {
        old.push_back(o->ref());
        oldProbes.push_back(o->GetComponentRef<Probe>());
        w.Destroy(o);
        // Frees the slot: Destroy alone leaves it taken, and the new object would then land in
        // another one.
        w.Step(kFrame);
        o = &w.CreateObject("Gen" + std::to_string(i));
        o->AddComponent<Probe>();
        // The checks below rest on this reuse. With fresh slots the old handles would be dead
        // without their generation being tested at all.
        ASSERT_EQ(o->ref().index(), slot);  // the freed slot is in use again
    }
    for (std::size_t i = 0; i < old.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(old[i].get(), nullptr);
        // Both handles carry the same index, so equality must compare the generation as well.
        EXPECT_FALSE(old[i] == o->ref());
        EXPECT_EQ(oldProbes[i].get(), nullptr);
        // Asks the world with the raw index and generation, without the handle in between; the
        // outdated pair must give null there too.
        EXPECT_EQ(w.Resolve(old[i].index(), old[i].generation()), nullptr);
    }
    EXPECT_EQ(o->ref().get(), o);
}

// Destruction and deactivation end the routines and invokes that the object's own last steps
// start, on any of its components.
TEST(EngineObjects, RoutinesAndInvokesStartedWhileAnObjectGoesEndWithIt) {
    enum class Ending { DestroyOnDisable, DestroyOnDestroy, DeactivateOnDisable };
    struct Case {
        const char* what;
        Ending ending;
    };
    for (const Case c : {Case{"destroyed, started in OnDisable", Ending::DestroyOnDisable},
                         Case{"destroyed, started in OnDestroy", Ending::DestroyOnDestroy},
                         Case{"switched off, started in OnDisable", Ending::DeactivateOnDisable}}) {
        SCOPED_TRACE(c.what);
        World w;
        Journal j{&w};
        GameObject& o = w.CreateObject("Going");
        Ticker& t = o.AddComponent<Ticker>();
        t.journal = &j;
        Probe& p = o.AddComponent<Probe>(&j);
        // The body is empty because the test looks for the call itself, as a journal line
        // "Going.Late".
        p.methods["Late"] = [](Probe&, const Arg&) {};
        // Runs inside the object's last callbacks and starts a routine on the sibling Ticker as
        // well as two calls on the probe. Clearing each component just before its own last
        // callback would miss what a sibling starts there later.
        auto startMore = [](Probe& self) {
            Ticker* ticker = self.gameObject().GetComponent<Ticker>();
            ticker->StartRoutine(ticker->Loop());
            self.Invoke("Late", 0);
            self.InvokeRepeating("Late", 0, kFrame);
        };
        (c.ending == Ending::DestroyOnDestroy ? p.onDestroy : p.onDisable) = startMore;
        // Lets the object live through one frame, so that it ends after a normal start.
        w.Step(kFrame);
        if (c.ending == Ending::DeactivateOnDisable)
            o.SetActive(false);
        else
            w.Destroy(&o);
        // The first of these frames carries out a Destroy; the rest give a surviving routine or
        // call time to show itself.
        Steps(w, 5);
        EXPECT_EQ(w.routineCount(), 0u);
        EXPECT_FALSE(j.Has("Going.tick"));
        EXPECT_FALSE(j.Has("Going.Late"));
    }
}

// --- inactive objects

TEST(EngineObjects, InactiveObjectsGetNoCallbacksAndAreNotFound) {
    struct Case {
        const char* what;
        bool parentOff;
    };
    // An object counts as active only if its parents are active too, so both cases must behave
    // alike although the flag is cleared in different places.
    for (const Case c : {Case{"inactive itself", false}, Case{"inactive parent", true}}) {
        SCOPED_TRACE(c.what);
        World w;
        Journal j{&w};
        LoadBuilt(w, [&](World& world) {
            GameObject& parent = world.CreateObject("Parent");
            GameObject& hidden = world.CreateObject("Hidden", &parent);
            hidden.tag = "Hid";
            Probe& p = hidden.AddComponent<Probe>(&j);
            p.methods["Ping"] = [](Probe&, const Arg&) {};
            hidden.AddComponent<Marker>();
            (c.parentOff ? parent : hidden).SetActive(false);
        });
        GameObject* parent = nullptr;
        GameObject* hidden = nullptr;
        for (GameObject* o : w.objects()) {  // Find would not see them
            if (o->name == "Parent") parent = o;
            if (o->name == "Hidden") hidden = o;
        }
        ASSERT_NE(parent, nullptr);
        ASSERT_NE(hidden, nullptr);
        Probe* p = hidden->GetComponent<Probe>();
        // Queued on an object that has not been awake yet; the call must not run while the object
        // is inactive.
        p->Invoke("Ping", 0);
        Steps(w, 3);
        EXPECT_TRUE(j.lines.empty());
        EXPECT_FALSE(hidden->activeInHierarchy());
        EXPECT_FALSE(p->isActiveAndEnabled());
        EXPECT_EQ(w.FindWithTag("Hid"), nullptr);
        EXPECT_TRUE(w.FindGameObjectsWithTag("Hid").empty());
        EXPECT_EQ(w.Find("Hidden"), nullptr);
        EXPECT_EQ(w.FindObjectOfType<Marker>(), nullptr);
        EXPECT_TRUE(w.FindObjectsOfType<Marker>().empty());
        // The search skips an inactive object even when it is the one being asked; passing true
        // includes it.
        EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
        EXPECT_NE(hidden->GetComponentInChildren<Marker>(true), nullptr);

        // Switching it on wakes it at once; it starts in the next frame.
        (c.parentOff ? *parent : *hidden).SetActive(true);
        // Awake was not lost during the build but put off until the object first became active,
        // and switching on a parent is enough to bring it.
        EXPECT_EQ(j.lines, (Lines{"Hidden.Awake", "Hidden.OnEnable"}));
        w.Step(kFrame);
        EXPECT_EQ(j.lines, (Lines{"Hidden.Awake", "Hidden.OnEnable", "Hidden.Start", "Hidden.Update"}));
        EXPECT_EQ(w.FindWithTag("Hid"), hidden);
        EXPECT_EQ(w.Find("Hidden"), hidden);
        EXPECT_NE(w.FindObjectOfType<Marker>(), nullptr);

        // Switching it off again: OnDisable, then nothing.
        (c.parentOff ? *parent : *hidden).SetActive(false);
        Steps(w, 2);
        EXPECT_EQ(j.lines.back(), "Hidden.OnDisable");
        // The object was active for a single frame, so the two frames after switching off must
        // have added nothing.
        EXPECT_EQ(p->updates, 1);
    }
}

TEST(EngineObjects, FindByTagReturnsActiveObjectsInCreationOrder) {
    World w;
    // The reference return type is needed: a lambda with plain deduction would return by value,
    // and changes through the result would miss the object in the world.
    auto make = [&](const char* name, const char* tag) -> GameObject& {
        GameObject& o = w.CreateObject(name);
        o.tag = tag;
        return o;
    };
    GameObject& a = make("A", "Seat");
    make("B", "Seat").SetActive(false);
    make("C", "Seat");
    make("D", "Other");
    make("E", "Seat");
    w.Destroy(&a);
    w.Step(kFrame);
    make("F", "Seat");  // takes A's freed slot, but is made last
    GameObject& templ = w.CreateTemplate("G");
    templ.tag = "Seat";
    // The copy takes the tag along and is found, while its template stays out of the result.
    w.Instantiate(templ, {});
    std::string names;
    for (GameObject* o : w.FindGameObjectsWithTag("Seat")) names += o->name + " ";
    // A is destroyed, B is inactive and D has another tag. F comes after E although it sits in A's
    // old slot, so the order must come from creation and not from the slot index.
    EXPECT_EQ(names, "C E F G(Clone) ");
    EXPECT_EQ(w.FindWithTag("Seat")->name, "C");
    EXPECT_EQ(w.FindWithTag("Nobody"), nullptr);
}

// --- the per-frame order

TEST(EngineObjects, PerFrameStepsRunInCreationOrderWithTheEarlySlotFirst) {
    World w;
    Journal j{&w};
    w.CreateObject("A").AddComponent<Probe>(&j, "A");
    w.CreateObject("B").AddComponent<Probe>(&j, "B").updateSlot = -1;  // set after adding
    w.CreateObject("C").AddComponent<Probe>(&j, "C");
    w.CreateObject("D").AddComponent<EarlyProbe>(&j, "D", -2);  // set by its constructor
    GameObject& e = w.CreateObject("E");
    e.AddComponent<Probe>(&j, "E");
    // The slot belongs to the component, not the object: E's two probes run at different places in
    // the frame.
    e.AddComponent<EarlyProbe>(&j, "E2", -1);
    Steps(w, 3);
    // Drops the Awake and OnEnable lines, which come at creation and would blur the order within a
    // frame.
    auto updates = [&] {
        Lines out;
        for (const auto& l : j.lines)
            if (l.ends_with(".Update") || l.ends_with(".Start")) out.push_back(l);
        return out;
    };
    // Lower slots go first: D at -2, then B and E2 at -1 in creation order, then A, C and E, which
    // keep the default slot.
    const Lines frame = {"D.Update", "B.Update", "E2.Update", "A.Update", "C.Update", "E.Update"};
    Lines expected = {"D.Start", "B.Start", "E2.Start", "A.Start", "C.Start", "E.Start"};
    // Six Start lines and three frames of six updates make 24 lines; a second Start for any probe
    // would break the match.
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
    // Start steps all come first in frame 1, then the per-frame steps, in the same order.
    Lines got = updates();
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_EQ(got, expected);

    // Later objects, clones included, run after the earlier ones of their slot.
    j.Clear();
    GameObject& templ = w.CreateTemplate("T");
    templ.AddComponent<EarlyProbe>(&j, "T2", -1);
    templ.AddComponent<Probe>(&j, "T");
    w.Instantiate(templ, {});
    // Uses up the copy's Start and first Update, so the frame compared below holds plain updates
    // only.
    w.Step(kFrame);
    j.Clear();
    w.Step(kFrame);
    // The copy's two components split up: T2 goes after E2 at the end of slot -1, and T after E at
    // the end of the default slot.
    EXPECT_EQ(updates(), (Lines{"D.Update", "B.Update", "E2.Update", "T2.Update", "A.Update", "C.Update", "E.Update",
                                "T.Update"}));
}

// A component added by another's Awake is woken exactly once, whichever way the object wakes.
TEST(EngineObjects, AComponentAddedInAwakeIsWokenOnce) {
    enum class Way { SceneBuild, Instantiate, SetActive };
    struct Case {
        const char* what;
        Way way;
    };
    for (const Case c : {Case{"scene build", Way::SceneBuild}, Case{"Instantiate", Way::Instantiate},
                         Case{"SetActive", Way::SetActive}}) {
        SCOPED_TRACE(c.what);
        World w;
        Journal j{&w};
        auto dress = [&](GameObject& o) {
            Probe& p = o.AddComponent<Probe>(&j, "First");
            // The callback is copied with the probe, so it must work through self. Capturing the
            // object here would make the copy add its probes to the template.
            p.onAwake = [&j](Probe& self) {
                // These arrive while the object's components are still being woken. The walk must
                // cope with a growing list and must not wake again what AddComponent has already
                // woken.
                for (int i = 0; i < 4; ++i) self.gameObject().AddComponent<Probe>(&j, "Added" + std::to_string(i));
            };
            o.AddComponent<Probe>(&j, "Second");
        };
        if (c.way == Way::SceneBuild) {
            LoadBuilt(w, [&](World& world) { dress(world.CreateObject("O")); });
        } else if (c.way == Way::Instantiate) {
            GameObject& t = w.CreateTemplate("O");
            dress(t);
            w.Instantiate(t, {});
        } else {
            GameObject& o = w.CreateObject("O");
            // Must come before the dressing: on an active object AddComponent would run Awake at
            // once, before onAwake is assigned. The build and the template hold Awake back in the
            // other two cases.
            o.SetActive(false);
            dress(o);
            o.SetActive(true);
        }
        // Second was there before the additions and waits behind First; Added0 and Added3 are the
        // first and last of the four added while First was waking.
        for (const char* name : {"First", "Second", "Added0", "Added3"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(j.Count(std::string(name) + ".Awake"), 1u);
            EXPECT_EQ(j.Count(std::string(name) + ".OnEnable"), 1u);
        }
        w.Step(kFrame);
        // A component added during the wake is also started once, in the same next frame as those
        // that were there before.
        EXPECT_EQ(j.Count("Added3.Start"), 1u);
        EXPECT_EQ(j.Count("Second.Start"), 1u);
    }
}

}  // namespace
