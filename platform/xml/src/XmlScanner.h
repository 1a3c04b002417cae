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

class XmlScanner final : public XmlNodeSource {
public:
    XmlScanner(core::ComPtr<core::IByteStream> stream, const char* buffer, size_t size, XmlSourceOptions options);
    ~XmlScanner() override;
    XmlScanner(const XmlScanner&) = delete;
    XmlScanner& operator=(const XmlScanner&) = delete;

    bool fill(XmlNodeBatch& batch) override;
    void raiseFailure() const override;
    int parserLine() const override;
    int parserColumn() const override;

private:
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

    void step();
    void prolog();
    void content();
    void epilog();
    void begin();
    const char* declaration(const char* start);
    void startTag();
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
    void place(const char* at, int& line, int& column);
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

    std::unique_ptr<XmlPushParser> handedOver_;
    size_t skipNodes_ = 0;  // of the push parser's first nodes, which this scanner gave already
};

}  // namespace xml2
