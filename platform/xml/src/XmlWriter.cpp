/*
 * Turns a sequence of calls into the text of an XML document, checking names, namespaces and call
 * order on the way, and hands it to a text output in chunks. A start tag is held back until its
 * element gets content or ends, because attributes and namespace declarations may still arrive and
 * decide the prefix of its name. Open elements, their written names and the bindings in scope are
 * kept as three stacks, which endElement cuts back together. startDocument comes first, one root
 * element follows, and endDocument closes whatever is still open and leaves the writer ready for
 * another document. Calls out of order are refused with an XMLException.
 */
#include "xml2/XmlWriter.h"

#include <string>
#include <utility>
#include <vector>

#include "XmlCharacters.h"
#include "xml2/XmlException.h"

namespace xml2 {

namespace {

constexpr std::u16string_view kXmlPrefix = u"xml";
constexpr std::u16string_view kXmlnsPrefix = u"xmlns";
constexpr std::u16string_view kXmlNamespace = u"http://www.w3.org/XML/1998/namespace";
// Code units gathered before they go to the text output.
constexpr size_t kChunkSize = 16 * 1024;

// Writing has no source position to report, so line and column are both kNoPosition.
[[noreturn]] void misuse(std::u16string message)
{
    throw XMLException(XMLException::kWriterMisuse, XMLException::kNoPosition, XMLException::kNoPosition,
                       std::move(message));
}

// The result is a view into the argument and lives no longer than it: "a:b" gives "a", and "b"
// gives an empty view.
std::u16string_view prefix_of(std::u16string_view qualifiedName)
{
    size_t colon = qualifiedName.find(u':');
    return colon == std::u16string_view::npos ? std::u16string_view() : qualifiedName.substr(0, colon);
}

// Empty text passes too, so an empty indentation is accepted and gives line breaks alone.
bool is_xml_space(std::u16string_view text)
{
    return text.find_first_not_of(u" \t\r\n") == std::u16string_view::npos;
}

// A code unit of a character XML allows that text and attribute values hold as it is.
constexpr bool is_plain_text_unit(char16_t c)
{
    // Tab, line feed and carriage return lie below 0x20 and surrogates are left out of the ranges,
    // so appendEscaped takes them through its code point path.
    return ((c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD)) && c != u'&' && c != u'<' && c != u'>' && c != u'"';
}

class XmlWriter : public core::ObjectRoot, public IXmlWriter, public IXmlWriterObject {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IXmlWriter, IXmlWriterObject>(this, iid); }

    // startDocument resets the flag and the root element writes the declaration, so a value set
    // outside that span would be lost; the state check refuses it.
    void setOutputFlag(bool standalone) override
    {
        if (state_ != State::Prolog) misuse(u"setOutputFlag belongs between startDocument and the root element");
        standalone_ = standalone;
    }

    // Adds a binding to the start tag being built. An empty uri is accepted for the default
    // namespace alone, where it undeclares the one in scope.
    void writeNamespace(std::u16string_view prefix, std::u16string_view uri) override
    {
        requireStartTag(u"writeNamespace");
        if (!prefix.empty() && !is_ncname(prefix)) misuse(u"\"" + std::u16string(prefix) + u"\" is not a namespace prefix");
        if (prefix == kXmlnsPrefix) misuse(u"the prefix \"xmlns\" cannot be declared");
        if (prefix == kXmlPrefix) {
            if (uri != kXmlNamespace) misuse(u"the prefix \"xml\" is bound to its own namespace");
            return;  // always in scope
        }
        if (!prefix.empty() && uri.empty()) misuse(u"the prefix \"" + std::u16string(prefix) + u"\" needs a namespace");
        // Only this tag's own declarations are compared, so an inner element may bind a prefix of
        // an outer one anew. Repeating a declaration with the same uri does nothing; with another
        // uri it is refused.
        for (size_t i = open_.back().bindingsMark; i < bindings_.size(); ++i) {
            if (bindings_[i].prefix != prefix) continue;
            if (bindings_[i].uri != uri) misuse(u"the prefix \"" + std::u16string(prefix) + u"\" is declared twice");
            return;
        }
        bindings_.push_back({std::u16string(prefix), std::u16string(uri)});
        // Makes requireDeclared forget the prefixes it has found, since a new binding may change
        // what they stand for.
        ++bindingsVersion_;
    }

    // Takes no prefix: one is chosen when the start tag is written, so that declarations made
    // after this call can still supply it.
    void startElementNS(std::u16string_view localName, std::u16string_view namespaceUri) override
    {
        if (!is_ncname(localName)) misuse(u"\"" + std::u16string(localName) + u"\" is not an element name");
        beginElement();
        tag_.name = localName;
        tag_.namespaceUri = namespaceUri;
        tag_.namespaced = true;
    }

