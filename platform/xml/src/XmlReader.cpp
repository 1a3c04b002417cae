// The pull reader over libxml2's xmlTextReader.
#include "xml2/XmlReader.h"

#include <libxml/parserInternals.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Exception.h"
#include "core/Stream.h"
#include "core/TextOutput.h"
#include "XmlInputGuard.h"
#include "core/Utf.h"
#include "xml2/XmlException.h"

namespace xml2 {

namespace {

// No network access, CDATA sections as text, and short texts kept inside their nodes (the reader
// never changes the parser's tree). Deliberately absent: XML_PARSE_NOENT (entity substitution),
// XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR and XML_PARSE_DTDVALID (loading a DTD), XML_PARSE_XINCLUDE,
// and XML_PARSE_HUGE, which would lift the parser's limits on the size of values and names and on
// the nesting depth (256 levels).
constexpr int kParserOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_COMPACT;

static_assert(kMaxXmlValueSize == XML_MAX_TEXT_LENGTH, "the reader's value limit is the parser's");

const char* chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

std::u16string number(long long n) { return core::utf8_to_utf16(std::to_string(n)); }

void init_parser()
{
    static std::once_flag once;
    std::call_once(once, xmlInitParser);
}

class XmlReader : public core::ObjectRoot, public IXmlReader {
public:
    XmlReader() { init_parser(); }
    ~XmlReader() override { unbind(); }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IXmlReader>(this, iid); }

    bool next() override
    {
        if (!reader_ || ended_) return false;
        moved();
        if (pendingEnd_) {
            pendingEnd_ = false;
            type_ = XmlNodeType::EndElement;
            return true;
        }
        for (;;) {
            int result = positioned_ ? positionResult_ : parserCall([this] { return xmlTextReaderRead(reader_); });
            positioned_ = false;
            check(result);
            if (result == 0) {
                ended_ = true;
                type_ = XmlNodeType::None;
                return false;
            }
            if (accept()) return true;
        }
    }

    XmlNodeType nodeType() override { return type_; }

    std::u16string_view name() override
    {
        if (!nameLoaded_) {
            nameLoaded_ = true;
            name_ = hasName() ? core::utf8_to_utf16(chars(xmlTextReaderConstName(reader_))) : std::u16string();
        }
        return name_;
    }

    std::u16string_view localName() override
    {
        if (!localNameLoaded_) {
            localNameLoaded_ = true;
            localName_ = hasName() ? core::utf8_to_utf16(chars(xmlTextReaderConstLocalName(reader_))) : std::u16string();
        }
        return localName_;
    }

    std::u16string_view value() override
    {
        if (!valueLoaded_) {
            valueLoaded_ = true;
            bool hasValue = type_ == XmlNodeType::Text || type_ == XmlNodeType::Whitespace ||
                            type_ == XmlNodeType::Comment || type_ == XmlNodeType::ProcessingInstruction;
            convertValue(hasValue ? xmlTextReaderConstValue(reader_) : nullptr, value_);
        }
        return value_;
    }

    bool isWhitespace() override { return type_ == XmlNodeType::Whitespace; }
    bool isText() override { return type_ == XmlNodeType::Text || type_ == XmlNodeType::Whitespace; }

    uint32_t attributeCount() override
    {
        loadAttributes();
        return static_cast<uint32_t>(attributeCount_);
    }

    std::u16string_view attributeName(uint32_t index) override { return attribute(index).name; }
    std::u16string_view attributeValue(uint32_t index) override { return attribute(index).value; }

    bool getAttribute(std::u16string_view qualifiedName, std::u16string& value) override
    {
        loadAttributes();
        for (size_t i = 0; i < attributeCount_; ++i) {
            if (attributes_[i].name != qualifiedName) continue;
            value = attributes_[i].value;
            return true;
        }
        return false;
    }

    void skip() override
    {
        if (type_ != XmlNodeType::StartElement) return;
        name();
        localName();
        if (pendingEnd_) {
            pendingEnd_ = false;
        } else {
            int result = parserCall([this] { return xmlTextReaderNext(reader_); });
            check(result);
            positioned_ = true;
            positionResult_ = result;
        }
        type_ = XmlNodeType::EndElement;
        valueLoaded_ = false;
        attributesLoaded_ = false;
    }

    void setWhitespaceDelivered(bool delivered) override { whitespaceDelivered_ = delivered; }

    void open(IUnknown* input, const XmlReaderSettings& settings, uint32_t) override
    {
        auto stream = core::query<core::IByteStream>(input);
        if (!stream)
            throw core::IllegalArgumentException(u"input", u"xml2", u"XmlReader", u"the input is not a byte stream");
        bind(settings);
        stream_ = std::move(stream);
        makeParser();
    }

