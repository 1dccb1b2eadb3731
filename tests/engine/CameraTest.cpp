// Camera maths (projection both ways, rays, viewports), camera lookups and the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Vec3;

// Compares axis by axis, so a failure names the component that is off. Failures are reported
// inside this helper, which is why looping callers add a trace with the case.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testsupport::EngineFixture {
protected:
    // No camera is made here, so tests can rely on an empty scene and on search order following
    // their own MakeCamera calls.
    void SetUp() override { MakeEngine(); }

    // Leaves projection, mask and depth at their defaults; tests set what they need on the
    // returned component. The camera belongs to its object, so callers do not free it.
    Camera* MakeCamera(const std::string& name, const Vec3& position = Vec3::Zero(), const Vec3& euler = Vec3::Zero()) {
        auto* o = engine::GameObject::Create(name);
        o->GetTransform()->SetPosition(position);
        o->GetTransform()->SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, DefaultsMatchTheDocumentedValues) {
    Camera* c = MakeCamera("Cam");
    EXPECT_EQ(c->fieldOfView, 60.0f);
    EXPECT_EQ(c->nearClipPlane, 0.3f);
    EXPECT_EQ(c->farClipPlane, 1000.0f);
    EXPECT_FALSE(c->orthographic);
    EXPECT_EQ(c->cullingMask, engine::LayerMask::All());
    EXPECT_EQ(engine::Screen::Width(), 1920);
    EXPECT_EQ(engine::Screen::Height(), 1080);
    EXPECT_EQ(engine::Screen::Dpi(), 240.0f);
    // The aspect is not a stored default but follows the screen: 1920 / 1080, about 1.78.
    EXPECT_FLOAT_EQ(c->Aspect(), 1920.0f / 1080.0f);
}

// World → screen at known pixels, then back, for both projections, rotated cameras, viewports
// and other screen sizes.
TEST_F(CameraTest, WorldToScreenAndBackForBothProjections) {
    // Half of the default 60 degree field of view. At depth d the view reaches d * tan30 above the
    // middle, so at depth 10 the top edge is 5.77 units up.
    const float tan30 = std::tan(30.0f * engine::math::Deg2Rad);
    const float aspect = 1920.0f / 1080.0f;
    struct Case {
        const char* name;
        bool ortho;
        Vec3 position;
        Vec3 euler;
        engine::ViewportRect rect;
        int screenW, screenH;
        Vec3 world;
        std::optional<Vec3> screen;  // expected pixels and depth
    };
    // Pixels count from the bottom left and z is the depth along the view. The right half viewport
    // starts at 960 and is 960 wide, so its middle is 960 + 480 = 1440. The lower viewport is 540
    // high, so its middle is 270. For the orthographic right edge the depth is 3 - (-10) = 13.
    // Cases with nullopt have no simple expected pixel and are checked by the round trip only.
    const std::vector<Case> cases = {
        {"persp centre", false, {}, {}, {}, 1920, 1080, {0, 0, 10}, Vec3{960, 540, 10}},
        {"persp top edge", false, {}, {}, {}, 1920, 1080, {0, 10 * tan30, 10}, Vec3{960, 1080, 10}},
        {"persp right edge", false, {}, {}, {}, 1920, 1080, {10 * tan30 * aspect, 0, 10}, Vec3{1920, 540, 10}},
        {"persp bottom left", false, {}, {}, {}, 1920, 1080, {-4 * tan30 * aspect, -4 * tan30, 4}, Vec3{0, 0, 4}},
        {"persp yaw 90 looks along +x", false, {5, 0, 0}, {0, 90, 0}, {}, 1920, 1080, {15, 0, 0}, Vec3{960, 540, 10}},
        {"persp pitched and moved", false, {3, 12, -7}, {35, -20, 5}, {}, 1920, 1080, {-2, 4, 18}, std::nullopt},
        {"persp right half viewport", false, {}, {}, {0.5f, 0, 0.5f, 1}, 1920, 1080, {0, 0, 6}, Vec3{1440, 540, 6}},
        {"persp portrait screen", false, {1, 1, 1}, {0, 180, 0}, {}, 720, 1280, {2, 3, -9}, std::nullopt},
        {"ortho top edge", true, {0, 0, -10}, {}, {}, 1920, 1080, {0, 5, 0}, Vec3{960, 1080, 10}},
        {"ortho right edge", true, {0, 0, -10}, {}, {}, 1920, 1080, {5 * aspect, 0, 3}, Vec3{1920, 540, 13}},
        {"ortho rotated", true, {4, -2, 1}, {10, 30, 45}, {}, 1920, 1080, {6, 1, 9}, std::nullopt},
        {"ortho lower viewport", true, {}, {}, {0, 0, 1, 0.5f}, 1920, 1080, {0, 0, 2}, Vec3{960, 270, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size must be set before projecting, since both the aspect and the pixel scale come
        // from it. Every case sets it, so the portrait size does not leak into the next one.
        engine::Screen::SetSize(c.screenW, c.screenH);
        Camera* cam = MakeCamera(c.name, c.position, c.euler);
        // The orthographic size stays at its default of 5, which is where the 5 and 5 * aspect in
        // the cases come from.
        cam->orthographic = c.ortho;
        cam->rect = c.rect;
        const Vec3 screen = cam->WorldToScreenPoint(c.world);
        if (c.screen) ExpectNear(screen, *c.screen, 1e-3f);
        ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-4f);
        // And the other way round, from a pixel at some depth.
        const Vec3 pixel{c.screenW * 0.3f, c.screenH * 0.7f, 7.5f};
        // On a 1920 by 1080 screen this pixel is (576, 756). It lies outside both half-screen
        // viewports, so the conversions must carry on past a viewport's edge and not clamp to it.
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(pixel)), pixel, 1e-3f);
    }
}

