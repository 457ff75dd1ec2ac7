/*
 * Draws small scenes with a headless renderer and reads pixels back to check sprites, cameras, UI,
 * screenshots and texture uploads. Most tests put a camera and sprites into the fixture's world,
 * run a frame and compare pixels around the screen's centre (640, 360). With the camera's default
 * size of 5, the 720 px height shows 10 units, so one unit is 72 px. Positions in the world go up
 * while pixel rows go down, so a point above the camera has a smaller y.
 */
#include "engine/render/Renderer.hpp"

#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "RenderFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "support/Png.hpp"

namespace fs = std::filesystem;
using namespace eng;
using hf_test::Rgb;

namespace {

const Rgb kBackground{30, 36, 48};  // Camera's default background
const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};

class RendererTest : public hf_test::RenderFixture {
  protected:
    // The size is half the height shown, in world units.
    Camera& camera(Vec2 at = {0, 0}, float size = 5) {
        GameObject& o = world.create("Camera");
        o.setPosition(at);
        return o.addComponent<Camera>(size);
    }
    SpriteRenderer& sprite(const char* name, Vec2 at, Vec2 size, Color color, int order = 0) {
        GameObject& o = world.create(name);
        o.setPosition(at);
        // Without a texture the sprite is a plain rectangle of its colour, which lets the tests
        // compare exact pixels.
        auto& s = o.addComponent<SpriteRenderer>(nullptr, size);
        s.color = color;
        s.sortingOrder = order;
        return s;
    }
    // 64x32: left half red, right half blue, so mirroring and turning show.
    static TexturePtr halves() {
        auto t = Texture::make("halves", 64, 32);
        t->rect({0, 0, 32, 32}, {1, 0, 0, 1}).rect({32, 0, 32, 32}, {0, 0, 1, 1});
        // Smoothing would mix red and blue near the seam, and the tests compare pure colours.
        t->setSmooth(false);
        return t;
    }
    fs::path tempPng(const char* name) {
        fs::path dir = fs::temp_directory_path() / "hf_render_tests";
        // An existing folder is no error here. The names are fixed, so a later run writes over the
        // files of an earlier one.
        fs::create_directories(dir);
        return dir / name;
    }
};

TEST_F(RendererTest, SpriteAppearsWhereTheCameraPutsIt) {
    camera({1, 0});
    sprite("Box", {3, 2}, {1, 1}, {1, 0, 0, 1});
    frame();
    // 720 px show 10 units: 72 px a unit; (3, 2) is 2 right of and 2 above the camera.
    int cx = 640 + 2 * 72, cy = 360 - 2 * 72;
    EXPECT_EQ(pixel(cx, cy), kRed);
    // The box is 72 px wide and reaches 36 px from its centre, so 33 is inside and 39 outside,
    // with 3 px to spare for rounding at the edge.
    EXPECT_EQ(pixel(cx + 33, cy - 33), kRed);
    EXPECT_EQ(pixel(cx + 39, cy), kBackground);
    EXPECT_EQ(pixel(cx, cy + 39), kBackground);
}

TEST_F(RendererTest, SortingOrderDecidesOverlapAndTiesKeepCreationOrder) {
    struct Case {
        int firstOrder, secondOrder;
        Rgb expected;  // first is red, second is blue
    };
    // The last two cases are ties, where blue wins because it was created later and is drawn on
    // top.
    for (Case c : {Case{1, 0, kRed}, Case{0, 1, kBlue}, Case{0, 0, kBlue}, Case{-3, -3, kBlue}}) {
        // Each case gets a fresh world, so sprites of the case before cannot cover the centre. The
        // renderer is attached to the fixture's world, so this one is drawn by calling render
        // directly.
        World w;
        GameObject& cam = w.create("Camera");
        cam.addComponent<Camera>();
        GameObject& a = w.create("A");
        auto& sa = a.addComponent<SpriteRenderer>(nullptr, Vec2{2, 2});
        sa.color = {1, 0, 0, 1}, sa.sortingOrder = c.firstOrder;
        GameObject& b = w.create("B");
        auto& sb = b.addComponent<SpriteRenderer>(nullptr, Vec2{2, 2});
        sb.color = {0, 0, 1, 1}, sb.sortingOrder = c.secondOrder;
        renderer->render(w);
        EXPECT_EQ(pixel(640, 360), c.expected) << c.firstOrder << " vs " << c.secondOrder;
    }
}

