#include "tools/drive/RunStatus.h"

std::optional<RunStatus> RunStatus::Now() { return std::nullopt; }
