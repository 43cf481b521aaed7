/*
 * Reads mono WAV files in two stages. The header is read when a length or rate is first asked for,
 * and its format is then kept; the samples are read from disk again on each request. A clip made
 * from a length alone has its format from the start, so it never reaches the header check.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <fstream>
#include <span>

#include "engine/core/Log.h"

namespace {

// The fields follow the byte order of the file and leave no padding. Another chunk before the data
// moves the "data" tag away from byte 36, and the file is refused.
struct WaveHeader {
    char riffTag[4];
    std::uint32_t riffSize;
    char formatTags[8];
    std::uint32_t formatSize;
    std::uint16_t encoding, channels;
    std::int32_t sampleRate, byteRate;
    std::uint16_t frameSize, sampleBits;
    char dataTag[4];
    std::uint32_t dataSize;

    bool IsMono16() const {
        constexpr int Pcm = 1;
        return std::string_view(riffTag, 4) == "RIFF" && std::string_view(formatTags, 8) == "WAVEfmt " &&
               std::string_view(dataTag, 4) == "data" && encoding == Pcm && channels == 1 && sampleBits == 16 &&
               sampleRate > 0;
    }
};
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little, "the header is read in place");

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file) : _name(std::move(name)), _file(std::move(file)) {}

AudioClip::AudioClip(std::string name, float seconds) : _name(std::move(name)), _format(Format()) {
    // Half a second at the default rate of 44100 makes 22050 samples.
    _format->sampleCount = static_cast<std::size_t>(seconds * _format->sampleRate);
}

float AudioClip::Length() const { return static_cast<float>(GetFormat().sampleCount) / SampleRate(); }

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    // The samples start as zeros, so whatever the read does not fill is silence.
    std::vector<std::int16_t> samples(GetFormat().sampleCount);
    std::ifstream file(_file, std::ios::binary);
    file.seekg(sizeof(WaveHeader));
    file.read(reinterpret_cast<char*>(samples.data()), std::span(samples).size_bytes());
    return samples;
}

const AudioClip::Format& AudioClip::GetFormat() const {
    // A failed read is kept as well, so a bad file is tried and reported once per clip.
    if (!_format) _format = ReadFormat();
    return *_format;
}

AudioClip::Format AudioClip::ReadFormat() const {
    WaveHeader header{};
    std::ifstream file(_file, std::ios::binary);
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    std::error_code missing;
    const auto size = std::filesystem::file_size(_file, missing);
    // A file shorter than the header fails the read. The size check keeps a damaged header from
    // asking for more samples than the file holds: 1044 bytes allow at most 1000 bytes of data, or
    // 500 samples.
    if (!file || missing || !header.IsMono16() || sizeof header + header.dataSize > size) {
        Log::Warning("{} is not a whole mono 16-bit WAV file, and is left silent", _file.string());
        // The default format has no samples but a valid rate, so Length() gives 0 without dividing
        // by zero.
        return {};
    }
    return {header.sampleRate, header.dataSize / sizeof(std::int16_t)};
}
