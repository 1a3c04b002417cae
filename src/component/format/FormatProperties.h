#pragma once
// The format properties that areas and drawings read and write alike: for each, the cell-format
// property that holds it, how the interface value maps to the stored one, what an absent property
// reads as, and what else a change of it touches. FormatPropertyAccess reads and writes them; each
// side says through its hooks where the format is and what the effects mean there.
#include <cstdint>

#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

// How the interface value of a property maps to its stored value.
enum class FormatValueKind : uint8_t {
    Number,               // stored as it is
    Flag,                 // stored as 0 or 1
    NegatedFlag,          // the stored flag is the negation of the interface's (protection)
    VerticalAlignment,    // the codes of AlignmentCodes.h
    HorizontalAlignment,  // likewise
    Color,                // an index of the document's colours; the automatic colour removes it
    FormatString,         // an index of the document's format strings
    MaskString,           // an index of the document's mask strings
    ControlType,          // an index of the document's control type identifiers
    ValueType,            // an index of the document's type patterns
    Font,                 // an index of the document's fonts; read and written by each side
};

// What a change of a property touches besides the format, as bits.
enum FormatChangeEffect : uint32_t {
    // An area's views refresh from the area's first row rather than from any row.
    kViewsFromFirstRow = 1,
    // A set formats the value texts anew (a reset leaves them).
    kFormatsValueText = 2,
    // The controls are released: they are made anew for the new control or value type.
    kRenewsControls = 4,
    // An input format: a drawing releases its controls after a change; an area leaves them.
    kInputFormat = 8,
    // An area tells its owner's event sinks after a set.
    kNotifiesOwner = 16,
    // A drawing of automatic size is sized anew.
    kResizesText = 32,
};

struct FormatProperty {
    int number;              // the cell-format property
    FormatValueKind kind;
    uint32_t absentValue;    // the stored value an absent property reads as
    uint32_t effects;        // FormatChangeEffect bits
};

namespace format_property {

using K = FormatValueKind;
// The pattern an absent pattern reads as: none.
inline constexpr uint32_t kNoPattern = 255;

// clang-format off
inline constexpr FormatProperty DetailsUse          {kPropDetailsUse,          K::Number,              0,                          0};
inline constexpr FormatProperty Font                {kPropFont,                K::Font,                0,                          kViewsFromFirstRow | kResizesText};
inline constexpr FormatProperty VerticalAlignment   {kPropVerticalAlignment,   K::VerticalAlignment,   kAbsentVerticalAlignment,   0};
inline constexpr FormatProperty HorizontalAlignment {kPropHorizontalAlignment, K::HorizontalAlignment, kAbsentHorizontalAlignment, 0};
inline constexpr FormatProperty TextPlacement       {kPropTextPlacement,       K::Number,              0,                          kViewsFromFirstRow};
inline constexpr FormatProperty MarkNegatives       {kPropMarkNegatives,       K::Flag,                0,                          0};
inline constexpr FormatProperty BackColor           {kPropBackColor,           K::Color,               0,                          0};
inline constexpr FormatProperty BorderColor         {kPropBorderColor,         K::Color,               0,                          0};
inline constexpr FormatProperty TextColor           {kPropTextColor,           K::Color,               0,                          0};
inline constexpr FormatProperty Protection          {kPropProtection,          K::NegatedFlag,         0,                          0};
inline constexpr FormatProperty TextOrientation     {kPropTextOrientation,     K::Number,              0,                          kViewsFromFirstRow};
inline constexpr FormatProperty Pattern             {kPropPattern,             K::Number,              kNoPattern,                 0};
inline constexpr FormatProperty PatternColor        {kPropPatternColor,        K::Color,               0,                          0};
inline constexpr FormatProperty HyperLink           {kPropHyperLink,           K::Flag,                0,                          0};
inline constexpr FormatProperty QuickDrag           {kPropQuickDrag,           K::Flag,                0,                          0};
inline constexpr FormatProperty ContainsValue       {kPropContainsValue,       K::Flag,                0,                          kViewsFromFirstRow};
inline constexpr FormatProperty ControlType         {kPropControlType,         K::ControlType,         0,                          kRenewsControls};
inline constexpr FormatProperty ValueType           {kPropValueType,           K::ValueType,           0,                          kViewsFromFirstRow | kFormatsValueText | kRenewsControls | kNotifiesOwner};
inline constexpr FormatProperty Format              {kPropFormat,              K::FormatString,        0,                          kViewsFromFirstRow | kFormatsValueText | kInputFormat};
inline constexpr FormatProperty FillType            {kPropFillType,            K::Number,              0,                          kViewsFromFirstRow};
inline constexpr FormatProperty AutoMarkIncomplete  {kPropAutoMarkIncomplete,  K::Flag,                0,                          kViewsFromFirstRow};
inline constexpr FormatProperty MarkIncomplete      {kPropMarkIncomplete,      K::Flag,                0,                          kViewsFromFirstRow};
inline constexpr FormatProperty Indent              {kPropIndent,              K::Number,              0,                          kViewsFromFirstRow};
inline constexpr FormatProperty EditFormat          {kPropEditFormat,          K::FormatString,        0,                          kViewsFromFirstRow | kFormatsValueText | kInputFormat};
inline constexpr FormatProperty Mask                {kPropMask,                K::MaskString,          0,                          kViewsFromFirstRow | kInputFormat};
// clang-format on

}  // namespace format_property

}  // namespace tabra