    // The name is kept as given, prefix included; that prefix may still be declared by calls that
    // follow, as it is looked up when the tag is written.
    void startElement(std::u16string_view qualifiedName) override
    {
        if (!is_qname(qualifiedName)) misuse(u"\"" + std::u16string(qualifiedName) + u"\" is not an element name");
        beginElement();
        tag_.name = qualifiedName;
        tag_.namespaced = false;
    }

    void endElement() override
    {
        if (state_ != State::Content || open_.empty()) misuse(u"endElement without an open element");
        Element& element = open_.back();
        // A tag still active here means that the element got no content, so it can end as "/>".
        // Without compact_ the same element becomes "<a></a>".
        if (tag_.active && compact_) {
            writeStartTag(true);
        } else {
            // The end tag gets its own line only after child elements, at the depth of its start
            // tag: the root, with open_.size() 1, is indented by 0.
            if (tag_.active)
                writeStartTag(false);
            else if (element.hasChildren && !element.hasText)
                breakLine(open_.size() - 1);
            chunk_ += u"</";
            // The names of inner elements were cut off when they ended, so this element's name
            // runs to the end of openNames_.
            chunk_.append(openNames_, element.nameOffset, std::u16string::npos);
            chunk_ += u'>';
        }
        // Comes after breakLine, which must still count this element's text.
        if (element.hasText) --elementsWithText_;
        openNames_.resize(element.nameOffset);
        // Drops the bindings this element brought in. The version changes only if there were some,
        // so siblings without declarations keep the remembered prefixes.
        if (bindings_.size() != element.bindingsMark) {
            bindings_.resize(element.bindingsMark);
            ++bindingsVersion_;
        }
        open_.pop_back();
        if (open_.empty()) state_ = State::Epilog;
        writeChunkWhenFull();
    }

    void writeAttribute(std::u16string_view qualifiedName, std::u16string_view value) override
    {
        requireStartTag(u"writeAttribute");
        // Namespace declarations written as attributes join the other bindings, so they take part
        // in prefix lookup and duplicate checks: "xmlns:p" declares the prefix "p", and "xmlns"
        // the default namespace.
        if (qualifiedName == kXmlnsPrefix) return writeNamespace({}, value);
        if (prefix_of(qualifiedName) == kXmlnsPrefix)
            return writeNamespace(qualifiedName.substr(kXmlnsPrefix.size() + 1), value);
        if (!is_qname(qualifiedName)) misuse(u"\"" + std::u16string(qualifiedName) + u"\" is not an attribute name");
        for (const Attribute& attribute : tag_.attributes)
            if (tag_.text(attribute.name) == qualifiedName)
                misuse(u"the attribute \"" + std::u16string(qualifiedName) + u"\" is written twice");
        tag_.attributes.push_back({tag_.keep(qualifiedName), tag_.keep(value)});
    }

    void writeText(std::u16string_view text) override
    {
        if (state_ != State::Content) misuse(u"text outside the root element");
        // Even empty text closes the start tag and marks the element as holding text, so it ends
        // with "</a>" rather than "/>".
        if (tag_.active) writeStartTag(false);
        Element& element = open_.back();
        if (!element.hasText) {
            element.hasText = true;
            ++elementsWithText_;
        }
        appendEscaped(text, false);
        writeChunkWhenFull();
    }

    void writeMarkup(std::u16string_view markup) override
    {
        if (state_ != State::Content) misuse(u"markup outside the root element");
        // Unlike empty text, empty markup leaves the start tag open, and attributes can still
        // follow.
        if (markup.empty()) return;
        if (tag_.active) writeStartTag(false);
        // Like text, it takes no indentation.
        Element& element = open_.back();
        if (!element.hasText) {
            element.hasText = true;
            ++elementsWithText_;
        }
        // Goes out as it is: nothing is escaped, and elements or declarations inside it are not
        // recorded in open_ or bindings_.
        chunk_ += markup;
        writeChunkWhenFull();
    }

