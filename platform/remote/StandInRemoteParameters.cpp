/*
 * Takes the source as a file path, reads the file a frame later, and passes on what it holds if
 * that is a JSON object.
 */
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "platform/remote/IRemoteParameters.h"

namespace {

/// Remote parameters fill some kilobytes; a file that holds more is not theirs.
constexpr size_t LargestFile = size_t{4} << 20;

class StandInRemoteParameters : public IRemoteParameters, public Tracked {
public:
    Task<std::optional<Json>> Fetch(std::string source, CancellationToken token) override {
        co_await NextFrame();
        // Cancelling during the wait ends the task here, before the file is read.
        token.ThrowIfCancelled();
        // An unreadable file counts as empty text, which is no JSON object, so it ends in the same
        // warning as a damaged one.
        const std::optional<Json> parameters = ParseJson(Files::Read(source, LargestFile).value_or(""));
        if (parameters && parameters->is_object()) co_return parameters;

        Log::Warning("No remote parameters: {} is no file that holds a JSON object", source);
        co_return std::nullopt;
    }
};

}  // namespace

std::shared_ptr<IRemoteParameters> IRemoteParameters::MakeStandIn() {
    return std::make_shared<StandInRemoteParameters>();
}
