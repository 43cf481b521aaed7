/// Resolves sound keys to clips. Its content is a tree of entries, stored and searched as a flat list.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>

#include "app/audio/RegistryEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

class SoundRegistry : public Component {
public:
    /// The resource that holds the registry's template.
    static constexpr char ResourcePath[] = "SoundRegistry";

    struct SerializedRegistryEntry {
        RegistryEntryType type = RegistryEntryType::FOLDER;
        std::string dFullPath;
        std::string key;
        std::shared_ptr<AudioClip> sound;
        int numChildren = 0;
        std::vector<int> childIndexes;
        bool isFolded = true;
        std::string caption;
        bool isCaptionFolded = true;
    };

    /// Deals a random set's members in shuffled cycles.
    class RandomSetCacheEntry {
    public:
        explicit RandomSetCacheEntry(std::vector<SerializedRegistryEntry> members);
        bool IsQueueEmpty() const { return _randomQueue.empty(); }
        /// Null when the set has no members.
        const SerializedRegistryEntry* GetNext();

    private:
        void RandomizeQueue();

        std::vector<SerializedRegistryEntry> _sourceClips;
        std::deque<size_t> _randomQueue;  // Indexes into _sourceClips.
        std::mt19937 _rng;
    };

    /// Copies the template and makes the copy the registry in use. Without a template nothing happens.
    static void Init(const Ref<SoundRegistry>& registryTemplate);
    /// The registry in use, or else the first in the scene; empty when there is none.
    static Ref<SoundRegistry> i();

    // These three work on the registry in use. A lookup of a random set draws its next member.
    static std::shared_ptr<AudioClip> FindClip(const std::string& identifier);
    static std::optional<std::string> FindCaption(const std::string& identifier);
    static void ClearCache();

    /// Makes `serializedEntries` from `root`.
    void OnBeforeSerialize();
    /// Makes `root` from `serializedEntries`.
    void OnAfterDeserialize();

    void OnCreate() override { OnAfterDeserialize(); }

    /// The indentation in an editor.
    int tabSize = 10;
    RegistryEntry::Pointer root = RegistryEntry::AsFolder({});
    /// In pre-order, the root first.
    std::vector<SerializedRegistryEntry> serializedEntries;

private:
    static const SerializedRegistryEntry* FindEntry(const std::string& identifier);
    const SerializedRegistryEntry* FindEntryInternal(const std::string& identifier);
    int AddEntryToSerializedArray(RegistryEntry& entry);
    RegistryEntry::Pointer ReadNodeFromSerializedNodes(int index) const;

    static inline ClassWide<Ref<SoundRegistry>> _inst;
    std::map<std::string, SerializedRegistryEntry> _entryCache;
    std::map<std::string, RandomSetCacheEntry> _randomSetCache;
};