    void startDocument(core::ITextOutput* output, const XmlWriterSettings& settings) override
    {
        // The settings are checked before any member changes, so a refused call leaves the writer
        // idle. The element stacks need no reset here, as ending the root empties them.
        if (state_ != State::Idle) misuse(u"startDocument while a document is being written");
        if (!output) misuse(u"startDocument without a text output");
        if (!core::is_utf8_encoding_name(settings.encoding))
            misuse(u"the writer writes UTF-8 only, not " + settings.encoding);
        if (settings.version != u"1.0") misuse(u"the writer writes XML 1.0 only, not " + settings.version);
        if (!is_xml_space(settings.indentation)) misuse(u"the indentation must be white space");
        output_ = output;
        indentation_ = settings.indent ? settings.indentation : std::u16string();
        indent_ = settings.indent;
        declaration_ = !settings.omitDeclaration;
        compact_ = settings.compactEmptyElements;
        dropInvalid_ = settings.dropInvalidCharacters;
        standalone_ = false;
        state_ = State::Prolog;
    }

    void endDocument() override
    {
        // Works from Content, where it ends the open elements innermost first, and from Epilog,
        // where none are left.
        if (state_ == State::Idle) misuse(u"endDocument without startDocument");
        if (state_ == State::Prolog) misuse(u"the document has no root element");
        while (!open_.empty()) endElement();
        if (indent_) chunk_ += u'\n';
        writeChunk();
        // The output is released and the state set to Idle before the flush, so the writer can
        // start another document even if flush throws.
        core::ComPtr<core::ITextOutput> output = std::move(output_);
        state_ = State::Idle;
        output->flush();
    }

    uint32_t openElementCount() override { return static_cast<uint32_t>(open_.size()); }
    core::ITextOutput* output() override { return output_.get(); }

private:
    // Idle holds no output; Prolog runs from startDocument to the root element, Content while an
    // element is open, and Epilog from the root's end to endDocument.
    enum class State { Idle, Prolog, Content, Epilog };
    struct Binding {
        std::u16string prefix;
        std::u16string uri;
    };
    struct Element {
        // Where its name as written in the tags starts in openNames_; the name runs to the next
        // element's, and is there once the start tag is written.
        size_t nameOffset = 0;
        // Size of bindings_ when the element began: entries from here on, up to the next element's
        // mark, were declared by it.
        size_t bindingsMark = 0;
        bool hasChildren = false;
        bool hasText = false;
    };
    // A piece of StartTag::texts.
    struct TextSpan {
        // An offset rather than a pointer, because texts may move in memory as more is appended to
        // it.
        size_t offset = 0;
        size_t size = 0;
    };
    struct Attribute {
        TextSpan name;
        TextSpan value;
    };
    // The start tag being built: written once its element gets content or ends. Its attributes'
    // names and values follow one another in one buffer, kept from tag to tag.
    struct StartTag {
        // True from beginElement until writeStartTag has finished; attributes and declarations are
        // accepted only in between.
        bool active = false;
        bool namespaced = false;
        std::u16string name;  // the qualified name, or the local name when namespaced
        std::u16string namespaceUri;
        std::u16string texts;
        std::vector<Attribute> attributes;

        TextSpan keep(std::u16string_view text)
        {
            const TextSpan span{texts.size(), text.size()};
            texts.append(text);
            return span;
        }
        std::u16string_view text(TextSpan span) const { return std::u16string_view(texts).substr(span.offset, span.size); }
    };

    void requireStartTag(const char16_t* operation)
    {
        // The first text, child element or end writes the start tag, after which nothing can be
        // added to it.
        if (!tag_.active) misuse(std::u16string(operation) + u" belongs right after the start of an element");
    }

    void beginElement()
    {
        if (state_ == State::Idle) misuse(u"an element without startDocument");
        if (state_ == State::Epilog) misuse(u"a second root element");
        if (state_ == State::Prolog) {
            writeDeclaration();
            state_ = State::Content;
        } else {
            // The parent's tag must go out first: it puts the parent's name into openNames_, whose
            // size then marks where the new name starts, and it frees tag_ for the new element.
            if (tag_.active) writeStartTag(false);
            open_.back().hasChildren = true;
            // The new element is not on the stack yet, so the size is its depth: a child of the
            // root finds 1 and gets one indentation.
            breakLine(open_.size());
        }
        open_.push_back({openNames_.size(), bindings_.size()});
        tag_.active = true;
        tag_.attributes.clear();
        tag_.texts.clear();
        tag_.namespaceUri.clear();
    }

    void writeDeclaration()
    {
        if (!declaration_) return;
        chunk_ += u"<?xml version=\"1.0\" encoding=\"UTF-8\"";
        if (standalone_) chunk_ += u" standalone=\"yes\"";
        chunk_ += u"?>";
        if (indent_) chunk_ += u'\n';
    }

