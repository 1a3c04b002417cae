#pragma once
// The format properties that areas and drawings share (FormatProperties.h), read and written once
// over a few hooks: where the side reads a property of its format, how it changes one (and what the
// change's effects mean there), and which stored values it refuses before a change. Interface is
// the side's format interface (IAreaFormat or IDrawingFormat); the properties that are the side's
// own stay with it.
#include <cstdint>
#include <functional>
#include <optional>

#include "component/format/FormatProperties.h"
#include "core/Com.h"
#include "model/interface/IFormatAccess.h"

namespace tabra {

class CellFormat;
struct ITabraDocument;

template <class Interface>
class FormatPropertyAccess : public Interface {
public:
    bool getDetailsUse(uint32_t& out) override { return readNumberProperty(format_property::DetailsUse, out); }
    void setDetailsUse(uint32_t use) override { writeNumberProperty(format_property::DetailsUse, use); }
    void resetDetailsUse() override { removeProperty(format_property::DetailsUse); }
    void resetFont() override { removeProperty(format_property::Font); }
    bool getVerticalAlignment(uint32_t& out) override { return readNumberProperty(format_property::VerticalAlignment, out); }
    void setVerticalAlignment(uint32_t code) override { writeNumberProperty(format_property::VerticalAlignment, code); }
    void resetVerticalAlignment() override { removeProperty(format_property::VerticalAlignment); }
    bool getHorizontalAlignment(uint32_t& out) override { return readNumberProperty(format_property::HorizontalAlignment, out); }
    void setHorizontalAlignment(uint32_t code) override { writeNumberProperty(format_property::HorizontalAlignment, code); }
    void resetHorizontalAlignment() override { removeProperty(format_property::HorizontalAlignment); }
    bool getTextPlacement(uint32_t& out) override { return readNumberProperty(format_property::TextPlacement, out); }
    void setTextPlacement(uint32_t code) override { writeNumberProperty(format_property::TextPlacement, code); }
    void resetTextPlacement() override { removeProperty(format_property::TextPlacement); }
    bool getMarkNegatives(bool& out) override { return readFlagProperty(format_property::MarkNegatives, out); }
    void setMarkNegatives(bool mark) override { writeFlagProperty(format_property::MarkNegatives, mark); }
    void resetMarkNegatives() override { removeProperty(format_property::MarkNegatives); }
    bool getBackColor(core::Color& out) override { return readColorProperty(format_property::BackColor, out); }
    void setBackColor(const core::Color& color) override { writeColorProperty(format_property::BackColor, color); }
    void resetBackColor() override { removeProperty(format_property::BackColor); }
    bool getBorderColor(core::Color& out) override { return readColorProperty(format_property::BorderColor, out); }
    void setBorderColor(const core::Color& color) override { writeColorProperty(format_property::BorderColor, color); }
    void resetBorderColor() override { removeProperty(format_property::BorderColor); }
    bool getTextColor(core::Color& out) override { return readColorProperty(format_property::TextColor, out); }
    void setTextColor(const core::Color& color) override { writeColorProperty(format_property::TextColor, color); }
    void resetTextColor() override { removeProperty(format_property::TextColor); }
    bool getProtection(bool& out) override { return readFlagProperty(format_property::Protection, out); }
    void setProtection(bool protect) override { writeFlagProperty(format_property::Protection, protect); }
    void resetProtection() override { removeProperty(format_property::Protection); }
    bool getTextOrientation(uint32_t& out) override { return readNumberProperty(format_property::TextOrientation, out); }
    void setTextOrientation(uint32_t orientation) override { writeNumberProperty(format_property::TextOrientation, orientation); }
    void resetTextOrientation() override { removeProperty(format_property::TextOrientation); }
    bool getPattern(uint32_t& out) override { return readNumberProperty(format_property::Pattern, out); }
    void setPattern(uint32_t pattern) override { writeNumberProperty(format_property::Pattern, pattern); }
    void resetPattern() override { removeProperty(format_property::Pattern); }
    bool getPatternColor(core::Color& out) override { return readColorProperty(format_property::PatternColor, out); }
    void setPatternColor(const core::Color& color) override { writeColorProperty(format_property::PatternColor, color); }
    void resetPatternColor() override { removeProperty(format_property::PatternColor); }
    // The empty name removes the name.
    void resetName() override { this->setName(std::u16string_view()); }
    bool getHyperlink(bool& out) override { return readFlagProperty(format_property::HyperLink, out); }
    void setHyperlink(bool hyperlink) override { writeFlagProperty(format_property::HyperLink, hyperlink); }
    void resetHyperlink() override { removeProperty(format_property::HyperLink); }
    bool getQuickDrag(bool& out) override { return readFlagProperty(format_property::QuickDrag, out); }
    void setQuickDrag(bool quickDrag) override { writeFlagProperty(format_property::QuickDrag, quickDrag); }
    void resetQuickDrag() override { removeProperty(format_property::QuickDrag); }
    bool getContainsValue(bool& out) override { return readFlagProperty(format_property::ContainsValue, out); }
    // Takes the value type, the control and the value away.
    void resetContainsValue() override { this->setContainsValue(false); }
    bool getControlType(GUID& out) override;
    bool getValueType(core::TypeDomainPattern& out) override;
    void setValueType(const core::TypeDomainPattern& pattern) override;
    bool getFormat(core::LocalWString& out) override { return readStringProperty(format_property::Format, out); }
    void setFormat(const core::LocalWString& format) override { writeStringProperty(format_property::Format, format); }
    void resetFormat() override { removeProperty(format_property::Format); }
    bool getFillType(uint32_t& out) override { return readNumberProperty(format_property::FillType, out); }
    void setFillType(uint32_t fillType) override { writeNumberProperty(format_property::FillType, fillType); }
    void resetFillType() override { removeProperty(format_property::FillType); }
    bool getAutoMarkIncomplete(bool& out) override { return readFlagProperty(format_property::AutoMarkIncomplete, out); }
    void setAutoMarkIncomplete(bool automatic) override { writeFlagProperty(format_property::AutoMarkIncomplete, automatic); }
    void resetAutoMarkIncomplete() override { removeProperty(format_property::AutoMarkIncomplete); }
    void setMarkIncomplete(bool mark) override { writeFlagProperty(format_property::MarkIncomplete, mark); }
    void resetMarkIncomplete() override { removeProperty(format_property::MarkIncomplete); }
    bool getIndent(uint32_t& out) override { return readNumberProperty(format_property::Indent, out); }
    void setIndent(uint32_t indent) override { writeNumberProperty(format_property::Indent, indent); }
    void resetIndent() override { removeProperty(format_property::Indent); }
    bool getEditFormat(core::LocalWString& out) override { return readStringProperty(format_property::EditFormat, out); }
    void setEditFormat(const core::LocalWString& format) override { writeStringProperty(format_property::EditFormat, format); }
    void resetEditFormat() override { removeProperty(format_property::EditFormat); }
    bool getMask(core::LocalWString& out) override { return readStringProperty(format_property::Mask, out); }
    void setMask(const core::LocalWString& mask) override { writeStringProperty(format_property::Mask, mask); }
    void resetMask() override { removeProperty(format_property::Mask); }

protected:
    // Changes the format record given, with the document's pools at hand.
    using FormatEdit = std::function<void(ITabraDocument& document, CellFormat& format)>;

