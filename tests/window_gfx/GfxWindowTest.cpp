/*
 * Renders known pictures into an OpenGL window and checks them by reading single pixels back from
 * the framebuffer, with render-call counts and screenshots beside them. Each test opens its own
 * window first, because textures, meshes, shaders and batches need its context; declared first, it
 * is also destroyed last. The two picture tests load assets, paint kits onto sprite sheets,
 * compose a scene and save it before the swap. The smaller tests draw one-texel or two-texel
 * textures, whose result can be worked out by hand, and so pin down the batching, blending,
 * tinting and byte order of the drawing classes.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/maths/ColorUtil.h"
#include "core/match/MatchCamera.h"
#include "core/records/TeamKit.h"
#include "platform/gfx/BitmapFont.h"
#include "platform/files/Files.h"
#include "platform/gfx/Mesh.h"
#include "platform/window/Screenshot.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/gfx/ShapeRenderer.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/TextureRegion.h"
#include "view/render/GameCamera.h"
#include "view/render/KitPainter.h"
#include "support/GlWindow.h"
#include "support/TestKits.h"

namespace tv {
namespace {

// SetUp creates this directory, so the screenshots can be written on a first run.
const std::filesystem::path kOutput = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_gfx";

using test::GlWindow;

// Channels run from 0 to 255 but are signed ints, so that tolerances and differences cannot wrap
// as unsigned bytes would.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Window pixel (x from the left, y from the bottom).
Rgb readPixel(int x, int y) {
    // Read before the window is swapped: a swap leaves the back buffer's content undefined.
    Pixmap one = readFramebuffer(x, y, 1, 1);
    return {one.rgba[0], one.rgba[1], one.rgba[2]};
}

// A missing asset is recorded as a failure without stopping the test, since a function that
// returns a value cannot use the ASSERT macros. The caller then goes on with an empty vector.
std::vector<std::uint8_t> asset(const char* name) {
    std::string error;
    auto bytes = files::readAsset(name, &error);
    if (!bytes) ADD_FAILURE() << name << ": " << error;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

using test::kBlue;
using test::kRed;

// Returns a 512 x 512 sheet with row 0 at the top, red in the low byte and alpha in the high byte
// of each pixel. Pixels start at 0, so whatever the painter leaves alone stays fully transparent.
std::vector<std::uint32_t> paintKit(const TeamKit& kit) {
    std::vector<std::uint8_t> colors = asset("gfx/players.colors");
    std::vector<std::uint8_t> blends = asset("gfx/players.blends");
    std::vector<std::uint32_t> pixels(512 * 512, 0);
    KitPainter().paint(colors, blends, 512, 512, kit, pixels, false);
    return pixels;
}

// A lit sphere with the ball's panels, built the way the ball mesh is: 16 slices, 16
// stacks, strips of rows i and i + 1; 12 floats a vertex (position, colour, uv, normal).
void drawBall(const glm::mat4& projTrans, const glm::mat4& rotation) {
    // The normal is multiplied with w = 0, so only the turning of the matrix reaches it. The
    // square root lifts the dim part and 0.3 is the floor: a dot product of 0.25 gives 0.5, one of
    // 0.04 gives 0.2 and is raised to 0.3, as is the side turned away from the light.
    const char* vertex = R"(#version 120
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec3 a_normal;
attribute vec2 a_texCoord0;
uniform mat4 u_projTrans;
uniform mat4 u_modelViewMatrix;
varying vec4 v_color;
varying vec2 v_texCoords;
void main() {
    vec3 n = (u_modelViewMatrix * vec4(a_normal, 0.0)).xyz;
    float diffuse = max(sqrt(max(dot(n, normalize(vec3(-0.8, 0.4, -1.0))), 0.0)), 0.3);
    v_color = vec4(a_color.rgb * diffuse, 1.0);
    v_texCoords = a_texCoord0;
    gl_Position = u_projTrans * a_position;
}
)";
    // The light is worked out per vertex and interpolated; here it only scales the texel. As
    // v_color has alpha 1, the texture's alpha passes unchanged.
    const char* fragment = R"(#version 120
varying vec4 v_color;
varying vec2 v_texCoords;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoords); }
)";
    ShaderProgram shader(vertex, fragment);
    const int slices = 16, stacks = 16;
    std::vector<float> vertices;
    for (int i = 0; i < stacks; ++i) {
        for (int j = 0; j <= slices; ++j) {
            // Each stack adds 17 pairs, 34 vertices, and all 16 stacks go out as one strip of 544.
            // A stack ends on the same point the next one begins with, so the joining triangles
            // have no area, and the even count keeps the winding the same from stack to stack,
            // which culling depends on.
            for (int row : {i, i + 1}) {
                float theta = 3.14159265f * static_cast<float>(row) / stacks;
                // The last column reuses angle 0 instead of computing a full turn, so its position
                // equals the first column's bit for bit and rounding opens no seam.
                float phi = 2.f * 3.14159265f * static_cast<float>(j == slices ? 0 : j) / slices;
                float nx = std::sin(theta) * std::cos(phi), ny = std::sin(theta) * std::sin(phi), nz = std::cos(theta);
                // At the closing column u is 1, not 0, although the point is the first one again;
                // otherwise the last slice would run the texture backwards from 15/16 to 0.
                float u = static_cast<float>(j) / slices, v = 1.f - static_cast<float>(row) / stacks;
                float vertex12[12] = {nx, ny, nz, 1.f, 1.f, 1.f, 1.f, u, v, nx, ny, nz};
                vertices.insert(vertices.end(), vertex12, vertex12 + 12);
            }
        }
    }
    // The attributes must follow the order of vertex12: 3 floats of position, 4 of colour, 2 of
    // texture coordinates and 3 of normal make the 12 that the vertex count is divided by.
    Mesh mesh(true, static_cast<int>(vertices.size() / 12), 0,
              {VertexAttribute::position(3), VertexAttribute::colorUnpacked(), VertexAttribute::texCoords(0),
               VertexAttribute::normal()});
    mesh.setVertices(vertices);
    Texture panels = Texture::fromAsset("gfx/ball_texture.png");
    panels.setFilter(TextureFilter::Linear, TextureFilter::Linear);
    shader.bind();
    // The rotation acts on the unit sphere first and the placement after it. The lighting matrix
    // gets the rotation alone, so the light stays put while the panels turn.
    shader.setUniformMatrix("u_projTrans", projTrans * rotation);
    shader.setUniformMatrix("u_modelViewMatrix", rotation);
    shader.setUniformi("u_texture", 0);
    panels.bind(0);
    // With no depth test in use, culling is what keeps the near and far halves from painting over
    // each other. It is turned off again afterwards so that later flat drawing does not lose quads
    // by their winding.
    glEnable(GL_CULL_FACE);
    mesh.render(shader, Primitive::TriangleStrip);
    glDisable(GL_CULL_FACE);
}

class GfxWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so without a display no window is
        // opened.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (DISPLAY is not set)";
        files::setAssetsRoot(TORVANTA_ASSETS_DIR);
        std::filesystem::create_directories(kOutput);
    }
};

TEST_F(GfxWindow, DrawsSheetsKitAndText) {
    GlWindow window(1024, 640);
    ASSERT_TRUE(window.ok()) << window.error();
    glClearColor(0.1f, 0.1f, 0.12f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);

    // Kept in a variable, unlike the blue sheet, because its texels are compared with the screen
    // further down.
    std::vector<std::uint32_t> red = paintKit(kRed);
    Texture redSheet(512, 512, red.data());
    Texture blueSheet(512, 512, paintKit(kBlue).data());
    Texture goalie = Texture::fromAsset("gfx/goalie.png");
    std::unique_ptr<BitmapFont> menuFont = BitmapFont::fromAsset("data/fonts/menu.fnt");
    std::unique_ptr<BitmapFont> hudFont = BitmapFont::fromAsset("fonts/ingame.fnt");
    menuFont->setFilter(TextureFilter::Linear, TextureFilter::Linear);

    SpriteBatch batch(200);
    ShapeRenderer shapes;
    batch.begin();
    // The first three rows of frames, pixel for pixel: red kit, blue kit, goalkeeper.
    batch.draw(TextureRegion(redSheet, 0, 0, 512, 192), 0.f, 448.f);
    // 448 is 640 - 192, which puts a sheet's top row on the window's top row, so texel (x, y) of
    // the red sheet shows at window pixel (x, 639 - y). The blue sheet stands 512 pixels to the
    // right, the goalkeeper's 192 below the red.
    batch.draw(TextureRegion(blueSheet, 0, 0, 512, 192), 512.f, 448.f);
    batch.draw(TextureRegion(goalie, 0, 0, 512, 192), 0.f, 256.f);
    // Frame 1 four times as big, and its mirrored copy turned by 90 degrees.
    TextureRegion frame(blueSheet, 64, 0, 64, 64);
    batch.draw(frame, 540.f, 270.f, 256.f, 256.f);
    // A copy, so the flip leaves the region drawn before as it was.
    TextureRegion mirrored = frame;
    mirrored.flip(true, false);
    // The origin (128, 128) is half the drawn size, so the quarter turn is about the middle of the
    // picture.
    batch.draw(mirrored, 780.f, 270.f, 128.f, 128.f, 256.f, 256.f, 1.f, 1.f, 90.f);
    // A line of each font.
    menuFont->setColor(1.f, 1.f, 1.f, 1.f);
    // A hex escape takes in every hex digit that follows it, so the letter after \xb3 is itself
    // written as an escape; a plain d there would become part of the one before.
    menuFont->draw(batch, "Torvanta \xc5\x81\xc3\xb3\x64\xc5\xba ZA\xc5\xbb\xc3\x93\xc5\x81\xc4\x86 \xee\x84\x81 \xee\x84\x82 "
                          "\xee\x84\x83 \xee\x84\x84 \xee\x84\x8b\xee\x84\x8b\xee\x84\x8a \xe2\x89\xa4\xe2\x89\xa4\xe2\x89\xa5",
                   10.f, 230.f);
    // The HUD font at the size it is made for (720 lines).
    hudFont->setColor(1.f, 1.f, 0.6f, 1.f);
    hudFont->draw(batch, "45+2'  1 : 0  M\xc3\xbcller", 10.f, 170.f);
    // A green capital I: its stem is solid, so its middle shows the text colour.
    menuFont->setColor(0.f, 1.f, 0.f, 1.f);
    const GlyphLayout& layout = menuFont->draw(batch, "I", 900.f, 100.f);
    // Glyph 0 is read next, so an empty layout has to stop the test here.
    ASSERT_EQ(layout.glyphs.size(), 1u);
    // Copied for use after the batch has ended. Its x and y are offsets from the drawing point
    // (900, 100), which is added back when the pixel is looked up.
    const PlacedGlyph stem = layout.glyphs[0];
    batch.end();

    shapes.begin(ShapeType::Filled);
    shapes.setColor(1.f, 0.5f, 0.f, 1.f);
    shapes.rect(980.f, 20.f, 30.f, 30.f);
    shapes.end();
    shapes.begin(ShapeType::Line);
    shapes.setColor(1.f, 1.f, 1.f, 1.f);
    // The half pixels put the outline on the centres of pixels 539 and 796, just outside the
    // enlarged frame, which covers 540 to 795.
    shapes.rect(539.5f, 269.5f, 257.f, 257.f);
    shapes.end();

    // A painted texel lands exactly where it belongs, in the painted colour.
    int tx = -1, ty = -1;
    // Finds the first fully opaque texel of frame 1, columns 64 to 127, row by row; tx turning
    // positive also ends the outer loop. A translucent texel would not do, as it would be mixed
    // with the background.
    for (int y = 0; y < 64 && tx < 0; ++y) {
        for (int x = 64; x < 128; ++x) {
            if ((red[static_cast<std::size_t>(y * 512 + x)] >> 24) == 0xff) {
                tx = x;
                ty = y;
                break;
            }
        }
    }
    ASSERT_GE(tx, 0);
    std::uint32_t painted = red[static_cast<std::size_t>(ty * 512 + tx)];
    // Sheet rows count down from the top and window rows up from the bottom: row 10 is read at
    // 629.
    Rgb seen = readPixel(tx, 640 - 1 - ty);
    // Red sits in the low byte: 0xff2010c0 would have to show as red 0xc0, green 0x10 and blue
    // 0x20.
    EXPECT_EQ(seen.r, static_cast<int>(painted & 0xff));
    EXPECT_EQ(seen.g, static_cast<int>((painted >> 8) & 0xff));
    EXPECT_EQ(seen.b, static_cast<int>((painted >> 16) & 0xff));

    Rgb orange = readPixel(995, 35);
    EXPECT_NEAR(orange.r, 255, 1);
    EXPECT_NEAR(orange.g, 128, 2);
    EXPECT_NEAR(orange.b, 0, 1);

    // The middle of the glyph's box, where the stem's ink is; the second reading, 4 pixels left of
    // the box, must still show the dark clear colour, about 26 in red and green.
    int stemX = static_cast<int>(900.f + stem.x + stem.glyph->width / 2.f);
    int stemY = static_cast<int>(100.f + stem.y + stem.glyph->height / 2.f);
    Rgb ink = readPixel(stemX, stemY);
    EXPECT_GT(ink.g, 200);
    EXPECT_LT(ink.r, 60);
    Rgb beside = readPixel(static_cast<int>(900.f + stem.x) - 4, stemY);
    EXPECT_LT(beside.g, 60);  // the background

    // Three balls, each turned further. The match view's camera mirrors y, so culling keeps
    // the far half of the sphere, seen from inside; that is the half the light reaches.
    glm::mat4 pixels = glm::ortho(0.f, 1024.f, 640.f, 0.f, -100.f, 100.f);
    // This projection counts y downwards, so the centres at y = 530 lie 110 pixels above the
    // window's bottom, at x = 600, 710 and 820. The radius of 45 also fits the depth range of 100
    // either way, so nothing is clipped.
    for (int k = 0; k < 3; ++k) {
        glm::mat4 place = glm::scale(glm::translate(pixels, {600.f + 110.f * static_cast<float>(k), 530.f, 0.f}),
                                     {45.f, 45.f, 45.f});
        glm::mat4 turn = glm::rotate(glm::mat4(1.f), 0.7f * static_cast<float>(k), glm::vec3(1.f, 0.6f, 0.2f));
        drawBall(place, turn);
    }
    Rgb ballCentre = readPixel(600, 110);
    EXPECT_GT(ballCentre.r + ballCentre.g + ballCentre.b, 150);  // drawn, and lit

    std::string error;
    EXPECT_TRUE(saveScreenshot(kOutput / "sheets.png", &error)) << error;
    window.swap();
}

// The anchor of a 64 x 64 frame whose hotspot is (32, 32), in metres.
constexpr float kFrameMetres = 64.f / 22.f;
// The sheet has 22 pixels to the metre, so a frame is 64 / 22 = 2.909 m wide. 32.5 is the middle
// of pixel 32, which leaves 31.5 pixels, or 1.432 m, between the quad's edge and the figure's own
// origin.
constexpr float kAnchor = kFrameMetres * (1.f - 32.5f / 64.f);

// A player to draw: position in pitch metres, a heading whose length does not matter, and the
// sheet to take the picture from.
struct Figure {
    float x, y;
    float vx, vy;  // heading
    // 0 to 63 is a cell of the 8 x 8 sheet; 64 more means the same cell mirrored, so 65 is cell 1
    // flipped.
    int frame;
    int side;  // 0 red, 1 blue, 2 goalkeeper
};

// One frame of a match near the goal at y = 0, drawn the way the match view draws it, on
// the given surface; saved as match_<surface>.png.
void drawScene(GlWindow& window, const std::string& surface) {
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);

    MatchCamera match;
    match.setAspect(1280.f / 720.f);
    match.configure(60.f, 5.f, 0.f);
    // 34 is halfway across the pitch, whose touch lines are drawn at x = 0 and x = 68.
    match.getPosition().set(34.f, 18.f, 60.f);
    GameCamera camera(match, 1280.f, 720.f);
    // Done after the position is set; the ground, the sprites and the marker over the player all
    // take their projection from this placed camera.
    camera.place();

    ShaderProgram sprite = ShaderProgram::createDefaultSpriteShader();
    const std::string folder = "gfx/pitches/" + surface + "/";
    Texture grass = Texture::fromAsset(folder + "pitch.png");
    grass.setFilter(TextureFilter::Linear, TextureFilter::Linear);
    // The grass needs repeating because its quad of 108 x 145 m has coordinates up to 10.8 and
    // 14.5, one tile for every 10 m. The chalk repeats too, every 1.5 m, while the shading and the
    // dirt stay within 0 to 1.
    grass.setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    Texture shading = Texture::fromAsset(folder + "pitchShading.png");
    shading.setFilter(TextureFilter::Linear, TextureFilter::Linear);
    Texture chalk = Texture::fromAsset(folder + "lines.png");
    chalk.setFilter(TextureFilter::Linear, TextureFilter::Linear);
    chalk.setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    Texture dirt = Texture::fromAsset(folder + "dirt.png");
    dirt.setFilter(TextureFilter::Linear, TextureFilter::Linear);

    // Ground quads: position, packed colour, texture coordinates.
    std::vector<VertexAttribute> attributes{VertexAttribute::position(3), VertexAttribute::colorPacked(),
                                            VertexAttribute::texCoords(0)};
    // Handed to the mesh as raw bytes, so the fields must match the attribute list in order and
    // size: 12 bytes of position, 4 of colour and 8 of texture coordinates, 24 in all without
    // padding.
    struct V {
        float x, y, z;
        std::uint32_t c;
        float u, v;
    };
    // The corners go in zigzag order, as a strip of two triangles needs; in ring order the
    // triangles would overlap and leave a gap.
    auto quad = [&](Mesh& mesh, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                    std::uint32_t colour) {
        V vertices[4] = {{x0, y0, 0.f, colour, u0, v0}, {x1, y0, 0.f, colour, u1, v0}, {x0, y1, 0.f, colour, u0, v1},
                         {x1, y1, 0.f, colour, u1, v1}};
        mesh.setVertices(vertices, sizeof vertices);
    };
    Mesh ground(true, 4, 0, attributes);
    quad(ground, -20.f, -20.f, 88.f, 125.f, 0.f, 0.f, 10.8f, 14.5f, 0xffffffffu);
    Mesh shade(true, 4, 0, attributes);
    quad(shade, -20.f, -20.f, 88.f, 125.f, 0.f, 0.f, 1.f, 0.647619069f, 0xffffffffu);
    Mesh worn(true, 4, 0, attributes);
    // A square of 10.248 m centred on x = 34, the middle of the goal, reaching from 1 m behind the
    // goal line into the pitch.
    quad(worn, 28.876f, -1.f, 39.124f, 9.248f, 0.f, 0.f, 1.f, 1.f, packColor(0.7f, 0.7f, 0.7f, 0.7f));
    // Markings near the goal at y = 0: goal line, touch line, goal and penalty areas.
    std::vector<V> lines;
    // Alpha 0.6 lets the grass show through. Where two bands cross they are blended twice, so the
    // colour's share there rises to 0.6 + 0.4 * 0.6 = 0.84, before the texture's own alpha.
    const std::uint32_t lineColour = packColor(1.f, 1.f, 1.f, 0.6f);
    // Six vertices for two separate triangles, because bands that do not touch cannot share a
    // strip. Texture coordinates come from the pitch position, so the chalk pattern runs on from
    // band to band.
    auto band = [&](float x0, float y0, float x1, float y1) {
        V q[6] = {{x0, y0, 0.f, lineColour, x0 / 1.5f, y0 / 1.5f}, {x1, y0, 0.f, lineColour, x1 / 1.5f, y0 / 1.5f},
                  {x1, y1, 0.f, lineColour, x1 / 1.5f, y1 / 1.5f}, {x1, y1, 0.f, lineColour, x1 / 1.5f, y1 / 1.5f},
                  {x0, y1, 0.f, lineColour, x0 / 1.5f, y1 / 1.5f}, {x0, y0, 0.f, lineColour, x0 / 1.5f, y0 / 1.5f}};
        lines.insert(lines.end(), q, q + 6);
    };
    // Bands are 0.1 m wide and centred on their line: goal line at y = 0, touch lines at x = 0 and
    // 68, then the penalty area from 14 to 54 and 16.5 m deep, the goal area 5.5 m deep, and the
    // spot, 0.15 m square, 11 m out.
    band(-0.05f, -0.05f, 68.05f, 0.05f);
    band(-0.05f, -0.05f, 0.05f, 105.05f);
    band(67.95f, -0.05f, 68.05f, 105.05f);
    band(13.95f, 0.f, 14.05f, 16.55f);
    band(53.95f, 0.f, 54.05f, 16.55f);
    band(13.95f, 16.45f, 54.05f, 16.55f);
    band(24.74f, 0.f, 24.84f, 5.55f);
    band(43.16f, 0.f, 43.26f, 5.55f);
    band(24.74f, 5.45f, 43.26f, 5.55f);
    band(33.925f, 10.925f, 34.075f, 11.075f);
    // Created once all bands are in, since its capacity is taken from the list: 10 bands give 60
    // vertices.
    Mesh markings(true, static_cast<int>(lines.size()), 0, attributes);
    markings.setVertices(lines.data(), lines.size() * sizeof(V));

    // Bound before the uniforms are set, because GL writes them to the program in use. From here
    // the order of drawing alone decides what covers what: opaque grass first, then shading, lines
    // and dirt blended over it, and the sprites last.
    sprite.bind();
    sprite.setUniformMatrix("u_projTrans", camera.combined);
    sprite.setUniformi("u_texture", 0);
    glDisable(GL_CULL_FACE);
    grass.bind(0);
    ground.render(sprite, Primitive::TriangleStrip);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shading.bind(0);
    shade.render(sprite, Primitive::TriangleStrip);
    chalk.bind(0);
    markings.render(sprite, Primitive::Triangles);
    dirt.bind(0);
    worn.render(sprite, Primitive::TriangleStrip);

    Texture red(512, 512, paintKit(kRed).data());
    Texture blue(512, 512, paintKit(kBlue).data());
    Texture keeper = Texture::fromAsset("gfx/goalie.png");
    Texture markers = Texture::fromAsset("gfx/spritesA.png");
    for (Texture* t : {&red, &blue, &keeper, &markers}) t->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    // Indexed by Figure::side, so the order must stay red, blue, goalkeeper.
    const Texture* sheets[3] = {&red, &blue, &keeper};

    const Figure figures[] = {
        {34.f, 1.5f, 0.f, 1.f, 0, 2},    {30.f, 12.f, 0.3f, -1.f, 1, 0}, {26.f, 16.f, -0.5f, -1.f, 65, 1},
        {38.f, 14.f, 1.f, -0.2f, 2, 1},  {44.f, 20.f, -1.f, -0.6f, 66, 0}, {21.f, 24.f, 0.2f, 1.f, 3, 0},
        {36.f, 23.f, 0.f, -1.f, 12, 1},  {52.f, 10.f, -0.3f, 0.9f, 7, 0}, {47.f, 28.f, 0.7f, 0.7f, 17, 1},
        {15.f, 8.f, 1.f, 0.f, 14, 0},    {41.f, 5.f, -1.f, 0.f, 0, 1},    {28.f, 29.f, 0.f, 1.f, 18, 0},
    };
    SpriteBatch batch(100, &sprite);
    batch.setProjectionMatrix(camera.combined);
    batch.begin();
    // Ball shadow and the ground marker of a human player.
    TextureRegion shadow(markers, 0, 0, 64, 64);
    TextureRegion groundMarker(markers, 0, 64, 64, 64);
    batch.setColor(1.f, 1.f, 1.f, 1.f);
    // Half the size is taken off each coordinate to centre the shadow on (32, 13). The marker
    // below is centred in the same way on the second figure, at (30, 12).
    batch.draw(shadow, 32.f - 0.256f, 13.f - 0.256f, 0.512f, 0.512f);
    Color device = ColorUtil::toColor(0xaa00bbffu);
    batch.setColor(device);
    batch.draw(groundMarker, 30.f - 1.f, 12.f - 1.f, 2.f, 2.f);
    const float L[2] = {0.8f, 0.4f};
    // All shadows are drawn before the first figure, so that no player's shadow darkens another
    // player standing close by.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Figure& f : figures) {
            const int frame = f.frame % 64;
            // Cell 17 is column 1, row 2, so its region starts at (64, 128).
            TextureRegion region(*sheets[f.side], (frame % 8) * 64, (frame / 8) * 64, 64, 64);
            if (f.frame >= 64) region.flip(true, false);
            // The unturned picture faces positive y. Heading (0, 1) gives 180 + 180 = 360 degrees,
            // the same as no turn; (-1, 0) gives -90 + 180 = 90, and (0, -1) gives 180.
            float deg = std::atan2(f.vx, -f.vy) * 57.29578f + 180.f;
            float h = 1.85f;
            glm::mat4 m(1.f);
            if (pass == 0) {
                // The shadow shifts by a quarter of the height along L: 0.25 * 1.85 * 0.8 = 0.37 m
                // in x and 0.185 m in y.
                m = glm::translate(m, {f.x + 0.25f * h * L[0], f.y + 0.25f * h * L[1], 0.f});
                m = glm::rotate(m, glm::radians(deg), {0.f, 0.f, 1.f});
                // Written last but applied first, so the stretch of 1.74 by 1.37 follows the
                // picture's own axes and turns with the player.
                m = glm::scale(m, {1.f + 0.5f * h * L[0], 1.f + 0.5f * h * L[1], 1.f});
                batch.setColor(0.f, 0.f, 0.f, 0.2f);
            } else {
                m = glm::translate(m, {f.x, f.y, 0.f});
                m = glm::rotate(m, glm::radians(deg), {0.f, 0.f, 1.f});
                batch.setColor(1.f, 1.f, 1.f, 1.f);
            }
            batch.setTransformMatrix(m);
            // Drawn from minus the anchor, so the figure's origin falls on the local zero point,
            // about which the matrix turns it and which it moves to the pitch position.
            batch.draw(region, -kAnchor, -kAnchor, kFrameMetres, kFrameMetres);
        }
    }
    batch.setTransformMatrix(glm::mat4(1.f));
    batch.end();

    // The heads-up display in pixels.
    SpriteBatch hud(200);
    std::unique_ptr<BitmapFont> font = BitmapFont::fromAsset("fonts/ingame.fnt");
    font->data().setLineHeight(font->data().unscaledLineHeight() + 5.f);
    font->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    hud.begin();
    // The HUD is drawn in window pixels, so the player's place on the pitch is projected first.
    // The marker is then a square of 2 * 10.24 pixels centred there, whatever the camera's zoom.
    glm::vec3 above = camera.project({30.f, 12.f, 0.f});
    float r = 1280.f * 0.008f;
    hud.setColor(1.f, 1.f, 1.f, 0.9f);
    hud.draw(TextureRegion(markers, 196, 64, 64, 64), above.x - r, above.y - r, 2.f * r, 2.f * r);
    font->setColor(1.f, 1.f, 1.f, 1.f);
    // Right-aligned as the match view places it: added minutes grow the clock to the left.
    font->draw(hud, "45+2'", 1280.f - 20.f - font->textWidth("45+2'"), 700.f);
    Color home = ColorUtil::toColor(kRed.colours[0]);
    font->setColor(home.r, home.g, home.b, 0.7f);
    // The score is centred as a whole but drawn in three pieces for its three colours, each placed
    // by the width of the text before it.
    float scoreX = 640.f - font->textWidth("1 : 0") / 2.f;
    font->draw(hud, "1", scoreX, 700.f);
    font->setColor(0.3f, 0.3f, 0.3f, 1.f);
    font->draw(hud, " : ", scoreX + font->textWidth("1"), 700.f);
    Color away = ColorUtil::toColor(kBlue.colours[0]);
    font->setColor(away.r, away.g, away.b, 0.7f);
    font->draw(hud, "0", scoreX + font->textWidth("1 : "), 700.f);
    font->setColor(home.r, home.g, home.b, 0.7f);
    font->draw(hud, "\xc5\x81ukasz W\xc3\xb3jcik", 20.f, 20.f + font->capHeight());
    hud.end();

    // Red and blue are each compared with green instead of with fixed values, so one check serves
    // all four surfaces despite their different shades.
    Rgb grassPixel = readPixel(640, 200);
    EXPECT_GT(grassPixel.g, grassPixel.r) << surface;
    EXPECT_GT(grassPixel.g, grassPixel.b) << surface;
    std::string error;
    EXPECT_TRUE(saveScreenshot(kOutput / ("match_" + surface + ".png"), &error)) << error;
    window.swap();
}

TEST_F(GfxWindow, MatchSceneThroughTheGameCamera) {
    GlWindow window(1280, 720);
    ASSERT_TRUE(window.ok()) << window.error();
    for (const char* surface : {"normal", "wet", "muddy", "plastic"}) drawScene(window, surface);
}

// Textures are stored in the window's byte order whatever order they are handed over in.
TEST_F(GfxWindow, TexturesShowTheirColoursInEitherByteOrderAndAfterAnUpload) {
    GlWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    const std::uint8_t rgba[8] = {250, 20, 10, 255, 5, 30, 240, 255};  // red, blue
    // The same two colours with bytes 0 and 2 of each texel exchanged.
    const std::uint8_t bgra[8] = {10, 20, 250, 255, 240, 30, 5, 255};
    const std::uint8_t later[8] = {15, 200, 25, 255, 130, 131, 132, 255};  // green, grey
    Texture fromRgba(2, 1, rgba);
    Texture fromBgra(2, 1, bgra, PixelOrder::Bgra);
    Texture uploaded(2, 1, rgba);
    // Replaces the texels of an existing texture, so its row must show green and grey and nothing
    // of what it was created with.
    uploaded.upload(later);
    SpriteBatch batch(4);
    batch.begin();
    batch.draw(fromRgba, 0.f, 0.f, 20.f, 10.f);
    batch.draw(fromBgra, 0.f, 20.f, 20.f, 10.f);
    batch.draw(uploaded, 0.f, 40.f, 20.f, 10.f);
    batch.end();
    struct Expect {
        int y;
        const std::uint8_t* left;
    };
    // The second row also expects the rgba values, though its texture was handed over as bgra.
    // Each quad stretches two texels over 20 pixels, so x = 3 lies in the left one and x = 16 in
    // the right.
    for (const Expect e : {Expect{5, rgba}, Expect{25, rgba}, Expect{45, later}}) {
        for (int texel = 0; texel < 2; ++texel) {
            const Rgb seen = readPixel(texel == 0 ? 3 : 16, e.y);
            const std::uint8_t* want = e.left + 4 * texel;
            EXPECT_EQ(seen.r, want[0]) << "row " << e.y << ", texel " << texel;
            EXPECT_EQ(seen.g, want[1]) << "row " << e.y << ", texel " << texel;
            EXPECT_EQ(seen.b, want[2]) << "row " << e.y << ", texel " << texel;
        }
    }
}

TEST_F(GfxWindow, BatchFlushesOnTextureChangeAndWhenFull) {
    GlWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    const std::uint32_t white = 0xffffffffu;
    Texture a(1, 1, &white);
    Texture b(1, 1, &white);
    SpriteBatch batch(2);
    batch.begin();
    for (int i = 0; i < 5; ++i) batch.draw(a, 0.f, 0.f, 1.f, 1.f);
    batch.end();
    // With room for two quads, the third and the fifth find the batch full and send it off; end
    // sends the one left over.
    EXPECT_EQ(batch.renderCalls(), 3);  // 2 + 2 + 1
    batch.begin();
    batch.draw(a, 0.f, 0.f, 1.f, 1.f);
    batch.draw(b, 0.f, 0.f, 1.f, 1.f);
    batch.draw(a, 0.f, 0.f, 1.f, 1.f);
    batch.end();
    // Three again and not six, as the count starts anew with each begin. Returning to texture a
    // costs a call of its own, because quads are not reordered by texture.
    EXPECT_EQ(batch.renderCalls(), 3);
    EXPECT_THROW(batch.end(), std::logic_error);
    batch.begin();
    EXPECT_THROW(batch.begin(), std::logic_error);
    // The refused begin leaves the batch open, so this end still has something to close and does
    // not throw.
    batch.end();
}

// A long run goes to the renderer in draws of whole quads (the software renderer takes 1024
// indices at a time): every quad lands where it was drawn, none is lost at a piece's end.
TEST_F(GfxWindow, ALongRunIsDrawnInPiecesOfWholeQuads) {
    GlWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::uint32_t white = 0xffffffffu;
    Texture solid(1, 1, &white);
    SpriteBatch batch(400);
    batch.begin();
    batch.setColor(1.f, 0.f, 0.f, 1.f);
    // One-pixel quads fill a 20 x 20 block, so a lost or misplaced quad leaves a blue pixel whose
    // index names it.
    for (int i = 0; i < 400; ++i) batch.draw(solid, static_cast<float>(i % 20), static_cast<float>(i / 20), 1.f, 1.f);
    batch.end();
    // A quad takes 6 indices, and 170 quads make 1020; one more would pass 1024.
    EXPECT_EQ(batch.renderCalls(), 3);  // 170 + 170 + 60
    for (int i = 0; i < 400; ++i) {
        const Rgb seen = readPixel(i % 20, i / 20);
        ASSERT_EQ(seen.r, 255) << "quad " << i;
        ASSERT_EQ(seen.b, 0) << "quad " << i;
    }
    // The first pixel to the right of the block keeps the clear colour, so no quad spilled over.
    EXPECT_EQ(readPixel(20, 0).b, 255);
}

// Quads keep the blending they were drawn with; a switch and back within one texture's run
// costs no draw call while no quad was drawn in between.
TEST_F(GfxWindow, BatchQuadsKeepTheBlendingTheyWereDrawnWith) {
    GlWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::uint32_t white = 0xffffffffu;
    Texture solid(1, 1, &white);
    SpriteBatch batch(8);
    batch.begin();
    batch.setColor(1.f, 0.f, 0.f, 0.5f);
    batch.disableBlending();
    batch.draw(solid, 0.f, 0.f, 10.f, 10.f);  // red written as it is
    batch.enableBlending();
    batch.draw(solid, 20.f, 0.f, 10.f, 10.f);  // half red over the blue
    // Off and on again with nothing drawn between, so the third quad joins the second one's draw
    // and the total stays at 2.
    batch.disableBlending();
    batch.enableBlending();
    batch.draw(solid, 40.f, 0.f, 10.f, 10.f);
    batch.setColor(0.f, 1.f, 0.f, 1.f);
    // At full alpha the answer follows the argument; the check with alpha 0.99 at the end shows
    // that a slightly translucent colour makes it false even for true.
    EXPECT_TRUE(batch.drawsOpaque(true));
    EXPECT_FALSE(batch.drawsOpaque(false));
    batch.end();
    EXPECT_EQ(batch.renderCalls(), 2);
    const Rgb raw = readPixel(5, 5);
    EXPECT_EQ(raw.r, 255);
    EXPECT_EQ(raw.b, 0);
    for (int x : {25, 45}) {
        const Rgb blended = readPixel(x, 5);
        EXPECT_NEAR(blended.r, 128, 2) << x;
        EXPECT_NEAR(blended.b, 128, 2) << x;
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "end turns off the blending the batch turned on";
    batch.setColor(1.f, 1.f, 1.f, 0.99f);
    EXPECT_FALSE(batch.drawsOpaque(true));
}

// Opaque white quads go through the batch's texture-only program: the texels as they are,
// and the colour still tints the quads drawn next.
TEST_F(GfxWindow, OpaqueWhiteQuadsShowTheirTexelsAndTintedOnesTheirTint) {
    GlWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    const std::uint8_t rgba[8] = {250, 20, 10, 255, 5, 30, 240, 255};
    Texture texture(2, 1, rgba);
    SpriteBatch batch(8);
    batch.begin();
    batch.disableBlending();
    batch.draw(texture, 0.f, 0.f, 20.f, 10.f);
    batch.setColor(0.5f, 0.5f, 0.5f, 1.f);
    batch.draw(texture, 0.f, 20.f, 20.f, 10.f);
    batch.setColor(1.f, 1.f, 1.f, 1.f);
    batch.draw(texture, 0.f, 40.f, 20.f, 10.f);
    batch.end();
    // White, grey, white: each change of tint here also changes the program, which ends the run
    // although the texture stays the same.
    EXPECT_EQ(batch.renderCalls(), 3);
    for (int y : {5, 45}) {
        const Rgb red = readPixel(3, y);
        EXPECT_EQ(red.r, 250) << y;
        EXPECT_EQ(red.g, 20) << y;
        const Rgb blue = readPixel(16, y);
        EXPECT_EQ(blue.b, 240) << y;
    }
    const Rgb tinted = readPixel(3, 25);
    // Half of the texel's 250 and 20.
    EXPECT_NEAR(tinted.r, 125, 1);
    EXPECT_NEAR(tinted.g, 10, 1);
}

// A fill is the batch colour times the region's one texel, blended as a textured quad of it
// would be, whether or not a texture was bound before; the textured quads around it keep
// their texture, and a batch with another shader draws the region itself.
TEST_F(GfxWindow, FillsShowTheRegionsColourInTheBatchColour) {
    GlWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::uint8_t rgba[8] = {200, 100, 40, 128, 10, 250, 10, 255};  // half-alpha orange, green
    Texture texture(2, 1, rgba);
    const TextureRegion orange(texture, 0, 0, 1, 1);
    const TextureRegion green(texture, 1, 0, 1, 1);
    // Must repeat the first texel of the texture: fill is given the colour beside the region, and
    // the comparison with the textured quad holds only if the two agree.
    const Color texel{200 / 255.f, 100 / 255.f, 40 / 255.f, 128 / 255.f};
    SpriteBatch batch(8);
    batch.begin();
    batch.fill(orange, texel, 0.f, 0.f, 10.f, 10.f);  // before any texture
    batch.draw(green, 20.f, 0.f, 10.f, 10.f);
    batch.setColor(0.5f, 1.f, 1.f, 1.f);
    batch.fill(orange, texel, 40.f, 0.f, 10.f, 10.f);
    batch.setColor(1.f, 1.f, 1.f, 1.f);
    batch.draw(orange, 0.f, 20.f, 10.f, 10.f);  // the same, textured
    batch.end();
    // Fills and textured quads alternate here, so none of the four can share a draw with its
    // neighbour.
    EXPECT_EQ(batch.renderCalls(), 4);

    ShaderProgram own = ShaderProgram::createDefaultSpriteShader();
    SpriteBatch custom(8, &own);
    custom.begin();
    custom.fill(orange, texel, 20.f, 20.f, 10.f, 10.f);
    custom.end();

    const Rgb textured = readPixel(5, 25);
    // Alpha 128 / 255 is about 0.502: red is 200 * 0.502 = 100, and blue is 40 * 0.502 = 20 plus
    // the 127 that remains of the background's 255.
    EXPECT_NEAR(textured.r, 100, 2);
    EXPECT_NEAR(textured.b, 147, 2);
    // The first point is the fill made before any texture was bound, the second the one from the
    // batch with its own shader.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{25, 25}}) {
        const Rgb filled = readPixel(x, y);
        EXPECT_NEAR(filled.r, textured.r, 1) << x;
        EXPECT_NEAR(filled.g, textured.g, 1) << x;
        EXPECT_NEAR(filled.b, textured.b, 1) << x;
    }
    const Rgb tinted = readPixel(45, 5);
    // The batch's red of 0.5 halves the 100 of the untinted fill; its green of 1 leaves green
    // alone.
    EXPECT_NEAR(tinted.r, 50, 2);
    EXPECT_NEAR(tinted.g, textured.g, 1);
    const Rgb beside = readPixel(25, 5);
    EXPECT_EQ(beside.g, 250);
    EXPECT_EQ(beside.b, 10);
}

// The shape renderer blends by its own setting, whatever the caller left on; opaque shapes
// come out the same either way.
TEST_F(GfxWindow, ShapesBlendByTheRenderersOwnSetting) {
    GlWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    ShapeRenderer shapes(64);
    glDisable(GL_BLEND);
    shapes.begin(ShapeType::Filled);
    shapes.setColor(1.f, 0.f, 0.f, 0.5f);
    shapes.rect(0.f, 0.f, 10.f, 10.f);  // blended: on by default
    shapes.setColor(0.f, 1.f, 0.f, 1.f);
    shapes.rect(20.f, 0.f, 10.f, 10.f);
    shapes.end();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    glEnable(GL_BLEND);
    // An additive function left on by the caller. Were it used for the next rectangle, the blue
    // background would stay at 255 under the red, so the later check for blue 0 shows that nothing
    // was blended.
    glBlendFunc(GL_ONE, GL_ONE);
    shapes.disableBlending();
    EXPECT_FALSE(shapes.isBlendingEnabled());
    shapes.begin(ShapeType::Filled);
    shapes.setColor(1.f, 0.f, 0.f, 0.5f);
    shapes.rect(40.f, 0.f, 10.f, 10.f);  // written as it is
    shapes.end();
    const Rgb half = readPixel(5, 5);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 128, 2);
    const Rgb green = readPixel(25, 5);
    EXPECT_EQ(green.g, 255);
    EXPECT_EQ(green.b, 0);
    const Rgb raw = readPixel(45, 5);
    EXPECT_EQ(raw.r, 255);
    EXPECT_EQ(raw.b, 0);
}

TEST_F(GfxWindow, ShaderErrorsCarryTheCompilerLog) {
    GlWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    try {
        ShaderProgram broken("void main() { gl_Position = undefinedThing; }", ShaderProgram::defaultSpriteFragmentSource());
        FAIL() << "a broken shader compiled";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        // A search from the end limited to position 0 can match only at the start, so this tests
        // for the prefix.
        EXPECT_EQ(message.rfind("couldn't compile shader: ", 0), 0u) << message;
        // Longer than the prefix with the stage name, which means that some text of the compiler's
        // follows it.
        EXPECT_GT(message.size(), std::string("couldn't compile shader: vertex: ").size()) << "no log: " << message;
    }
    ShaderProgram sprite = ShaderProgram::createDefaultSpriteShader();
    EXPECT_TRUE(sprite.hasUniform("u_projTrans"));
    EXPECT_TRUE(sprite.hasAttribute("a_texCoord0"));
    EXPECT_EQ(sprite.attributeLocation(ShaderProgram::POSITION_ATTRIBUTE), 0);
    EXPECT_EQ(sprite.uniformLocation("noSuchUniform"), -1);
    sprite.bind();
    sprite.setUniformf("noSuchUniform", 1.f);  // ignored, as GLSL drops unused uniforms too
    // GL keeps an error flag until it is read, so this also covers the calls before it, among them
    // the uniform set at location -1, which GL ignores without an error.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace tv