TEST_F(RendererTest, RotationMirroringAndPivotFollowTheObject) {
    camera();
    auto& s = sprite("Halves", {0, 0}, {2, 1}, Color::white());
    s.texture = halves();
    frame();
    // The sprite is 144 px wide around the centre, so 30 px to either side falls well within one
    // coloured half.
    EXPECT_EQ(pixel(640 - 30, 360), kRed);
    EXPECT_EQ(pixel(640 + 30, 360), kBlue);

    s.gameObject().setLocalScale({-1, 1});
    frame();
    EXPECT_EQ(pixel(640 - 30, 360), kBlue);
    EXPECT_EQ(pixel(640 + 30, 360), kRed);

    // 90 degrees counter-clockwise: the left (red) end points down on screen.
    s.gameObject().setLocalScale({1, 1});
    s.gameObject().setRotation(90);
    frame();
    EXPECT_EQ(pixel(640, 360 + 30), kRed);
    EXPECT_EQ(pixel(640, 360 - 30), kBlue);
    // Turned upright, the sprite reaches 36 px to each side, so 45 px is past its edge.
    EXPECT_EQ(pixel(640 - 45, 360), kBackground);  // now 1 unit wide

    // Pivot at the left middle: the sprite reaches 2 units right of its object, none left.
    auto pivoted = Texture::make("pivoted", 64, 32, Color::white());
    pivoted->setPivot({0, 0.5f});
    s.texture = pivoted;
    s.gameObject().setRotation(0);
    frame();
    // From the pivot the sprite covers 640 to 784, so 140 px to the right is still on it and 4 px
    // to the left is not.
    EXPECT_EQ(pixel(640 + 140, 360), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixel(640 - 4, 360), kBackground);
}

TEST_F(RendererTest, ParentScaleAndRotationCompose) {
    camera();
    GameObject& body = world.create("Body");
    body.setLocalScale({2, 2});
    body.setRotation(90);
    GameObject& arm = world.create("Arm", &body);
    arm.setLocalPosition({1, 0});  // one unit along the body's x: 2 units up on screen
    // The parent's scale of 2 makes the half-unit square 72 px wide, 36 to each side of its
    // centre. That puts 30 px inside and 40 px outside.
    auto& s = arm.addComponent<SpriteRenderer>(nullptr, Vec2{0.5f, 0.5f});
    s.color = {0, 1, 0, 1};
    frame();
    EXPECT_EQ(pixel(640, 360 - 144), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(640 + 30, 360 - 144), (Rgb{0, 255, 0}));  // 1 unit wide after the scale
    EXPECT_EQ(pixel(640 + 40, 360 - 144), kBackground);
}

TEST_F(RendererTest, TintOpacityBlendsOverTheBackground) {
    auto& cam = camera();
    // Over black, half-opaque red gives 0.5 * 255, about 128, with nothing added by the
    // background. Blending may round either way, so the pixel is compared with a tolerance.
    cam.background = Color::black();
    sprite("Ghost", {0, 0}, {1, 1}, {1, 0, 0, 0.5f});
    frame();
    EXPECT_TRUE(hf_test::near(pixel(640, 360), {128, 0, 0})) << pixel(640, 360);
}

TEST_F(RendererTest, HiddenDisabledAndInactiveSpritesAreNotDrawn) {
    camera();
    // Three separate switches are tried: the sprite's own flag, the component and the whole
    // object. The sprites sit 3 units apart, which is 216 px.
    sprite("Hidden", {-3, 0}, {1, 1}, {1, 0, 0, 1}).visible = false;
    sprite("Disabled", {0, 0}, {1, 1}, {1, 0, 0, 1}).setEnabled(false);
    sprite("Inactive", {3, 0}, {1, 1}, {1, 0, 0, 1}).gameObject().setActive(false);
    frame();
    for (int x : {640 - 216, 640, 640 + 216}) EXPECT_EQ(pixel(x, 360), kBackground) << x;
}

TEST_F(RendererTest, WithoutACameraOnlyTheUIIsDrawnOverBlack) {
    GameObject& cam = world.create("Camera");
    // The camera exists but is not marked main, so the scene counts as having none: the red box is
    // left out, and the clear colour is black instead of the camera's background.
    cam.addComponent<Camera>().isMain = false;
    sprite("Box", {0, 0}, {4, 4}, {1, 0, 0, 1});
    GameObject& canvas = createCanvas(world);
    createElement(world, "Bar", canvas, RectDef::at(anchor::topLeft, {0, 0}, {100, 100}))
        .addComponent<Panel>(Color{0, 1, 0, 1});
    frame();
    EXPECT_EQ(pixel(640, 360), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(50, 50), (Rgb{0, 255, 0}));
}

