/*
 * Feeds arbitrary bytes to the archive unpacker, the manifest parser and the bundle name check,
 * and aborts when a result breaks a rule.
 */
#include <cstdlib>
#include <filesystem>

#include "app/bundles/BundleManifest.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/crypto/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(data, data + size);

    // With a true digest, or no input would get past that check.
    std::string archive = "ZBUNDLE1" + bytes;
    const Crypto::Bytes digest = Crypto::Md5(archive);
    archive.append(digest.begin(), digest.end());
    const auto entries = BundleArchive::Unpack(archive);
    if (entries && BundleArchive::Unpack(BundleArchive::Pack(*entries)) != entries) std::abort();

    ParseBundleManifest(bytes);
    // Normalizing resolves dots without touching the disk: "a/../../x" becomes "/x", so accepting
    // that name would abort.
    const std::string path = (std::filesystem::path("/bundles") / bytes).lexically_normal();
    if (IsSafeBundleName(bytes) && !path.starts_with("/bundles/")) std::abort();
    return 0;
}
