/*
 * Picks a random sequence from the pack with the highest threshold that the token count has
 * reached.
 */
#include "minigames/trommel/prototypes/ChunkSequences.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace TrommelGame {

std::optional<std::string> ChunkSequences::GetSequence(int currentTokens) {
    if (chunkSequences.empty()) return "";
    // The sorted copy is built on first use and kept, so packs changed later need
    // SortChunkSequences again.
    if (chunkSequencesSorted.empty()) SortChunkSequences();
    const auto reached = std::ranges::find_if(
        chunkSequencesSorted, [&](const ChunkSequencePack& pack) { return pack.tokensToCollect <= currentTokens; });
    // Below every threshold the lowest pack serves. With packs at 50, 20 and 10, 30 tokens choose
    // the 20 pack and 5 tokens the 10 pack.
    const ChunkSequencePack& pack = reached != chunkSequencesSorted.end() ? *reached : chunkSequencesSorted.back();
    if (pack.sequences.empty()) return std::nullopt;
    return Random::Pick(pack.sequences);
}

void ChunkSequences::SortChunkSequences() {
    // Highest threshold first; packs of one threshold keep their order.
    chunkSequencesSorted.clear();
    for (const ChunkSequencePack& pack : chunkSequences) {
        const auto lower = std::ranges::find_if(chunkSequencesSorted, [&](const ChunkSequencePack& placed) {
            return placed.tokensToCollect < pack.tokensToCollect;
        });
        chunkSequencesSorted.insert(lower, pack);
    }
}

}  // namespace TrommelGame
