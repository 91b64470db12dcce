/*
 * Compresses and inflates whole buffers with zlib, and swaps NUL bytes for a marker and back.
 * `pack` and `unpack` only set the stream up; `pump` then runs it, frees it and returns the output
 * if the stream reached its end. ZLIB_CONST must be defined before zlib.h is included, since it
 * makes `next_in` a pointer to const.
 */
#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "data/rules/StringUtil.h"
#include "engine/base/Log.h"

namespace {

constexpr int kZlibWindow = 15, kZlibMemoryLevel = 8;
// Adding 16 to the 15 window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindow = 31, kGzipMemoryLevel = 9;
// Battle records come from other players, and a few bytes can inflate to gigabytes.
constexpr size_t kLargestOutput = 16 << 20;
// The length is given because a view of the bare literal would stop at the NUL and be empty.
constexpr std::string_view kNul{"\0", 1};

// Runs the whole input through an initialised stream and ends the stream.
std::string pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 32768> buffer;
    int status = Z_OK;
    // The size is tested between chunks, so the output can pass the limit by at most one buffer.
    while (status == Z_OK && output.size() <= kLargestOutput) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = step(&stream, flush);
        output.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    end(&stream);
    // Corrupt or cut-off input ends in an error status, and a run stopped by the limit is still at
    // Z_OK; both give an empty text rather than a partial one.
    return status == Z_STREAM_END ? output : std::string();
}

std::string pack(std::string_view bytes, int level, int window, int memoryLevel) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, window, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        engine::Log::line("deflateInit is error");
        return {};
    }
    return pump(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

std::string unpack(std::string_view bytes, int window) {
    z_stream stream{};
    if (inflateInit2(&stream, window) != Z_OK) {
        engine::Log::line("inflateInit failed while decompressing.");
        return {};
    }
    return pump(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd);
}

}  // namespace

namespace StringUtil {

std::string compress_string(std::string_view bytes, int level) {
    return pack(bytes, level, kZlibWindow, kZlibMemoryLevel);
}

std::string decompress_string(std::string_view bytes) {
    return unpack(bytes, kZlibWindow);
}

std::string compress_gzip(std::string_view bytes, int level) {
    return pack(bytes, level, kGzipWindow, kGzipMemoryLevel);
}

std::string decompress_gzip(std::string_view bytes) {
    return unpack(bytes, kGzipWindow);
}

std::string handleSendToServerCompressStrByStr(std::string_view bytes, std::string_view marker) {
    return replace(bytes, kNul, marker);
}

std::string restoreSendToServerCompressStrByStr(std::string_view text, std::string_view marker) {
    return replace(text, marker, kNul);
}

}  // namespace StringUtil
