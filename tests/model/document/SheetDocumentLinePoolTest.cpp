// The line pool read by the list-stream loader: lines are appended as the stream holds them.
#include <gtest/gtest.h>

#include <vector>

#include "core/ListStream.h"
#include "model/DocumentTestSupport.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/stream/ListStorage.h"
#include "model/stream/StreamContext.h"

namespace tabra {
namespace {

// Gives readLinePool a hand-written list while the document already holds one line, and checks
// that the lines read go behind it, repeats included. The change state has to stay 0 and the
// stream has to be used up.
TEST(SheetDocumentLinePoolTest, StreamLinesAreAppendedInOrderWithDuplicatesAndNoChangeMark)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    auto& tabra = static_cast<SheetDocument&>(*document);
    const core::Y4Line thin(1, 1, core::kDefaultLineStyleClass);
    const core::Y4Line thick(1, 3, core::kDefaultLineStyleClass);
    document->addLine(thick);
    // addLine comes before the reset, so the change state of 0 expected below speaks for
    // readLinePool alone.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();

    core::ListOutStream out;
    out.putBeginOfList();
    // The count covers the three lines only; the 99 lies outside it and must be passed over for
    // atEnd to hold.
    out.putUInt(3);
    for (const core::Y4Line& line : {thin, thick, thin}) core::to_stream(out, line);
    out.putInt(99);  // an item a later writer added: skipped
    out.putEndOfList();
    const std::vector<uint8_t> bytes = out.take();
    core::ListInStream in(bytes.data(), bytes.size());
    const RefPtr<ListInputStorage> storage = makeRef<ListInputStorage>(in);
    core::ComPtr<StreamContext> context = createStreamContext();
    context->attachInput(storage, &tabra);

    tabra.readLinePool(*context);
    EXPECT_EQ(document->getLines(), (LineList{thick, thin, thick, thin}));
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_TRUE(in.atEnd());
}

}  // namespace
}  // namespace tabra
