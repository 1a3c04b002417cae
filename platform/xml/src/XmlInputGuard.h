#pragma once
// Looks at the bytes of an XML input before the parser gets them and refuses what would cost the
// parser more than linear time. libxml2 compares every attribute of a start tag with all the
// others and looks each prefix up through every namespace declaration in scope, so one start tag
// with a million attributes, or many prefixed attributes under thousands of declarations, keeps it
// busy for hours. The guard follows the markup (tags, quoted values, comments, CDATA sections,
// processing instructions, the document type and its literals), counts the attributes of each start
// tag and the namespace declarations in scope, and refuses an encoding in which it cannot follow
// the markup the way the parser decodes it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace xml2 {

class XmlInputGuard {
public:
    struct Refusal {
        int code = 0;  // an XMLReaderException code
        int line = 0;
        int column = 0;
        std::u16string message;
    };

    // Scans the next bytes of the input; false when they are refused, and so from then on.
    bool scan(const char* bytes, size_t size);
    // Why the input was refused; code 0 while it is not.
    const Refusal& refusal() const noexcept { return refusal_; }

private:
    enum class State : uint8_t {
        Text, Lt, StartTag, EndTag, Bang, Comment, CData, Pi, Doctype, Subset,
    };
    struct Scope {
        uint64_t depth;
        uint32_t namespaces;
    };

    bool detect();
    bool scanSingleBytes(const unsigned char* bytes, const unsigned char* end);
    bool unit(char32_t c);
    bool markup(char32_t c);
    bool startTagUnit(char32_t c);
    const unsigned char* scanStartTag(const unsigned char* bytes, const unsigned char* end, bool& accepted);
    void closeElement();
    bool declaration(char32_t c);
    bool encodingAllowed(const std::string& name) const;
    bool refuse(int code, std::u16string message);

    Refusal refusal_;
    std::string head_;        // the first bytes, until the encoding is known
    unsigned width_ = 0;      // bytes per code unit: 1 or 2; 0 before the first four bytes
    bool bigEndian_ = false;  // of two-byte units
    int pendingByte_ = -1;    // the first byte of a two-byte unit split between reads
    uint64_t units_ = 0;
    int line_ = 1;
    int column_ = 0;

    // The XML declaration, collected while it may still be one.
    std::string declaration_;
    bool declarationDone_ = false;

    State state_ = State::Text;
    State after_ = State::Text;  // where a comment or a processing instruction returns to
    char32_t quote_ = 0;         // the quote of the value or literal being read; 0 outside one
    char32_t last_[2] = {0, 0};  // the two units before the current one, 0 for non-ASCII
    char32_t lastNonSpace_ = 0;
    uint32_t attributes_ = 0;    // of the start tag being read
    uint32_t declared_ = 0;      // namespace declarations of the start tag being read
    uint32_t literalMarks_ = 0;  // '=' and '&' in the literal of the document type being read
    char token_[6] = {};         // the first characters of the name being read in a start tag
    size_t tokenSize_ = 0;       // of them in token_
    size_t tokenLength_ = 0;
    bool spaceSeen_ = false;
    uint64_t depth_ = 0;
    uint32_t inScope_ = 0;
    std::vector<Scope> scopes_;  // elements that declare namespaces, innermost last
};

}  // namespace xml2
