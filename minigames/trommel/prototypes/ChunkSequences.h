/// A table of an earlier trommel: which wave sequence to play for the tokens collected.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TrommelGame {

/// Picks a wave sequence by the tokens collected.
struct ChunkSequences {
    struct ChunkSequencePack {
        int tokensToCollect = 0;
        std::vector<std::string> sequences;
    };

    std::vector<ChunkSequencePack> chunkSequences;
    std::vector<ChunkSequencePack> chunkSequencesSorted;

    /// Empty without packs; none for a pack without sequences.
    std::optional<std::string> GetSequence(int currentTokens);
    void SortChunkSequences();
};

}  // namespace TrommelGame
