/// Fetches pictures by URL, and keeps each in memory and as a PNG file in the data folder.
#pragma once

#include <map>

#include "app/wiring/Singleton.h"

class Texture;

class DownloadManager : public Singleton<DownloadManager> {
public:
    /// Gets null after a failure. May be empty.
    using Callback = std::function<void(std::shared_ptr<Texture>)>;

    static constexpr auto FOLDER_DIRECTORY = "Cached";

    /// A cached picture is handed over at once. Anything but an http or https address fails.
    void FetchTexture(const std::string& url, Callback onComplete);
    /// Asks the server, whatever is cached.
    Routine DownloadTexture(std::string url, Callback onComplete);
    /// The first picture for a URL stays.
    void CacheTexture(const std::shared_ptr<Texture>& tex, const std::string& url);
    /// Always null: a picture comes only through FetchTexture.
    std::shared_ptr<Texture> LoadTexture(const std::string& /*url*/) const { return nullptr; }

    /// Ends in "/".
    static std::string GetDirectoryPath();
    /// A URL's file name: only its ASCII letters, digits, underscores and points.
    static std::string RemoveSpecialCharacters(std::string str);
    static bool DoesFileExist(const std::string& path);

private:
    /// Null unless the URL's file is there and whole.
    std::shared_ptr<Texture> FindCached(const std::string& url);

    /// By whole file name. Without its "extension", all the extensionless URLs of one host would be one picture.
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};
