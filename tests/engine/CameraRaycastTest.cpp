// The orthographic camera, ray casts from the main camera through a screen point, and the
// headless tap that goes through that ray cast.
#include <gtest/gtest.h>

#include "engine/backend/headless/Driver.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "support/EngineKit.h"

using namespace engine;
using namespace enginetest;

namespace {

// The tag is what Camera::main looks for, and z = -10 leaves boxes near z = 0 in front of the
// camera. Size is half the height of the view: 5 shows y from -5 to 5. A test may call this
// several times in one world to make rival main cameras.
Camera& MakeCamera(World& w, Vec3 at = {0, 0, -10}, float size = 5) {
    GameObject& o = w.CreateObject("Main Camera");
    o.tag = "MainCamera";
    o.transform.localPosition = at;
    Camera& c = o.AddComponent<Camera>();
    c.orthographicSize = size;
    return c;
}

// Size goes to the collider, not to the object's scale, so a test can change localScale afterwards
// and see the two multiply.
GameObject& MakeBox(World& w, const char* name, Vec3 at, Vec3 size = Vec3::one()) {
    GameObject& o = w.CreateObject(name);
    o.transform.localPosition = at;
    o.AddComponent<BoxCollider>().size = size;
    return o;
}

// A failure in here is reported at these lines, so callers need SCOPED_TRACE to show which case it
// came from.
void ExpectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

// A unit takes height / (2 * size) pixels on both axes. With 800 / 10 = 80, the point (960, 200)
// lies (960 - 640) / 80 = 4 right of the camera and (400 - 200) / 80 = 2.5 above it: screen y
// grows downwards, world y upwards. The screen's width only widens the view, so 1280 pixels show x
// from -8 to 8 and 800 show -5 to 5.
TEST(EngineCamera, ScreenPointsMapToTheWorldThroughTheOrthographicSize) {
    struct Case {
        const char* what;
        Screen screen;
        Vec3 camera;
        float size;
        float sx, sy;
        Vec3 world;
    };
    // With size 2.5 a unit takes 160 pixels, so the moved camera's top left is x = 2 - 640 / 160 =
    // -2 and y = 1 + 400 / 160 = 3.5. The expected z is the camera's own.
    const Case cases[] = {
        {.what = "centre", .screen = {1280, 800}, .camera = {0, 0, -10}, .size = 5,
         .sx = 640, .sy = 400, .world = {0, 0, -10}},
        {.what = "top left", .screen = {1280, 800}, .camera = {0, 0, -10}, .size = 5,
         .sx = 0, .sy = 0, .world = {-8, 5, -10}},
        {.what = "bottom right", .screen = {1280, 800}, .camera = {0, 0, -10}, .size = 5,
         .sx = 1280, .sy = 800, .world = {8, -5, -10}},
        {.what = "a quarter in", .screen = {1280, 800}, .camera = {0, 0, -10}, .size = 5,
         .sx = 960, .sy = 200, .world = {4, 2.5f, -10}},
        {.what = "moved and zoomed camera", .screen = {1280, 800}, .camera = {2, 1, -10}, .size = 2.5f,
         .sx = 0, .sy = 0, .world = {-2, 3.5f, -10}},
        {.what = "square screen", .screen = {800, 800}, .camera = {0, 0, -10}, .size = 5,
         .sx = 0, .sy = 400, .world = {-5, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.screen = c.screen;
        Camera& cam = MakeCamera(w, c.camera, c.size);
        ExpectNear(cam.ScreenToWorldPoint(c.sx, c.sy), c.world);
        const Vec3 back = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.sx, 1e-3);
        EXPECT_NEAR(back.y, c.sy, 1e-3);
    }
}

TEST(EngineCamera, TheMainCameraIsTheFirstEnabledOneOnAnActiveMainCameraObject) {
    World w;
    EXPECT_EQ(Camera::main(w), nullptr);
    w.CreateObject("Untagged camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(w), nullptr);
    // Three tagged cameras follow in order of creation: one disabled, one on an inactive object,
    // one usable. Enabling the first makes it win over the third, so the answer is worked out at
    // each call and not remembered.
    Camera& off = MakeCamera(w);
    off.enabled = false;
    Camera& inactive = MakeCamera(w);
    inactive.gameObject().SetActive(false);
    Camera& on = MakeCamera(w);
    EXPECT_EQ(Camera::main(w), &on);
    off.enabled = true;
    EXPECT_EQ(Camera::main(w), &off);
}

TEST(EngineRaycast, TheRayHitsTheNearestEnabledColliderOfAnActiveObject) {
    struct Case {
        const char* what;
        // Runs once both boxes stand and before the ray is cast. Each case has its own world, so a
        // change cannot leak into the next.
        std::function<void(GameObject& front, GameObject& back)> change;
        float sx, sy;
        const char* hit;  // null: nothing
    };
    // On the default screen 80 pixels make a unit: 680 is x = 0.5, the edge of a unit box, and 681
    // is x = 0.5125. Scaled by 4, the box reaches x = 2 and takes in 780.
    const Case cases[] = {
        {"the nearer one, though made later", [](GameObject&, GameObject&) {}, 640, 400, "Front"},
        {"a disabled collider is skipped",
         [](GameObject& f, GameObject&) { f.GetComponent<BoxCollider>()->enabled = false; }, 640, 400, "Back"},
        {"an inactive object is skipped", [](GameObject& f, GameObject&) { f.SetActive(false); }, 640, 400, "Back"},
        {"an object whose parent is inactive is skipped",
         [](GameObject& f, GameObject&) {
             GameObject& p = f.world().CreateObject("Parent");
             f.transform.SetParent(&p);
             p.SetActive(false);
         },
         640, 400, "Back"},
        {"an object behind the camera is skipped",
         [](GameObject& f, GameObject&) { f.transform.localPosition.z = -20; }, 640, 400, "Back"},
        {"beside both", [](GameObject&, GameObject&) {}, 0, 0, nullptr},
        {"the edge of a box counts", [](GameObject&, GameObject&) {}, 680, 400, "Front"},  // x = 0.5
        {"just past it", [](GameObject&, GameObject&) {}, 681, 400, nullptr},
        {"a scaled box is bigger",
         [](GameObject& f, GameObject&) { f.transform.localScale = {4, 4, 1}; }, 780, 400, "Front"},  // x = 1.75
        {"a collider's centre moves its box",
         [](GameObject& f, GameObject&) { f.GetComponent<BoxCollider>()->center = {3, 0, 0}; }, 880, 400,
         "Front"},  // x = 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        MakeCamera(w);
        // Back is made first, so a cast that returned the first collider it met would fail here.
        GameObject& back = MakeBox(w, "Back", {0, 0, 1});
        GameObject& front = MakeBox(w, "Front", {0, 0, 0});
        c.change(front, back);
        GameObject* got = RaycastFromScreen(w, c.sx, c.sy);
        EXPECT_EQ(got ? got->name : "nothing", c.hit ? c.hit : "nothing");
    }
}

TEST(EngineRaycast, NoMainCameraNoHit) {
    World w;
    // The box is wide enough to cover the point, so only the lack of a camera explains the miss.
    MakeBox(w, "Box", {0, 0, 0}, {100, 100, 1});
    EXPECT_EQ(RaycastFromScreen(w, 640, 400), nullptr);
}

// Reads the pointer in its per-frame step and casts the ray, as the kitchen's tap test does.
class Tapper : public Behaviour<Tapper> {
public:
    // One entry for each frame with a press: a name, or "nothing" when the ray missed. An empty
    // list therefore means that no press arrived.
    std::vector<std::string> hits;
    void Update() override {
        const Input& in = world().input;
        if (!in.pointerDown) return;
        GameObject* hit = RaycastFromScreen(world(), in.pointerX, in.pointerY);
        hits.push_back(hit ? hit->name : "nothing");
    }
};

TEST(EngineTap, QueueTapTapsTheNamedObjectThroughTheRayCast) {
    World w;
    MakeCamera(w);
    Tapper& t = w.CreateObject("Input").AddComponent<Tapper>();
    MakeBox(w, "Plate01", {2, 1, 0});
    MakeBox(w, "Burger", {-3, -2, 1});
    MakeBox(w, "Lid", {-3, -2, 0}, {2, 2, 1});  // in front of the burger
    GameObject& off = MakeBox(w, "Switched off", {5, 0, 0});
    off.SetActive(false);
    MakeBox(w, "Disabled", {5, 2, 0}).GetComponent<BoxCollider>()->enabled = false;
    w.CreateObject("No collider").transform.localPosition = {6, 3, 0};
    GameObject& offset = MakeBox(w, "Offset", {-6, 3, 0});
    // Moves the middle of the box to (-5.5, 2.5), so the object's position is only a corner of it.
    offset.GetComponent<BoxCollider>()->center = {0.5f, -0.5f, 0};

    struct Case {
        const char* name;
        bool queued;
        const char* hit;
    };
    const Case cases[] = {
        {"Plate01", true, "Plate01"},
        {"Burger", true, "Lid"},  // a real ray cast: the lid is in the way
        {"Offset", true, "Offset"},
        {"Switched off", false, nullptr},
        {"Disabled", false, nullptr},
        {"No collider", false, nullptr},
        {"Nobody", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.hits.clear();
        // A target that cannot be tapped is refused at once: the pointer stays up and the step
        // adds no hit. A true result promises a press at the object's place, not a hit on that
        // object, as Burger shows.
        EXPECT_EQ(QueueTap(w, c.name), c.queued);
        EXPECT_EQ(w.input.pointerDown, c.queued);
        w.Step(kFrame);
        EXPECT_FALSE(w.input.pointerDown);  // one frame only
        const std::vector<std::string> want = c.queued ? std::vector<std::string>{c.hit} : std::vector<std::string>{};
        EXPECT_EQ(t.hits, want);
    }
    // This is about (-8, -4.99) in the world, clear of the boxes. A tap by pixels needs no target,
    // so the press is queued all the same and the ray misses.
    QueueTapAt(w, 0, 799);  // bottom left: nothing there
    w.Step(kFrame);
    EXPECT_EQ(t.hits, (std::vector<std::string>{"nothing"}));
}

TEST(EngineTap, QueueTapNeedsAMainCamera) {
    World w;
    MakeBox(w, "Plate01", {0, 0, 0});
    EXPECT_FALSE(QueueTap(w, "Plate01"));
    EXPECT_FALSE(w.input.pointerDown);
}

}  // namespace
