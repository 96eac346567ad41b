// MP3 frames overlap, so an encoder that finds silence beyond a loop's ends smears it into the seam. A loop
// is therefore encoded between margins taken from its other end, and the file's gapless tag tells the
// decoder to drop them along with the encoder's own delay and padding.
#include "mp3.h"

#include <lame/lame.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace sounds {
namespace {

constexpr int kilobitsPerSecond = 192;
constexpr int samplesPerMp3Frame = 1152;
// With the encoder's own share, this must fit the tag's twelve bits.
constexpr int loopMargin = 2 * samplesPerMp3Frame;

// Where the tag's fields lie in the first frame of a stereo MPEG-1 file.
constexpr std::size_t trimOffset = 177;
constexpr std::size_t checksumOffset = 190;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0) {
        throw std::runtime_error("the MP3 encoder failed");
    }
    return result;
}

Encoder openEncoder() {
    Encoder encoder(lame_init(), lame_close);
    checked(lame_set_in_samplerate(encoder.get(), sampleRate));
    checked(lame_set_out_samplerate(encoder.get(), sampleRate));
    checked(lame_set_brate(encoder.get(), kilobitsPerSecond));
    checked(lame_init_params(encoder.get()));
    return encoder;
}

Signal interleaveWithMargins(std::span<const Frame> track, std::size_t margin) {
    Signal samples;
    for (const auto stretch : {track.last(margin), track, track.first(margin)}) {
        for (const Frame frame : stretch) {
            samples.insert(samples.end(), {frame.left, frame.right});
        }
    }
    return samples;
}

/// The first frame is left blank for the tag.
Bytes encode(lame_t encoder, const Signal& interleaved) {
    const int frames = static_cast<int>(interleaved.size() / 2);
    const int room = frames * 5 / 4 + 2 * 7200; // The worst cases of both calls, by lame.h.
    Bytes file(room);
    int size = checked(
        lame_encode_buffer_interleaved_ieee_double(encoder, interleaved.data(), frames, file.data(), room));
    size += checked(lame_encode_flush(encoder, file.data() + size, room - size));
    file.resize(size);
    return file;
}

/// CRC-16 with the reflected polynomial 0xA001.
std::uint16_t checksum(std::span<const unsigned char> bytes) {
    std::uint16_t sum = 0;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            sum = (sum >> 1) ^ ((sum & 1) != 0 ? 0xA001 : 0);
        }
    }
    return sum;
}

void putBigEndian(std::span<unsigned char> field, unsigned value) {
    for (auto byte = field.rbegin(); byte != field.rend(); ++byte, value >>= 8) {
        *byte = value & 0xFF;
    }
}

void writeGaplessTag(lame_t encoder, std::span<unsigned char> file, int margin) {
    lame_get_lametag_frame(encoder, file.data(), file.size());
    const unsigned dropAtStart = lame_get_encoder_delay(encoder) + margin;
    const unsigned dropAtEnd = lame_get_encoder_padding(encoder) + margin;
    putBigEndian(file.subspan(trimOffset, 3), dropAtStart << 12 | dropAtEnd);
    putBigEndian(file.subspan(checksumOffset, 2), checksum(file.first(checksumOffset)));
}

} // namespace

Bytes encodeMp3(const Track& track, Playback playback) {
    const int margin = playback == Playback::Looped ? loopMargin : 0;
    const Encoder encoder = openEncoder();
    Bytes file = encode(encoder.get(), interleaveWithMargins(track, margin));
    writeGaplessTag(encoder.get(), file, margin);
    return file;
}

} // namespace sounds
