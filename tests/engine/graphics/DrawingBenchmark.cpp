// Times a frame at the full budget: about 25,000 triangles facing the camera, as the frame statistics count them, on
// 250 moving objects with shadows, under an overlay that brings the draw calls to 150. With a file name as its
// argument it also saves the picture.

#include <fmt/format.h>

#include <ctime>
#include <fstream>

#include "engine/Engine.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Window.h"
#include "engine/input/Screen.h"

namespace {

constexpr int Columns = 10, Rows = 25;
constexpr int Icons = 147;
constexpr int Frames = 300;

struct Spinner : Component {
    void OnFrame() override { Object().Rotate({1, 2, 0}); }
};

/// Icons that alternate between two textures, so that each is a draw call. Like the UI, they are crisp.
struct IconRows : Drawable {
    std::shared_ptr<Texture> pictures[2] = {Texture::SoftDot(),
                                            std::make_shared<Texture>(Texture::SoftDot()->Pixels())};

    bool IsOverlay() const override { return true; }
    void Submit(DrawQueue& queue) override {
        TriangleList& list = queue.Add({});
        for (int icon = 0; icon < Icons; ++icon) {
            const auto corner = [&](Vec2 uv) { return Vertex{Vec3((Vec2(icon % 21, icon / 21) + uv) * 25.0f, 0), uv}; };
            list.SetStyle({.texture = pictures[icon % 2], .crisp = true});
            list.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
        }
    }
};

void BuildScene() {
    CreateMainCamera({0, 26, -22}, {0, 0, 2});
    Atmosphere::Current().fog = {true, Color::Hex(0xDAF2FF), 35, 90};
    CreateObject("Icons").AddComponent<IconRows>();

    Model ground, ring;
    ground.Plane({80, 80}, Color::Hex(0x7BD06A));
    ShowMesh(CreateObject("Ground"), ground.Build());
    ring.Torus(0.42f, 0.2f, Color::Hex(0xFF9224), 16, 6);
    for (int i = 0; i < Columns * Rows; ++i) {
        SceneObject& object = CreateObject("Ring", {(i % Columns - 4.5f) * 1.6f, 0.7f, i / Columns * 1.6f - 8});
        object.Rotate(Vec3(i * 37));
        object.AddComponent<Spinner>();
        ShowMesh(object, ring.Build());
        AddBlobShadow(object, 0.7f);
    }
}

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Besides the time on the wall it gives processor time, which stays meaningful on a busy machine. With the update,
/// it times whole frames one after the other.
template <class Work>
void Report(const char* what, World& world, Work work, bool withUpdate = false) {
    work();  // Shaders are compiled here.
    const double mainStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID), allStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    std::vector<double> times;
    for (int frame = 0; frame < Frames; ++frame) {
        const double beforeUpdate = Milliseconds(CLOCK_MONOTONIC);
        world.Frame(1.0 / 60);
        const double start = withUpdate ? beforeUpdate : Milliseconds(CLOCK_MONOTONIC);
        work();
        times.push_back(Milliseconds(CLOCK_MONOTONIC) - start);
    }
    const double main = (Milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainStart) / Frames;
    const double all = (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - allStart) / Frames;
    std::ranges::sort(times);
    fmt::print(
        "{}: median {:.2f} ms, 99th percentile {:.2f} ms; processor time {:.2f} ms on the main thread, {:.2f} on "
        "others\n",
        what, times[Frames / 2], times[Frames * 99 / 100], main, all - main);
}

}  // namespace

int main(int argc, char** argv) {
    Window window(Window::Kind::Offscreen, "", Screen::Size());
    World world;
    Graphics& graphics = World::Use<Graphics>();
    graphics.SetDevice(&window);
    BuildScene();

    Report("composing", world, [&] { graphics.Compose(); });
    // The device paints on while the next frame is made. So frames follow one another as fast as the busier of the
    // two threads allows, and each picture is complete some time after its frame was made.
    Report("frame to frame", world, [&] { graphics.Draw(); }, true);
    Report("composing and drawing until the picture is complete", world, [&] {
        graphics.Draw();
        graphics.Finish();
    });
    fmt::print("{} draw calls; {} triangles face the camera\n", graphics.Statistics().drawCalls,
               graphics.Statistics().triangles);
    if (argc > 1) std::ofstream(argv[1], std::ios::binary) << graphics.Capture().EncodePng();
}
