#pragma once
// The values of a PDF file as the reader holds them: one tagged value for every PDF value, the
// nested and the top-level dictionary forms, and the record of an indirect object as it was found
// in the file. Names keep their solidus and their number-sign escapes as written; hexadecimal
// strings keep their digits undecoded.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace tabra {

// A name as the file spells it, solidus included ("/Type").
using PDFName = std::string;

// Which value a PDFObject holds.
enum PDFObjectKind : uint32_t {
    kPDFNull = 0,  // the keyword null and every token the parser cannot classify
    kPDFBoolean = 1,
    kPDFInteger = 2,
    kPDFReal = 3,
    kPDFLiteralString = 4,
    kPDFHexString = 5,
    kPDFName = 6,
    kPDFArray = 7,
    kPDFDictionary = 8,
    kPDFReference = 9,
};

struct PDFReference {
    uint32_t number = 0;
    uint32_t generation = 0;
};

// The hash of a name: h = h * 5 + c over its bytes, each taken as a signed 8-bit value.
struct PDFNameHash {
    size_t operator()(std::string_view name) const noexcept;
};

class PDFObject;

// An ordered sequence of values the array owns; copies are deep.
class PDFArray {
public:
    PDFArray() = default;
    PDFArray(const PDFArray& other);
    PDFArray(PDFArray&&) noexcept = default;
    PDFArray& operator=(const PDFArray& other);
    PDFArray& operator=(PDFArray&&) noexcept = default;
    ~PDFArray();

    size_t size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    const PDFObject& operator[](size_t index) const { return *items_[index]; }
    void push_back(PDFObject value);

private:
    std::vector<std::unique_ptr<PDFObject>> items_;
};

// A dictionary nested inside a value: names to values the map owns; copies are deep. A key occurs
// once (storing it again replaces the value); null values are never stored.
class PDFDictionaryValue {
public:
    PDFDictionaryValue() = default;
    PDFDictionaryValue(const PDFDictionaryValue& other);
    PDFDictionaryValue(PDFDictionaryValue&&) noexcept = default;
    PDFDictionaryValue& operator=(const PDFDictionaryValue& other);
    PDFDictionaryValue& operator=(PDFDictionaryValue&&) noexcept = default;
    ~PDFDictionaryValue();

    // True and a copy of the value when the name is present; out is left untouched otherwise.
    bool get(std::string_view name, PDFObject& out) const;
    // The value under the name, or null when absent.
    const PDFObject* find(std::string_view name) const;
    void set(PDFName name, PDFObject value);
    size_t size() const noexcept { return entries_.size(); }
    // The keys, in no particular order.
    std::vector<PDFName> names() const;

private:
    std::unordered_map<PDFName, std::unique_ptr<PDFObject>, PDFNameHash> entries_;
};

// One PDF value: a kind and the alternative that belongs to it. A new value is null holding
// boolean false. Reading an alternative the value does not hold raises PDFParserException code 6
// (INVALID_FORMAT): a file holds a value of another kind where an entry is read without a test.
class PDFObject {
public:
    PDFObjectKind kind() const noexcept { return kind_; }
    bool isNull() const noexcept { return kind_ == kPDFNull; }
    bool is(PDFObjectKind kind) const noexcept { return kind_ == kind; }

    bool boolean() const;
    int32_t integer() const;
    double real() const;
    // The bytes of a literal string, a hexadecimal string or a name.
    const std::string& bytes() const;
    const PDFReference& reference() const;
    const PDFArray& array() const;
    const PDFDictionaryValue& dictionary() const;

    void setBoolean(bool value);
    void setInteger(int32_t value);
    void setReal(double value);
    // kind: kPDFLiteralString, kPDFHexString or kPDFName.
    void setBytes(PDFObjectKind kind, std::string value);
    void setReference(PDFReference value);
    void setArray(PDFArray value);
    void setDictionary(PDFDictionaryValue value);

private:
    template <class T>
    const T& held(const char* what) const;

    PDFObjectKind kind_ = kPDFNull;
    std::variant<bool, int32_t, double, std::string, PDFReference, PDFArray, PDFDictionaryValue> value_ = false;
};

// The dictionary of an indirect object or of a trailer, with the rules of PDFDictionaryValue.
class PDFDictionary {
public:
    bool get(std::string_view name, PDFObject& out) const;
    const PDFObject* find(std::string_view name) const;
    void set(PDFName name, PDFObject value);
    // Removes the entry of the name, when there is one.
    void erase(std::string_view name);
    size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    void clear() { entries_.clear(); }
    // A copy of a nested dictionary in this form.
    static PDFDictionary from(const PDFDictionaryValue& value);
    // The keys, in no particular order.
    std::vector<PDFName> names() const;

private:
    std::unordered_map<PDFName, PDFObject, PDFNameHash> entries_;
};

// One indirect object as read from the file, stream or not.
struct PDFStreamObject {
    uint32_t number = 0;
    uint32_t generation = 0;
    PDFDictionary dictionary;  // empty when the value is not a dictionary
    // For an object of an object stream whose value is not a dictionary: its bytes as they stand
    // in the decoded object stream.
    std::string rawText;
    uint64_t streamOffset = 0;  // the first byte of the stream data; 0 when not a stream
    // Where a value that is not a dictionary begins in the file; 0 for dictionaries, streams and
    // objects of object streams.
    uint64_t valueOffset = 0;
};

}  // namespace tabra
