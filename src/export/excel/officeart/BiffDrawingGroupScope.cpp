/*
 * Swaps a counting stream in for the scope's own in begin and puts the original back in end, after
 * the container's length is written.
 */
#include "export/excel/officeart/BiffDrawingGroupScope.h"

#include "core/Narrow.h"

namespace tabra {
namespace {

constexpr int32_t kProvisionalContainerLength = 0x7FFFFFFE;

}  // namespace

BiffDrawingGroupScope::BiffDrawingGroupScope() : container_(kOfficeArtDggContainer, kProvisionalContainerLength) {}

void BiffDrawingGroupScope::begin()
{
    remembered_ = &stream();
    // The drawing group's data goes on at the platform stream's own position.
    remembered_->flush();
    counts_ = {};
    adapter_.emplace(*remembered_, counts_);
    replaceStream(*adapter_);
    container_.write(*adapter_);
}

void BiffDrawingGroupScope::end()
{
    // The total includes the container's own header, which its length leaves out.
    container_.lengthOverride = core::narrow<int32_t>(counts_.total - kOfficeArtHeaderSize);
    container_.rewriteInPlace(*adapter_);
    adapter_->finish();
    // The remembered stream has to catch up with what the adapter wrote.
    remembered_->seekTo(adapter_->position());
    replaceStream(*remembered_);
    adapter_.reset();
}

}  // namespace tabra
