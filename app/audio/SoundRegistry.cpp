/*
 * Looks sound keys up in a flat list of records, and converts that list to and from a tree of
 * entries. A static lookup gets the registry in use from i() and goes on to FindEntryInternal,
 * which tries two caches before it searches the list. Sounds are cached as copies, random sets as
 * dealers that keep their place between lookups.
 */
#include "app/audio/SoundRegistry.h"

#include <algorithm>

#include "engine/scene/Scenes.h"

// The seed is the settings' seed plus the real time in milliseconds: with seed 7 at 2.5 seconds it
// is 2507.
SoundRegistry::RandomSetCacheEntry::RandomSetCacheEntry(std::vector<SerializedRegistryEntry> members)
    // A generator of its own, so that muting the sound does not change the game's random numbers.
    : _sourceClips(std::move(members)), _rng(World::Current().Settings().seed + std::lround(Time::RealNow() * 1000)) {}

// The result points into `_sourceClips`, which does not change after construction, so it holds
// until ClearCache destroys the set. A new cycle may begin with the member that ended the last
// one.
const SoundRegistry::SerializedRegistryEntry* SoundRegistry::RandomSetCacheEntry::GetNext() {
    if (_sourceClips.empty()) return nullptr;
    if (IsQueueEmpty()) RandomizeQueue();
    const size_t next = _randomQueue.front();
    _randomQueue.pop_front();
    return &_sourceClips[next];
}

// Appends every index and then shuffles the whole queue, so it counts on an empty queue. With
// three members, slot 2 swaps with one of slots 0 to 2, then slot 1 with one of 0 to 1.
void SoundRegistry::RandomSetCacheEntry::RandomizeQueue() {
    for (size_t index = 0; index < _sourceClips.size(); ++index) _randomQueue.push_back(index);
    for (size_t n = _randomQueue.size(); n > 1; --n) std::swap(_randomQueue[_rng() % n], _randomQueue[n - 1]);
}

void SoundRegistry::Init(const Ref<SoundRegistry>& registryTemplate) {
    if (!registryTemplate) return;
    _inst = Instantiate(*registryTemplate);
    KeepAcrossScenes(_inst->Object());
}

Ref<SoundRegistry> SoundRegistry::i() {
    if (!*_inst) {
        _inst = FindComponent<SoundRegistry>();
        if (*_inst) KeepAcrossScenes(_inst->Object());
    }
    return *_inst;
}

std::shared_ptr<AudioClip> SoundRegistry::FindClip(const std::string& identifier) {
    const SerializedRegistryEntry* entry = FindEntry(identifier);
    return entry ? entry->sound : nullptr;
}

// Draws separately from FindClip: on a fresh set of two members, FindClip and then FindCaption
// give the clip of one and the caption of the other.
std::optional<std::string> SoundRegistry::FindCaption(const std::string& identifier) {
    const SerializedRegistryEntry* entry = FindEntry(identifier);
    return entry ? std::optional(entry->caption) : std::nullopt;
}

void SoundRegistry::ClearCache() {
    if (const Ref<SoundRegistry> registry = i()) {
        registry->_entryCache.clear();
        registry->_randomSetCache.clear();
    }
}

const SoundRegistry::SerializedRegistryEntry* SoundRegistry::FindEntry(const std::string& identifier) {
    const Ref<SoundRegistry> registry = i();
    return registry ? registry->FindEntryInternal(identifier) : nullptr;
}

const SoundRegistry::SerializedRegistryEntry* SoundRegistry::FindEntryInternal(const std::string& identifier) {
    if (const auto sound = _entryCache.find(identifier); sound != _entryCache.end()) return &sound->second;
    if (const auto set = _randomSetCache.find(identifier); set != _randomSetCache.end()) return set->second.GetNext();

    // Unknown keys and folders are not cached, so each lookup of one searches the list again.
    const auto record = std::ranges::find(serializedEntries, identifier, &SerializedRegistryEntry::dFullPath);
    if (record == serializedEntries.end() || record->type == RegistryEntryType::FOLDER) return nullptr;
    if (record->type == RegistryEntryType::SOUND) return &(_entryCache[identifier] = *record);

    std::vector<SerializedRegistryEntry> members;
    // at() throws when a child index lies outside the list.
    for (int index : record->childIndexes) members.push_back(serializedEntries.at(index));
    return _randomSetCache.try_emplace(identifier, std::move(members)).first->second.GetNext();
}

void SoundRegistry::OnBeforeSerialize() {
    serializedEntries.clear();
    AddEntryToSerializedArray(*root);
}

void SoundRegistry::OnAfterDeserialize() {
    root = serializedEntries.empty() ? RegistryEntry::AsFolder({}) : ReadNodeFromSerializedNodes(0);
    root->InvalidatePaths();
}

// Takes its index before it adds the children, so a parent precedes them. A root holding folder a
// (with sound x) and sound b gives root 0, a 1, x 2, b 3, and the root's child indexes are 1 and
// 3.
int SoundRegistry::AddEntryToSerializedArray(RegistryEntry& entry) {
    const int index = static_cast<int>(serializedEntries.size());
    const bool isSound = entry.IsSound();
    serializedEntries.push_back({.type = entry.Type(),
                                 .dFullPath = entry.FullPath(),
                                 .key = entry.Key(),
                                 .sound = isSound ? entry.Sound() : nullptr,
                                 .numChildren = entry.NumChildren(),
                                 .isFolded = entry.folded,
                                 .caption = isSound ? entry.Caption() : std::string(),
                                 .isCaptionFolded = !isSound || entry.IsCaptionFolded()});
    for (int position = 0; position < entry.NumChildren(); ++position) {
        const int childIndex = AddEntryToSerializedArray(*entry.Folder()[position]);
        // Reached by index, since the recursive call may have grown the vector and moved its
        // records.
        serializedEntries[index].childIndexes.push_back(childIndex);
    }
    return index;
}

RegistryEntry::Pointer SoundRegistry::ReadNodeFromSerializedNodes(int index) const {
    const SerializedRegistryEntry& record = serializedEntries.at(index);
    const auto entry = RegistryEntry::AsDeserializedValue(record.type, record.dFullPath, record.key, record.sound,
                                                          record.isFolded, record.caption, record.isCaptionFolded);
    for (int position = 0; position < record.numChildren; ++position) {
        const auto child = ReadNodeFromSerializedNodes(record.childIndexes.at(position));
        if (child->IsFolder()) {
            entry->Folder().push_back(child);
        } else {
            entry->AddSoundEntry(child->Key(), child->Sound(), child->Caption(), child->IsCaptionFolded(),
                                 child->FullPath());
        }
    }
    entry->Sort();
    return entry;
}