    void openBuffer(const void* data, size_t size, const XmlReaderSettings& settings) override
    {
        bind(settings);
        buffer_ = static_cast<const char*>(data);
        bufferLeft_ = size;
        makeParser();
    }

private:
    // Sends the errors that the parser raises outside the reader's own channel (of character
    // conversion and of input) to this reader for one parser call; the thread's handlers return
    // afterwards. Setting the handlers is dear, so once the input is known to be UTF-8, which the
    // parser reads without conversion, only the calls that read input are routed.
    class ErrorRoute {
    public:
        explicit ErrorRoute(XmlReader* reader)
            : structured_(xmlStructuredError), structuredContext_(xmlStructuredErrorContext),
              generic_(xmlGenericError), genericContext_(xmlGenericErrorContext)
        {
            xmlSetStructuredErrorFunc(reader, onError);
            xmlSetGenericErrorFunc(reader, onGenericError);
        }
        ~ErrorRoute()
        {
            xmlSetStructuredErrorFunc(structuredContext_, structured_);
            xmlSetGenericErrorFunc(genericContext_, generic_);
        }
        ErrorRoute(const ErrorRoute&) = delete;
        ErrorRoute& operator=(const ErrorRoute&) = delete;

    private:
        xmlStructuredErrorFunc structured_;
        void* structuredContext_;
        xmlGenericErrorFunc generic_;
        void* genericContext_;
    };

    // Runs one parser call under the error route (readInput opens it when the call reads input).
    template <class Call>
    std::invoke_result_t<Call&> parserCall(Call call)
    {
        if (converting_) route_.emplace(this);
        struct Closer {
            std::optional<ErrorRoute>& route;
            ~Closer() { route.reset(); }
        } closer{route_};
        return call();
    }

    struct Attribute {
        std::u16string name;
        std::u16string value;
    };
    struct ParserError {
        bool set = false;
        int code = 0;
        int line = 0;
        int column = 0;
        bool inEntity = false;
        std::u16string message;
    };

    void bind(const XmlReaderSettings& settings)
    {
        unbind();
        documentName_ = settings.documentName;
        documentNameUtf8_ = core::utf16_to_utf8(settings.documentName);
        version_ = settings.version;
        valueLimit_ = settings.maxValueSize == 0 || settings.maxValueSize > kMaxXmlValueSize ? kMaxXmlValueSize
                                                                                              : settings.maxValueSize;
        ignoreComments_ = settings.ignoreComments;
        ignoreProcessingInstructions_ = settings.ignoreProcessingInstructions;
        allowDocumentType_ = settings.allowDocumentType;
        whitespaceDelivered_ = true;
    }

    // Makes the parser over the bound input; its errors from here on are ours to report.
    void makeParser()
    {
        reader_ = parserCall([this] { return xmlReaderForIO(readInput, nullptr, this, url(), nullptr, kParserOptions); });
        if (!reader_) check(-1);
        xmlTextReaderSetStructuredErrorHandler(reader_, onError, this);
        check(1);
    }

    void unbind()
    {
        if (reader_) xmlFreeTextReader(reader_);
        reader_ = nullptr;
        stream_.reset();
        buffer_ = nullptr;
        bufferLeft_ = 0;
        inputError_.reset();
        guard_ = {};
        error_ = {};
        type_ = XmlNodeType::None;
        pendingEnd_ = positioned_ = ended_ = documentChecked_ = false;
        converting_ = true;
        moved();
    }

    // The parser's name of the input; errors in the document name it, errors inside entities do not.
    const char* url() const { return documentNameUtf8_.empty() ? "input" : documentNameUtf8_.c_str(); }

    void moved()
    {
        nameLoaded_ = localNameLoaded_ = valueLoaded_ = attributesLoaded_ = false;
    }

    bool hasName() const
    {
        return type_ == XmlNodeType::StartElement || type_ == XmlNodeType::EndElement ||
               type_ == XmlNodeType::ProcessingInstruction || type_ == XmlNodeType::EntityReference ||
               type_ == XmlNodeType::DocumentType;
    }

