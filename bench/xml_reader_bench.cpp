// XML reader throughput: walks an XML file node by node as an importer does (element names,
// attributes, text) and prints MB/s, the best of several walks over the bytes held in memory: with
// one reader, and with the content of the sheetData element read in pieces of rows on the import
// threads (TABRA_IMPORT_THREADS) from a stream over the bytes.
//   xml_reader_bench FILE [WALKS=5]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Settings.h"
#include "core/Stream.h"
#include "xml2/XmlParallelContent.h"
#include "xml2/XmlReader.h"

namespace {

// What a walk touched: the nodes and a checksum that keeps the reads from being dropped.
struct Touched {
    size_t nodes = 0;
    size_t checksum = 0;
};

void touch(xml2::IXmlReader& reader, Touched& touched)
{
    ++touched.nodes;
    switch (reader.nodeType()) {
    case xml2::XmlNodeType::StartElement:
        touched.checksum += reader.localName().size();
        for (uint32_t i = 0; i < reader.attributeCount(); ++i) touched.checksum += reader.attributeValue(i).size();
        break;
    case xml2::XmlNodeType::Text: touched.checksum += reader.value().size(); break;
    default: break;
    }
}

Touched walk(const std::string& bytes)
{
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(bytes.data(), bytes.size(), {});
    Touched touched;
    while (reader->next()) touch(*reader, touched);
    return touched;
}

// The pieces' nodes touched on the workers, their counts summed in order.
class TouchPieces final : public xml2::XmlPieceReader {
public:
    explicit TouchPieces(Touched& touched) : touched_(touched) {}
    struct Result : xml2::XmlPieceResult {
        Touched touched;
    };
    std::unique_ptr<xml2::XmlPieceResult> read(xml2::IXmlReader& piece) override
    {
        auto result = std::make_unique<Result>();
        while (piece.next()) touch(piece, result->touched);
        return result;
    }
    void take(std::unique_ptr<xml2::XmlPieceResult> result) override
    {
        const Touched& piece = static_cast<Result&>(*result).touched;
        touched_.nodes += piece.nodes;
        touched_.checksum += piece.checksum;
    }

private:
    Touched& touched_;
};

// A read-only stream over the bytes held, as an archive's entry hands its bytes out.
class HeldBytes : public core::ObjectRoot, public core::IByteStream {
public:
    explicit HeldBytes(const std::string& bytes) : bytes_(bytes) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void* buffer, size_t size) override
    {
        const size_t n = std::min(size, bytes_.size() - position_);
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }
    size_t write(const void*, size_t) override { throw core::IOException(u"read-only"); }
    uint64_t seek(int64_t, core::SeekOrigin) override { throw core::IOException(u"not seekable"); }
    uint64_t size() override { return bytes_.size(); }
    void flush() override {}
    void close() override {}

private:
    const std::string& bytes_;
    size_t position_ = 0;
};

Touched walkInPieces(const std::string& bytes)
{
    auto reader = xml2::create_xml_reader();
    core::ComPtr<core::IByteStream> stream(new core::Object<HeldBytes>(bytes));
    reader->open(stream.get(), {}, 0);
    Touched touched;
    TouchPieces pieces(touched);
    xml2::XmlPieceOptions options;
    options.cutAfter = "row";
    while (reader->next()) {
        touch(*reader, touched);
        if (reader->nodeType() == xml2::XmlNodeType::StartElement && reader->localName() == u"sheetData" &&
            xml2::read_content_in_pieces(*reader, pieces, options))
            touch(*reader, touched);
    }
    return touched;
}

double thread_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The best of the walks, in seconds; busy: the calling thread's processor time in that walk.
double best_of(int walks, const std::function<Touched()>& walk, Touched& touched, double& busy)
{
    double best = 0;
    for (int i = 0; i < walks; ++i) {
        auto start = std::chrono::steady_clock::now();
        const double started = thread_seconds();
        touched = walk();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (i == 0 || seconds < best) {
            best = seconds;
            busy = thread_seconds() - started;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: xml_reader_bench FILE [WALKS]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "xml_reader_bench: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int walks = argc > 2 ? std::atoi(argv[2]) : 5;
    try {
        Touched alone;
        double busy = 0;
        const double seconds = best_of(walks, [&] { return walk(bytes); }, alone, busy);
        const auto size = static_cast<double>(bytes.size());
        std::printf("velkor XmlReader: %.1f MB/s (%.1f MB, %zu nodes, best of %d walks, checksum %zu)\n",
                    size / seconds / 1e6, size / 1e6, alone.nodes, walks, alone.checksum);
        Touched inPieces;
        const double piecesSeconds = best_of(walks, [&] { return walkInPieces(bytes); }, inPieces, busy);
        std::printf("velkor XmlReader, sheetData in pieces on %d threads: %.1f MB/s (%.0f ms, the calling thread busy "
                    "%.0f ms; %zu nodes, checksum %zu%s)\n",
                    core::settings().effectiveImportThreads(), size / piecesSeconds / 1e6, piecesSeconds * 1e3,
                    busy * 1e3, inPieces.nodes, inPieces.checksum,
                    inPieces.nodes == alone.nodes && inPieces.checksum == alone.checksum ? ""
                                                                                         : ", NOT the one reader's");
    } catch (const core::Exception& e) {
        std::fprintf(stderr, "xml_reader_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
