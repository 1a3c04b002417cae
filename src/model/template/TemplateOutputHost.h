#pragma once
// What template output asks of the document beyond its main interface: its texts, change marking,
// the undo recorder of an open step, its column sets matched to another document's, growing the
// sheet and its column sets, the last cell of a row, the note object of a cell, and a record's
// text in the writing language.
#include <cstdint>
#include <string_view>

#include "core/Com.h"

namespace tabra {

struct IChangeLog;
struct IDocumentText;
struct ITabraDocument;
class ColumnSet;
class ContentRecord;
class RecordDocument;

class TemplateOutputHost {
public:
    // The document's main interface: its rows, cells, column sets, pools, named areas, drawings,
    // merges, groups, page breaks, header and footer.
    virtual ITabraDocument& templateDocument() = 0;
    // The document's texts, turned between their plain and multilingual forms.
    virtual IDocumentText& templateTexts() = 0;
    // The document as the content records' note objects take it.
    virtual RecordDocument& templateRecordDocument() = 0;
    // The document changed (a plain change mark).
    virtual void markTemplateOutputChanged() = 0;
    // The recorder to record into before a change, or null when no step records.
    virtual core::ComPtr<IChangeLog> templateUndoRecorder() = 0;
    // This document's column set with the identifier of another document's set, else the default set.
    virtual core::ComPtr<ColumnSet> columnSetNamedLike(const ColumnSet* set) = 0;
    // The used row count grows to hold the row; the set's column count grows to count.
    virtual void coverRow(int32_t row) = 0;
    virtual void ensureColumnCount(ColumnSet& set, int32_t count) = 0;
    // The column of the row's last cell (or of the merged area it lies in); -1 for none.
    virtual int32_t lastCellColumn(int32_t row) = 0;
    // The note object of a cell record, made when absent, placed at the cell and registered under it.
    virtual core::ComPtr<IUnknown> registerCellObject(ContentRecord& record, int32_t row, int32_t column) = 0;
    // The record's text for the writing language becomes the text.
    virtual void setRecordTextInLanguage(ContentRecord& record, std::u16string_view text) = 0;

protected:
    ~TemplateOutputHost() = default;
};

}  // namespace tabra
