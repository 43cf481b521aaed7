#include "engine/storage/StoredSettings.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <future>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace StoredSettings {
namespace {
using Values = std::map<std::string, Value>;
using SteadyClock = std::chrono::steady_clock;

/// Changes are gathered for this long, on the machine's clock: it is the machine that may stop.
constexpr auto SaveDelay = std::chrono::milliseconds(400);
constexpr size_t DamagedCopiesKept = 5;
/// Stored settings fill a few kilobytes; a file that holds more is not theirs.
constexpr size_t LargestFile = size_t{1} << 20;

std::optional<Values> Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (!value.is_null()) {  // Null is how a float that is not finite was written.
            return std::nullopt;
        }
    }
    return values;
}

std::string Render(const Values& values) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { json[key] = held; }, value);
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

/// Moves a damaged file to a name of its own, "settings.json.damaged-" and the time, and keeps only the newest few
/// such copies, so that a second damage neither overwrites the first nor lets them pile up. Where the move fails, it
/// touches nothing and, if `tell`, logs why. Whether it moved the file.
bool SetAside(const std::filesystem::path& file, bool tell) {
    namespace fs = std::filesystem;
    const std::string prefix = file.filename().string() + ".damaged-";
    const auto now = std::chrono::system_clock::now();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}.{:03}",
                                          fmt::gmtime(std::chrono::system_clock::to_time_t(now)), milliseconds.count());
    fs::path aside = fs::path(file).replace_filename(prefix + stamp);
    // A name that the folder's own makes too long for the system is told by the move, rather than thrown.
    std::error_code failed, ignored;
    for (int twin = 2; fs::exists(aside, ignored); ++twin) {
        aside.replace_filename(fmt::format("{}{}.{}", prefix, stamp, twin));
    }
    fs::rename(file, aside, failed);
    if (failed) {
        if (tell) {
            Log::Warning(
                "The stored settings are damaged. They are left as they are, since they cannot be set aside as {}: {}",
                aside.string(), failed.message());
        }
        return false;
    }
    Log::Warning("The stored settings are damaged. They were set aside as {}", aside.string());

    // The names sort by time, since the stamp has a fixed width.
    std::vector<fs::path> copies;
    for (auto entry = fs::directory_iterator(file.parent_path(), ignored); !ignored && entry != fs::end(entry);
         entry.increment(ignored)) {
        if (entry->path().filename().string().starts_with(prefix)) copies.push_back(entry->path());
    }
    std::ranges::sort(copies);
    for (size_t excess = 0; excess + DamagedCopiesKept < copies.size(); ++excess) fs::remove(copies[excess], ignored);
    return true;
}

class Store : public System {
public:
    Store() {
        if (Files::DataFolder().empty()) return;
        _file = Files::DataFolder() / "settings.json";
        // Anything at the name that is not a whole file of settings, such as a pipe or a link to a device, is damage.
        const auto text = Files::Read(_file, LargestFile);
        if (!text && !Files::Occupied(_file)) return;
        if (auto parsed = text ? Parse(*text) : std::nullopt) {
            values = std::move(*parsed);
            return;
        }
        _damaged = !SetAside(_file, true);
    }

    ~Store() override {
        FinishWriting();
        if (_due) StartWriting();
        FinishWriting();
    }

    void Changed(SteadyClock::duration delay = SaveDelay) {
        _due = std::min(_due.value_or(SteadyClock::time_point::max()), SteadyClock::now() + delay);
    }

    void OnLateFrame() override {
        if (_writing.valid() && _writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (const auto written = FinishWriting()) unsaved.Set(!*written);
        if (_due && SteadyClock::now() >= *_due) StartWriting();
    }

    Values values;
    Property<bool> unsaved{false};

private:
    void StartWriting() {
        _due.reset();
        if (_file.empty()) return;
        // Settings that were found damaged and left as they are get nothing written in their place until they have been
        // set aside, or are gone.
        if (_damaged && (!Files::Occupied(_file) || SetAside(_file, false))) _damaged = false;
        if (_damaged) return Failed();
        _writing =
            std::async(std::launch::async, [file = _file, copy = values] { return Files::Write(file, Render(copy)); });
    }

    /// Whether the last write succeeded; none if there was none to finish.
    std::optional<bool> FinishWriting() {
        if (!_writing.valid()) return std::nullopt;
        if (_writing.get()) return true;
        Failed();
        return false;
    }

    /// Tries again later.
    void Failed() {
        Changed(10 * SaveDelay);
        unsaved.Set(true);
        if (!std::exchange(_warned, true)) Log::Warning("Cannot write {}; progress is not being saved", _file.string());
    }

    std::filesystem::path _file;
    std::optional<SteadyClock::time_point> _due;
    std::future<bool> _writing;
    bool _damaged = false;  ///< Damaged settings lie at the file's name still.
    bool _warned = false;
};

Store& TheStore() { return World::Use<Store>(); }

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = All().find(key);
    const T* value = found == All().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, Value value) {
    if (Has(key) && All().at(key) == value) return;
    TheStore().values[key] = std::move(value);
    TheStore().Changed();
}
}  // namespace

int GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string GetText(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }

bool Has(const std::string& key) { return All().contains(key); }

void Delete(const std::string& key) {
    if (TheStore().values.erase(key) > 0) TheStore().Changed();
}

void Save() { TheStore().Changed({}); }

const std::map<std::string, Value>& All() { return TheStore().values; }

const Property<bool>& Unsaved() { return TheStore().unsaved; }
}  // namespace StoredSettings
