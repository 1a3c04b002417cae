/*
 * Compresses and inflates bytes through Deflater and Inflater, either a whole buffer at once or as
 * stream objects. StreamCompressor passes the bytes written to it on to an attached output; attach
 * comes first, and finish writes the tail that completes the compressed data. InflateStream has
 * two ways of working: over a source, read pulls and inflates compressed bytes on demand; without
 * one, write inflates into memory, and read and seek then work on that result. Compressed data
 * that stops before its end is handed to Inflater::truncated.
 */
#include "core/Deflate.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "FileCreators.h"
#include "StreamPosition.h"
#include "ZlibCodec.h"
#include "core/Exception.h"

namespace core {
namespace {

// zlib counts in 32 bits: larger buffers go through in pieces of this size.
constexpr size_t kMaxPiece = size_t{1} << 30;
// Size of the output buffer for one inflating step and of one read from a source.
constexpr size_t kChunk = 16 * 1024;

template <class Sink>
void deflate_pieces(Deflater& deflater, const uint8_t* data, size_t size, bool finish, Sink&& sink)
{
    // The body runs at least once, so a finish request reaches the deflater even for an empty
    // buffer. Only the last piece carries it: 2.5 GiB goes through as 1, 1 and 0.5 GiB, with
    // finish on the third.
    do {
        size_t piece = std::min(size, kMaxPiece);
        deflater.run(data, piece, finish && piece == size, sink);
        data += piece;
        size -= piece;
    } while (size > 0);
}

}  // namespace

std::vector<uint8_t> deflate_bytes(const void* data, size_t size, DeflateFormat format, int level)
{
    Deflater deflater(format, level);
    std::vector<uint8_t> out;
    deflate_pieces(deflater, static_cast<const uint8_t*>(data), size, true,
                   [&](const uint8_t* bytes, size_t n) { out.insert(out.end(), bytes, bytes + n); });
    return out;
}

std::vector<uint8_t> inflate_bytes(const void* data, size_t size, DeflateFormat format, uint64_t limit)
{
    Inflater inflater(format, limit);
    const auto* input = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> out;
    uint8_t chunk[kChunk];
    // The end is decided by the compressed data, not by the size, so bytes after it are left
    // unread.
    while (!inflater.finished()) {
        size_t produced = 0;
        size_t used = inflater.run(input, std::min(size, kMaxPiece), chunk, sizeof chunk, produced);
        input += used;
        size -= used;
        out.insert(out.end(), chunk, chunk + produced);
        // A step that neither takes input nor gives output cannot get further, and without this
        // check the loop would not end.
        if (!inflater.finished() && used == 0 && produced == 0) inflater.truncated();
    }
    return out;
}

namespace {

class StreamCompressor : public ObjectRoot, public IStreamCompressor, public IByteStreamInput {
public:
    ~StreamCompressor() override
    {
        try {
            finish();
        } catch (const Exception&) {
            // Release cannot report; callers that care call finish() first.
        }
    }

    void* findInterface(const IID& iid) noexcept override
    {
        return findIn<IStreamCompressor, IByteStream, IByteStreamInput>(this, iid);
    }

    void attach(IByteStream* output, int level, int format) override
    {
        // The previous compression is completed first, while output_ still points at its own
        // stream. This happens before the null check, so a refused call has ended it too.
        finish();
        if (!output) throw IllegalArgumentException(u"output", u"core", u"StreamCompressor", u"no output stream");
        // The deflater is made before the output is stored; if the format or level is refused by
        // an exception, the object stays detached.
        deflater_ = std::make_unique<Deflater>(deflate_format(format), level);
        output_ = output;
        written_ = 0;
    }

    void finish() override
    {
        if (!deflater_) return;
        // Moving the deflater out first makes a repeated call do nothing. That matters when put
        // throws: the later close or destructor does not try the same output again.
        std::unique_ptr<Deflater> deflater = std::move(deflater_);
        deflater->run(nullptr, 0, true, [&](const uint8_t* bytes, size_t n) { put(bytes, n); });
        output_.reset();
    }

    size_t read(void*, size_t) override { throw IOException(u"a stream compressor cannot be read"); }

    size_t write(const void* data, size_t size) override
    {
        if (!deflater_) throw IOException(u"the stream compressor has no output attached");
        // No finish here, so the deflater may hold bytes back until more input comes or finish()
        // is called.
        deflate_pieces(*deflater_, static_cast<const uint8_t*>(data), size, false,
                       [&](const uint8_t* bytes, size_t n) { put(bytes, n); });
        // Counts the uncompressed bytes taken, not those that reached the output, and only once
        // the whole buffer has gone through.
        written_ += size;
        return size;
    }

    uint64_t seek(int64_t offset, SeekOrigin origin) override
    {
        // A zero move from the current place is let through because it is the usual way to ask for
        // the position.
        if (offset != 0 || origin != SeekOrigin::Current) throw IOException(u"a stream compressor cannot seek");
        return written_;
    }
    uint64_t size() override { return written_; }
    void flush() override {}
    void close() override { finish(); }

private:
    void put(const uint8_t* bytes, size_t n)
    {
        // The output may take fewer bytes than offered, so the rest is offered again; a result of
        // zero has to be an error, or this would loop forever.
        while (n > 0) {
            size_t done = output_->write(bytes, n);
            if (done == 0) throw IOException(u"the compressor's output accepts no more bytes");
            bytes += done;
            n -= done;
        }
    }

