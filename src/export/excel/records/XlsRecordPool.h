#pragma once
// The workbook's tables of FONT and XF records: records in the order they were added, a record's
// index its position, with a hash index of their bodies so that an equal record is found again.
// The format limits how many records of a kind a workbook may hold; adding one past the limit
// raises the Excel export's size error.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class XlsRecordPool {
public:
    explicit XlsRecordPool(size_t limit) : limit_(limit) {}

    // The index of a record with the same id and body, else of the record appended.
    uint32_t add(const BiffBytesRecord& record);
    // The record appended even when an equal one is there (the defaults every sheet repeats).
    uint32_t append(const BiffBytesRecord& record);

    const std::vector<BiffBytesRecord>& records() const noexcept { return records_; }
    size_t size() const noexcept { return records_.size(); }
    size_t limit() const noexcept { return limit_; }

private:
    static size_t hashOf(const BiffBytesRecord& record) noexcept;

    size_t limit_;
    std::vector<BiffBytesRecord> records_;
    // Body hash to the indexes of the records with it.
    std::unordered_multimap<size_t, uint32_t> index_;
};

}  // namespace tabra
