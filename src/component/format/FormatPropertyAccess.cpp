/*
 * Reads and writes format properties for areas and drawings through one template, driven by the
 * FormatProperty descriptions. A read fetches the stored number through readFormatProperty and
 * then converts it or looks it up in the document's pools. A write turns the interface value into
 * a stored number or a pool index and passes it to changeFormatProperty with the property's
 * effects. Those two functions are where the sides differ; the code here knows nothing of cells or
 * drawings.
 */
#include "component/format/FormatPropertyAccess.h"

#include "core/Color.h"
#include "core/Guid.h"
#include "core/LocalWString.h"
#include "core/TypeDomain.h"
#include "model/format/CellFormat.h"
#include "model/interface/IAreaFormat.h"
#include "model/interface/IDrawingFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

uint32_t interfaceNumber(FormatValueKind kind, uint32_t stored) noexcept
{
    switch (kind) {
    case FormatValueKind::VerticalAlignment: return verticalAlignmentCode(stored);
    case FormatValueKind::HorizontalAlignment: return horizontalAlignmentCode(stored);
    // The remaining kinds are stored as they are, or hold an index that the callers resolve.
    default: return stored;
    }
}

uint32_t storedNumber(FormatValueKind kind, uint32_t value) noexcept
{
    switch (kind) {
    case FormatValueKind::VerticalAlignment: return storedVerticalAlignment(value);
    case FormatValueKind::HorizontalAlignment: return storedHorizontalAlignment(value);
    default: return value;
    }
}

// What a reset does of the effects of a property: it formats no value text anew.
constexpr uint32_t resetEffects(uint32_t effects) noexcept { return effects & ~uint32_t{kFormatsValueText}; }

}  // namespace

template <class Interface>
bool FormatPropertyAccess<Interface>::readNumberProperty(const FormatProperty& property, uint32_t& out)
{
    std::optional<uint32_t> stored;
    if (!readFormatProperty(property.number, stored)) return false;
    // An absent property is still a successful read: the absent value stands in for it, in stored
    // form, and is converted like any other. Only a failed readFormatProperty gives false.
    out = interfaceNumber(property.kind, stored.value_or(property.absentValue));
    return true;
}

template <class Interface>
bool FormatPropertyAccess<Interface>::readFlagProperty(const FormatProperty& property, bool& out)
{
    std::optional<uint32_t> stored;
    if (!readFormatProperty(property.number, stored)) return false;
    const bool flag = stored.value_or(property.absentValue) != 0;
    // Protection is stored negated with an absent value of 0, so a format without the property
    // reads as protected.
    out = property.kind == FormatValueKind::NegatedFlag ? !flag : flag;
    return true;
}

template <class Interface>
bool FormatPropertyAccess<Interface>::readColorProperty(const FormatProperty& property, core::Color& out)
{
    std::optional<uint32_t> stored;
    // The returned document serves both as the sign of success and as the owner of the pool that
    // the index refers to.
    const core::ComPtr<ITabraDocument> document = readFormatProperty(property.number, stored);
    if (!document) return false;
    out = stored ? document->getColor(static_cast<int32_t>(*stored)) : core::Color();
    return true;
}

template <class Interface>
bool FormatPropertyAccess<Interface>::readStringProperty(const FormatProperty& property, core::LocalWString& out)
{
    std::optional<uint32_t> stored;
    const core::ComPtr<ITabraDocument> document = readFormatProperty(property.number, stored);
    if (!document) return false;
    out = core::LocalWString();
    // Masks and format strings live in separate pools, so an index is only meaningful together
    // with the property's kind. An absent property leaves the empty string set above.
    if (stored && property.kind == FormatValueKind::MaskString)
        document->getMaskString(out, *stored);
    else if (stored)
        document->getFormatString(out, *stored);
    return true;
}

