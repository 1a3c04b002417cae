#pragma once
// libxml2's SAX2 push parser fed in chunks from a buffer or a byte stream: each `fill` parses
// chunks until the batch holds a complete node, so the reader pulls nodes without a tree being
// built. The input guard sees every chunk before the parser does. What ends the input early (a
// parser error, a refused input, a failing stream, a refused version) is kept as
// the failure and raised once the nodes before it have been handed on. It reads what the
// reader's own scanner hands over (other encodings, document types), and the tests compare the
// two.
#include <libxml/parser.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"
#include "XmlInputGuard.h"
#include "XmlNodeBatch.h"
#include "XmlNodeSource.h"
#include "xml2/XmlReader.h"

namespace xml2 {

class XmlPushParser final : public XmlNodeSource {
public:
    // replay: bytes read from the stream before, which come first.
    XmlPushParser(core::ComPtr<core::IByteStream> stream, const char* buffer, size_t size, XmlSourceOptions options,
                  std::string replay);
    ~XmlPushParser() override;
    XmlPushParser(const XmlPushParser&) = delete;
    XmlPushParser& operator=(const XmlPushParser&) = delete;

    bool fill(XmlNodeBatch& batch) override;
    void raiseFailure() const override;
    int parserLine() const override;
    int parserColumn() const override;

private:
    struct Failure {
        bool set = false;
        int code = 0;
        int line = 0;
        int column = 0;
        std::u16string message;
        std::shared_ptr<const core::Exception> inner;
        bool inEntity = false;  // a parser error inside an entity's text, without a place in the document
    };
    class ErrorRoute;

    size_t readInput(char* into, size_t size);
    void feed(const char* bytes, size_t size, bool last);
    void start(const char* head, size_t size);
    bool failed() const noexcept { return failure_.set || guard_.refusal().code != 0; }
    void fail(int code, std::u16string message);

    // The handlers, as static functions of the parser's handler record.
    static XmlPushParser* self(void* context);
    static void onStartDocument(void* context);
    static void onInternalSubset(void* context, const xmlChar* name, const xmlChar* externalId, const xmlChar* systemId);
    static void onStartElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                               int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaulted,
                               const xmlChar** attributes);
    static void onEndElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri);
    static void onCharacters(void* context, const xmlChar* text, int size);
    static void onComment(void* context, const xmlChar* text);
    static void onProcessingInstruction(void* context, const xmlChar* target, const xmlChar* data);
    static void onReference(void* context, const xmlChar* name);
    static void onParserError(void* context, xmlErrorPtr error);
    static void onError(void* context, xmlErrorPtr error);
    static void onGenericError(void* context, const char* format, ...);
    static xmlSAXHandler* handlers();

    void keepError(xmlErrorPtr error);
    XmlBatchNode& push(XmlNodeType type, const xmlChar* prefix, const xmlChar* name);
    uint32_t store(std::string_view bytes);
    void storeAttributeValue(XmlBatchAttribute& attribute, const xmlChar* value, const xmlChar* end);

    core::ComPtr<core::IByteStream> stream_;
    const char* buffer_;  // the bound bytes not yet read, when there is no stream
    size_t bufferLeft_;
    std::vector<char> chunk_;
    std::string replay_;
    size_t replayed_ = 0;
    XmlSourceOptions options_;
    std::string documentNameUtf8_;
    xmlParserCtxtPtr parser_ = nullptr;
    XmlInputGuard guard_;
    Failure failure_;
    XmlNodeBatch* batch_ = nullptr;  // the batch being filled, during `fill`
    bool ended_ = false;
};

}  // namespace xml2
