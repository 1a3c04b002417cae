/*
 * Keeps an ordered list of attachments and serves it to scripts through the method table and to
 * C++ callers through IPDFAttachmentCollection. The script methods check their arguments, raise a
 * mismatch that carries the argument's index, and then work on the same vector as the C++ side;
 * addMethod ends in the same add that C++ callers use. Attachments are made by class id through
 * the process, not constructed directly, and go back to scripts as values by way of valueOf.
 */
#include "component/pdfattachments/PDFAttachmentCollection.h"

#include <algorithm>

#include "component/enums/EnumerationIds.h"
#include "component/pdfattachments/PDFAttachment.h"
#include "component/pdfattachments/PdfAttachmentTypes.h"
#include "component/scripting/IndexedEnumerator.h"
#include "component/scripting/ScriptArguments.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/BinaryDataValue.h"
#include "core/CollectionTerms.h"
#include "core/TypeIds.h"
#include "model/common/TabraException.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

using C = PDFAttachmentCollection;

const core::TypeDomainPattern kNumber(core::kNumberTypeId);
const core::TypeDomainPattern kAttachmentOrUndefined({kPDFAttachmentType.typeId, core::kUndefinedTypeId});
constexpr bool kAllowedOnClient = false;

// Add takes four arguments, of which the last two have defaults: a String for the MIME type and
// Undefined for the relationship. The flag after the handler is true for the rows that return a
// result, and addMethod accordingly ignores its result parameter.
const MethodDescriptor kMethods[] = {
    {0, {u"Add", u"Добавить"}, &C::addMethod, false, {}, kAllowedOnClient, 4, DefaultArgument::none(),
     DefaultArgument::none(), DefaultArgument::of(core::Value(u"")), DefaultArgument::undefined()},
    {1, {u"IndexOf", u"Индекс"}, &C::indexOfMethod, true, kNumber, kAllowedOnClient, 1},
    {2, core::kCollectTermCount, &C::countMethod, true, kNumber, kAllowedOnClient, 0},
    {3, core::kCollectTermGet, &C::getMethod, true, kAttachmentOrUndefined, kAllowedOnClient, 1},
    {4, {u"Find", u"Найти"}, &C::findByFileNameMethod, true, kAttachmentOrUndefined, kAllowedOnClient, 1},
};

// Gives null for a missing argument, so callers can test absence and wrong type in one condition.
const core::GenericValue* argumentAt(const core::ArgumentList& arguments, size_t n)
{
    return n < arguments.size() ? arguments[n] : nullptr;
}

// Argument n as a String, else the parameter type mismatch; an empty one only where allowed.
std::u16string stringArgument(const core::ArgumentList& arguments, int n, bool emptyAllowed)
{
    const core::GenericValue* argument = argumentAt(arguments, static_cast<size_t>(n));
    // The order of the tests matters: presence, then type, then emptiness, each relying on the one
    // before.
    if (!argument || !argument->isString() || (!emptyAllowed && argument->getString().empty()))
        core::parameter_type_mismatch(n);
    return argument->getString();
}

void setResult(core::GenericValue* result, const core::Value& value)
{
    // The result pointer may be null, in which case the answer is dropped.
    if (result) result->assign(value);
}

}  // namespace

TypeTables pdfAttachmentCollectionTables() noexcept { return {{}, kMethods}; }

PDFAttachmentCollection::PDFAttachmentCollection() noexcept
    : ScriptObjectBase(kPDFAttachmentCollectionType, pdfAttachmentCollectionTables())
{
}

void* PDFAttachmentCollection::findInterface(const IID& iid) noexcept
{
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<core::IEnumerable, IPDFAttachmentCollection>(this, iid);
}

HRESULT PDFAttachmentCollection::finalConstruct()
{
    bindToProcessType(*this, kPDFAttachmentCollectionType);
    return S_OK;
}

core::ComPtr<core::IEnumerator> PDFAttachmentCollection::createEnumerator()
{
    // The lambdas hold a bare this, so the enumerator is also given a counted reference to the
    // collection. The cast picks one base, since IUnknown is reachable through more than one. Size
    // and items are read from the live vector, not from a copy.
    return createIndexedEnumerator({core::ComPtr<IUnknown>(static_cast<IPDFAttachmentCollection*>(this)),
                                    [this] { return attachments_.size(); },
                                    [this](size_t i) { return valueOf(*attachments_[i]); }});
}

