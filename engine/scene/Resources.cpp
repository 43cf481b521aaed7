/*
 * Makes each registered resource at its first load and hands out the same one afterwards. Path and
 * type together are the key, so one path can serve several types.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/World.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/Stage.h"

namespace detail {
namespace {
struct Registry {
    struct Entry {
        std::function<Ref<void>()> make;
        Ref<void> value;
    };
    std::map<std::pair<std::string, std::type_index>, Entry> entries;
};
}  // namespace

void RegisterResource(const std::string& path, std::type_index type, std::function<Ref<void>()> make) {
    // A fresh entry has no value, so the next load runs the new `make`.
    World::Use<Registry>().entries[{path, type}] = {std::move(make)};
}

Ref<void> LoadResource(const std::string& path, std::type_index type) {
    auto& entries = World::Use<Registry>().entries;
    const auto found = entries.find({path, type});
    if (found == entries.end()) return {};
    Registry::Entry& entry = found->second;
    if (!entry.value) {
        bool& keep = World::Use<Stage>().keepNewTemplates;
        // Puts the earlier setting back even if `make` throws. A load nested in another finds true
        // and restores true, so the outer one goes on keeping its templates.
        const ScopeExit restore([&keep, before = std::exchange(keep, true)] { keep = before; });
        entry.value = entry.make();
    }
    return entry.value;
}
}  // namespace detail
