#include "pdfread/PDFObject.h"

#include "core/String.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

size_t PDFNameHash::operator()(std::string_view name) const noexcept
{
    uint32_t h = 0;
    for (const char c : name)
        h = h * 5 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return h;
}

PDFArray::PDFArray(const PDFArray& other)
{
    items_.reserve(other.items_.size());
    for (const auto& item : other.items_)
        items_.push_back(std::make_unique<PDFObject>(*item));
}

PDFArray& PDFArray::operator=(const PDFArray& other)
{
    if (this != &other)
        *this = PDFArray(other);
    return *this;
}

PDFArray::~PDFArray() = default;

void PDFArray::push_back(PDFObject value)
{
    items_.push_back(std::make_unique<PDFObject>(std::move(value)));
}

PDFDictionaryValue::PDFDictionaryValue(const PDFDictionaryValue& other)
{
    entries_.reserve(other.entries_.size());
    for (const auto& [name, value] : other.entries_)
        entries_.emplace(name, std::make_unique<PDFObject>(*value));
}

PDFDictionaryValue& PDFDictionaryValue::operator=(const PDFDictionaryValue& other)
{
    if (this != &other)
        *this = PDFDictionaryValue(other);
    return *this;
}

PDFDictionaryValue::~PDFDictionaryValue() = default;

bool PDFDictionaryValue::get(std::string_view name, PDFObject& out) const
{
    const PDFObject* value = find(name);
    if (!value)
        return false;
    out = *value;
    return true;
}

const PDFObject* PDFDictionaryValue::find(std::string_view name) const
{
    const auto it = entries_.find(PDFName(name));
    return it == entries_.end() ? nullptr : it->second.get();
}

void PDFDictionaryValue::set(PDFName name, PDFObject value)
{
    if (value.isNull())
        return;
    entries_[std::move(name)] = std::make_unique<PDFObject>(std::move(value));
}

template <class T>
const T& PDFObject::held(const char* what) const
{
    if (const T* value = std::get_if<T>(&value_))
        return *value;
    throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT",
                             u"a value of kind " + core::widen(std::to_string(kind_)) + u" read as " +
                                 core::widen(what));
}

bool PDFObject::boolean() const { return held<bool>("a boolean"); }
int32_t PDFObject::integer() const { return held<int32_t>("an integer"); }
double PDFObject::real() const { return held<double>("a real"); }
const std::string& PDFObject::bytes() const { return held<std::string>("a string or name"); }
const PDFReference& PDFObject::reference() const { return held<PDFReference>("a reference"); }
const PDFArray& PDFObject::array() const { return held<PDFArray>("an array"); }
const PDFDictionaryValue& PDFObject::dictionary() const { return held<PDFDictionaryValue>("a dictionary"); }

void PDFObject::setBoolean(bool value)
{
    value_ = value;
    kind_ = kPDFBoolean;
}

void PDFObject::setInteger(int32_t value)
{
    value_ = value;
    kind_ = kPDFInteger;
}

void PDFObject::setReal(double value)
{
    value_ = value;
    kind_ = kPDFReal;
}

void PDFObject::setBytes(PDFObjectKind kind, std::string value)
{
    value_ = std::move(value);
    kind_ = kind;
}

void PDFObject::setReference(PDFReference value)
{
    value_ = value;
    kind_ = kPDFReference;
}

void PDFObject::setArray(PDFArray value)
{
    value_ = std::move(value);
    kind_ = kPDFArray;
}

void PDFObject::setDictionary(PDFDictionaryValue value)
{
    value_ = std::move(value);
    kind_ = kPDFDictionary;
}

bool PDFDictionary::get(std::string_view name, PDFObject& out) const
{
    const PDFObject* value = find(name);
    if (!value)
        return false;
    out = *value;
    return true;
}

const PDFObject* PDFDictionary::find(std::string_view name) const
{
    const auto it = entries_.find(PDFName(name));
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<PDFName> PDFDictionaryValue::names() const
{
    std::vector<PDFName> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_)
        out.push_back(entry.first);
    return out;
}

PDFDictionary PDFDictionary::from(const PDFDictionaryValue& value)
{
    PDFDictionary out;
    for (const PDFName& name : value.names())
        out.set(name, *value.find(name));
    return out;
}

std::vector<PDFName> PDFDictionary::names() const
{
    std::vector<PDFName> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

void PDFDictionary::set(PDFName name, PDFObject value)
{
    if (value.isNull())
        return;
    entries_[std::move(name)] = std::move(value);
}

void PDFDictionary::erase(std::string_view name)
{
    entries_.erase(PDFName(name));
}

}  // namespace tabra
