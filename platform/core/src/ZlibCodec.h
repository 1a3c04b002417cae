#pragma once
// Thin owners of zlib's deflate and inflate states with checked results. Failures raise
// core::FileException (code 8) naming what went wrong and after how many bytes.
#include <zlib.h>

#include <cstddef>
#include <cstdint>

#include "core/Deflate.h"

namespace core {

// The format named by an interface argument; another value raises IllegalArgumentException.
DeflateFormat deflate_format(int value);

class Deflater {
public:
    Deflater(DeflateFormat format, int level);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Compresses input into out; sink(out, n) takes each full or last piece of output.
    template <class Sink>
    void run(const uint8_t* input, size_t size, bool finish, Sink&& sink)
    {
        stream_.next_in = const_cast<Bytef*>(input);
        stream_.avail_in = static_cast<uInt>(size);
        for (;;) {
            uint8_t out[16384];
            stream_.next_out = out;
            stream_.avail_out = sizeof out;
            int result = deflate(&stream_, finish ? Z_FINISH : Z_NO_FLUSH);
            check(result);
            size_t produced = sizeof out - stream_.avail_out;
            if (produced > 0) sink(out, produced);
            if (finish ? result == Z_STREAM_END : stream_.avail_in == 0 && stream_.avail_out > 0) return;
        }
    }

private:
    void check(int result) const;
    z_stream stream_{};
};

class Inflater {
public:
    Inflater(DeflateFormat format, uint64_t limit);
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Inflates from input into out; answers the input bytes used and sets produced. Stops at the
    // end of the compressed data, when out is full or when the input is used up.
    size_t run(const uint8_t* input, size_t size, uint8_t* out, size_t outSize, size_t& produced);
    bool finished() const noexcept { return finished_; }
    uint64_t totalIn() const noexcept { return stream_.total_in; }
    // Raises the truncation error (the input ended before the compressed data did).
    [[noreturn]] void truncated() const;

private:
    z_stream stream_{};
    uint64_t limit_;
    bool finished_ = false;
};

}  // namespace core
