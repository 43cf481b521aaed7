/// The program's version, and how the game asks its host to run it.
#pragma once

struct Application {
    static Application& Current();
    static const char* Version();

    /// Frames a second at most.
    int targetFrameRate = 60;
    bool verticalSync = true;
    /// When false, a phone suspends the game while another app is in front. A desktop window is kept running without
    /// focus, a few frames a second, for what goes on in real time such as the network; the focus pause holds the
    /// game itself still.
    bool runInBackground = true;
    /// False for a tool that only shows a scene.
    bool isPlaying = true;
};
