/*
 * Returns the id from its file, or makes a random one and writes it there. An id that could not be
 * written is kept in World, so later calls in the same run give the same one.
 */
#include "lobby/controllers/DeviceId.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/Files.h"

namespace {
/// An id that could not be stored serves until the game quits.
struct Unstored {
    std::string id;
};
}  // namespace

std::string DeviceId::Get() {
    const std::filesystem::path file = Files::DataFolder() / FileName;
    if (Files::Occupied(file)) {
        constexpr size_t LargestId = 1024;  // An id is a few dozen characters.
        const std::optional<std::string> stored = Files::Read(file, LargestId);
        if (!stored) throw std::runtime_error("the device id cannot be read");
        // A blank file counts as no id and is written over below.
        if (!Strings::IsBlank(*stored)) return Strings::Trim(*stored);
    }

    std::string& unstored = World::Use<Unstored>().id;
    if (!unstored.empty()) return unstored;
    // 24 bytes become 32 Base64 characters without padding, far below LargestId, so the id can be
    // read back.
    constexpr size_t RandomBytes = 24;
    const std::string id = Crypto::ToBase64(Crypto::SecureRandomBytes(RandomBytes));
    if (!Files::Write(file, id, Files::Access::OwnerOnly)) {
        Log::Warning("Cannot write {}; the next start will be a new player", file.string());
        unstored = id;
    }
    return id;
}
