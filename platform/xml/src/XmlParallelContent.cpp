// Reading an element's content in pieces: the calling thread reads on with the element's reader to the
// first cut after the nodes it has parsed ahead, then cuts the rest of the input into pieces, which workers
// read each with a reader of its own, and takes their results in order; it hands the input after the content
// back to the reader, or, from the first piece that failed, reads on with the reader alone.
#include "xml2/XmlParallelContent.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Settings.h"
#include "XmlContentCutter.h"
#include "XmlReaderScannerAccess.h"
#include "XmlScanner.h"

namespace xml2 {

namespace {

// Pieces cut and not yet taken beyond one per worker: enough for a worker to find its next piece
// cut while the caller takes finished ones, few enough that the bytes in flight stay small.
constexpr size_t kPiecesAhead = 2;

// The pieces the element's reader reads alone (after a failed piece) end after a child's end, once they have
// given about as many nodes as this many bytes of input hold.
constexpr size_t kBytesPerNode = 16;

// The element's reader to the first cut after the nodes it has parsed ahead, or, read alone, in pieces of
// about a number of nodes; next() is false after the last node of the piece or before the element's end.
class ContentView : public core::ObjectRoot, public IXmlReader, public IXmlReaderUtf8 {
public:
    // nodes: 0 for the view to the first cut.
    ContentView(IXmlReader& reader, IXmlReaderUtf8& utf8, IXmlReaderScannerAccess& pieces, size_t nodes)
        : reader_(reader), utf8_(utf8), pieces_(pieces), nodes_(nodes)
    {
    }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IXmlReader, IXmlReaderUtf8>(this, iid); }

    // The reader stands on the element's end, or at the input's end.
    bool contentEnded() const { return contentEnded_; }
    // Goes on with the next piece.
    void restart()
    {
        ended_ = false;
        given_ = 0;
    }

    bool next() override
    {
        if (ended_) return false;
        const bool pieceDone = nodes_ == 0 ? pieces_.atCut() : depth_ == 0 && given_ >= nodes_;
        if (pieceDone || !reader_.next()) return end(!pieceDone);
        ++given_;
        const XmlNodeType type = reader_.nodeType();
        if (type == XmlNodeType::StartElement) ++depth_;
        if (type == XmlNodeType::EndElement && depth_-- == 0) return end(true);
        return true;
    }
    XmlNodeType nodeType() override { return ended_ ? XmlNodeType::None : reader_.nodeType(); }
    std::u16string_view name() override { return reader_.name(); }
    std::u16string_view localName() override { return reader_.localName(); }
    std::u16string_view value() override { return reader_.value(); }
    bool isWhitespace() override { return !ended_ && reader_.isWhitespace(); }
    bool isText() override { return !ended_ && reader_.isText(); }
    uint32_t attributeCount() override { return reader_.attributeCount(); }
    std::u16string_view attributeName(uint32_t index) override { return reader_.attributeName(index); }
    bool getAttribute(std::u16string_view qualifiedName, std::u16string& value) override
    {
        return reader_.getAttribute(qualifiedName, value);
    }
    std::u16string_view attributeValue(uint32_t index) override { return reader_.attributeValue(index); }
    void skip() override
    {
        if (ended_ || reader_.nodeType() != XmlNodeType::StartElement) return;
        reader_.skip();
        --depth_;
    }
    void setWhitespaceDelivered(bool delivered) override { reader_.setWhitespaceDelivered(delivered); }
    void open(IUnknown*, const XmlReaderSettings&, uint32_t) override { refuseInput(); }
    void openBuffer(const void*, size_t, const XmlReaderSettings&) override { refuseInput(); }

