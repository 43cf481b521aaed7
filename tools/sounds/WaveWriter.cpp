/*
 * Builds the whole file in memory as nested chunks and writes it in one go. A chunk states its
 * size ahead of its body, so the inner chunks must be complete before the outer one is made.
 */
#include "tools/sounds/WaveWriter.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace sounds {
namespace {

// The type sets the width of the field: 258 as uint16_t becomes the bytes 2 and 1.
template <class Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// The name must have four characters, hence the space in "fmt ". The size leaves out the name and
// itself.
std::string Chunk(std::string name, const std::string& body) {
    AppendLittleEndian(name, static_cast<uint32_t>(body.size()));
    return name + body;
}

std::string Format() {
    constexpr uint16_t Pcm = 1, Channels = 1, BytesPerSample = 2;
    std::string format;
    AppendLittleEndian(format, Pcm);
    AppendLittleEndian(format, Channels);
    AppendLittleEndian<uint32_t>(format, SampleRate);
    AppendLittleEndian<uint32_t>(format, SampleRate * BytesPerSample);
    AppendLittleEndian(format, BytesPerSample);
    AppendLittleEndian<uint16_t>(format, 8 * BytesPerSample);
    return format;
}

}  // namespace

void WriteWave(const std::filesystem::path& path, const Samples& samples) {
    std::string data;
    // Full scale 1 becomes 32767. Samples must lie within -1 to 1, as nothing limits them here.
    for (float sample : samples) AppendLittleEndian(data, static_cast<int16_t>(std::lround(sample * INT16_MAX)));

    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", data));
    // Flushing first brings out errors that buffering would hide until the destructor, which
    // cannot report them. A failed opening is caught here too.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sounds
