#include "engine/bundles/BundleArchive.h"

#include "engine/crypto/Crypto.h"

namespace BundleArchive {
namespace {

constexpr std::string_view Signature = "ZBUNDLE1";
constexpr size_t SizeBytes = 4;
constexpr size_t DigestBytes = 16;

std::string Digest(std::string_view bytes) {
    const Crypto::Bytes digest = Crypto::Md5(bytes);
    return {digest.begin(), digest.end()};
}

void AppendField(std::string& archive, std::string_view field) {
    for (size_t i = 0; i < SizeBytes; ++i) archive += static_cast<char>(field.size() >> (8 * i));
    archive += field;
}

std::optional<std::string_view> TakeField(std::string_view& rest) {
    if (rest.size() < SizeBytes) return std::nullopt;
    size_t size = 0;
    for (size_t i = 0; i < SizeBytes; ++i) size |= size_t{static_cast<uint8_t>(rest[i])} << (8 * i);
    rest.remove_prefix(SizeBytes);
    if (rest.size() < size) return std::nullopt;
    const std::string_view field = rest.substr(0, size);
    rest.remove_prefix(size);
    return field;
}

}  // namespace

std::string Pack(const Entries& entries) {
    std::string archive(Signature);
    for (const auto& [name, content] : entries) {
        AppendField(archive, name);
        AppendField(archive, content);
    }
    return archive + Digest(archive);
}

std::optional<Entries> Unpack(std::string_view archive) {
    if (!archive.starts_with(Signature) || archive.size() < Signature.size() + DigestBytes) return std::nullopt;
    std::string_view rest = archive.substr(0, archive.size() - DigestBytes);
    if (!archive.ends_with(Digest(rest))) return std::nullopt;

    Entries entries;
    for (rest.remove_prefix(Signature.size()); !rest.empty();) {
        const auto name = TakeField(rest);
        const auto content = TakeField(rest);
        if (!name || !content) return std::nullopt;
        entries.emplace(*name, *content);
    }
    return entries;
}

}  // namespace BundleArchive
