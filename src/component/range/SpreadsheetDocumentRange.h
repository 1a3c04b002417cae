#pragma once
// SpreadsheetDocumentRange, the scripting object of an area of cells of one document. Scripts
// read and write the format and content of the area's cells through its properties and work on
// the area with its methods; the document keeps it as a live range and tells it of moved areas
// and changed cells, which it passes on to the event sinks advised at its connection point; data
// consumers walk the area as records (first row the titles, each further row a record, each
// column a field).
//
// The document pointer is not counted: the document tells its live ranges when it goes. Whoever
// must keep the document alive holds it (RangeFactory, or the range itself for a copy that is no
// live range, copyDetachedFrom). The implementation is split by concern: SpreadsheetDocumentRange.cpp
// (construction, interfaces, the document handle, binding, the listener and the view link),
// RangeRecordView.cpp (the record interfaces), RangeChangeNotification.cpp (the events),
// RangeProperties.cpp and RangeMethods.cpp (the bodies of the table rows).
#include <cstdint>
#include <string>
#include <vector>

#include "component/format/AreaFormat.h"
#include "component/range/IRangeViewLink.h"
#include "component/range/RangeChildObject.h"
#include "component/range/RangeRecordInterfaces.h"
#include "component/scripting/ScriptObjectBase.h"
#include "core/ConnectionPoint.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/range/IRangeListener.h"

