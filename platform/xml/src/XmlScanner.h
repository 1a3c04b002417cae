#pragma once
// The reader's own parser of XML 1.0 with namespaces, in UTF-8: scans the bytes of a buffer, or of
// a byte stream read in large blocks, and fills the batch with the same nodes, errors and limits
// as the libxml2 push parser behind it. An input that declares another encoding or version, holds
// a document type, or has something else than comments and instructions before its root element
// is handed to that parser from its first byte (the bytes read so far are kept until the root
// element starts), and the nodes already given are not given again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exception.h"
#include "XmlNameTable.h"
#include "XmlNodeSource.h"

namespace xml2 {

class XmlPushParser;

// Where a scanner stands in the content of an element: the elements open from the root (the
// element itself last) with the namespace bindings in scope, and the line and the characters
// before the place on its line.
struct XmlContentPlace {
    struct Element {
        std::string prefix;  // empty without one
        std::string local;
        uint32_t bindings;   // namespace declarations it brought into scope
        int line;            // of its start tag
    };
    struct Binding {
        bool prefixed;  // false for the default namespace
        std::string prefix;
        std::string uri;
    };
    std::vector<Element> open;
    std::vector<Binding> bindings;
    int line = 1;
    int column = 0;
};

// Line and column brought from the place from to the place to, counting characters, not bytes:
// column counts the characters before the place on its line.
void xml_track(const char* from, const char* to, int& line, int& column);

class XmlScanner final : public XmlNodeSource {
public:
    XmlScanner(core::ComPtr<core::IByteStream> stream, const char* buffer, size_t size, XmlSourceOptions options);
    // A scanner of a piece of an element's content in memory, from the place given on: it ends before an end tag
    // of the element, and at the end of the bytes where it stands in the element's content outside any construct
    // (elsewhere the end of the bytes is the input's end, and fails as there).
    XmlScanner(const char* piece, size_t size, const XmlContentPlace& place, XmlSourceOptions options);
    ~XmlScanner() override;
    XmlScanner(const XmlScanner&) = delete;
    XmlScanner& operator=(const XmlScanner&) = delete;

    bool fill(XmlNodeBatch& batch) override;
    void raiseFailure() const override;
    int parserLine() const override;
    int parserColumn() const override;

    // ---- reading an element's content in pieces ----

    // Reads a stream with its own rules: its input can be handed out.
    bool handsOutInput() const { return stream_ && !handedOver_; }
    size_t depth() const { return open_.size(); }
    // From now on a fill ends after the end tag of each child of the open element of that depth.
    void cutAfterChildren(size_t depth) { cutDepth_ = depth; }
    void stopCutting() { cutDepth_ = kNoCut; }
    // The last fill ended after a child's end tag, as cutAfterChildren asked.
    bool atCut() const { return atCut_ && !ended_; }
    // Where it stands: past the bytes it has taken.
    XmlContentPlace contentPlace();
    // The bytes read from the stream and not yet taken, and the stream, which goes on after them.
    std::string_view unconsumed() const { return {pos_, static_cast<size_t>(end_ - pos_)}; }
    const core::ComPtr<core::IByteStream>& stream() const { return stream_; }
    bool inputEnded() const { return eof_; }
    // Goes on with that input, which starts at that line and column, at the place it stands in the content.
    void resume(core::ComPtr<core::IByteStream> input, int line, int column);
    // A piece's scanner: it ended at the end of its bytes or before the element's end tag, without failing.
    bool endedInContent() const { return ended_ && !failure_.set && pieceDepth_ != 0; }
    // Where it ended before the element's end tag, as an offset in its bytes; -1 if it did not.
    ptrdiff_t stoppedAt() const { return stoppedAt_ ? stoppedAt_ - data_ : -1; }
    // Line and column of the place where it ended before the element's end tag.
    void stopPlace(int& line, int& column);

private:
    static constexpr size_t kNoCut = ~size_t(0);

