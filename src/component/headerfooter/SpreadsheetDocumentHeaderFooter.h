#pragma once
// SpreadsheetDocumentHeaderFooter: the page header or the page footer of a document as a
// scripting object (seven properties, no methods) and as IHeaderFooter. Reads go to the owner's
// parts; every change copies one part, changes the copy, records the undo step and hands the copy
// back. Property writes refuse in compact mode before they look at the value.
#include <functional>

#include "component/scripting/ScriptObjectBase.h"
#include "model/interface/IHeaderFooter.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class CellFormatRef;

class SpreadsheetDocumentHeaderFooter : public core::ObjectRoot, public ScriptObjectBase, public IHeaderFooter {
public:
    // The parts of the header or of the footer.
    enum Part : uint32_t { Left = 0, Center = 1, Right = 2 };

    SpreadsheetDocumentHeaderFooter() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // Takes a reference on the owner (null: none) and releases the previous one.
    void setOwner(ITabraDocument* owner, bool isHeader);

    // ---- IHeaderFooter ----
    bool getLeftText(core::LocalWString& out) override { return getText(Left, out); }
    bool getLeftFormattedText(core::FormattedString& out) override { return getFormattedText(Left, out); }
    void setLeftText(const core::LocalWString& text) override { setText(Left, text); }
    void setLeftFormattedText(const core::FormattedString& text) override { setFormattedText(Left, text); }
    void clearLeftText() override { clearText(Left); }
    bool getRightText(core::LocalWString& out) override { return getText(Right, out); }
    bool getRightFormattedText(core::FormattedString& out) override { return getFormattedText(Right, out); }
    void setRightText(const core::LocalWString& text) override { setText(Right, text); }
    void setRightFormattedText(const core::FormattedString& text) override { setFormattedText(Right, text); }
    void clearRightText() override { clearText(Right); }
    bool getCenterText(core::LocalWString& out) override { return getText(Center, out); }
    bool getCenterFormattedText(core::FormattedString& out) override { return getFormattedText(Center, out); }
    void setCenterText(const core::LocalWString& text) override { setText(Center, text); }
    void setCenterFormattedText(const core::FormattedString& text) override { setFormattedText(Center, text); }
    void clearCenterText() override { clearText(Center); }
    bool getFont(core::Font& out) override;
    void setFont(const core::Font& font) override;
    void resetFont() override;
    bool getVerticalAlign(uint32_t& out) override;
    void setVerticalAlign(uint32_t code) override;
    void resetVerticalAlign() override;
    int32_t getStartPage() override;
    void setStartPage(int16_t page) override;
    bool isEnabled() override;
    void setEnabled(bool enabled) override;

    // ---- Property rows ----
    bool readText(int propIndex, core::GenericValue& out);
    bool writeText(int propIndex, const core::GenericValue& value);
    bool readFont(int propIndex, core::GenericValue& out);
    bool writeFont(int propIndex, const core::GenericValue& value);
    bool readVerticalAlign(int propIndex, core::GenericValue& out);
    bool writeVerticalAlign(int propIndex, const core::GenericValue& value);
    bool readStartPage(int propIndex, core::GenericValue& out);
    bool writeStartPage(int propIndex, const core::GenericValue& value);
    bool readEnabled(int propIndex, core::GenericValue& out);
    bool writeEnabled(int propIndex, const core::GenericValue& value);

private:
    using Change = std::function<void(CellFormatRef&)>;
    enum class Refresh { First, Last };

    const ContentRecord& part(Part which);
    bool getText(Part which, core::LocalWString& out);
    bool getFormattedText(Part which, core::FormattedString& out);
    void setText(Part which, const core::LocalWString& text);
    void setFormattedText(Part which, const core::FormattedString& text);
    void clearText(Part which);
    // One change of one part: views refreshed, the copy changed, the undo step recorded, the copy
    // handed back, inactive recorders released. Nothing without an owner.
    void changePart(Part which, const Change& change);
    // A change of the left part's format that all three parts then take, each keeping its content.
    void changeSharedFormat(const Change& change, Refresh refresh);
    // The undo step of a header or footer change, when the current recorder records.
    void recordUndoStep();
    // Property writes refuse in compact mode.
    void refuseInCompactMode();

    core::ComPtr<ITabraDocument> owner_;
    bool isHeader_ = true;
};

// The seven property rows of the type.
TypeTables headerFooterTables() noexcept;

// A new header (isHeader) or footer object owned by the document, with one reference.
core::ComPtr<IHeaderFooter> newHeaderFooter(ITabraDocument* owner, bool isHeader);

}  // namespace tabra