    // Takes the parser's current node as the reader's; false for a node that is not delivered.
    bool accept()
    {
        if (!documentChecked_) checkDocument();
        switch (xmlTextReaderNodeType(reader_)) {
        case XML_READER_TYPE_ELEMENT:
            type_ = XmlNodeType::StartElement;
            pendingEnd_ = xmlTextReaderIsEmptyElement(reader_) == 1;
            return true;
        case XML_READER_TYPE_END_ELEMENT: type_ = XmlNodeType::EndElement; return true;
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_CDATA: type_ = XmlNodeType::Text; return true;
        case XML_READER_TYPE_WHITESPACE:
        case XML_READER_TYPE_SIGNIFICANT_WHITESPACE: type_ = XmlNodeType::Whitespace; return whitespaceDelivered_;
        case XML_READER_TYPE_COMMENT: type_ = XmlNodeType::Comment; return !ignoreComments_;
        case XML_READER_TYPE_PROCESSING_INSTRUCTION:
            type_ = XmlNodeType::ProcessingInstruction;
            return !ignoreProcessingInstructions_;
        case XML_READER_TYPE_ENTITY_REFERENCE: type_ = XmlNodeType::EntityReference; return true;
        case XML_READER_TYPE_DOCUMENT_TYPE:
            if (!allowDocumentType_)
                fail(XMLReaderException::kDocumentTypeRefused, u"a document type declaration, which this reader refuses");
            type_ = XmlNodeType::DocumentType;
            return true;
        default: return false;
        }
    }

    // At the first node: whether characters are converted, and the XML version.
    void checkDocument()
    {
        documentChecked_ = true;
        const xmlChar* encoding = xmlTextReaderConstEncoding(reader_);
        converting_ = !guard_.singleByteUnits() ||
                      (encoding && !core::is_utf8_encoding_name(core::utf8_to_utf16(chars(encoding))));
        const xmlChar* declared = xmlTextReaderConstXmlVersion(reader_);
        if (version_.empty() || !declared) return;
        std::u16string text = core::utf8_to_utf16(chars(declared));
        if (text != version_) fail(XMLReaderException::kVersionRefused, u"XML version " + text + u", not " + version_);
    }

    const Attribute& attribute(uint32_t index)
    {
        loadAttributes();
        if (index >= attributeCount_)
            throw core::IllegalArgumentException(u"index", u"xml2", u"XmlReader",
                                                 u"attribute " + number(index) + u" of " + number(attributeCount_));
        return attributes_[index];
    }

    void loadAttributes()
    {
        if (attributesLoaded_) return;
        attributesLoaded_ = true;
        attributeCount_ = 0;
        if (type_ != XmlNodeType::StartElement || xmlTextReaderMoveToFirstAttribute(reader_) != 1) return;
        try {
            do {
                if (attributeCount_ == attributes_.size()) attributes_.emplace_back();
                Attribute& attribute = attributes_[attributeCount_++];
                attribute.name = core::utf8_to_utf16(chars(xmlTextReaderConstName(reader_)));
                convertValue(xmlTextReaderConstValue(reader_), attribute.value);
            } while (xmlTextReaderMoveToNextAttribute(reader_) == 1);
        } catch (...) {
            attributeCount_ = 0;
            xmlTextReaderMoveToElement(reader_);
            throw;
        }
        xmlTextReaderMoveToElement(reader_);
    }

    // The one place where values leave the parser: the size limit is checked here.
    void convertValue(const xmlChar* text, std::u16string& into)
    {
        size_t size = text ? std::strlen(chars(text)) : 0;
        if (size > valueLimit_)
            fail(XMLReaderException::kValueTooLarge,
                 u"a value of " + number(static_cast<long long>(size)) + u" bytes, over the limit of " +
                     number(static_cast<long long>(valueLimit_)) + u" bytes");
        into = core::utf8_to_utf16(std::string_view(size ? chars(text) : "", size));
    }

    // Raises what went wrong in the last parser call: a failed or refused input, a parser error, or a
    // result < 0.
    void check(int result)
    {
        if (inputError_)
            throw XMLReaderException(XMLReaderException::kInputFailed, line(), column(),
                                     where() + u"the XML input could not be read", inputError_);
        if (const XmlInputGuard::Refusal& refused = guard_.refusal(); refused.code != 0)
            throw XMLReaderException(refused.code, refused.line, refused.column,
                                     where(refused.line, refused.column) + refused.message);
        if (error_.set) {
            // Errors without a place of their own take the parser's position.
            int atLine = error_.line > 0 ? error_.line : line();
            int atColumn = error_.line > 0 ? error_.column : column();
            throw XMLReaderException(error_.code, atLine, atColumn, where(atLine, atColumn) + error_.message);
        }
        if (result < 0) fail(XMLReaderException::kInputFailed, u"the XML parser failed");  // without a message
    }

    [[noreturn]] void fail(int code, std::u16string message)
    {
        throw XMLReaderException(code, line(), column(), where(line(), column()) + message);
    }

    int line() const { return reader_ ? xmlTextReaderGetParserLineNumber(reader_) : XMLException::kNoPosition; }
    int column() const { return reader_ ? xmlTextReaderGetParserColumnNumber(reader_) : XMLException::kNoPosition; }

