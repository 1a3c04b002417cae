/*
 * Presents a document's header or footer through IHeaderFooter without keeping a copy: texts and
 * formats are looked up in the document at each call. makeHeaderFooterView creates the object and
 * binds it to a document and to one of the two, which has to happen before anything is read. Font,
 * start page and enabled state come from the format of the left part, while a text comes from the
 * part asked for.
 */
#include "model/export/HeaderFooterView.h"

#include "core/Settings.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

// From this compatibility version on the parts keep formatted texts.
constexpr int32_t kFormattedPartsVersion = 80315;

class HeaderFooterView : public core::ObjectRoot, public IHeaderFooter {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IHeaderFooter>(this, iid); }
    void bind(ITabraDocument& document, bool header)
    {
        document_ = &document;
        header_ = header;
    }

    bool getLeftText(core::LocalWString& out) override { return text(0, out); }
    bool getLeftFormattedText(core::FormattedString& out) override { return formatted(0, out); }
    void setLeftText(const core::LocalWString&) override {}
    void setLeftFormattedText(const core::FormattedString&) override {}
    void clearLeftText() override {}
    bool getRightText(core::LocalWString& out) override { return text(2, out); }
    bool getRightFormattedText(core::FormattedString& out) override { return formatted(2, out); }
    void setRightText(const core::LocalWString&) override {}
    void setRightFormattedText(const core::FormattedString&) override {}
    void clearRightText() override {}
    bool getCenterText(core::LocalWString& out) override { return text(1, out); }
    bool getCenterFormattedText(core::FormattedString& out) override { return formatted(1, out); }
    void setCenterText(const core::LocalWString&) override {}
    void setCenterFormattedText(const core::FormattedString&) override {}
    void clearCenterText() override {}
    bool getFont(core::Font& out) override
    {
        // Reset first, so that without a left format the caller gets a default font and not its
        // old one; the result is true either way.
        out = core::Font();
        if (const CellFormat* format = leftFormat()) document_->resolveCellFont(*format, out);
        return true;
    }
    void setFont(const core::Font&) override {}
    void resetFont() override {}
    bool getVerticalAlign(uint32_t& out) override
    {
        // Not read from the document: the value depends only on which of the two is shown.
        out = header_ ? 2 : 0;
        return true;
    }
    void setVerticalAlign(uint32_t) override {}
    void resetVerticalAlign() override {}
    int32_t getStartPage() override
    {
        // The start page is kept in the width property of the left part's format; 0 also comes
        // back when there is no format.
        uint32_t page = 0;
        if (const CellFormat* format = leftFormat()) format->getProperty(kPropWidth, page);
        return static_cast<int32_t>(page);
    }
    void setStartPage(int16_t) override {}
    bool isEnabled() override
    {
        uint32_t height = 0;
        const CellFormat* format = leftFormat();
        // The stored height is unsigned but judged as signed: 0xFFFFFFFF becomes -1 and means
        // disabled, as does a missing height, while 0 still counts as enabled.
        return format && format->getProperty(kPropHeight, height) && static_cast<int32_t>(height) >= 0;
    }
    void setEnabled(bool) override {}

private:
    // Parts by number: 0 left, 1 centre, 2 right.
    const ContentRecord& part(uint64_t which) const
    {
        return header_ ? document_->getHeaderPartAt(which) : document_->getFooterPartAt(which);
    }
    const CellFormat* leftFormat() const { return document_->getFormat(part(0).getFormatIndex()); }
    bool text(uint64_t which, core::LocalWString& out) const
    {
        const ContentRecord& record = part(which);
        // A part without text leaves out untouched and still gives true, so the caller should pass
        // in an empty string.
        if (record.hasProperty(ContentRecord::kText)) out = record.getLocalString();
        return true;
    }
    bool formatted(uint64_t which, core::FormattedString& out) const
    {
        const ContentRecord& record = part(which);
        if (!record.hasProperty(ContentRecord::kText)) return true;
        // From version 80315 on the record's formatted text is handed out; at 80314 the same part
        // gives its local string wrapped as plain text.
        out = core::settings().compatibilityVersion() >= kFormattedPartsVersion
                  ? record.getFormattedText()
                  : core::FormattedString(record.getLocalString(), false);
        return true;
    }

    // A plain pointer that doesn't keep the document alive, so the document must outlive the view.
    ITabraDocument* document_ = nullptr;
    bool header_ = true;
};

}  // namespace

core::ComPtr<IHeaderFooter> makeHeaderFooterView(ITabraDocument& document, bool header)
{
    core::ComPtr<IHeaderFooter> made;
    if (failed(core::create_plain<HeaderFooterView>(IHeaderFooter::iid, made.putVoid()))) return nullptr;
    // The downcast holds because the object was created as a HeaderFooterView just above.
    static_cast<HeaderFooterView*>(made.get())->bind(document, header);
    return made;
}

}  // namespace tabra
