// The PDF parser and its error object as registered classes: the parser made plain and inside an
// outer object, the error object refusing one, and a PDFParserException that crosses a list
// stream arriving with its message and code 0.
#include <gtest/gtest.h>

#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "core/ErrorObject.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "pdfread/IPDFParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra {
namespace {

class PdfParserClassTest : public testing::ComponentProcessTest {};

TEST_F(PdfParserClassTest, ParserIsMadePlainAndAggregated)
{
    EXPECT_TRUE(process.createObject<IPDFParser>(kPDFParserClassId));
    const core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    IUnknown* innerPointer = nullptr;
    ASSERT_TRUE(process.createAggregated(kPDFParserClassId, outer.get(), &innerPointer));
    // Written through putVoid, the raw pointer enters the smart pointer without another AddRef, so
    // inner takes over the reference that createAggregated handed out and releases it at the end.
    core::ComPtr<IUnknown> inner;
    *inner.putVoid() = innerPointer;
    core::ComPtr<IPDFParser> parser = core::query<IPDFParser>(inner);
    ASSERT_TRUE(parser);
    core::ComPtr<IUnknown> back;
    // Under the COM identity rule an aggregated object passes a query for IUnknown to its outer
    // object. Getting the inner IUnknown here would show that the parser answers for itself.
    parser->QueryInterface(IUnknown::iid, back.putVoid());
    EXPECT_EQ(back.get(), outer.get()) << "the parser's own queries go to the outer object";
}

TEST_F(PdfParserClassTest, ErrorObjectRefusesAggregationAndCarriesTheMessageWithoutTheCode)
{
    const core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    // Since the pointer starts at null, the check after the call proves that no object came out,
    // not that the call clears the pointer.
    IUnknown* refused = nullptr;
    EXPECT_FALSE(process.createAggregated(PDFParserException::kClassId, outer.get(), &refused));
    EXPECT_EQ(refused, nullptr);

    const PDFParserException original(PDFParserException::kUnsupportedFilter, "IDS_PDFPARSEREXCEPTION_UNSUPPORTED_FILTER");
    const core::ComPtr<core::IErrorObject> source = process.createObject<core::IErrorObject>(PDFParserException::kClassId);
    ASSERT_TRUE(source);
    source->assign(original);
    // The second error object knows nothing of the first except what passes through this stream,
    // so whatever it throws later was written by persistSave and read by loadFromListStream.
    core::ListOutStream out;
    core::query<core::IListStreamPersist>(source)->persistSave(out, false);
    const core::ComPtr<core::IErrorObject> target = process.createObject<core::IErrorObject>(PDFParserException::kClassId);
    core::ListInStream in(out.take());
    core::query<core::IListStreamPersist>(target)->loadFromListStream(in);
    // Catching by the concrete class shows that the type survives the trip as well: an exception
    // of another class would leave this block and fail the test.
    try {
        target->rethrow();
        ADD_FAILURE() << "rethrow returned";
    } catch (const PDFParserException& back) {
        // The original was built with kUnsupportedFilter, yet 0 arrives, so code that handles a
        // transported exception cannot branch on its code.
        EXPECT_EQ(back.code(), 0u);
        EXPECT_EQ(back.message(), original.message());
        // Rules out that the two messages agree just because both are empty.
        EXPECT_FALSE(back.message().empty());
    }
}

}  // namespace
}  // namespace tabra