    std::string_view nameUtf8() override { return utf8_.nameUtf8(); }
    std::string_view localNameUtf8() override { return utf8_.localNameUtf8(); }
    std::string_view valueUtf8() override { return utf8_.valueUtf8(); }
    std::string_view attributeNameUtf8(uint32_t index) override { return utf8_.attributeNameUtf8(index); }
    std::string_view attributeValueUtf8(uint32_t index) override { return utf8_.attributeValueUtf8(index); }
    bool getAttributeUtf8(std::string_view qualifiedName, std::string_view& value) override
    {
        return utf8_.getAttributeUtf8(qualifiedName, value);
    }

private:
    bool end(bool contentEnded)
    {
        ended_ = true;
        contentEnded_ = contentEnded;
        return false;
    }
    [[noreturn]] static void refuseInput()
    {
        throw core::IllegalArgumentException(u"input", u"xml2", u"XmlReader", u"the reader of a piece has its input");
    }

    IXmlReader& reader_;
    IXmlReaderUtf8& utf8_;
    IXmlReaderScannerAccess& pieces_;
    size_t nodes_;
    size_t depth_ = 0;  // of the node, in the content
    size_t given_ = 0;
    bool ended_ = false;
    bool contentEnded_ = false;
};

// A view, counted as the reader of a piece may count it.
struct CountedView {
    CountedView(IXmlReader& reader, IXmlReaderUtf8& utf8, IXmlReaderScannerAccess& pieces, size_t nodes)
        : view(new core::Object<ContentView>(reader, utf8, pieces, nodes)), held(static_cast<IXmlReader*>(view))
    {
    }
    ContentView* view;
    core::ComPtr<IXmlReader> held;
};

// Reads one piece with the view on this thread, passes over what read left of it and takes the result.
void read_on_caller(XmlPieceReader& pieces, const CountedView& counted)
{
    std::unique_ptr<XmlPieceResult> result = pieces.read(*counted.held);
    while (counted.view->next()) {
    }
    pieces.take(std::move(result));
}

// A piece on its way: cut, read by a worker, taken.
struct PieceJob {
    enum class Outcome : uint8_t { Waiting, Read, Failed };
    XmlContentPiece piece;
    Outcome outcome = Outcome::Waiting;  // under the workers' lock
    std::unique_ptr<XmlPieceResult> result;
    ptrdiff_t stoppedAt = -1;  // where the piece's reader stopped before the element's end tag
    int stopLine = 0;
    int stopColumn = 0;
};

class PieceWorkers {
public:
    PieceWorkers(unsigned threads, XmlPieceReader& pieces, XmlContentPlace place, XmlReadingOptions options)
        : pieces_(pieces), place_(std::move(place)), options_(std::move(options))
    {
        try {
            for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
        } catch (...) {
            stop();
            throw;
        }
    }
    ~PieceWorkers() { stop(); }
    PieceWorkers(const PieceWorkers&) = delete;
    PieceWorkers& operator=(const PieceWorkers&) = delete;

    void post(std::shared_ptr<PieceJob> job)
    {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    void waitFor(const PieceJob& job)
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return job.outcome != PieceJob::Outcome::Waiting; });
    }

    // Drops the pieces no worker has begun and joins the workers.
    void stop()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }

private:
    void work()
    {
        for (;;) {
            std::shared_ptr<PieceJob> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            const bool read = readPiece(*job);
            {
                std::lock_guard lock(mutex_);
                job->outcome = read ? PieceJob::Outcome::Read : PieceJob::Outcome::Failed;
            }
            done_.notify_all();
        }
    }

    // Whatever fails here fails the piece, for the element's reader to read it again.
    bool readPiece(PieceJob& job) noexcept
    {
        try {
            XmlContentPlace place = place_;
            place.line = job.piece.line;
            place.column = job.piece.column;
            auto scanner = std::make_unique<XmlScanner>(job.piece.bytes.data(), job.piece.bytes.size(), place,
                                                        XmlSourceOptions{options_.documentName, {}});
            XmlScanner& source = *scanner;
            core::ComPtr<IXmlReader> reader = create_xml_reader(std::move(scanner), options_);
            job.result = pieces_.read(*reader);
            while (reader->next()) {
            }
            if (!source.endedInContent()) return false;
            job.stoppedAt = source.stoppedAt();
            if (job.stoppedAt >= 0) source.stopPlace(job.stopLine, job.stopColumn);
            return true;
        } catch (...) {
            job.result.reset();
            return false;
        }
    }

    XmlPieceReader& pieces_;
    const XmlContentPlace place_;
    const XmlReadingOptions options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<PieceJob>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// Turns the scanner's cutting off however the call ends.
