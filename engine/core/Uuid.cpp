/*
 * Draws 128 bits from a generator kept by the world, writes them as 32 hexadecimal digits and
 * overwrites the two that mark version and variant.
 */
#include "engine/core/Uuid.h"

#include <fmt/format.h>

#include <random>

#include "engine/World.h"

namespace {

struct IdSource {
    static constexpr uint64_t OwnStream = 0x9E3779B97F4A7C15;
    std::mt19937_64 generator{World::Current().Settings().seed ^ OwnStream};
};

}  // namespace

std::string NewUuid() {
    auto& generator = World::Use<IdSource>().generator;
    const uint64_t high = generator();
    std::string text = fmt::format("{:016x}{:016x}", high, generator());
    text[12] = '4';                   // Version 4: random.
    text[16] = "89ab"[text[16] % 4];  // The standard variant.
    // Each position counts the dashes already inserted, so they must go in from left to right.
    for (const size_t position : {8, 13, 18, 23}) text.insert(position, "-");
    return text;
}