    // The namespace bound to prefix where the start tag stands; null when none.
    const std::u16string* lookup(std::u16string_view prefix) const
    {
        // Searches from the innermost binding outwards, so a redeclared prefix gives its latest
        // uri. An undeclared default namespace gives an empty string, not null. The pointer holds
        // only until bindings_ changes.
        for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
            if (it->prefix == prefix) return &it->uri;
        return nullptr;
    }

    // The prefix of the element's name in the tag, empty for none; declares its namespace when no
    // prefix in scope is bound to it.
    std::u16string resolveNamespacePrefix()
    {
        // Comparing addresses makes sure that the binding found is the one its prefix resolves to
        // here. If an outer element binds p to "urn:a" and an inner one binds p to "urn:b", the
        // outer entry matches "urn:a" but lookup returns the inner uri, so p is passed over.
        for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
            if (it->uri == tag_.namespaceUri && lookup(it->prefix) == &it->uri) return it->prefix;
        if (tag_.namespaceUri.empty()) {
            // No namespace: the default namespace in scope, if any, is undeclared on this element.
            if (const std::u16string* uri = lookup({}); uri && !uri->empty()) writeNamespace({}, {});
            return {};
        }
        // The default namespace is the first choice, unless this tag already declares it for
        // another uri; then a generated prefix is needed.
        if (!declaresOnTag({})) {
            writeNamespace({}, tag_.namespaceUri);
            return {};
        }
        std::u16string prefix;
        int n = 1;
        // Prefixes bound anywhere in scope are skipped, so no outer binding is hidden: with ns1
        // taken, the element gets ns2.
        do {
            prefix = generatedPrefix(n++);
        } while (lookup(prefix));
        writeNamespace(prefix, tag_.namespaceUri);
        return prefix;
    }

    // The element's name as written in its tags, at the end of openNames_.
    void recordName()
    {
        if (tag_.namespaced) {
            const std::u16string prefix = resolveNamespacePrefix();
            if (!prefix.empty()) {
                openNames_ += prefix;
                openNames_ += u':';
            }
        }
        openNames_ += tag_.name;
    }

    static std::u16string generatedPrefix(int n)
    {
        std::u16string digits;
        // Digits come out lowest first and are put in front: 12 gives "2", then "12", hence
        // "ns12".
        for (; n > 0; n /= 10) digits.insert(digits.begin(), char16_t(u'0' + n % 10));
        return u"ns" + digits;
    }

    bool declaresOnTag(std::u16string_view prefix) const
    {
        // Looks at this tag's own bindings, where lookup would also find those of outer elements.
        for (size_t i = open_.back().bindingsMark; i < bindings_.size(); ++i)
            if (bindings_[i].prefix == prefix) return true;
        return false;
    }

    void requireDeclared(std::u16string_view qualifiedName)
    {
        std::u16string_view prefix = prefix_of(qualifiedName);
        // Names without a prefix need no binding, and "xml" is bound without a declaration.
        if (prefix.empty() || prefix == kXmlPrefix) return;
        // A document names a few prefixes over and over: those found declared are remembered
        // until the bindings change.
        if (checkedBindings_ != bindingsVersion_) {
            declaredPrefixes_.clear();
            checkedBindings_ = bindingsVersion_;
        }
        for (const std::u16string& declared : declaredPrefixes_)
            if (declared == prefix) return;
        const std::u16string* uri = lookup(prefix);
        if (!uri || uri->empty())
            misuse(u"the prefix of \"" + std::u16string(qualifiedName) + u"\" is not declared");
        declaredPrefixes_.emplace_back(prefix);
    }

    // Settles the element's name, checks every prefix, then writes name, declarations and
    // attributes in that order.
    void writeStartTag(bool empty)
    {
        const size_t nameOffset = open_.back().nameOffset;
        // Removes a name left by an earlier attempt that was refused below, when the tag stayed
        // active.
        openNames_.resize(nameOffset);
        // Must run before the declarations are written, since choosing a prefix may add one to
        // bindings_.
        recordName();
        const std::u16string_view name = std::u16string_view(openNames_).substr(nameOffset);
        // Prefixes are checked before the tag's first character enters chunk_, so an undeclared
        // one leaves no half tag there.
        requireDeclared(name);
        for (const Attribute& attribute : tag_.attributes) requireDeclared(tag_.text(attribute.name));
        chunk_ += u'<';
        chunk_ += name;
        for (size_t i = open_.back().bindingsMark; i < bindings_.size(); ++i) {
            chunk_ += bindings_[i].prefix.empty() ? u" xmlns" : u" xmlns:";
            chunk_ += bindings_[i].prefix;
            appendAttributeValue(bindings_[i].uri);
        }
        for (const Attribute& attribute : tag_.attributes) {
            chunk_ += u' ';
            chunk_ += tag_.text(attribute.name);
            appendAttributeValue(tag_.text(attribute.value));
        }
        chunk_ += empty ? u"/>" : u">";
        tag_.active = false;
    }

