#include "bench/allocationcount.h"
#include "core/platform/displaywindow.h"
#include "core/render/renderer.h"
#include "core/render/textures/texture.h"
#include "core/script/windows/windowmanager.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "framework/display/widgets/simplebutton.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ZKT::Core {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr TColor32 kBackgroundColor(40, 60, 90);
constexpr TColor32 kSpriteColor(250, 200, 80, 128);

/// The engine in a window on the desktop, if there is one, and without vsync.
class WindowedEngine : public Test::EngineHarness {
public:
    WindowedEngine() : EngineHarness({.start = false})
    {
        if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
            unsetenv("SDL_VIDEODRIVER");
        }
        if (!Start()) {
            throw std::runtime_error("The engine did not start.");
        }
        SDL_GL_SetSwapInterval(0);
    }
};

struct StageWindow : TWindow {
    void Draw() override
    {
        const Draw2dScope scope;
        stage.Draw(TDrawInfo());
    }

    Stage stage;
};

/// Scatters squares evenly over the screen.
TVec2 Scatter(int index, int size)
{
    return ToVec2({index * 197 % (kScreenWidth - size), index * 89 % (kScreenHeight - size)});
}

/// Frames of a stage with a backdrop and squares, of which the first `moving` shift by a pixel every frame.
void RunDisplayListFrames(benchmark::State& state, int moving)
{
    const auto count = static_cast<int>(state.range(0));
    const auto size = static_cast<int>(state.range(1));
    WindowedEngine engine;
    const auto window = std::make_shared<StageWindow>();
    window->SetSize(kScreenWidth, kScreenHeight);
    TWindowManager::Instance()->GetMainWindow()->AddChild(window);

    Test::WritePng("background.png", kScreenWidth, kScreenHeight, kBackgroundColor);
    window->stage.AddChild(Bitmap::CreateFromTopLeft(TTexture::Get("background.png?noalpha")));
    const auto image = Test::MakeTexture(size, size, kSpriteColor);
    std::vector<Bitmap*> squares;
    for (int index = 0; index < count; ++index) {
        squares.push_back(&window->stage.AddChild(Bitmap::CreateFromTopLeft(image)));
        squares.back()->SetPosition(Scatter(index, size));
    }

    engine.Draw();
    const uint64_t allocations = TF50::Bench::CountAllocations();
    float shift = 0;
    for (auto _ : state) {
        shift = 1 - shift;
        for (int index = 0; index < std::min(moving, count); ++index) {
            squares[index]->SetPosition(Scatter(index, size) + TVec2{shift, 0});
        }
        engine.Step();
        window->stage.Update();
        engine.Draw();
        glFinish();
    }
    TF50::Bench::ReportAllocations(state, allocations);
    if (engine.Pixel(size / 2, size / 2) == engine.Pixel(kScreenWidth - 1, kScreenHeight - 1)) {
        state.SkipWithError("Nothing was drawn.");
    }
}

/// Every square moves, so every frame differs from the last nearly everywhere.
void DisplayListFrame(benchmark::State& state)
{
    RunDisplayListFrames(state, static_cast<int>(state.range(0)));
}

/// One square moves, as in a menu where little is animated.
void DisplayListFrameOneMoving(benchmark::State& state)
{
    RunDisplayListFrames(state, 1);
}

/// The least that OpenGL needs to show the same picture: the yardstick for the display list.
class BareGlScene {
public:
    BareGlScene(int count, int size)
        : m_count(count), m_size(size),
          m_background(CreateTexture(kScreenWidth, kScreenHeight, kBackgroundColor)),
          m_sprite(CreateTexture(size, size, kSpriteColor))
    {
        glGenFramebuffers(1, &m_target);
        glBindFramebuffer(GL_FRAMEBUFFER, m_target);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               CreateTexture(kScreenWidth, kScreenHeight, {}), 0);
        UseProgram();
        BindVertexBuffer();
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, kScreenWidth, kScreenHeight);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    void DrawFrame()
    {
        m_vertices.clear();
        AddQuad({}, ToVec2({kScreenWidth, kScreenHeight}));
        for (int index = 0; index < m_count; ++index) {
            AddQuad(Scatter(index, m_size), ToVec2({m_size, m_size}));
        }
        glBufferData(GL_ARRAY_BUFFER, std::ssize(m_vertices) * sizeof(Vertex), m_vertices.data(),
                     GL_STREAM_DRAW);

        glBindFramebuffer(GL_FRAMEBUFFER, m_target);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, m_background);
        glDrawArrays(GL_TRIANGLES, 0, kVerticesPerQuad);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, m_sprite);
        glDrawArrays(GL_TRIANGLES, kVerticesPerQuad, m_count * kVerticesPerQuad);

        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, kScreenWidth, kScreenHeight, 0, kScreenHeight, kScreenWidth, 0,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        TPlatform::Instance()->GetDisplayWindow().SwapBuffers();
    }

