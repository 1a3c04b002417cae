// The pull reader over a node source (its own scanner, or libxml2's SAX2 push parser): the source
// fills a batch of nodes a block of input at a time, and the reader hands them on one by one,
// converting names and values to UTF-16 only when they are asked for.
#include "xml2/XmlReader.h"

#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "XmlNodeBatch.h"
#include "XmlNodeSource.h"
#include "XmlReaderScannerAccess.h"
#include "XmlScanner.h"
#include "xml2/XmlException.h"

namespace xml2 {

namespace {

// Converted names kept for the next nodes; past this many distinct names they are converted anew.
constexpr size_t kMaxCachedNames = 4096;

std::u16string number(long long n) { return core::utf8_to_utf16(std::to_string(n)); }

// UTF-8 from the parser (always well-formed) as UTF-16, ASCII without a detour.
void assign_utf8(std::u16string& into, std::string_view text)
{
    // One UTF-16 unit per byte is right as long as the text is ASCII. The first byte of 0x80 or
    // more drops what was copied and converts the whole text again.
    into.resize(text.size());
    char16_t* out = into.data();
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            into = core::utf8_to_utf16(text);
            return;
        }
        out[i] = byte;
    }
}

void init_parser()
{
    // Readers may be created on several threads at once; the flag lets one of them run the libxml2
    // initialisation while the others wait for it.
    static std::once_flag once;
    std::call_once(once, xmlInitParser);
}