TEST_F(RendererTest, MainCameraIsTheFirstLiveOneMarkedMain) {
    GameObject& a = world.create("A");
    auto& ca = a.addComponent<Camera>();
    GameObject& b = world.create("B");
    auto& cb = b.addComponent<Camera>();
    // Both cameras are marked main by default, so the one created first wins.
    EXPECT_EQ(Camera::main(world), &ca);
    a.setActive(false);
    EXPECT_EQ(Camera::main(world), &cb);
    // The first camera is made active again before its flag is cleared, so the flag alone explains
    // why the second is chosen next.
    a.setActive(true);
    ca.isMain = false;
    EXPECT_EQ(Camera::main(world), &cb);
    // Here the component is switched off and its object stays active. With no candidate left the
    // result is null, which callers must expect.
    cb.setEnabled(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

TEST_F(RendererTest, CameraConversionsRoundTrip) {
    Camera& cam = camera({10, -4}, 3);
    Vec2 viewport{1000, 600};
    // A height of 600 px over 2 * 3 units gives 100 px a unit.
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(viewport), 100);
    Vec2 s = cam.worldToScreen({11, -3}, viewport);
    // The point is one unit right of and one above the camera, so it lands 100 px right of and 100
    // px above the viewport's centre (500, 300).
    EXPECT_FLOAT_EQ(s.x, 600);
    EXPECT_FLOAT_EQ(s.y, 200);
    Vec2 w = cam.screenToWorld({123, 456}, viewport);
    Vec2 back = cam.worldToScreen(w, viewport);
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
    // Half of 1000 px at 100 px a unit. The 5:3 viewport is not widened, since narrowestAspect
    // keeps its default here.
    EXPECT_FLOAT_EQ(cam.halfExtents(viewport).x, 5);
}

// A fighter-like figure of outlined limbs on a gradient, with a HUD over it.
void buildShowcase(World& w) {
    // The scene is built into whatever world is passed and needs nothing there beforehand. It
    // mixes gradients, outlines, child objects and several kinds of UI element, so a screenshot of
    // it has many colours.
    GameObject& cam = w.create("Camera");
    cam.setPosition({0, 1});
    cam.addComponent<Camera>();
    auto sky = Texture::make("sky", 64, 64);
    sky->verticalGradient(Color::rgb(0x4060C0), Color::rgb(0xE0A060));
    GameObject& bg = w.create("Sky");
    bg.addComponent<SpriteRenderer>(sky, Vec2{20, 12}).sortingOrder = -10;
    auto limb = Texture::make("limb", 40, 120);
    // The shape keeps 6 px clear of the texture's edge, which leaves room for the 4 px outline.
    // The pivot near one end makes a limb turn about that end and not its middle.
    limb->roundedRect({6, 6, 28, 108}, 14, Color::rgb(0xF0C090)).outline(4, Color::rgb(0x202020));
    limb->setPivot({0.5f, 0.1f});
    auto head = Texture::make("head", 96, 96);
    head->circle({48, 48}, 40, Color::rgb(0xF0C090))
        .circle({34, 42}, 6, Color::black())
        .circle({62, 42}, 6, Color::black())
        .fill(Shape::arc({48, 50}, 20, 30, 150, 4), Color::rgb(0x802020))
        .outline(4, Color::rgb(0x202020));
    GameObject& body = w.create("Body");
    body.addComponent<SpriteRenderer>(limb, Vec2{0.8f, 2.4f});
    body.setPosition({0, 2});
    GameObject& headObj = w.create("Head", &body);
    headObj.setLocalPosition({0, 0.4f});
    headObj.addComponent<SpriteRenderer>(head, Vec2{1.2f, 1.2f}).sortingOrder = 1;
    // One number sets both tilt and place: 35 degrees goes with 0.35 units to the side. Order -1
    // puts the arms behind the body at 0 but before the sky at -10.
    for (float angle : {-35.0f, 35.0f}) {
        GameObject& arm = w.create("Arm", &body);
        arm.setLocalPosition({angle / 100, -0.1f});  // shoulders; the arms hang from them
        arm.setLocalRotation(angle);
        arm.addComponent<SpriteRenderer>(limb, Vec2{0.4f, 1.2f}).sortingOrder = -1;
    }
    GameObject& canvas = createCanvas(w);
    auto& bar =
        createElement(w, "HealthBack", canvas, RectDef::at(anchor::topLeft, {30, 30}, {420, 44}));
    auto& back = bar.addComponent<Panel>(Color::rgb(0x301010));
    back.cornerRadius = 10, back.borderWidth = 3;
    // The fill is a child of the back panel and inset by 6, so the panel's border of 3 stays
    // visible around it.
    auto& fill =
        createElement(w, "Health", bar, RectDef::fill(6)).addComponent<Image>(Color::rgb(0x40D040));
    fill.fillMethod = FillMethod::Horizontal, fill.fillAmount = 0.7f;
    auto& title = createElement(w, "Title", canvas, RectDef::at(anchor::top, {0, 20}, {600, 80}))
                      .addComponent<Text>("Бой!", 64.0f, Color::rgb(0xFFD040));
    title.bold = true, title.outlineWidth = 4;
    // Offsets run right and down from the anchor, so at the bottom right both must be negative to
    // keep the button on screen.
    auto& play =
        createElement(w, "Play", canvas, RectDef::at(anchor::bottomRight, {-40, -40}, {240, 90}));
    play.addComponent<Panel>(Color::rgb(0x3070E0)).cornerRadius = 24;
    play.addComponent<Button>();
    createElement(w, "Label", play, RectDef::fill()).addComponent<Text>("Играть", 36.0f);
    auto& dial = createElement(w, "Cooldown", canvas,
                               RectDef::at(anchor::bottomRight, {-320, -40}, {90, 90}))
                     .addComponent<Image>(Color{1, 1, 1, 0.7f});
    dial.fillMethod = FillMethod::Radial, dial.fillAmount = 0.35f;
    createElement(w, "Stick", canvas, RectDef::at(anchor::bottomLeft, {40, -40}, {300, 300}))
        .addComponent<Joystick>();
}

TEST_F(RendererTest, ScreenshotIsARealPngOfTheOutputSize) {
    buildShowcase(world);
    frame();
    fs::path file = tempPng("showcase.png");
    ASSERT_TRUE(renderer->saveScreenshot(file.string()));
    auto png = hf::test::readPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1280);
    EXPECT_EQ(png->height, 720);
    hf::test::Rgba centre = png->at(640, 360);
    // The pixel is read from the renderer after saving, so this compares the file with the frame
    // still held there.
    EXPECT_EQ((Rgb{centre.r, centre.g, centre.b}),
              pixel(640, 360));       // the file holds what was drawn
    EXPECT_GT(png->colours(), 200u);  // gradient, anti-aliased art and text

    // A second renderer of half the size draws the same world without being attached to it. Its
    // file must take the size of that renderer and not of the first.
    auto small = Renderer::headless(640, 360);
    ASSERT_TRUE(small);
    small->render(world);
    fs::path smallFile = tempPng("showcase-small.png");
    ASSERT_TRUE(small->saveScreenshot(smallFile.string()));
    png = hf::test::readPng(smallFile);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 640);
    EXPECT_EQ(png->height, 360);
    EXPECT_GT(png->colours(), 200u);
}

