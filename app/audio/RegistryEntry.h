/// One node of the sound registry's tree: a folder, a random set or a sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

class AudioClip;

enum class RegistryEntryType { FOLDER, RANDOM_SET, SOUND };

/// Asking a sound for what only folders have, or the reverse, throws std::logic_error.
class RegistryEntry {
public:
    using Pointer = std::shared_ptr<RegistryEntry>;

    static Pointer AsFolder(std::string key);
    static Pointer AsRandomSet(std::string key);
    static Pointer AsClip(std::string key, std::shared_ptr<AudioClip> clip, std::string caption = {},
                          bool isCaptionFolded = true);
    static Pointer AsDeserializedValue(RegistryEntryType type, std::string fullPath, std::string key,
                                       std::shared_ptr<AudioClip> clip, bool isFolded, std::string caption,
                                       bool isCaptionFolded);
    /// Folders, then random sets, then sounds; each kind by key.
    static int Comparator(const RegistryEntry& a, const RegistryEntry& b);

    RegistryEntryType Type() const { return _type; }
    const std::string& Key() const { return _key; }
    /// The keys from below the root down to this one, joined by "_".
    const std::string& FullPath() const { return _fullPath; }
    /// True for a random set too.
    bool IsFolder() const { return _type == RegistryEntryType::FOLDER || IsRandomSet(); }
    bool IsRandomSet() const { return _type == RegistryEntryType::RANDOM_SET; }
    bool IsSound() const { return _type == RegistryEntryType::SOUND; }
    int NumChildren() const { return static_cast<int>(_folder.size()); }
    /// No sound anywhere below.
    bool IsEmptyFolder() const;

    std::vector<Pointer>& Folder();
    const std::shared_ptr<AudioClip>& Sound() const;
    void SetSound(std::shared_ptr<AudioClip> clip);
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    bool IsCaptionFolded() const;
    void SetIsCaptionFolded(bool isFolded);

    /// Whether a child with that key can be added; warns when not.
    bool FolderCheck(const std::string& newKey) const;
    bool HasKey(const std::string& key) const { return !FolderCheck(key); }
    // These give the new child, or null when FolderCheck fails.
    Pointer AddFolderEntry(const std::string& key) { return Add(AsFolder(key)); }
    Pointer AddRandomSetEntry(const std::string& key) { return Add(AsRandomSet(key)); }
    Pointer AddSoundEntry(const std::string& key, std::shared_ptr<AudioClip> clip, std::string caption = {},
                          bool isCaptionFolded = true, const std::string& fullPath = {});
    void RemoveEntry(int index);
    bool FindAndRemoveEntry(const Pointer& entry);

    void FolderToRandomSet();
    void RandomSetToFolder();
    void Sort();

    std::string GetFullPath(const std::string& localPath) const;
    /// Derives every path anew. Only the root does so.
    void InvalidatePaths();
    void NullifyFullPath();
    void AssignFullPath(const std::string& prevPath);

    // How an editor shows the entry.
    bool folded = true;
    bool forceUnfold = false;

private:
    static Pointer Make(RegistryEntryType type, std::string key);
    Pointer Add(Pointer child, const std::string& fullPath = {});
    void Require(bool condition, const char* message) const;

    RegistryEntryType _type = RegistryEntryType::FOLDER;
    std::string _fullPath;
    std::string _key;
    std::shared_ptr<AudioClip> _sound;
    std::vector<Pointer> _folder;
    std::string _caption;
    bool _isCaptionFolded = true;
};