    ~FormatPropertyAccess() = default;

    // ---- Hooks ----
    // The document when property n can be read (a bound object, and for an area one value over
    // it), with the stored value in stored (none when absent); null otherwise.
    virtual core::ComPtr<ITabraDocument> readFormatProperty(int n, std::optional<uint32_t>& stored) = 0;
    // Changes property n in one change of the object by edit, then does what the effects
    // (FormatChangeEffect bits) ask of this side; nothing without a document.
    virtual void changeFormatProperty(int n, uint32_t effects, const FormatEdit& edit) = 0;
    // Refuses a stored value the side does not take, before anything changes.
    virtual void checkStoredValue(int n, uint32_t value) = 0;

    // ---- The shared reads and writes, by the property's value kind ----
    bool readNumberProperty(const FormatProperty& property, uint32_t& out);
    bool readFlagProperty(const FormatProperty& property, bool& out);
    bool readColorProperty(const FormatProperty& property, core::Color& out);
    bool readStringProperty(const FormatProperty& property, core::LocalWString& out);
    void writeNumberProperty(const FormatProperty& property, uint32_t value);
    void writeFlagProperty(const FormatProperty& property, bool value);
    void writeColorProperty(const FormatProperty& property, const core::Color& color);
    void writeStringProperty(const FormatProperty& property, const core::LocalWString& text);
    // Gives the property the index the document's pool answers for the value.
    void writePooledProperty(const FormatProperty& property, const std::function<int32_t(ITabraDocument&)>& index);
    void writeStoredProperty(const FormatProperty& property, uint32_t stored);
    void removeProperty(const FormatProperty& property);
};

}  // namespace tabra
