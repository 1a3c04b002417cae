#pragma once
// The Changes form written: what changed since change tracking was last reset, as the element
// "changes" holding the whole document, the part outside the cells, or the changed cells one by
// one, as the change state says.
#include "core/Com.h"
#include "model/zedo/ZedoElements.h"

namespace tabra {

class ChangeTracking;
class RowStorage;
struct ITabraDocument;

namespace zedo {

class ZedoChangesWriter {
public:
    // document writes its parts in its ZEDO form; changes is its change tracking, rows its cells.
    // serializer is the platform's ZEDO serializer.
    static void write(ITabraDocument& document, ChangeTracking& changes, RowStorage& rows, IUnknown* serializer,
                      xml2::IXmlWriter* writer);

private:
    ZedoChangesWriter(ITabraDocument& document, ChangeTracking& changes, RowStorage& rows,
                      ::zedo::IZedoSerializer& serializer, xml2::IXmlWriter& writer);
    void write();
    // A part of the document in its ZEDO form, every row with allRows.
    void writePart(std::u16string_view part, bool allRows);
    void writeChangedCells();

    ITabraDocument& document_;
    ChangeTracking& changes_;
    RowStorage& rows_;
    ::zedo::IZedoSerializer& serializer_;
    xml2::IXmlWriter& writer_;
    // Template texts keep their languages; other texts are written in the current language.
    const bool currentLanguageTexts_;
};

}  // namespace zedo
}  // namespace tabra