struct CuttingGuard {
    XmlScanner& scanner;
    ~CuttingGuard() { scanner.stopCutting(); }
};

}  // namespace

bool read_content_in_pieces(IXmlReader& reader, XmlPieceReader& pieces, const XmlPieceOptions& options)
{
    const auto split = core::query<IXmlReaderScannerAccess>(&reader);
    const auto utf8 = core::query<IXmlReaderUtf8>(&reader);
    XmlScanner* scanner = split && utf8 ? split->scannerOnStartElement() : nullptr;
    const auto asked = options.threads != 0 ? options.threads : static_cast<unsigned>(core::settings().effectiveImportThreads());
    const unsigned threads = std::min(asked, static_cast<unsigned>(core::kMaxImportThreads));
    if (!scanner || threads <= 1 || options.cutAfter.empty()) return false;

    const std::string elementName(utf8->nameUtf8());
    const size_t colon = elementName.find(':');
    const std::string childName =
        (colon == std::string::npos ? std::string() : elementName.substr(0, colon + 1)) + std::string(options.cutAfter);
    const size_t nodesAlone = std::max<size_t>(1, options.pieceSize / kBytesPerNode);

    // What the reader has parsed ahead, and on to the first cut, on this thread.
    {
        CuttingGuard guard{*scanner};
        scanner->cutAfterChildren(split->depth());
        const CountedView first(reader, *utf8, *split, 0);
        read_on_caller(pieces, first);
        if (first.view->contentEnded()) return true;
    }

    const XmlContentPlace place = scanner->contentPlace();
    XmlContentCutter cutter(scanner->unconsumed(), scanner->stream(), scanner->inputEnded(), place.line, place.column,
                            elementName, childName, options.pieceSize);
    PieceWorkers workers(threads, pieces, place, split->readingOptions());
    std::deque<std::shared_ptr<PieceJob>> cut;
    // The input from piece index on, from offset in it, goes back to the scanner.
    auto handBack = [&](size_t index, size_t offset, int line, int column) {
        workers.stop();
        std::string bytes;
        for (size_t i = index; i < cut.size(); ++i) bytes.append(cut[i]->piece.bytes, i == index ? offset : 0);
        scanner->resume(cutter.rest(std::move(bytes)), line, column);
    };
    for (;;) {
        while (cut.size() < threads + kPiecesAhead) {
            auto job = std::make_shared<PieceJob>();
            if (!cutter.next(job->piece)) break;
            if (job->piece.end == XmlContentPiece::End::TooLarge) job->outcome = PieceJob::Outcome::Failed;
            else workers.post(job);
            cut.push_back(std::move(job));
        }
        if (cut.empty()) {  // the content goes on to the input's end
            handBack(0, 0, cutter.line(), cutter.column());
            reader.next();
            return true;
        }
        PieceJob& front = *cut.front();
        workers.waitFor(front);
        if (front.outcome == PieceJob::Outcome::Failed) {
            handBack(0, 0, front.piece.line, front.piece.column);
            for (const CountedView alone(reader, *utf8, *split, nodesAlone); !alone.view->contentEnded();
                 alone.view->restart())
                read_on_caller(pieces, alone);
            return true;
        }
        if (front.stoppedAt >= 0 || front.piece.end != XmlContentPiece::End::Cut) {  // the content ends here
            if (front.stoppedAt >= 0) handBack(0, static_cast<size_t>(front.stoppedAt), front.stopLine, front.stopColumn);
            else handBack(1, 0, cutter.line(), cutter.column());
            pieces.take(std::move(front.result));
            reader.next();
            return true;
        }
        pieces.take(std::move(front.result));
        cut.pop_front();
    }
}

}  // namespace xml2