TEST_F(CameraTest, DepthZeroIsTheEyeForPerspectiveAndTheViewPlaneForOrthographic) {
    Camera* cam = MakeCamera("Cam", {1, 2, 3}, {0, 90, 0});
    // With perspective all pixels meet in the eye at depth 0, so an off-centre pixel still gives
    // the camera's own position.
    ExpectNear(cam->ScreenToWorldPoint({100, 900, 0}), {1, 2, 3}, 1e-5f);
    cam->orthographic = true;
    // Top-left pixel of an orthographic view: size 5 up, 5 * aspect left, in the camera's plane.
    // Looking along +x, the camera's right is -z.
    const float aspect = 1920.0f / 1080.0f;
    // In numbers: y is 2 + 5 = 7, z is 3 + 8.89 = 11.89, and x stays 1 because depth 0 adds
    // nothing along the view.
    ExpectNear(cam->ScreenToWorldPoint({0, 1080, 0}), {1, 7, 3 + 5 * aspect}, 1e-4f);
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndHitsTheProjectedPoint) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera("Cam", {2, 5, -4}, {20, 15, 0});
        cam->orthographic = ortho;
        const Vec3 target{4, 1, 12};
        const Vec3 screen = cam->WorldToScreenPoint(target);
        const engine::Ray ray = cam->ScreenPointToRay(screen);
        EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
        // Projecting the origin back gives its depth, which must be the near plane's 0.3 and not 0
        // at the eye.
        EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
        // The direction has length 1, so this dot product is the distance to the point on the ray
        // closest to the target. If the ray missed, that point would differ from the target and
        // the next check would fail.
        const float along = Vec3::Dot(target - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), target, 1e-4f);
    }
}

// A world position shown on a perspective world camera, placed under an orthographic UI camera
// at the same pixel.
TEST_F(CameraTest, ChainsAWorldPointOntoTheUiCamera) {
    Camera* world = MakeCamera("World", {0, 8, -12}, {30, 0, 0});
    Camera* ui = MakeCamera("Ui", {0, 0, -100});
    ui->orthographic = true;
    // The view is 2 units high, so one unit is 540 pixels on the 1080 pixel screen.
    ui->orthographicSize = 1;
    const Vec3 head{1.5f, 1.8f, 3};
    Vec3 onScreen = world->WorldToScreenPoint(head);
    // Depth is measured from the camera in use. The world camera's depth for the head means
    // nothing to the UI camera, which stands at z = -100 and needs 100 to reach z = 0.
    onScreen.z = 100;  // the UI plane at world z = 0
    const Vec3 uiPoint = ui->ScreenToWorldPoint(onScreen);
    EXPECT_NEAR(uiPoint.z, 0.0f, 1e-4f);
    const Vec3 back = ui->WorldToScreenPoint(uiPoint);
    EXPECT_NEAR(back.x, onScreen.x, 1e-3f);
    EXPECT_NEAR(back.y, onScreen.y, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera("Untagged");
    Camera* disabled = MakeCamera("Disabled");
    disabled->GetGameObject()->SetTag("MainCamera");
    // Switches off the component and leaves its object active; the next camera does the opposite.
    // Either one is enough to keep a tagged camera from being the main one.
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera("Inactive");
    inactive->GetGameObject()->SetTag("MainCamera");
    inactive->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera* first = MakeCamera("First");
    first->GetGameObject()->SetTag("MainCamera");
    Camera* second = MakeCamera("Second");
    second->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);

    // This camera was made before "First", so once active again it takes over, which shows that
    // the answer is looked up afresh and not kept from the last call.
    inactive->GetGameObject()->SetActive(true);  // earlier in search order
    EXPECT_EQ(Camera::Main(), inactive);
    first->GetGameObject()->SetActive(false);
    inactive->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    (void)untagged;
}