private:
    static constexpr int kVerticesPerQuad = 6;

    struct Vertex {
        TVec2 position;
        TVec2 coordinates;
        TColor32 color;
    };

    static GLuint CreateTexture(int width, int height, TColor32 color)
    {
        const std::vector<TColor32> pixels(static_cast<size_t>(width) * height, color);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return texture;
    }

    static void UseProgram()
    {
        const std::pair<GLenum, const char*> sources[] = {
            {GL_VERTEX_SHADER, R"(#version 330 core
                layout(location = 0) in vec4 place;
                layout(location = 1) in vec4 color;
                out vec2 coordinates;
                out vec4 tint;
                void main() {
                    gl_Position = vec4(place.xy / vec2(512, 384) - 1, 0, 1);
                    coordinates = place.zw;
                    tint = color;
                })"},
            {GL_FRAGMENT_SHADER, R"(#version 330 core
                uniform sampler2D image;
                in vec2 coordinates;
                in vec4 tint;
                out vec4 pixel;
                void main() { pixel = texture(image, coordinates) * tint; })"},
        };
        const GLuint program = glCreateProgram();
        for (const auto& [kind, source] : sources) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        glUseProgram(program);
    }

    static void BindVertexBuffer()
    {
        GLuint layout = 0;
        GLuint buffer = 0;
        glGenVertexArrays(1, &layout);
        glBindVertexArray(layout);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(
            1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
            reinterpret_cast<const void*>(offsetof(Vertex, color))); // NOLINT(performance-no-int-to-ptr)
    }

    void AddQuad(TVec2 topLeft, TVec2 size)
    {
        constexpr TVec2 kCorners[kVerticesPerQuad] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        for (const TVec2 corner : kCorners) {
            m_vertices.push_back(
                {topLeft + TVec2{corner.x * size.x, corner.y * size.y}, corner, TColor32(TColor())});
        }
    }

    // The context owns the OpenGL objects, and goes with the engine.
    int m_count;
    int m_size;
    GLuint m_background;
    GLuint m_sprite;
    GLuint m_target = 0;
    std::vector<Vertex> m_vertices;
};

void BareGlFrame(benchmark::State& state)
{
    const WindowedEngine engine;
    BareGlScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    scene.DrawFrame();
    for (auto _ : state) {
        scene.DrawFrame();
        glFinish();
    }
    if (glGetError() != GL_NO_ERROR) {
        state.SkipWithError("OpenGL reported an error.");
    }
}

/// The worst case: the pointer is on a transparent pixel of every button, so each reads one and none stops
/// it.
void MouseMoveOverButtons(benchmark::State& state)
{
    constexpr int kSize = 128;
    const Test::EngineHarness engine;
    Stage stage;
    auto& panel = stage.EmplaceChild<DisplayObjectContainer>();
    const auto image = Test::MakeTexture(kSize, kSize, TColor32());
    for (int index = 0; index < state.range(0); ++index) {
        auto& button = panel.EmplaceChild<SimpleButton>();
        button.SetImage(image);
        button.SetHitAlpha(128);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.DispatchMouseMove({kSize / 2, kSize / 2}));
    }
}

void FrameSizes(benchmark::internal::Benchmark* benchmark)
{
    // Forty small squares spread out, as the fireflies of the main menu are.
    benchmark->Args({40, 16})
        ->Args({60, 64})
        ->Args({2000, 32})
        ->Args({10000, 8})
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(DisplayListFrame)->Apply(FrameSizes);
BENCHMARK(DisplayListFrameOneMoving)->Apply(FrameSizes);
BENCHMARK(BareGlFrame)->Apply(FrameSizes);
BENCHMARK(MouseMoveOverButtons)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ZKT::Core
