#pragma once
// The page header or the page footer of a document, as the document scripting object, the
// measuring of header and footer heights and the exporters read and change it. The object keeps
// nothing of its own: the document's three parts (left 0, centre 1, right 2) are read and
// replaced. Texts: the five text operations repeat for each part in the order left, right,
// centre. Without an owner every change does nothing and every read answers false or 0.
#include <cstdint>

#include "core/Com.h"
#include "core/Font.h"
#include "core/FormattedString.h"
#include "core/LocalWString.h"

namespace tabra {

inline constexpr GUID kHeaderFooterClassId = core::guid("{BEFD9D64-41A3-4A7F-98E0-06D33FFFFDCC}");

struct IHeaderFooter : IUnknown {
    static constexpr GUID iid = core::guid("{2A1E46D7-C4A3-4CC0-9D30-6D6FE5838985}");

    // The get operations change out only when the part has a text; the formatted form is the
    // formatted text from compatibility version 80315 on, below it the plain text.
    virtual bool getLeftText(core::LocalWString& out) = 0;
    virtual bool getLeftFormattedText(core::FormattedString& out) = 0;
    virtual void setLeftText(const core::LocalWString& text) = 0;
    // Stored as formatted text from compatibility version 80315 on, below it as its plain text.
    virtual void setLeftFormattedText(const core::FormattedString& text) = 0;
    virtual void clearLeftText() = 0;
    virtual bool getRightText(core::LocalWString& out) = 0;
    virtual bool getRightFormattedText(core::FormattedString& out) = 0;
    virtual void setRightText(const core::LocalWString& text) = 0;
    virtual void setRightFormattedText(const core::FormattedString& text) = 0;
    virtual void clearRightText() = 0;
    virtual bool getCenterText(core::LocalWString& out) = 0;
    virtual bool getCenterFormattedText(core::FormattedString& out) = 0;
    virtual void setCenterText(const core::LocalWString& text) = 0;
    virtual void setCenterFormattedText(const core::FormattedString& text) = 0;
    virtual void clearCenterText() = 0;

    // The left part's font over the default font; the font, vertical position and their resets
    // give all three parts the left part's changed format.
    virtual bool getFont(core::Font& out) = 0;
    // Copies the attributes the font sets onto the current font.
    virtual void setFont(const core::Font& font) = 0;
    virtual void resetFont() = 0;
    // Codes 0 top, 1 centre, 2 bottom; without a stored position a header reads 2, a footer 0.
    virtual bool getVerticalAlign(uint32_t& out) = 0;
    // Code 0 stores 0, code 1 stores 24, any other value stores 8.
    virtual void setVerticalAlign(uint32_t code) = 0;
    virtual void resetVerticalAlign() = 0;
    // 0 when none is stored.
    virtual int32_t getStartPage() = 0;
    virtual void setStartPage(int16_t page) = 0;
    virtual bool isEnabled() = 0;
    virtual void setEnabled(bool enabled) = 0;

protected:
    ~IHeaderFooter() = default;
};

}  // namespace tabra