    // "XML input NAME, line L, column C: " in front of a message.
    std::u16string where(int atLine = XMLException::kNoPosition, int atColumn = XMLException::kNoPosition) const
    {
        std::u16string text = u"XML input";
        if (!documentName_.empty()) text += u" " + documentName_;
        if (atLine > 0) text += u", line " + number(atLine);
        if (atColumn > 0) text += u", column " + number(atColumn);
        return text + u": ";
    }

    // The parser's input: the bound stream or the rest of the bound buffer, once the guard has seen it.
    static int readInput(void* context, char* buffer, int size)
    {
        auto* self = static_cast<XmlReader*>(context);
        if (!self->route_) self->route_.emplace(self);
        if (!self->stream_) {
            size_t n = std::min(self->bufferLeft_, static_cast<size_t>(size));
            if (n) std::memcpy(buffer, self->buffer_, n);
            self->buffer_ += n;
            self->bufferLeft_ -= n;
            return self->guard_.scan(buffer, n) ? static_cast<int>(n) : -1;
        }
        try {
            try {
                size_t n = self->stream_->read(buffer, static_cast<size_t>(size));
                return self->guard_.scan(buffer, n) ? static_cast<int>(n) : -1;
            } catch (const core::Exception& e) {
                self->inputError_ = e.clone();
            } catch (const std::exception& e) {
                self->inputError_ = std::make_shared<core::IOException>(core::utf8_to_utf16(e.what()));
            }
        } catch (...) {
            self->inputError_ = std::make_shared<core::Exception>();
        }
        return -1;
    }

    // Keeps the first error. An error inside an entity's text has no file and counts lines in that
    // text; the place of the error that follows it in the document is the better one to report.
    static void onError(void* context, xmlErrorPtr error)
    {
        auto* self = static_cast<XmlReader*>(context);
        if (!error || error->level < XML_ERR_ERROR) return;
        ParserError& kept = self->error_;
        if (kept.set) {
            if (kept.inEntity && error->file) {
                kept.line = error->line;
                kept.column = error->int2;
                kept.inEntity = false;
            }
            return;
        }
        kept = {true, error->code, error->line, error->int2, error->file == nullptr, {}};
        try {
            kept.message = core::utf8_to_utf16(error->message ? error->message : "malformed XML");
            trimEnd(kept.message);
        } catch (...) {
        }
    }

    // A message without code or place; the first one is kept unless an error came before it.
    static void onGenericError(void* context, const char* format, ...)
    {
        auto* self = static_cast<XmlReader*>(context);
        if (self->error_.set) return;
        char text[512];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        self->error_ = {true, XML_ERR_INTERNAL_ERROR, 0, 0, true, {}};
        try {
            self->error_.message = core::utf8_to_utf16(text);
            trimEnd(self->error_.message);
        } catch (...) {
        }
    }

    static void trimEnd(std::u16string& message)
    {
        while (!message.empty() && (message.back() == u'\n' || message.back() == u' ')) message.pop_back();
    }

    xmlTextReaderPtr reader_ = nullptr;
    core::ComPtr<core::IByteStream> stream_;
    const char* buffer_ = nullptr;  // the bound bytes not yet read, when there is no stream
    size_t bufferLeft_ = 0;
    std::optional<ErrorRoute> route_;
    std::shared_ptr<const core::Exception> inputError_;
    XmlInputGuard guard_;
    ParserError error_;

    std::u16string documentName_;
    std::string documentNameUtf8_;
    std::u16string version_;
    uint64_t valueLimit_ = kMaxXmlValueSize;
    bool ignoreComments_ = true;
    bool ignoreProcessingInstructions_ = true;
    bool allowDocumentType_ = false;
    bool whitespaceDelivered_ = true;

    XmlNodeType type_ = XmlNodeType::None;
    bool pendingEnd_ = false;     // an empty element's end node comes next
    bool positioned_ = false;     // skip left the parser on the node that `next` delivers
    int positionResult_ = 0;
    bool ended_ = false;
    bool documentChecked_ = false;
    bool converting_ = true;  // characters may be converted: every parser call is routed

    bool nameLoaded_ = false;
    bool localNameLoaded_ = false;
    bool valueLoaded_ = false;
    bool attributesLoaded_ = false;
    std::u16string name_;
    std::u16string localName_;
    std::u16string value_;
    std::vector<Attribute> attributes_;
    size_t attributeCount_ = 0;
};

}  // namespace

HRESULT create_xml_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<XmlReader>(outer, iid, out);
}

core::ComPtr<IXmlReader> create_xml_reader()
{
    core::ComPtr<IXmlReader> reader;
    if (failed(create_xml_reader_object(nullptr, IXmlReader::iid, reader.putVoid()))) throw std::bad_alloc();
    return reader;
}

}  // namespace xml2
