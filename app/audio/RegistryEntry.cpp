#include "app/audio/RegistryEntry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Collation.h"
#include "engine/core/Log.h"

namespace {
constexpr char NoFolder[] = "attempting to get folder from sound at path {0}";
constexpr char NoCaption[] = "attempting to get caption from folder at path{0}";
constexpr char NoCaptionFold[] = "attempting to get captionFold from folder at path{0}";

std::string JoinPath(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "_" + key;
}
}  // namespace

RegistryEntry::Pointer RegistryEntry::Make(RegistryEntryType type, std::string key) {
    auto entry = std::make_shared<RegistryEntry>();
    entry->_type = type;
    entry->_key = std::move(key);
    return entry;
}

RegistryEntry::Pointer RegistryEntry::AsFolder(std::string key) { return Make(RegistryEntryType::FOLDER, key); }

RegistryEntry::Pointer RegistryEntry::AsRandomSet(std::string key) { return Make(RegistryEntryType::RANDOM_SET, key); }

RegistryEntry::Pointer RegistryEntry::AsClip(std::string key, std::shared_ptr<AudioClip> clip, std::string caption,
                                             bool isCaptionFolded) {
    const Pointer entry = Make(RegistryEntryType::SOUND, std::move(key));
    entry->_sound = std::move(clip);
    entry->_caption = std::move(caption);
    entry->_isCaptionFolded = isCaptionFolded;
    return entry;
}

RegistryEntry::Pointer RegistryEntry::AsDeserializedValue(RegistryEntryType type, std::string fullPath, std::string key,
                                                          std::shared_ptr<AudioClip> clip, bool isFolded,
                                                          std::string caption, bool isCaptionFolded) {
    const Pointer entry =
        type == RegistryEntryType::SOUND ? AsClip(key, std::move(clip), caption, isCaptionFolded) : Make(type, key);
    if (!entry->IsSound() && !entry->IsFolder()) {
        throw std::logic_error(fmt::format("serialized entry type lost: {0}:{1}", key, fullPath));
    }
    entry->folded = isFolded;
    entry->_fullPath = std::move(fullPath);
    return entry;
}

int RegistryEntry::Comparator(const RegistryEntry& a, const RegistryEntry& b) {
    if (a._type != b._type) return a._type < b._type ? -1 : 1;
    return CompareAlphabetically(a._key, b._key);
}

bool RegistryEntry::IsEmptyFolder() const {
    Require(IsFolder(), "attempting to get folder empty request from sound at path {0}");
    return std::ranges::all_of(_folder,
                               [](const Pointer& child) { return child->IsFolder() && child->IsEmptyFolder(); });
}

std::vector<RegistryEntry::Pointer>& RegistryEntry::Folder() {
    Require(IsFolder(), NoFolder);
    return _folder;
}

const std::shared_ptr<AudioClip>& RegistryEntry::Sound() const {
    Require(IsSound(), "attempting to get sound from folder at path {0}");
    return _sound;
}

void RegistryEntry::SetSound(std::shared_ptr<AudioClip> clip) {
    Require(IsSound(), "attempting to assign sound to folder at path {0}");
    _sound = std::move(clip);
}

const std::string& RegistryEntry::Caption() const {
    Require(IsSound(), NoCaption);
    return _caption;
}

void RegistryEntry::SetCaption(std::string caption) {
    Require(IsSound(), NoCaption);
    _caption = std::move(caption);
}

bool RegistryEntry::IsCaptionFolded() const {
    Require(IsSound(), NoCaptionFold);
    return _isCaptionFolded;
}

void RegistryEntry::SetIsCaptionFolded(bool isFolded) {
    Require(IsSound(), NoCaptionFold);
    _isCaptionFolded = isFolded;
}

bool RegistryEntry::FolderCheck(const std::string& newKey) const {
    if (!IsFolder()) {
        Log::Warning("{0} is not a folder!", _fullPath);
        return false;
    }
    if (std::ranges::find(_folder, newKey, &RegistryEntry::_key) != _folder.end()) {
        Log::Warning("{0} already contains in collection {1}", newKey, _fullPath);
        return false;
    }
    return true;
}

RegistryEntry::Pointer RegistryEntry::AddSoundEntry(const std::string& key, std::shared_ptr<AudioClip> clip,
                                                    std::string caption, bool isCaptionFolded,
                                                    const std::string& fullPath) {
    return Add(AsClip(key, std::move(clip), std::move(caption), isCaptionFolded), fullPath);
}

RegistryEntry::Pointer RegistryEntry::Add(Pointer child, const std::string& fullPath) {
    if (!FolderCheck(child->_key)) return nullptr;
    child->_fullPath = fullPath.empty() ? GetFullPath(child->_key) : fullPath;
    _folder.push_back(child);
    Sort();
    return child;
}

void RegistryEntry::RemoveEntry(int index) {
    Require(IsFolder(), NoFolder);
    if (index < 0 || index >= NumChildren())
        throw std::out_of_range(fmt::format("{} has no child {}", _fullPath, index));
    _folder.erase(_folder.begin() + index);
}

bool RegistryEntry::FindAndRemoveEntry(const Pointer& entry) {
    for (int index = 0; index < NumChildren(); ++index) {
        if (_folder[index]->FindAndRemoveEntry(entry)) return true;
        if (_folder[index] == entry) {
            RemoveEntry(index);
            return true;
        }
    }
    return false;
}

void RegistryEntry::FolderToRandomSet() {
    Require(IsFolder(), "cannot convert sound to random set");
    _type = RegistryEntryType::RANDOM_SET;
}

void RegistryEntry::RandomSetToFolder() {
    Require(IsRandomSet(), "cannot convert to folder");
    _type = RegistryEntryType::FOLDER;
}

void RegistryEntry::Sort() {
    std::ranges::sort(_folder, [](const Pointer& a, const Pointer& b) { return Comparator(*a, *b) < 0; });
}

std::string RegistryEntry::GetFullPath(const std::string& localPath) const { return JoinPath(_fullPath, localPath); }

void RegistryEntry::InvalidatePaths() {
    if (!_key.empty()) return;
    NullifyFullPath();
    AssignFullPath({});
}

void RegistryEntry::NullifyFullPath() {
    _fullPath.clear();
    for (const Pointer& child : _folder) child->NullifyFullPath();
}

void RegistryEntry::AssignFullPath(const std::string& prevPath) {
    _fullPath = JoinPath(prevPath, _key);
    for (const Pointer& child : _folder) child->AssignFullPath(_fullPath);
}

void RegistryEntry::Require(bool condition, const char* message) const {
    if (!condition) throw std::logic_error(fmt::format(fmt::runtime(message), _fullPath));
}
