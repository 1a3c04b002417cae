#pragma once
// The workbook globals substream: BOF when it begins, EOF when it ends.
#include "export/excel/biff/BiffScope.h"

namespace tabra {

class BiffGlobalsScope : public BiffScope {
public:
    void begin() override;
    void end() override;
};

// EOF, closing every substream.
void writeEofRecord(BiffOutput& stream);

}  // namespace tabra