namespace tabra {

class SpreadsheetDocumentRange : public core::ObjectRoot,
                                 public ITabraDocumentHandle,
                                 public ScriptObjectBase,
                                 public IRangeRecordCursor,
                                 public IRangeRecordPosition,
                                 public IRangeRecordSpan,
                                 public IRangeRecordFields,
                                 public IRangeViewLink,
                                 public IRangeRecordValues,
                                 public core::ConnectionPointContainer,
                                 public AreaFormat,
                                 public IRangeListener {
public:
    static constexpr GUID kClassId = core::guid("{E7E43C6B-1F86-46F7-B635-64932374A4D4}");
    // Classes of other components registered here extend every range (the first one is aggregated).
    static constexpr GUID kExtensionCategory = core::guid("{86A78F5F-2EB1-4C34-8BC2-FC47A70170F7}");

    SpreadsheetDocumentRange();

    void* findInterface(const IID& iid) noexcept override;
    // Binds to the process's type object and aggregates the range extension when one is
    // registered; always succeeds.
    HRESULT finalConstruct() override;
    // Orphans the live records and leaves the document's live ranges.
    void finalRelease() noexcept override;

    // The range shows the area of the document (not counted) and is one of its live ranges.
    void bind(ITabraDocument& document, const AreaRef& area, bool effectiveFormats);
    // A copy of the other range's document, area and cached common format, holding the document
    // counted; it is no live range.
    void copyDetachedFrom(SpreadsheetDocumentRange& source);
    ITabraDocument* document() const noexcept { return state_.document; }
    const AreaRef& area() const noexcept { return state_.area; }
    size_t liveRecordCount() const noexcept { return records_.liveCount(); }

    // ---- ITabraDocumentHandle ----
    core::ComPtr<ITabraDocument> getDocumentInterface() override;
    void getDescriptor(AreaRef& out) override;
    core::ComPtr<IUnknown> getTemplateParameterObject() override;

    // ---- IContext: the readability and writability of rows by the area's kind and content ----
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;

    // ---- Record view (RangeRecordView.cpp) ----
    uint32_t queryFlags() override;
    bool bindCursor(IUnknown* record, RangeCursorState& state) override;
    bool getCellText(IUnknown* record, uint32_t field, core::GenericValue& out) override;
    core::ComPtr<IRangeRecordHandle> navigate(IUnknown* from, uint32_t mode) override;
    bool isNavigable() override;
    uint64_t getRecordCount() override;
    core::ComPtr<IRangeRecordHandle> recordAtFraction(double fraction) override;
    double fractionOfRecord(IUnknown* record) override;
    bool collectRecords(IUnknown* a, IUnknown* b, std::vector<core::ComPtr<IRangeRecordHandle>>& out) override;
    uint32_t getFieldCount() override;
    uint32_t fieldOfPosition(uint32_t position) override;
    bool describeField(uint32_t field, RangeFieldDescription& out) override;
    bool getCellValue(IUnknown* record, uint32_t field, core::GenericValue& out) override;

    // ---- IRangeViewLink ----
    void linkToView() override;
    bool setAreaByName(const std::u16string& name) override;
    void getAreaName(std::u16string& out) override;
    void unlinkFromView() override;

    // ---- IRangeListener (the events in RangeChangeNotification.cpp) ----
    void setArea(const AreaRef& area, bool refresh) override;
    void cellChanged(int32_t row, int32_t column) override;
    // Every record of the range may have changed: a whole-table or columns change reports every
    // used row of the document, any other change every row of the range.
    void clipArea(const AreaRef& area) override;
    void documentClosing() override;

    // ---- Property rows (RangeProperties.cpp) ----
    bool readText(int propIndex, core::GenericValue& out);
    bool writeText(int propIndex, const core::GenericValue& value);
    bool readDetails(int propIndex, core::GenericValue& out);
    bool writeDetails(int propIndex, const core::GenericValue& value);
    bool readEnumeration(int propIndex, core::GenericValue& out);
    bool writeEnumeration(int propIndex, const core::GenericValue& value);
    bool readBoolean(int propIndex, core::GenericValue& out);
    bool writeBoolean(int propIndex, const core::GenericValue& value);
    bool readCount(int propIndex, core::GenericValue& out);
    bool writeCount(int propIndex, const core::GenericValue& value);
    bool readString(int propIndex, core::GenericValue& out);
    bool writeString(int propIndex, const core::GenericValue& value);
    bool readSize(int propIndex, core::GenericValue& out);
    bool writeSize(int propIndex, const core::GenericValue& value);
    bool readTextOrientation(int propIndex, core::GenericValue& out);
    bool writeTextOrientation(int propIndex, const core::GenericValue& value);
    bool readName(int propIndex, core::GenericValue& out);
    bool writeName(int propIndex, const core::GenericValue& value);
    bool readValue(int propIndex, core::GenericValue& out);
    bool writeValue(int propIndex, const core::GenericValue& value);
    bool readValueType(int propIndex, core::GenericValue& out);
    bool writeValueType(int propIndex, const core::GenericValue& value);
    bool readPageFlag(int propIndex, core::GenericValue& out);
    bool writePageFlag(int propIndex, const core::GenericValue& value);
    bool readFormat(int propIndex, core::GenericValue& out);
    bool writeFormat(int propIndex, const core::GenericValue& value);
    bool readParameter(int propIndex, core::GenericValue& out);
    bool readAreaType(int propIndex, core::GenericValue& out);
    bool readPosition(int propIndex, core::GenericValue& out);
    bool readControl(int propIndex, core::GenericValue& out);
    bool readComment(int propIndex, core::GenericValue& out);
    bool readFont(int propIndex, core::GenericValue& out);
    bool writeFont(int propIndex, const core::GenericValue& value);
    // Colours and border lines as the platform's colour and line values.
    bool readColor(int propIndex, core::GenericValue& out);
    bool writeColor(int propIndex, const core::GenericValue& value);
    bool readBorder(int propIndex, core::GenericValue& out);
    bool writeBorder(int propIndex, const core::GenericValue& value);
    bool readPicture(int propIndex, core::GenericValue& out);
    bool writePicture(int propIndex, const core::GenericValue& value);
    // Rows whose values need platform objects the component cannot make or read yet.
    bool pendingRead(int propIndex, core::GenericValue& out);

    // ---- Method rows (RangeMethods.cpp) ----
    bool mergeCells(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool unmergeCells(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool clearCells(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool groupLines(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool ungroupLines(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool outlineArea(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool setControl(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool createFormatOfRows(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

protected:
    // ---- The owner's part of the area format ----
    AreaFormatState& formatState() override { return state_; }
    // An owner column set marked for re-binding is replaced by the document's set of the same
    // identifier, else by its default set.
    void refreshArea() override;
    // Drops the field types of the record view and tells every sink that the area changed.
    void notifyAreaChanged() override;

private:
    struct FieldType {
        core::TypeDomainPattern pattern;
        uint32_t stringLength = 0;
    };

    // The first row and column of the area: the smaller bound for the kinds that have rows
    // (columns), else 0.
    int32_t rowOrigin() const noexcept;
    int32_t columnOrigin() const noexcept;
    // The document cell of a record's field.
    int32_t rowOfRecord(uint64_t index) const noexcept;
    int32_t columnOfField(uint32_t field) const noexcept;
    // The record of the index as a handle; null when none can be made.
    core::ComPtr<IRangeRecordHandle> handleAt(uint64_t index);
    // The index of a record of this range; false for any other object.
    bool indexOf(IUnknown* record, uint64_t& out) const noexcept;
    static FieldType missingCellType();
    // The field types of the fields of the used table, from their record cells.
    void computeFieldTypes();
    // Tells every sink that answers IRangeEvents.
    template <class Tell>
    void tellSinks(Tell tell);
    // Whether a sink answers IRangeEvents: a change over many records is told to nobody else.
    bool hasEventSinks();

    // Writes that change the document refuse in compact mode, before they look at the value.
    void refuseInCompactMode();
    // Writes that need the document refuse without one.
    ITabraDocument& requireDocument();
    // The readability of the rows that need a value cell (ContainsValue true over the area).
    bool holdsValues();
    void aggregateExtension();
    void leaveDocument() noexcept;

    AreaFormatState state_;
    RangeRecordCache records_;
    bool fieldTypesReady_ = false;
    std::vector<FieldType> fieldTypes_;
    core::ComPtr<IUnknown> extension_;
    // The extension's interface of the extension category (not counted: it lives inside this range).
    IUnknown* extensionInterface_ = nullptr;
    // The document of a detached copy, counted.
    core::ComPtr<ITabraDocument> heldDocument_;
};

}  // namespace tabra
