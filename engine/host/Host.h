/// The main loop of the real program.
#pragma once

class Window;
class World;

/// Feeds the window's input to the world, and runs and draws frames, until the window is closed, the process is asked
/// to end or the game quits.
void RunInWindow(World& world, Window& window);