    std::unique_ptr<Deflater> deflater_;
    ComPtr<IByteStream> output_;
    uint64_t written_ = 0;
};

class InflateStream : public ObjectRoot, public IInflateStream, public IByteStreamInput {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return findIn<IInflateStream, IByteStream, IByteStreamInput>(this, iid);
    }

    // A null source selects the written-bytes way. The format must be set before restart, which
    // builds the inflater from it.
    void attach(IByteStream* source, int format) override
    {
        format_ = deflate_format(format);
        source_ = source;
        restart();
    }

    uint64_t consumed() override { return inflater_ ? inflater_->totalIn() : 0; }
    void setLimit(uint64_t limit) override
    {
        limit_ = limit;
        // The limit is given to an inflater when it is built, so a new one is needed. This drops
        // inflated and read-ahead bytes and resets the position, while the source is not rewound:
        // set the limit before reading or writing.
        restart();
    }

    size_t read(void* buffer, size_t size) override
    {
        if (!source_) {
            // Without a source all compressed data must be written before the first read. If
            // nothing was ever written there is no inflater, and the read gives 0 bytes.
            if (inflater_ && !inflater_->finished()) inflater_->truncated();
            size_t n = position_ < inflated_.size() ? std::min<uint64_t>(size, inflated_.size() - position_) : 0;
            if (n > 0) std::memcpy(buffer, inflated_.data() + position_, n);
            position_ += n;
            return n;
        }
        auto* out = static_cast<uint8_t*>(buffer);
        size_t done = 0;
        // Goes on until the caller's buffer is full or the compressed data ends, so a short count
        // means the end.
        while (done < size && !inflater_->finished()) {
            // The source is read only when the previous input is used up; leftover input waits in
            // input_ for the next call.
            if (inputStart_ == input_.size()) {
                input_.resize(kChunk);
                // The second resize cuts the buffer to what the source really gave, so an empty
                // buffer means that the source has run out too early.
                input_.resize(source_->read(input_.data(), kChunk));
                inputStart_ = 0;
                if (input_.empty()) inflater_->truncated();
            }
            size_t produced = 0;
            size_t used = inflater_->run(input_.data() + inputStart_, input_.size() - inputStart_, out + done,
                                         std::min(size - done, kMaxPiece), produced);
            if (used == 0 && produced == 0 && !inflater_->finished()) inflater_->truncated();
            inputStart_ += used;
            done += produced;
        }
        position_ += done;
        return done;
    }

    size_t write(const void* data, size_t size) override
    {
        if (source_) throw IOException(u"an inflate stream attached to a source cannot be written");
        // Writing works without attach: the first write builds an inflater with the default format
        // and the current limit.
        if (!inflater_) restart();
        const auto* input = static_cast<const uint8_t*>(data);
        size_t left = size;
        uint8_t chunk[kChunk];
        while (left > 0 && !inflater_->finished()) {
            size_t produced = 0;
            size_t used = inflater_->run(input, std::min(left, kMaxPiece), chunk, sizeof chunk, produced);
            inflated_.insert(inflated_.end(), chunk, chunk + produced);
            if (used == 0 && produced == 0 && !inflater_->finished()) inflater_->truncated();
            input += used;
            left -= used;
        }
        // The full size is reported even when the compressed data ended inside this buffer; the
        // bytes after its end are ignored.
        return size;
    }

    uint64_t seek(int64_t offset, SeekOrigin origin) override
    {
        if (source_) {
            if (offset != 0 || origin != SeekOrigin::Current) throw IOException(u"an inflate stream over a source cannot seek");
            return position_;
        }
        position_ = seek_target(offset, origin, position_, inflated_.size(), inflated_.size(), u"inflate stream");
        return position_;
    }

    uint64_t size() override
    {
        // The inflated length is not known until the source has been read through.
        if (source_) throw IOException(u"an inflate stream over a source has no size");
        return inflated_.size();
    }
    void flush() override {}
    void close() override {}

private:
    void restart()
    {
        inflater_ = std::make_unique<Inflater>(format_, limit_);
        input_.clear();
        inputStart_ = 0;
        inflated_.clear();
        position_ = 0;
    }

    DeflateFormat format_ = DeflateFormat::Zlib;
    uint64_t limit_ = kDefaultInflateLimit;
    ComPtr<IByteStream> source_;
    std::unique_ptr<Inflater> inflater_;
    std::vector<uint8_t> input_;  // read ahead from the source
    size_t inputStart_ = 0;
    std::vector<uint8_t> inflated_;  // the written-bytes way
    // Over a source, the count of inflated bytes handed out; otherwise the place in inflated_ that
    // read and seek share.
    uint64_t position_ = 0;
};

}  // namespace

HRESULT create_stream_compressor_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return creator_plain_only<StreamCompressor>(outer, iid, out);
}

HRESULT create_inflate_stream_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return creator_plain_only<InflateStream>(outer, iid, out);
}

ComPtr<IStreamCompressor> create_stream_compressor()
{
    ComPtr<IStreamCompressor> compressor;
    // Turns the result code of the object creator into an exception, so callers get a usable
    // pointer or none at all.
    if (failed(create_stream_compressor_object(nullptr, IStreamCompressor::iid, compressor.putVoid())))
        throw IOException(u"cannot create a stream compressor");
    return compressor;
}

ComPtr<IInflateStream> create_inflate_stream()
{
    ComPtr<IInflateStream> stream;
    if (failed(create_inflate_stream_object(nullptr, IInflateStream::iid, stream.putVoid())))
        throw IOException(u"cannot create an inflate stream");
    return stream;
}

}  // namespace core