core::Value PDFAttachmentCollection::valueOf(IPDFAttachment& attachment)
{
    // Asks the attachment for its IValue, the interface a script value is built from.
    return core::Value(core::query<core::IValue>(&attachment).get());
}

core::ComPtr<IPDFAttachment> PDFAttachmentCollection::item(size_t index)
{
    // An index past the end gives null, not an error.
    return index < attachments_.size() ? attachments_[index] : nullptr;
}

void PDFAttachmentCollection::add(const std::u16string& fileName, const core::Value& content,
                                  const std::u16string& mimeType, uint32_t relationship)
{
    // The new attachment is made and filled before the list is touched, so a failure up to that
    // point leaves the collection unchanged.
    core::ComPtr<IPDFAttachment> attachment = createByIds<IPDFAttachment>(kPdfAttachmentClassId, IPDFAttachment::iid);
    if (!attachment) throw TabraException(TabraException::kFailure, u"no PDF attachment can be made in this process");
    attachment->setFileName(fileName);
    attachment->setContent(content);
    attachment->setMIMEType(mimeType);
    attachment->setRelationship(relationship);
    // An attachment with the same name is replaced, and the new one goes to the end: adding a.txt
    // to {a.txt, b.txt} gives {b.txt, a.txt}. Names that differ only in case count as different.
    std::erase_if(attachments_, [&](const core::ComPtr<IPDFAttachment>& a) { return a->getFileName() == fileName; });
    attachments_.push_back(std::move(attachment));
}

bool PDFAttachmentCollection::addMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    const std::u16string fileName = stringArgument(arguments, 0, false);
    const core::GenericValue* content = argumentAt(arguments, 1);
    if (!content || !core::binary_data_of(*content)) core::parameter_type_mismatch(1);
    // An explicit Undefined is accepted here and passed on as an empty string, while another value
    // that isn't a String is a mismatch.
    const std::u16string mimeType = isArgumentUndefined(arguments, 2) ? std::u16string() : stringArgument(arguments, 2, true);
    // Zero is the relationship used when the argument is Undefined, the same number a new
    // PDFAttachment starts with.
    int32_t relationship = 0;
    if (!isArgumentUndefined(arguments, 3) && !relationshipCode(*arguments[3], relationship))
        core::parameter_type_mismatch(3);
    add(fileName, *content, mimeType, static_cast<uint32_t>(relationship));
    return true;
}

bool PDFAttachmentCollection::indexOfMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    core::ComPtr<IPDFAttachment> wanted = queryArgumentInterface<IPDFAttachment>(arguments, 0);
    if (!wanted) core::parameter_type_mismatch(0);
    // Compares interface pointers, not contents: another attachment with the same file name is not
    // found. Positions count from 0, and -1 means absent.
    const auto found = std::find(attachments_.begin(), attachments_.end(), wanted);
    const int64_t position = found == attachments_.end() ? -1 : found - attachments_.begin();
    setResult(result, core::Value(core::Numeric(position)));
    return true;
}

bool PDFAttachmentCollection::countMethod(int, core::GenericValue* result, const core::ArgumentList&)
{
    setResult(result, core::Value(core::Numeric(static_cast<uint64_t>(attachments_.size()))));
    return true;
}

bool PDFAttachmentCollection::getMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    const core::GenericValue* argument = argumentAt(arguments, 0);
    core::Numeric number;
    if (!argument || !argument->getNumeric(number)) core::parameter_type_mismatch(0);
    // Rounds down, so 1.7 reads item 1 and -0.5 becomes -1, which is outside.
    const core::Numeric position = number.floor();
    // The range is tested on Numeric values before the conversion to an integer, so a huge number
    // gives Undefined and never reaches toInt64.
    const bool inside = position.sign() >= 0 && position < core::Numeric(static_cast<uint64_t>(attachments_.size()));
    setResult(result, inside ? valueOf(*attachments_[static_cast<size_t>(position.toInt64())]) : core::Value());
    return true;
}

bool PDFAttachmentCollection::findByFileNameMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    const std::u16string fileName = stringArgument(arguments, 0, false);
    // At most one entry can match when names are set through add; if an attachment was renamed
    // afterwards, the first match in list order wins.
    const auto found = std::find_if(attachments_.begin(), attachments_.end(),
                                    [&](const core::ComPtr<IPDFAttachment>& a) { return a->getFileName() == fileName; });
    setResult(result, found == attachments_.end() ? core::Value() : valueOf(**found));
    return true;
}

}  // namespace tabra