TEST_F(RendererTest, ScreenshotIntoAMissingFolderFailsWithALogLine) {
    camera();
    frame();
    // A folder that does not exist makes saving return false, and the log line names the path. The
    // folder is not created on the way.
    EXPECT_FALSE(renderer->saveScreenshot("/nonexistent-dir/x/shot.png"));
    EXPECT_TRUE(Log::contains("Screenshot '/nonexistent-dir/x/shot.png' could not be saved"));
}

TEST_F(RendererTest, TexturesUploadOnceAndAgainOnlyWhenRepainted) {
    camera();
    auto t = Texture::make("face", 16, 16, Color::white());
    sprite("Face", {0, 0}, {1, 1}, Color::white()).texture = t;
    // The first frame uploads the texture, the second its copy at the size it is shown.
    frame();
    frame();
    // The count is taken once both uploads have had their chance, so further frames with an
    // unchanged texture must leave it as it is.
    uint64_t uploads = renderer->textures().uploadCount();
    EXPECT_LE(uploads, 2u);
    frame();
    frame();
    EXPECT_EQ(renderer->textures().uploadCount(), uploads);
    t->circle({8, 8}, 4, {1, 0, 0, 1});
    // Just one frame follows the repaint, so exactly one more upload is expected. A further frame
    // could add the resized copy again.
    frame();
    EXPECT_EQ(renderer->textures().uploadCount(), uploads + 1);
    EXPECT_EQ(pixel(640, 360), kRed);
}

TEST_F(RendererTest, UnusedUploadsAreFreed) {
    camera();
    auto& s = sprite("Burst", {0, 0}, {1, 1}, Color::white());
    s.texture = Texture::make("burst", 8, 8, Color::white());
    // The id is kept because the texture itself is let go below, and the cache is asked by id.
    uint64_t id = s.texture->id();
    frame();
    EXPECT_TRUE(renderer->textures().contains(id));
    s.texture.reset();
    // 60 frames are one second without use, and the upload must survive it. After 260 in all it
    // must be gone.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_TRUE(renderer->textures().contains(id));  // a short gap keeps the upload
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_FALSE(renderer->textures().contains(id));
}

}  // namespace
