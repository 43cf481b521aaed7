// What the network costs a frame while requests run without a break, beside a name that cannot be resolved.
//
//     tools/server/with-server build/release/NetworkBenchmark

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>

#include "app/Settings.h"
#include "engine/World.h"
#include "engine/network/Http.h"
#include "server/connection/NetworkConnection.h"
#include "server/connection/ServerProtocol.h"
#include "server/connection/ServerResolver.h"

using namespace Lobby::Connection;

namespace {

constexpr int FrameCount = 2400;  // Long enough for a heartbeat and a ping.
constexpr double FrameSeconds = 1.0 / 60;

Task<> KeepBusy(int* answered) {
    const auto info = co_await ServerResolver::ResolveServerInfo(false);
    const HttpResponse session = co_await Http::Send({.url = info->SessionsUrl, .body = ""});
    ServerProtocol protocol(std::make_shared<NetworkConnection>(*info, Json::parse(session.body)["accessKey"]));
    while (co_await protocol.PerformInitialRequest(7)) {
        if (++*answered % 100 == 1) Http::Send({.url = "https://nowhere.invalid/"});
    }
}

/// How often this thread has had to wait for something.
long Waits() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

}  // namespace

int main(int argc, char** argv) {
    World world;
    Settings::Current() = Settings::Load(argv[argc - 1]);
    int answered = 0;
    KeepBusy(&answered);

    std::vector<double> milliseconds;
    long waits = 0;
    for (int frame = 0; frame < FrameCount; ++frame) {
        const long earlierWaits = Waits();
        const auto start = std::chrono::steady_clock::now();
        world.Frame(FrameSeconds);
        milliseconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1000);
        waits += Waits() - earlierWaits;
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
    }

    std::ranges::sort(milliseconds);
    fmt::print("{} replies in {} frames; frame median {:.2f} ms, worst {:.2f} ms; {} waits inside frames\n", answered,
               FrameCount, milliseconds[FrameCount / 2], milliseconds.back(), waits);
}
