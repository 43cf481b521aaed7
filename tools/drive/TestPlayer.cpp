#include "tools/drive/TestPlayer.h"

std::unique_ptr<TestPlayer> MakeTestPlayer([[maybe_unused]] const std::string& scene) { return nullptr; }