TEST_F(CameraTest, ForLayerPicksTheDeepestEnabledCameraThatSeesTheLayer) {
    const int ui = engine::Layers::NameToLayer("UI");
    // The masks below are built from this number, so the test stops here if the name is unknown.
    ASSERT_GE(ui, 0);
    Camera* world = MakeCamera("World");
    // Sees layer 0 but not the UI layer, so it must never be the fallback for UI, even when no
    // other camera is left.
    world->cullingMask = engine::LayerMask::AllExcept(ui);
    world->depth = -1;
    Camera* uiLow = MakeCamera("UiLow");
    uiLow->cullingMask = engine::LayerMask::Of(ui);
    uiLow->depth = 1;
    Camera* uiTieA = MakeCamera("UiTieA");
    uiTieA->cullingMask = engine::LayerMask::Of(ui);
    uiTieA->depth = 5;
    Camera* uiTieB = MakeCamera("UiTieB");
    uiTieB->cullingMask = engine::LayerMask::Of(ui);
    uiTieB->depth = 5;
    Camera* deepDisabled = MakeCamera("DeepDisabled");
    // Keeps the default mask of all layers and has the greatest depth, so it would win both
    // lookups if the enabled flag were ignored.
    deepDisabled->depth = 50;
    deepDisabled->SetEnabled(false);

    EXPECT_EQ(Camera::ForLayer(0), world);
    EXPECT_EQ(Camera::ForLayer(ui), uiTieA);  // tie: first in search order
    // From here the candidates are taken away one by one, each in a different way: component
    // disabled, object inactive, mask emptied.
    uiTieA->SetEnabled(false);
    EXPECT_EQ(Camera::ForLayer(ui), uiTieB);
    uiTieB->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::ForLayer(ui), uiLow);
    uiLow->cullingMask = engine::LayerMask::None();
    EXPECT_EQ(Camera::ForLayer(ui), nullptr);
    // The world camera's mask leaves out only UI, yet 40 finds nothing: a number that is not a
    // valid layer is seen by no camera.
    EXPECT_EQ(Camera::ForLayer(40), nullptr);
}

TEST_F(CameraTest, ScreenRefusesBadValuesAndResetsPerEngine) {
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetDpi(160);
    // One bad dimension refuses the whole call. Each refused call logs one warning, hence the
    // count of 2 below.
    engine::Screen::SetSize(0, 720);
    engine::Screen::SetDpi(-1);
    EXPECT_EQ(engine::Screen::Width(), 1280);
    EXPECT_EQ(engine::Screen::Height(), 720);
    EXPECT_EQ(engine::Screen::Dpi(), 160.0f);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2);

    // The old engine is torn down before the next is made. Screen is reached through static calls,
    // so its values would carry over unless a new engine resets them.
    engine_.reset();
    MakeEngine();
    EXPECT_EQ(engine::Screen::Width(), 1920);
    EXPECT_EQ(engine::Screen::Dpi(), 240.0f);
}

TEST_F(CameraTest, TemplateSetsEveryField) {
    // The values checked below differ from the camera's defaults, for example 40 against 60
    // degrees, so a field the reader skipped would show up.
    WriteResource("Cams/Ui.prefab.json", R"({
        "name": "UiCam", "tag": "MainCamera",
        "components": [{"type": "Camera", "fields": {
            "fieldOfView": 40, "nearClipPlane": 0.5, "farClipPlane": 200,
            "orthographic": true, "orthographicSize": 2.5, "depth": 3,
            "rect": {"x": 0.25, "y": 0, "width": 0.5, "height": 1},
            "cullingMask": ["UI", "NoRays"]}}]
    })");
    const auto* t = Eng().GetResources().Load<engine::Template>("Cams/Ui");
    ASSERT_NE(t, nullptr);
    auto* o = engine::Instantiate(*t);
    auto* c = o->GetComponent<Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->fieldOfView, 40.0f);
    EXPECT_EQ(c->nearClipPlane, 0.5f);
    EXPECT_EQ(c->farClipPlane, 200.0f);
    EXPECT_TRUE(c->orthographic);
    EXPECT_EQ(c->orthographicSize, 2.5f);
    EXPECT_EQ(c->depth, 3.0f);
    EXPECT_EQ(c->rect.x, 0.25f);
    EXPECT_EQ(c->rect.width, 0.5f);
    EXPECT_EQ(c->cullingMask, engine::LayerMask::GetMask({"UI", "NoRays"}));
    // The tag comes from the template too, and makes the new camera the main one without further
    // code.
    EXPECT_EQ(Camera::Main(), c);
    // Checked before the bad template is loaded, because that one logs an error on purpose.
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();

    // A clone carries the mask too; a bad layer name is an error that keeps the default.
    auto* clone = engine::Instantiate(*o);
    EXPECT_EQ(clone->GetComponent<Camera>()->cullingMask, c->cullingMask);
    WriteResource("Cams/Bad.prefab.json", R"({"name": "Bad", "components": [{"type": "Camera",
        "fields": {"cullingMask": ["NoSuchLayer"]}}]})");
    auto* bad = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Cams/Bad"));
    // The camera is still created; only the field with the unknown name falls back to its default.
    EXPECT_EQ(bad->GetComponent<Camera>()->cullingMask, engine::LayerMask::All());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "NoSuchLayer")) << log_.Dump();
}

}  // namespace
