/*
 * Brackets the globals records between a BOF and an EOF record; the worksheet scope ends its
 * substream through the same writeEofRecord.
 */
#include "export/excel/biff/BiffGlobalsScope.h"

#include "export/excel/biff/BiffSubstreamRecords.h"

namespace tabra {

void BiffGlobalsScope::begin()
{
    BiffFixed16Record bof = makeBofRecord(kBiffGlobalsSubstream);
    bof.write(stream());
}

void BiffGlobalsScope::end()
{
    writeEofRecord(stream());
}

void writeEofRecord(BiffOutput& stream)
{
    BiffEmptyRecord eof(biff::kEof);
    eof.write(stream);
}

}  // namespace tabra