// Stands on one node of batch_ at a time: advance() moves current_, accept() sets type_, and the
// accessors load names, value and attributes on demand. The string views handed out point into the
// batch, the name cache or value_, so callers must copy what they need before the next move.
class XmlReader : public core::ObjectRoot, public IXmlReader, public IXmlReaderUtf8, public IXmlReaderScannerAccess {
public:
    XmlReader() { init_parser(); }

    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IXmlReader, IXmlReaderUtf8, IXmlReaderScannerAccess>(this, iid);
    }

    bool next() override
    {
        if (!parser_ || ended_) return false;
        // The loaded names, value and attributes belong to the node being left, so they are
        // dropped before current_ changes.
        moved();
        // Goes round again for each node that accept() turns down, such as an ignored comment, so
        // the caller sees just the delivered ones.
        for (;;) {
            if (!advance()) {
                ended_ = true;
                type_ = XmlNodeType::None;
                return false;
            }
            if (accept()) return true;
        }
    }

    XmlNodeType nodeType() override { return type_; }

    std::u16string_view name() override { return names().qualified; }
    std::u16string_view localName() override { return names().local; }

    std::u16string_view value() override
    {
        if (!valueLoaded_) {
            valueLoaded_ = true;
            assign_utf8(value_, valueUtf8());
        }
        return value_;
    }

    bool isWhitespace() override { return type_ == XmlNodeType::Whitespace; }
    // Blank text counts as text too: for the content of "<a> </a>" both isWhitespace() and
    // isText() are true.
    bool isText() override { return type_ == XmlNodeType::Text || type_ == XmlNodeType::Whitespace; }

    uint32_t attributeCount() override
    {
        loadAttributes();
        return static_cast<uint32_t>(attributeCount_);
    }

    std::u16string_view attributeName(uint32_t index) override { return attribute(index).name; }

    std::u16string_view attributeValue(uint32_t index) override
    {
        // Called for its range check alone; attributeValueOf indexes attributes_ without one.
        attribute(index);
        return attributeValueOf(index);
    }

    bool getAttribute(std::u16string_view qualifiedName, std::u16string& value) override
    {
        loadAttributes();
        for (size_t i = 0; i < attributeCount_; ++i) {
            // Compares the name as written, prefix included, and not by namespace. When nothing
            // matches, the caller's string is left as it was.
            if (attributes_[i].name != qualifiedName) continue;
            value = attributeValueOf(i);
            return true;
        }
        return false;
    }

    // ---- the UTF-8 forms ----

    std::string_view nameUtf8() override { return names().qualifiedUtf8; }
    std::string_view localNameUtf8() override
    {
        const Names& current = names();
        // For "x:item" localStart is 2 and the view is "item". Without a prefix it is 0, as it is
        // in the empty names of a node that has none.
        return std::string_view(current.qualifiedUtf8).substr(current.localStart);
    }

    std::string_view valueUtf8() override
    {
        // Tested before node() is used: with type_ None, after opening or at the end, the batch
        // may hold no node to look at. A document type has a name here but gives an empty value.
        bool hasValue = type_ == XmlNodeType::Text || type_ == XmlNodeType::Whitespace ||
                        type_ == XmlNodeType::Comment || type_ == XmlNodeType::ProcessingInstruction;
        if (!hasValue) return {};
        std::string_view text = batch_.valueOf(node());
        checkSize(text);
        return text;
    }

    std::string_view attributeNameUtf8(uint32_t index) override
    {
        attribute(index);
        const XmlBatchAttribute& stored = storedAttribute(index);
        return namesOf(stored.prefix, stored.name).qualifiedUtf8;
    }

    std::string_view attributeValueUtf8(uint32_t index) override
    {
        attribute(index);
        return batch_.valueOf(storedAttribute(index));
    }

    bool getAttributeUtf8(std::string_view qualifiedName, std::string_view& value) override
    {
        loadAttributes();
        for (uint32_t i = 0; i < attributeCount_; ++i) {
            const XmlBatchAttribute& stored = storedAttribute(i);
            if (namesOf(stored.prefix, stored.name).qualifiedUtf8 != qualifiedName) continue;
            // A view into the batch's bytes, not a copy as in getAttribute; it ends with the
            // reader's next move.
            value = batch_.valueOf(stored);
            return true;
        }
        return false;
    }

    void skip() override
    {
        // Away from a start element this does nothing, so the reader does not move.
        if (type_ != XmlNodeType::StartElement) return;
        moved();
        // Counts open elements, starting with the current one. For "<a><b/></a>" from a: b's start
        // gives 2, its end 1, a's end 0. The scanner gives an empty element an end node as well,
        // so the count comes out even.
        for (size_t depth = 1; depth > 0;) {
            // Calls advance() without accept(), so what lies inside is neither filtered nor
            // checked against the value limit.
            if (!advance()) {
                ended_ = true;
                type_ = XmlNodeType::None;
                return;
            }
            XmlNodeType type = node().type;
            if (type == XmlNodeType::StartElement) ++depth;
            if (type == XmlNodeType::EndElement) --depth;
        }
        // Set by hand, as accept() was not called. The reader now stands on the matching end
        // element, and next() goes on behind it.
        type_ = XmlNodeType::EndElement;
    }

    // Opening an input sets this back to true, so a caller who wants blank text left out calls it
    // after open or openBuffer.
    void setWhitespaceDelivered(bool delivered) override { whitespaceDelivered_ = delivered; }

    void open(IUnknown* input, const XmlReaderSettings& settings, uint32_t flags) override
    {
        auto stream = core::query<core::IByteStream>(input);
        if (!stream)
            throw core::IllegalArgumentException(u"input", u"xml2", u"XmlReader", u"the input is not a byte stream");
        bind(settings, std::move(stream), nullptr, 0, (flags & kXmlReaderReferenceParser) != 0);
    }

    void openBuffer(const void* data, size_t size, const XmlReaderSettings& settings) override
    {
        // The bytes are not copied: the source reads them in place while nodes are pulled, so the
        // buffer must outlive the reading.
        bind(settings, nullptr, static_cast<const char*>(data), size, false);
    }

    // ---- reading in pieces ----

    XmlScanner* scannerOnStartElement() override
    {
        if (!parser_ || ended_ || type_ != XmlNodeType::StartElement) return nullptr;
        auto* scanner = dynamic_cast<XmlScanner*>(parser_.get());
        return scanner && scanner->handsOutInput() ? scanner : nullptr;
    }

    // The scanner's depth, less what the nodes it gave past the current one opened.
    size_t depth() override
    {
        auto* scanner = dynamic_cast<XmlScanner*>(parser_.get());
        ptrdiff_t depth = scanner ? static_cast<ptrdiff_t>(scanner->depth()) : 0;
        // The scanner runs ahead of the reader by up to a batch. With "<a><b><c>" scanned and the
        // reader on a, the depth 3 less the two later starts gives 1; an end element further on is
        // added back, as its element is still open here.
        for (size_t i = current_ + 1; i < batch_.nodes.size(); ++i) {
            if (batch_.nodes[i].type == XmlNodeType::StartElement) --depth;
            if (batch_.nodes[i].type == XmlNodeType::EndElement) ++depth;
        }
        // Over the push parser the count starts at 0 and can go negative, hence the floor.
        return static_cast<size_t>(std::max<ptrdiff_t>(depth, 0));
    }

    bool atCut() override
    {
        auto* scanner = dynamic_cast<XmlScanner*>(parser_.get());
        // An open text node is not among the complete ones, yet its bytes have already left the
        // scanner's input, so it has to be ruled out separately.
        return next_ >= batch_.complete() && !batch_.textOpen && scanner && scanner->atCut();
    }

    XmlReadingOptions readingOptions() override
    {
        // Filled by position: the order must follow the fields of XmlReadingOptions, where swapped
        // flags would still compile.
        return {documentName_, valueLimit_, ignoreComments_, ignoreProcessingInstructions_, allowDocumentType_,
                whitespaceDelivered_};
    }

    void adopt(std::unique_ptr<XmlNodeSource> source, const XmlReadingOptions& options)
    {
        // Unlike bind, this takes the limit as given and does not ask the source for an early
        // failure; one recorded by then comes up when the first node is pulled.
        unbind();
        documentName_ = options.documentName;
        valueLimit_ = options.valueLimit;
        ignoreComments_ = options.ignoreComments;
        ignoreProcessingInstructions_ = options.ignoreProcessingInstructions;
        allowDocumentType_ = options.allowDocumentType;
        whitespaceDelivered_ = options.whitespaceDelivered;
        parser_ = std::move(source);
    }

