/*
 * Serves a picture from memory, from a file in the data folder or from the network. FetchTexture
 * asks FindCached first and otherwise runs the DownloadTexture routine, which passes a decoded
 * picture through CacheTexture into both stores. Map and folder share one key, the name that
 * RemoveSpecialCharacters makes of the URL.
 */
#include "app/util/DownloadManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/network/Http.h"
#include "engine/network/Url.h"
#include "engine/storage/Files.h"

void DownloadManager::FetchTexture(const std::string& url, Callback onComplete) {
    const std::shared_ptr<Texture> cached = Url::IsHttp(url) ? FindCached(url) : nullptr;
    if (!cached) {
        StartRoutine(DownloadTexture(url, std::move(onComplete)));
    } else if (onComplete) {
        onComplete(cached);
    }
}

std::shared_ptr<Texture> DownloadManager::FindCached(const std::string& url) {
    const std::string name = RemoveSpecialCharacters(url);
    const std::string path = GetDirectoryPath() + name;
    // The file is tested before the map, so a picture that is in memory without its file counts as
    // not cached.
    if (!DoesFileExist(path)) return nullptr;
    if (const auto known = _textures.find(name); known != _textures.end()) return known->second;

    std::shared_ptr<Texture> texture = Texture::Decode(Files::Read(path).value_or(""));
    // A file that does not decode is not remembered, and the null result makes FetchTexture
    // download.
    if (texture) _textures[name] = texture;
    return texture;
}

// Takes the URL by value, because the routine outlives the call that started it and still needs
// the URL after the answer arrives.
Routine DownloadManager::DownloadTexture(std::string url, Callback onComplete) {
    std::shared_ptr<Texture> texture;
    if (Url::IsHttp(url)) {
        const HttpResponse response = co_await Http::Send({.url = url});
        if (response.IsSuccess()) texture = Texture::Decode(response.body);
    }
    if (texture) CacheTexture(texture, url);
    // Runs on failure too, with null.
    if (onComplete) onComplete(texture);
}

void DownloadManager::CacheTexture(const std::shared_ptr<Texture>& tex, const std::string& url) {
    const std::string name = RemoveSpecialCharacters(url);
    if (!_textures.try_emplace(name, tex).second) return;
    if (!Files::Write(GetDirectoryPath() + name, tex->Pixels().EncodePng())) {
        Log::Warning("A downloaded picture could not be stored");
    }
}

std::string DownloadManager::GetDirectoryPath() {
    return fmt::format("{0}/{1}/", Files::DataFolder().string(), FOLDER_DIRECTORY);
}

std::string DownloadManager::RemoveSpecialCharacters(std::string str) {
    // Dropping the slashes keeps the result a single file name: "a/b-1.png" becomes "ab1.png".
    std::erase_if(str, [](char c) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return !isLetter && !(c >= '0' && c <= '9') && c != '_' && c != '.';
    });
    return str;
}

bool DownloadManager::DoesFileExist(const std::string& path) {
    std::error_code tooLongOrForbidden;
    // The overload with an error code returns false where the other would throw.
    return std::filesystem::is_regular_file(path, tooLongOrForbidden);
}
