#include "lobby/controllers/DeviceId.h"

#include "engine/core/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/Files.h"

std::string DeviceId::Get() {
    const std::filesystem::path file = Files::DataFolder() / FileName;
    if (std::filesystem::exists(file)) {
        const std::optional<std::string> stored = Files::Read(file);
        if (!stored) throw std::runtime_error("the device id cannot be read");
        if (!Strings::IsBlank(*stored)) return Strings::Trim(*stored);
    }

    constexpr size_t RandomBytes = 24;
    const std::string id = Crypto::ToBase64(Crypto::SecureRandomBytes(RandomBytes));
    if (!Files::Write(file, id, Files::Access::OwnerOnly)) throw std::runtime_error("the device id cannot be stored");
    return id;
}
