#include "XmlPushParser.h"

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "XmlStreamRead.h"
#include "core/Utf.h"
#include "xml2/XmlException.h"

namespace xml2 {

namespace {

// No network access, CDATA sections as text. Deliberately absent: XML_PARSE_NOENT (entity
// substitution), XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR and XML_PARSE_DTDVALID (loading a DTD),
// XML_PARSE_XINCLUDE, and XML_PARSE_HUGE, which would lift the parser's limits on the size of
// values and names and on the nesting depth.
constexpr int kParserOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA;

static_assert(kMaxXmlValueSize == XML_MAX_TEXT_LENGTH, "the reader's value limit is the parser's");

// Bytes handed to the parser at a time. The parser moves what it has not yet consumed to the front
// of its buffer every few kilobytes, so chunks much larger than this cost more than they save.
constexpr size_t kChunkSize = 16 * 1024;

// The parser decides the encoding family from the first four bytes, as they are given at its start.
constexpr size_t kHeadSize = 4;

// The deepest nesting of elements: the parser's own limit for documents it builds a tree of.
constexpr int kMaxDepth = 256;

// The values one batch holds at once; far above what one chunk of input can give a well-formed
// document (values are at most kMaxXmlValueSize each).
constexpr size_t kMaxBatchBytes = size_t(1) << 30;

// The prefix of namespace declarations among the attributes.
const xmlChar kXmlns[] = "xmlns";

const char* chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

std::u16string number(long long n) { return core::utf8_to_utf16(std::to_string(n)); }

bool is_blank(const xmlChar* text, int size)
{
    for (int i = 0; i < size; ++i) {
        xmlChar c = text[i];
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return false;
    }
    return true;
}

void trim_end(std::u16string& message)
{
    while (!message.empty() && (message.back() == u'\n' || message.back() == u' ')) message.pop_back();
}

}  // namespace

// Sends the errors that the parser raises outside its own channel (of character conversion and of
// input) to this parser while it parses; the thread's handlers return afterwards.
class XmlPushParser::ErrorRoute {
public:
    explicit ErrorRoute(XmlPushParser* parser)
        : structured_(xmlStructuredError), structuredContext_(xmlStructuredErrorContext),
          generic_(xmlGenericError), genericContext_(xmlGenericErrorContext)
    {
        xmlSetStructuredErrorFunc(parser, onError);
        xmlSetGenericErrorFunc(parser, onGenericError);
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

XmlPushParser::XmlPushParser(core::ComPtr<core::IByteStream> stream, const char* buffer, size_t size,
                             XmlSourceOptions options, std::string replay)
    : stream_(std::move(stream)), buffer_(buffer), bufferLeft_(size), replay_(std::move(replay)),
      options_(std::move(options)),
      documentNameUtf8_(core::utf16_to_utf8(options_.documentName))
{
    if (stream_) chunk_.resize(kChunkSize);
    char head[kHeadSize];
    size_t headSize = 0;
    while (headSize < kHeadSize && !failed()) {
        size_t n = readInput(head + headSize, kHeadSize - headSize);
        if (n == 0) break;
        headSize += n;
    }
    if (failed() || !guard_.scan(head, headSize)) {
        ended_ = true;
        return;
    }
    start(head, headSize);
}

XmlPushParser::~XmlPushParser()
{
    if (!parser_) return;
    if (parser_->myDoc) xmlFreeDoc(parser_->myDoc);
    xmlFreeParserCtxt(parser_);
}

void XmlPushParser::start(const char* head, size_t size)
{
    // The parser's name of the input; errors in the document name it, errors inside entities do not.
    const char* url = documentNameUtf8_.empty() ? "input" : documentNameUtf8_.c_str();
    {
        ErrorRoute route(this);
        parser_ = xmlCreatePushParserCtxt(handlers(), nullptr, size ? head : nullptr, static_cast<int>(size), url);
    }
    if (!parser_) {
        if (!failed()) fail(XMLReaderException::kInputFailed, u"the XML parser failed");
        ended_ = true;
        return;
    }
    parser_->_private = this;
    xmlCtxtUseOptions(parser_, kParserOptions);
}

bool XmlPushParser::fill(XmlNodeBatch& batch)
{
    batch_ = &batch;
    while (!ended_ && batch.complete() == 0) {
        const char* bytes = buffer_;
        size_t size = 0;
        if (stream_) {
            // A whole chunk where the stream gives it: the parser looks for the end of a
            // construct anew in each chunk, so chunks of a few bytes would cost quadratic time.
            for (size_t got = 1; size < chunk_.size() && got > 0 && !failed(); size += got)
                got = readInput(chunk_.data() + size, chunk_.size() - size);
            bytes = chunk_.data();
        } else {
            size = std::min(bufferLeft_, kChunkSize);
            buffer_ += size;
            bufferLeft_ -= size;
        }
        if (failed() || !guard_.scan(bytes, size)) break;
        feed(bytes, size, size == 0);
        if (size == 0) ended_ = true;  // the parser has had the end of the input
        if (failed()) break;
    }
    if (batch.complete() == 0 || failed()) ended_ = true;
    if (ended_) batch.textOpen = false;  // character data ends with the input
    batch_ = nullptr;
    return batch.complete() > 0;
}

void XmlPushParser::feed(const char* bytes, size_t size, bool last)
{
    ErrorRoute route(this);
    xmlParseChunk(parser_, bytes, static_cast<int>(size), last ? 1 : 0);
    if (!parser_->wellFormed && !failed()) fail(XMLReaderException::kInputFailed, u"the XML parser failed");
}

size_t XmlPushParser::readInput(char* into, size_t size)
{
    if (!stream_) {
        size_t n = std::min(bufferLeft_, size);
        if (n) std::memcpy(into, buffer_, n);
        buffer_ += n;
        bufferLeft_ -= n;
        return n;
    }
    if (replayed_ < replay_.size()) {
        size_t n = std::min(replay_.size() - replayed_, size);
        std::memcpy(into, replay_.data() + replayed_, n);
        replayed_ += n;
        return n;
    }
    std::shared_ptr<const core::Exception> inner;
    if (const std::optional<size_t> read = readXmlStream(*stream_, into, size, inner)) return *read;
    fail(XMLReaderException::kInputFailed, u"the XML input could not be read");
    failure_.inner = std::move(inner);
    return 0;
}

void XmlPushParser::fail(int code, std::u16string message)
{
    if (failure_.set) return;
    failure_ = {true, code, parserLine(), parserColumn(), std::move(message), nullptr, false};
    if (parser_) parser_->disableSAX = 1;
}

void XmlPushParser::raiseFailure() const
{
    if (const XmlInputGuard::Refusal& refused = guard_.refusal(); refused.code != 0)
        throw XMLReaderException(refused.code, refused.line, refused.column,
                                 xml_input_place(options_.documentName, refused.line, refused.column) +
                                     refused.message);
    if (failure_.set)
        throw XMLReaderException(failure_.code, failure_.line, failure_.column,
                                 xml_input_place(options_.documentName, failure_.line, failure_.column) +
                                     failure_.message,
                                 failure_.inner);
}

int XmlPushParser::parserLine() const
{
    return parser_ && parser_->input ? parser_->input->line : XMLException::kNoPosition;
}

int XmlPushParser::parserColumn() const
{
    return parser_ && parser_->input ? parser_->input->col : XMLException::kNoPosition;
}

// ---- the parser's handlers ----

// The parser whose nodes the handlers record; null for the parser's own inner parses of entity
// texts, which build their part of the tree as usual.
XmlPushParser* XmlPushParser::self(void* context)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    auto* owner = static_cast<XmlPushParser*>(parser->_private);
    return owner && owner->parser_ == parser && owner->batch_ ? owner : nullptr;
}

// The parser copies the record; it is never changed.
xmlSAXHandler* XmlPushParser::handlers()
{
    static xmlSAXHandler kHandlers = [] {
        xmlSAXHandler h;
        xmlSAXVersion(&h, 2);  // the document type, entities and the document record as usual
        h.startDocument = onStartDocument;
        h.internalSubset = onInternalSubset;
        h.startElementNs = onStartElement;
        h.endElementNs = onEndElement;
        h.characters = onCharacters;
        h.ignorableWhitespace = onCharacters;
        h.cdataBlock = onCharacters;
        h.comment = onComment;
        h.processingInstruction = onProcessingInstruction;
        h.reference = onReference;
        h.serror = onParserError;
        h.warning = nullptr;
        h.error = nullptr;
        h.fatalError = nullptr;
        return h;
    }();
    return &kHandlers;
}

XmlBatchNode& XmlPushParser::push(XmlNodeType type, const xmlChar* prefix, const xmlChar* name)
{
    batch_->textOpen = false;
    XmlBatchNode& node = batch_->nodes.emplace_back();
    node.type = type;
    node.line = parser_->input ? parser_->input->line : 0;
    node.column = parser_->input ? parser_->input->col : 0;
    node.prefix = chars(prefix);
    node.name = chars(name);
    return node;
}

uint32_t XmlPushParser::store(std::string_view bytes)
{
    std::string& into = batch_->bytes;
    if (bytes.size() > kMaxXmlValueSize || into.size() + bytes.size() > kMaxBatchBytes) {
        fail(XMLReaderException::kValueTooLarge, u"a value of " + number(static_cast<long long>(bytes.size())) +
                                                     u" bytes, over the limit of " +
                                                     number(static_cast<long long>(kMaxXmlValueSize)) + u" bytes");
        return 0;
    }
    auto at = static_cast<uint32_t>(into.size());
    into.append(bytes);
    return at;
}

// A value with references keeps them as the parser left them (the reader substitutes no entity
// while parsing); its text is what the references stand for, as in the document's tree.
void XmlPushParser::storeAttributeValue(XmlBatchAttribute& attribute, const xmlChar* value, const xmlChar* end)
{
    auto size = static_cast<size_t>(end - value);
    if (*end != 0 || !std::memchr(value, '&', size)) {
        attribute.value = store({chars(value), size});
        attribute.valueSize = static_cast<uint32_t>(size);
        return;
    }
    xmlNodePtr parts = xmlStringLenGetNodeList(parser_->myDoc, value, static_cast<int>(size));
    xmlChar* text = xmlNodeListGetString(parser_->myDoc, parts, 1);
    std::string_view bytes = text ? std::string_view(chars(text)) : std::string_view();
    attribute.value = store(bytes);
    attribute.valueSize = static_cast<uint32_t>(bytes.size());
    xmlFree(text);
    xmlFreeNodeList(parts);
}

void XmlPushParser::onStartDocument(void* context)
{
    xmlSAX2StartDocument(context);
    XmlPushParser* parser = self(context);
    if (!parser || parser->options_.version.empty() || !parser->parser_->version) return;
    std::u16string declared = core::utf8_to_utf16(chars(parser->parser_->version));
    if (declared != parser->options_.version)
        parser->fail(XMLReaderException::kVersionRefused, u"XML version " + declared + u", not " + parser->options_.version);
}

void XmlPushParser::onInternalSubset(void* context, const xmlChar* name, const xmlChar* externalId,
                                     const xmlChar* systemId)
{
    xmlSAX2InternalSubset(context, name, externalId, systemId);
    if (XmlPushParser* parser = self(context)) parser->push(XmlNodeType::DocumentType, nullptr, name);
}

void XmlPushParser::onStartElement(void* context, const xmlChar* localName, const xmlChar* prefix,
                                   const xmlChar* uri, int namespaceCount, const xmlChar** namespaces,
                                   int attributeCount, int defaulted, const xmlChar** attributes)
{
    XmlPushParser* parser = self(context);
    if (!parser) {
        xmlSAX2StartElementNs(context, localName, prefix, uri, namespaceCount, namespaces, attributeCount, defaulted,
                              attributes);
        return;
    }
    if (parser->parser_->nameNr > kMaxDepth) {
        parser->fail(XML_ERR_INTERNAL_ERROR, u"Excessive depth in document: " + number(kMaxDepth));
        return;
    }
    XmlNodeBatch& batch = *parser->batch_;
    size_t first = batch.attributes.size();
    XmlBatchNode& node = parser->push(XmlNodeType::StartElement, prefix, localName);
    node.firstAttribute = static_cast<uint32_t>(first);
    for (int i = 0; i < namespaceCount; ++i) {
        XmlBatchAttribute& declaration = batch.attributes.emplace_back();
        declaration.prefix = namespaces[2 * i] ? chars(kXmlns) : nullptr;
        declaration.name = chars(namespaces[2 * i] ? namespaces[2 * i] : kXmlns);
        std::string_view target = namespaces[2 * i + 1] ? chars(namespaces[2 * i + 1]) : "";
        declaration.value = parser->store(target);
        declaration.valueSize = static_cast<uint32_t>(target.size());
    }
    // Attributes that only the document type gives come last; the document does not hold them.
    for (int i = 0; i < attributeCount - defaulted; ++i) {
        const xmlChar** attribute = attributes + 5 * i;
        XmlBatchAttribute& stored = batch.attributes.emplace_back();
        stored.prefix = chars(attribute[1]);
        stored.name = chars(attribute[0]);
        parser->storeAttributeValue(stored, attribute[3], attribute[4]);
    }
    node.attributeCount = static_cast<uint32_t>(batch.attributes.size() - first);
    if (parser->failure_.set) {
        batch.nodes.pop_back();
        batch.attributes.resize(first);
    }
}

void XmlPushParser::onEndElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri)
{
    XmlPushParser* parser = self(context);
    if (!parser) {
        xmlSAX2EndElementNs(context, localName, prefix, uri);
        return;
    }
    parser->push(XmlNodeType::EndElement, prefix, localName);
}

void XmlPushParser::onCharacters(void* context, const xmlChar* text, int size)
{
    XmlPushParser* parser = self(context);
    if (!parser) {
        xmlSAX2Characters(context, text, size);
        return;
    }
    XmlNodeBatch& batch = *parser->batch_;
    if (!batch.textOpen) {
        XmlBatchNode& node = parser->push(XmlNodeType::Text, nullptr, nullptr);
        node.value = static_cast<uint32_t>(batch.bytes.size());
        batch.textOpen = true;
    }
    XmlBatchNode& node = batch.nodes.back();
    size_t total = size_t(node.valueSize) + static_cast<size_t>(size);
    if (total > kMaxXmlValueSize) {
        parser->fail(XMLReaderException::kValueTooLarge, u"a text of more than " +
                                                             number(static_cast<long long>(kMaxXmlValueSize)) +
                                                             u" bytes, over the limit");
        return;
    }
    parser->store({chars(text), static_cast<size_t>(size)});
    node.valueSize = static_cast<uint32_t>(total);
    node.blank = node.blank && is_blank(text, size);
}

void XmlPushParser::onComment(void* context, const xmlChar* text)
{
    XmlPushParser* parser = self(context);
    if (!parser || parser->parser_->inSubset) {
        xmlSAX2Comment(context, text);
        return;
    }
    std::string_view value = text ? chars(text) : "";
    XmlBatchNode& node = parser->push(XmlNodeType::Comment, nullptr, nullptr);
    node.value = parser->store(value);
    node.valueSize = static_cast<uint32_t>(value.size());
}

void XmlPushParser::onProcessingInstruction(void* context, const xmlChar* target, const xmlChar* data)
{
    XmlPushParser* parser = self(context);
    if (!parser || parser->parser_->inSubset) {
        xmlSAX2ProcessingInstruction(context, target, data);
        return;
    }
    std::string_view value = data ? chars(data) : "";
    XmlBatchNode& node = parser->push(XmlNodeType::ProcessingInstruction, nullptr, target);
    node.value = parser->store(value);
    node.valueSize = static_cast<uint32_t>(value.size());
}

void XmlPushParser::onReference(void* context, const xmlChar* name)
{
    XmlPushParser* parser = self(context);
    if (!parser) {
        xmlSAX2Reference(context, name);
        return;
    }
    parser->push(XmlNodeType::EntityReference, nullptr, name);
}

// ---- errors ----

void XmlPushParser::onParserError(void* context, xmlErrorPtr error)
{
    auto* parser = context ? static_cast<xmlParserCtxtPtr>(context) : nullptr;
    auto* owner = parser ? static_cast<XmlPushParser*>(parser->_private) : nullptr;
    if (owner) owner->keepError(error);
}

void XmlPushParser::onError(void* context, xmlErrorPtr error) { static_cast<XmlPushParser*>(context)->keepError(error); }

// Keeps the first error. An error inside an entity's text has no file and counts lines in that
// text; the place of the error that follows it in the document is the better one to report.
void XmlPushParser::keepError(xmlErrorPtr error)
{
    if (!error || error->level < XML_ERR_ERROR) return;
    if (failure_.set) {
        if (failure_.inEntity && error->file) {
            failure_.line = error->line;
            failure_.column = error->int2;
            failure_.inEntity = false;
            if (parser_) xmlStopParser(parser_);
        }
        return;
    }
    // Errors without a place of their own take the parser's position.
    bool placed = error->line > 0;
    failure_ = {true,    error->code, placed ? error->line : parserLine(), placed ? error->int2 : parserColumn(),
                {},      nullptr,     error->file == nullptr};
    // The parser goes on after some errors, and reports each again with all the text before it:
    // past the first one it has nothing more to say here.
    if (parser_) {
        parser_->disableSAX = 1;
        if (!failure_.inEntity) xmlStopParser(parser_);
    }
    try {
        failure_.message = core::utf8_to_utf16(error->message ? error->message : "malformed XML");
        trim_end(failure_.message);
    } catch (...) {
    }
}

// A message without code or place; the first one is kept unless an error came before it.
void XmlPushParser::onGenericError(void* context, const char* format, ...)
{
    auto* self = static_cast<XmlPushParser*>(context);
    if (self->failure_.set) return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    self->failure_ = {true, XML_ERR_INTERNAL_ERROR, self->parserLine(), self->parserColumn(), {}, nullptr, true};
    if (self->parser_) self->parser_->disableSAX = 1;
    try {
        self->failure_.message = core::utf8_to_utf16(text);
        trim_end(self->failure_.message);
    } catch (...) {
    }
}

}  // namespace xml2