    void appendAttributeValue(std::u16string_view value)
    {
        chunk_ += u"=\"";
        appendEscaped(value, true);
        chunk_ += u'"';
    }

    // Escapes markup characters, and in attribute values the white space that attribute value
    // normalisation would change; drops (or refuses) characters XML does not allow.
    void appendEscaped(std::u16string_view text, bool attribute)
    {
        // With "a<b", the run "a" is copied, "<" becomes "&lt;", and "b" is copied as a second
        // run. The index moves either over a run or, through next_code_point, over one character.
        for (size_t i = 0; i < text.size();) {
            // A run of characters written as they are goes out at once.
            size_t start = i;
            while (i < text.size() && is_plain_text_unit(text[i])) ++i;
            if (i > start) {
                chunk_.append(text.substr(start, i - start));
                continue;
            }
            char32_t c = next_code_point(text, i);
            if (!is_xml_char(c)) {
                if (dropInvalid_) continue;
                misuse(u"a character that XML does not allow, U+" + hex(c));
            }
            switch (c) {
            case u'&': chunk_ += u"&amp;"; break;
            case u'<': chunk_ += u"&lt;"; break;
            case u'>': chunk_ += u"&gt;"; break;
            // Escaped in text as well, because a parser turns a literal carriage return into a
            // line feed.
            case u'\r': chunk_ += u"&#13;"; break;
            case u'"': chunk_ += attribute ? u"&quot;" : u"\""; break;
            // A parser would read a literal line feed or tab in an attribute value as a space, so
            // both become references there; text keeps them as they are.
            case u'\n': chunk_ += attribute ? u"&#10;" : u"\n"; break;
            case u'\t': chunk_ += attribute ? u"&#9;" : u"\t"; break;
            // Reached by allowed characters outside the plain ranges, such as a surrogate pair,
            // whose two units are copied together.
            default: chunk_.append(text.substr(start, i - start));
            }
        }
    }

    static std::u16string hex(char32_t c)
    {
        static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
        std::u16string text;
        // Four digits up to U+FFFF and six above: 0x1F gives "001F".
        for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) text += kDigits[(c >> shift) & 0xF];
        return text;
    }

    // A line break and the indentation of depth, unless indenting is off or an open element holds
    // text (white space would become part of that text).
    void breakLine(size_t depth)
    {
        // The count covers all open elements, so an element nested at any depth below one with
        // text gets no white space either.
        if (!indent_ || elementsWithText_ > 0) return;
        chunk_ += u'\n';
        for (size_t i = 0; i < depth; ++i) chunk_ += indentation_;
    }

    void writeChunkWhenFull()
    {
        // Checked after whole pieces are added, so a chunk may be larger than kChunkSize; a long
        // text is not split.
        if (chunk_.size() >= kChunkSize) writeChunk();
    }

    void writeChunk()
    {
        if (chunk_.empty()) return;
        // The chunk is cleared only once the output has taken it.
        output_->write(chunk_);
        chunk_.clear();
    }

    State state_ = State::Idle;
    core::ComPtr<core::ITextOutput> output_;
    std::u16string chunk_;
    std::u16string indentation_;
    bool indent_ = true;
    bool declaration_ = true;
    bool compact_ = true;
    bool dropInvalid_ = true;
    bool standalone_ = false;
    StartTag tag_;
    std::vector<Element> open_;
    // The names of the open elements as written, outermost first (Element::nameOffset).
    std::u16string openNames_;
    std::vector<Binding> bindings_;
    // Counts the changes of bindings_.
    uint64_t bindingsVersion_ = 0;
    // Prefixes found declared when the bindings were at checkedBindings_.
    std::vector<std::u16string> declaredPrefixes_;
    uint64_t checkedBindings_ = 0;
    // Number of open elements with hasText set: raised when an element gets its first text or
    // markup, lowered when that element ends.
    size_t elementsWithText_ = 0;
};

}  // namespace

HRESULT create_xml_writer_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<XmlWriter>(outer, iid, out);
}

core::ComPtr<IXmlWriter> create_xml_writer()
{
    core::ComPtr<IXmlWriter> writer;
    // A failure of whatever kind reaches the caller as std::bad_alloc, so the pointer returned is
    // one that creation reported as successful.
    if (failed(create_xml_writer_object(nullptr, IXmlWriter::iid, writer.putVoid()))) throw std::bad_alloc();
    return writer;
}

}  // namespace xml2
