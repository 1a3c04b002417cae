#pragma once
// The shared-string table of the workbook globals: every cell text that a LABELSST refers to,
// counted on each reference and kept once in the table; written as an SST record whose strings
// go on in CONTINUE records, split only between whole characters, every continued piece of a
// string starting with its flag byte again.
#include <cstdint>
#include <string_view>

#include "export/excel/ExcelStringTable.h"
#include "export/excel/biff/BiffRecord.h"

namespace tabra {

// The longest string that the character count of a shared string can give.
inline constexpr size_t kMaxSstStringLength = 65535;

class BiffSstRecordWriter {
public:
    BiffSstRecordWriter();

    // Counts the references and answers the string's index in the table (a string longer than
    // kMaxSstStringLength is kept up to that length).
    int32_t addString(std::u16string_view text, uint32_t references = 1);

    // The SST record: the reference count, the string count, the strings in table order.
    void write(BiffOutput& stream);

    uint32_t totalCount() const noexcept { return loadTotal(); }
    const ExcelStringTable& strings() const noexcept { return table_; }

private:
    uint32_t loadTotal() const noexcept;
    // Writes as much of the string as the record in which the stream stands takes; written: the
    // string's bytes written so far (count, flag and characters, not the repeated flags).
    static void writeStringPiece(BiffOutput& stream, BiffRecord& record, std::u16string_view text, uint32_t& written);

    BiffFixedRecord<8> record_;
    ExcelStringTable table_;
};

}  // namespace tabra