template <class Interface>
bool FormatPropertyAccess<Interface>::getControlType(GUID& out)
{
    std::optional<uint32_t> stored;
    const core::ComPtr<ITabraDocument> document = readFormatProperty(format_property::ControlType.number, stored);
    if (!document) return false;
    // A format without a control type reads as the null GUID, which is a successful read.
    out = stored ? document->getControlTypeId(static_cast<int32_t>(*stored)) : core::kUUIDNull;
    return true;
}

template <class Interface>
bool FormatPropertyAccess<Interface>::getValueType(core::TypeDomainPattern& out)
{
    std::optional<uint32_t> stored;
    const core::ComPtr<ITabraDocument> document = readFormatProperty(format_property::ValueType.number, stored);
    if (!document) return false;
    out = stored ? document->getTypePattern(static_cast<int32_t>(*stored)) : core::TypeDomainPattern();
    return true;
}

template <class Interface>
void FormatPropertyAccess<Interface>::setValueType(const core::TypeDomainPattern& pattern)
{
    writePooledProperty(format_property::ValueType, [&](ITabraDocument& document) { return document.addTypePattern(pattern); });
}

template <class Interface>
void FormatPropertyAccess<Interface>::writeNumberProperty(const FormatProperty& property, uint32_t value)
{
    writeStoredProperty(property, storedNumber(property.kind, value));
}

template <class Interface>
void FormatPropertyAccess<Interface>::writeFlagProperty(const FormatProperty& property, bool value)
{
    // The inverse of readFlagProperty: setting protection to true stores 0, and false stores 1.
    writeStoredProperty(property, (property.kind == FormatValueKind::NegatedFlag ? !value : value) ? 1 : 0);
}

template <class Interface>
void FormatPropertyAccess<Interface>::writeColorProperty(const FormatProperty& property, const core::Color& color)
{
    // The automatic colour is never put in the pool. Removing the property has the same meaning,
    // since readColorProperty returns a default colour when nothing is stored.
    if (color.isAuto()) return removeProperty(property);
    writePooledProperty(property, [&](ITabraDocument& document) { return document.addColor(color); });
}

template <class Interface>
void FormatPropertyAccess<Interface>::writeStringProperty(const FormatProperty& property, const core::LocalWString& text)
{
    writePooledProperty(property, [&](ITabraDocument& document) {
        return property.kind == FormatValueKind::MaskString ? document.addMaskString(text) : document.addFormatString(text);
    });
}

template <class Interface>
void FormatPropertyAccess<Interface>::writePooledProperty(const FormatProperty& property,
                                                  const std::function<int32_t(ITabraDocument&)>& index)
{
    // The index is obtained inside the change, from the very document that is being changed,
    // because an index from another document's pool would point to a different entry.
    changeFormatProperty(property.number, property.effects, [&](ITabraDocument& document, CellFormat& format) {
        format.setProperty(property.number, static_cast<uint32_t>(index(document)));
    });
}

template <class Interface>
void FormatPropertyAccess<Interface>::writeStoredProperty(const FormatProperty& property, uint32_t stored)
{
    // Plain numbers come straight from the caller, so they are checked before the change starts.
    // Pool indexes skip this, as the document hands them out itself.
    checkStoredValue(property.number, stored);
    changeFormatProperty(property.number, property.effects,
                         [&](ITabraDocument&, CellFormat& format) { format.setProperty(property.number, stored); });
}

template <class Interface>
void FormatPropertyAccess<Interface>::removeProperty(const FormatProperty& property)
{
    // A removal keeps the other effects but formats no value texts. For Format the bits are 1 + 2
    // + 8 = 11, and 9 remain.
    changeFormatProperty(property.number, resetEffects(property.effects),
                         [&](ITabraDocument&, CellFormat& format) { format.resetProperty(property.number); });
}

// The member templates are defined in this source file, so they must be instantiated here for both
// interfaces; a further interface would fail to link without its own line.
template class FormatPropertyAccess<IAreaFormat>;
template class FormatPropertyAccess<IDrawingFormat>;

}  // namespace tabra