    struct NeedMore {};  // the bytes at hand end inside a construct; thrown before it is taken
    struct Stopped {};   // the failure is set
    enum class Place : uint8_t { Prolog, Content, Epilog };
    struct Failure {
        bool set = false;
        int code = 0;
        int line = 0;
        int column = 0;
        std::u16string message;
        std::shared_ptr<const core::Exception> inner;
    };
    struct Binding {
        const char* prefix;  // null for the default namespace
        std::string uri;
    };
    struct OpenElement {
        const char* prefix;
        const char* local;
        uint32_t nameSize;  // of the qualified name
        uint32_t localSize;
        uint32_t bindings;  // namespace declarations it brought into scope
        int line;
    };
    struct RawAttribute {
        const char* name;
        size_t nameSize;
        const char* colon;  // the first colon of the name, if it has colons
        uint32_t colons;
        const char* value;
        size_t valueSize;
    };
    struct Attribute {
        const char* prefix;
        const char* local;
        bool declaration;
    };
    // Where a start tag's attributes end: at its '>' or "/>", or where the push parser cuts it.
    struct TagEnd {
        const char* at;
        bool empty;       // "/>"
        bool missingEnd;  // no '>' before the next name
    };

    void step();
    void prolog();
    void content();
    void epilog();
    void begin();
    const char* declaration(const char* start);
    void startTag();
    TagEnd scanAttributes(const char* start, const char* nameEnd, std::string_view qualified);
    const char* scanAttribute(const char* start, const char* attributeName, const char* attributeEnd, uint32_t& declared);
    const char* closingQuote(const char* start, const char* value, char quote);
    void resolveAttributes();
    void checkPrefixes(const char* prefix, const char* local, const char* tagEnd);
    void storeAttributes(XmlBatchNode& node);
    [[noreturn]] void failUnfinished(const char* at, std::string_view qualified);
    void endTag();
    bool closes(const char* at, const OpenElement& element) const;
    void text();
    void cdata();
    void comment();
    void instruction();
    const char* takeMarkupCharacter(const char* at, const char* what);
    void bang();

    // Bytes at hand: true when the byte at `at` is; false at the end of the input; NeedMore else.
    bool have(const char* at) const
    {
        if (at < end_) return true;
        if (!eof_) throw NeedMore{};
        return false;
    }
    const char* scanName(const char* at);
    const char* skipSpaces(const char* at);
    const char* reference(const char* at, const char* limit, bool streaming, std::string& into);
    const char* character(const char* at, const char* limit, bool streaming, const char* what);
    std::pair<const char*, const char*> splitName(std::string_view name, const char* colon, uint32_t colons);
    std::string_view normaliseValue(const char* value, size_t size);
    const Binding* boundTo(const char* prefix) const;
    void checkDeclaration(const char* prefix, std::string_view uri, const char* at);

    XmlBatchNode& push(XmlNodeType type, const char* prefix, const char* name);
    XmlBatchNode& openText();
    void appendText(const char* from, const char* to);
    uint32_t store(std::string_view bytes);

    void refill();
    size_t readInput(char* into, size_t size);
    void track(const char* at);
    [[noreturn]] void fail(const char* at, int code, std::u16string message);
    [[noreturn]] void failUtf8(const char* at, bool streaming);
    void handOver();
    bool fillHandedOver(XmlNodeBatch& batch);

    core::ComPtr<core::IByteStream> stream_;
    const char* origin_;  // a bound buffer as given
    size_t originSize_;
    XmlSourceOptions options_;
    std::vector<char> own_;  // the bytes read from the stream, not yet consumed
    const char* data_;
    const char* pos_;  // the first byte not yet taken
    const char* end_;
    bool eof_;
    const char* tracked_;  // line and column below are of this place
    int line_ = 1;
    int column_ = 0;  // characters before the tracked place on its line

    Place place_ = Place::Prolog;
    bool started_ = false;  // past the byte order mark and the declaration
    bool inCData_ = false;
    uint32_t cdataFrom_ = 0;  // the size of the text before the CDATA section being read
    bool cdataBlank_ = true;
    bool ended_ = false;
    Failure failure_;
    XmlNodeBatch* batch_ = nullptr;
    size_t given_ = 0;  // nodes given before the current fill

    XmlNameTable names_;
    const char* xmlns_;
    const char* xml_;
    std::vector<Binding> bindings_;
    std::vector<OpenElement> open_;
    std::vector<RawAttribute> raw_;
    std::vector<Attribute> attributes_;
    std::vector<uint32_t> offsets_;
    const char* colon_ = nullptr;  // of the name scanName read last
    uint32_t colons_ = 0;
    std::string value_;

    size_t cutDepth_ = kNoCut;
    bool atCut_ = false;
    size_t pieceDepth_ = 0;  // of a piece's scanner: the depth of the element whose content it reads
    const char* stoppedAt_ = nullptr;

    std::unique_ptr<XmlPushParser> handedOver_;
    size_t skipNodes_ = 0;  // of the push parser's first nodes, which this scanner gave already
};

}  // namespace xml2
