// Verifying signatures: the parser finds what each signature covers and hands the ranges with
// the signature bytes to the crypto manager's signature provider. A signature whose ranges do not
// cover its whole revision but its own /Contents is not handed over and counts as not valid.
#include <algorithm>

#include "core/ArrayValue.h"
#include "core/Cryptography.h"
#include "model/services/ServiceAccess.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

// Throws code 8 instead of returning null, so both verify methods can use the result without a
// check of their own.
core::ComPtr<core::ISignatureProvider> providerOf(IUnknown* cryptoManager)
{
    core::ComPtr<core::ISignatureProvider> provider = core::query<core::ISignatureProvider>(cryptoManager);
    if (!provider)
        throw PDFParserException(PDFParserException::kInvalidCryptoProvider,
                                 "IDS_PDFPARSEREXCEPTION_INVALID_CRYPTOPROVIDER");
    return provider;
}

// The four numbers are two pairs of offset and length. A byte range of 0, 100, 300, 50 becomes {0,
// 100} and {300, 50}, which leaves bytes 100 to 299 out of the signed data.
core::SignedData signedDataOf(const PDFSignatureRecord& record)
{
    return {{{record.byteRange[0], record.byteRange[1]}, {record.byteRange[2], record.byteRange[3]}},
            record.signatureData};
}

}  // namespace

// Answers stand in the order in which getSignatures lists the records, one for each record once
// the gaps are filled.
core::Value PDFParser::verifySignatures(IUnknown* cryptoManager)
{
    const core::ComPtr<core::ISignatureProvider> provider = providerOf(cryptoManager);
    std::vector<PDFSignatureRecord> records;
    getSignatures(records);
    std::vector<core::SignedData> items;
    for (const PDFSignatureRecord& record : records) {
        if (record.coversRevision)
            items.push_back(signedDataOf(record));
    }
    stream_->seek(0, core::SeekOrigin::Begin);
    const core::Value answer = provider->verify(*stream_, items);
    // With nothing held back the provider's value is passed on unchanged. This also covers a file
    // with no signatures, where the provider is asked about an empty list.
    if (items.size() == records.size())
        return answer;
    // The provider's answers in the places of the signatures it verified, false in the others.
    const core::ComPtr<core::IArrayValue> verified = core::query<core::IArrayValue>(answer.getIValue());
    const core::ComPtr<core::IArrayValue> result =
        createByIds<core::IArrayValue>(core::kArrayValueClassId, core::IArrayValue::iid);
    if (!verified || !result)
        return answer;
    // Counts the provider's answers used so far and moves on only for records that were handed
    // over. With three records of which the second was held back, answers a and b become a, false,
    // b. If the provider returns too few answers, the remaining records get false.
    int32_t next = 0;
    for (const PDFSignatureRecord& record : records) {
        const bool handed = record.coversRevision && next < verified->count();
        result->insert(result->count(), handed ? verified->get(next++) : core::Value(false));
    }
    return core::Value(core::query<core::IValue>(result.get()).get());
}

// The name is looked up among the fields before the signatures are read, so an unknown name gives
// code 11 and a known field without a signature gives code 6.
core::Value PDFParser::verifySignature(IUnknown* cryptoManager, const std::u16string& name)
{
    const core::ComPtr<core::ISignatureProvider> provider = providerOf(cryptoManager);
    std::vector<PDFSignatureRecord> records;
    const std::vector<PDFTerminalField> fields = signatureFields();
    const PDFTerminalField* found = nullptr;
    for (const PDFTerminalField& field : fields) {
        // Names are compared after decoding, since the file may store them in another encoding.
        // Fields without a name are passed over, and the first match wins.
        if (field.hasName && pdf::decodeTextString(field.fullName) == name) {
            found = &field;
            break;
        }
    }
    if (!found)
        throw PDFParserException(PDFParserException::kSignatureNotFound, "IDS_PDFPARSEREXCEPTION_SIGNATURE_NOT_FOUND",
                                 name);
    getSignatures(records);
    const auto record = std::find_if(records.begin(), records.end(),
                                     [&](const PDFSignatureRecord& r) { return r.fieldName == name; });
    if (record == records.end())
        throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT",
                                 u"the signature field " + name + u" is not signed");
    // Settled here without asking the provider, as in verifySignatures.
    if (!record->coversRevision)
        return core::Value(false);
    stream_->seek(0, core::SeekOrigin::Begin);
    const core::Value answer = provider->verify(*stream_, {signedDataOf(*record)});
    const core::ComPtr<core::IArrayValue> array = core::query<core::IArrayValue>(answer.getIValue());
    // One item went in, so the first element is its answer; an empty Value comes back when the
    // provider gave no array or an empty one.
    return array && array->count() > 0 ? array->get(0) : core::Value();
}

}  // namespace tabra