private:
    // Entries are reused from element to element, so value may hold an earlier element's text
    // while converted is false. name points into an entry of names_.
    struct Attribute {
        std::u16string_view name;
        std::u16string value;  // converted when first asked for
        bool converted = false;
    };
    struct Names {
        std::u16string qualified;
        std::u16string local;
        std::string qualifiedUtf8;
        size_t localStart = 0;  // of the local name in qualifiedUtf8
    };
    // Compares the pointers, not the text. The scanner interns its names, so a repeated name
    // brings the same pointers; equal text at another address would merely get a second entry.
    struct NameKey {
        const char* prefix;
        const char* local;
        bool operator==(const NameKey&) const = default;
    };
    struct NameKeyHash {
        size_t operator()(const NameKey& key) const noexcept
        {
            // The parser's strings are aligned: the pointers' low bits say nothing.
            uint64_t mixed = uint64_t(reinterpret_cast<uintptr_t>(key.prefix)) * 0x9E3779B97F4A7C15ull +
                             uint64_t(reinterpret_cast<uintptr_t>(key.local)) * 0xC2B2AE3D27D4EB4Full;
            // The low bits of a product depend on the low bits of its factors alone, so aligned
            // pointers would leave them constant and crowd the 64 slots of recentNames_. The upper
            // half depends on the higher bits too.
            return static_cast<size_t>(mixed >> 32);
        }
    };

    void bind(const XmlReaderSettings& settings, core::ComPtr<core::IByteStream> stream, const char* data,
              size_t size, bool reference)
    {
        unbind();
        // Zero asks for the largest limit, and a larger setting is cut down to it.
        valueLimit_ = settings.maxValueSize == 0 || settings.maxValueSize > kMaxXmlValueSize ? kMaxXmlValueSize
                                                                                              : settings.maxValueSize;
        ignoreComments_ = settings.ignoreComments;
        ignoreProcessingInstructions_ = settings.ignoreProcessingInstructions;
        whitespaceDelivered_ = true;
        allowDocumentType_ = settings.allowDocumentType;
        documentName_ = settings.documentName;
        XmlSourceOptions options{settings.documentName, settings.version};
        parser_ = create_xml_node_source(std::move(stream), data, size, std::move(options), reference);
        parser_->raiseFailure();  // an input refused at its first bytes
    }

    void unbind()
    {
        parser_.reset();
        batch_ = {};
        // The keys are addresses of the old source's strings. A new source may put other names at
        // the same addresses, which would then be found under the wrong text.
        forgetNames();
        next_ = 0;
        current_ = 0;
        type_ = XmlNodeType::None;
        ended_ = false;
        moved();
    }

    void moved()
    {
        namesLoaded_ = valueLoaded_ = attributesLoaded_ = false;
        // The cache is emptied between nodes because currentNames_ and the attribute names point
        // into it, and the flags just cleared force both to be loaded again. An element with many
        // new names can therefore take it past the limit until the next move.
        if (names_.size() > kMaxCachedNames) forgetNames();
    }

    void forgetNames()
    {
        names_.clear();
        // These slots hold pointers to entries of names_ and must go together with them.
        recentNames_.fill({});
    }

    // Valid only after advance() has returned true; callers check type_ first where the reader may
    // stand on no node.
    const XmlBatchNode& node() const { return batch_.nodes[current_]; }

    // Moves to the parser's next node; false at the end of the input.
    bool advance()
    {
        if (next_ >= batch_.complete()) {
            batch_.restart();
            next_ = 0;
            if (!parser_->fill(batch_)) {
                // fill gives false both at the proper end and after a failure. This throws for the
                // latter, so a false from advance() means that the input ended properly.
                parser_->raiseFailure();
                return false;
            }
        }
        current_ = next_++;
        return true;
    }

    // Takes the current node as the reader's; false for a node that is not delivered.
    bool accept()
    {
        const XmlBatchNode& current = node();
        switch (current.type) {
        case XmlNodeType::Text:
            // The source marks text made up of white space alone as blank; it becomes a type of
            // its own here, which can be held back.
            type_ = current.blank ? XmlNodeType::Whitespace : XmlNodeType::Text;
            return !current.blank || whitespaceDelivered_;
        case XmlNodeType::Comment: type_ = XmlNodeType::Comment; return !ignoreComments_;
        case XmlNodeType::ProcessingInstruction:
            type_ = XmlNodeType::ProcessingInstruction;
            return !ignoreProcessingInstructions_;
        case XmlNodeType::DocumentType:
            if (!allowDocumentType_) {
                // Named at the parser's place, which is past the declaration and its entities.
                int line = parser_->parserLine();
                int column = parser_->parserColumn();
                throw XMLReaderException(XMLReaderException::kDocumentTypeRefused, line, column,
                                         xml_input_place(documentName_, line, column) +
                                             u"a document type declaration, which this reader refuses");
            }
            type_ = XmlNodeType::DocumentType;
            return true;
        default: type_ = current.type; return true;
        }
    }

    bool hasName() const
    {
        return type_ == XmlNodeType::StartElement || type_ == XmlNodeType::EndElement ||
               type_ == XmlNodeType::ProcessingInstruction || type_ == XmlNodeType::EntityReference ||
               type_ == XmlNodeType::DocumentType;
    }

    const Names& names()
    {
        if (!namesLoaded_) {
            namesLoaded_ = true;
            currentNames_ = hasName() ? &namesOf(node().prefix, node().name) : &noNames_;
        }
        return *currentNames_;
    }

    // The UTF-16 forms of a name, converted once for all its nodes; the few names of most
    // documents are found in a small table before the map.
    const Names& namesOf(const char* prefix, const char* local)
    {
        const NameKey key{prefix, local};
        RecentName& recent = recentNames_[NameKeyHash()(key) % recentNames_.size()];
        // An unused slot has a key of two null pointers, which a node without a name could match;
        // the test of names tells them apart.
        if (recent.names && recent.key == key) return *recent.names;
        const Names& names = lookUp(key);
        // Each slot keeps the last name that fell on it. The pointer stays good while names_
        // grows, since an unordered_map does not move its entries when it rehashes.
        recent = {key, &names};
        return names;
    }

    const Names& lookUp(const NameKey& key)
    {
        const char* prefix = key.prefix;
        const char* local = key.local;
        auto [at, added] = names_.try_emplace(key);
        if (added) {
            // For prefix "x" and local name "item" the text is "x:item" and localStart 2. The
            // UTF-8 form is moved into the entry last, after both conversions have read it.
            std::string text = prefix ? std::string(prefix) + ":" : std::string();
            size_t localStart = text.size();
            if (local) text += local;
            at->second.qualified = core::utf8_to_utf16(text);
            at->second.local = core::utf8_to_utf16(std::string_view(text).substr(localStart));
            at->second.qualifiedUtf8 = std::move(text);
            at->second.localStart = localStart;
        }
        return at->second;
    }

    const Attribute& attribute(uint32_t index)
    {
        loadAttributes();
        // On anything but a start element the count is 0, so every index is refused.
        if (index >= attributeCount_)
            throw core::IllegalArgumentException(u"index", u"xml2", u"XmlReader",
                                                 u"attribute " + number(index) + u" of " +
                                                     number(static_cast<long long>(attributeCount_)));
        return attributes_[index];
    }

    const XmlBatchAttribute& storedAttribute(uint32_t index) const
    {
        // The attributes of all the batch's elements share one array. If the first element has
        // two, the second one's firstAttribute is 2 and its index 1 is entry 3.
        return batch_.attributes[node().firstAttribute + index];
    }

    // The names of the start element's attributes; their values are checked against the size
    // limit here and converted when asked for.
    void loadAttributes()
    {
        if (attributesLoaded_) return;
        attributesLoaded_ = true;
        attributeCount_ = 0;
        if (type_ != XmlNodeType::StartElement) return;
        const XmlBatchNode& element = node();
        // Grows but never shrinks, so the strings keep their buffers for later elements;
        // attributeCount_, not the vector's size, says how many entries count.
        if (attributes_.size() < element.attributeCount) attributes_.resize(element.attributeCount);
        for (uint32_t i = 0; i < element.attributeCount; ++i) {
            const XmlBatchAttribute& stored = batch_.attributes[element.firstAttribute + i];
            Attribute& attribute = attributes_[i];
            attribute.name = namesOf(stored.prefix, stored.name).qualified;
            attribute.converted = false;
            checkSize(batch_.valueOf(stored));
        }
        attributeCount_ = element.attributeCount;
    }

    const std::u16string& attributeValueOf(size_t index)
    {
        Attribute& attribute = attributes_[index];
        if (!attribute.converted) {
            assign_utf8(attribute.value, batch_.valueOf(storedAttribute(static_cast<uint32_t>(index))));
            attribute.converted = true;
        }
        return attribute.value;
    }

    // The one check of the size of the values that leave the reader.
    void checkSize(std::string_view text)
    {
        // Counts UTF-8 bytes, not UTF-16 units. A value of exactly the limit passes: with a limit
        // of 10, 11 bytes are refused.
        if (text.size() > valueLimit_)
            fail(XMLReaderException::kValueTooLarge,
                 u"a value of " + number(static_cast<long long>(text.size())) + u" bytes, over the limit of " +
                     number(static_cast<long long>(valueLimit_)) + u" bytes");
    }

    [[noreturn]] void fail(int code, std::u16string message)
    {
        // Uses the place recorded with the node, as the parser itself may already be a whole batch
        // further on.
        const XmlBatchNode& at = node();
        throw XMLReaderException(code, at.line, at.column, xml_input_place(documentName_, at.line, at.column) + message);
    }

    std::unique_ptr<XmlNodeSource> parser_;
    std::u16string documentName_;
    XmlNodeBatch batch_;
    size_t next_ = 0;     // the batch's next node
    size_t current_ = 0;  // the batch's node the reader stands on

    uint64_t valueLimit_ = kMaxXmlValueSize;
    bool ignoreComments_ = true;
    bool ignoreProcessingInstructions_ = true;
    bool allowDocumentType_ = false;
    bool whitespaceDelivered_ = true;

    XmlNodeType type_ = XmlNodeType::None;
    bool ended_ = false;

    bool namesLoaded_ = false;
    bool valueLoaded_ = false;
    bool attributesLoaded_ = false;
    const Names* currentNames_ = nullptr;
    const Names noNames_;
    std::unordered_map<NameKey, Names, NameKeyHash> names_;
    struct RecentName {
        NameKey key{nullptr, nullptr};
        const Names* names = nullptr;
    };
    std::array<RecentName, 64> recentNames_{};
    std::u16string value_;
    std::vector<Attribute> attributes_;
    size_t attributeCount_ = 0;
};

}  // namespace

HRESULT create_xml_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<XmlReader>(outer, iid, out);
}

core::ComPtr<IXmlReader> create_xml_reader(std::unique_ptr<XmlNodeSource> source, const XmlReadingOptions& options)
{
    auto* object = new core::Object<XmlReader>();
    // adopt is not part of IXmlReader, so the plain pointer is kept beside the interface pointer
    // for that one call.
    core::ComPtr<IXmlReader> reader(static_cast<IXmlReader*>(object));
    object->adopt(std::move(source), options);
    return reader;
}

core::ComPtr<IXmlReader> create_xml_reader()
{
    core::ComPtr<IXmlReader> reader;
    // Any failure to create the object is reported as bad_alloc. The new reader has no input yet,
    // and next() returns false until one is opened.
    if (failed(create_xml_reader_object(nullptr, IXmlReader::iid, reader.putVoid()))) throw std::bad_alloc();
    return reader;
}

}  // namespace xml2
