/*
 * Numbers the property and method rows of a spreadsheet drawing, so that the static tables, the
 * visibility rules and the property handlers name a row by one shared constant.
 */
#pragma once
// The rows of the SpreadsheetDocumentDrawing property table, by index.

namespace tabra::drawing_property {

enum Index : int {
    Text = 0,
    Details = 1,
    VerticalAlign = 2,
    HorizontalAlign = 3,
    Print = 4,
    BackColor = 5,
    TextColor = 6,
    Pattern = 7,
    PatternColor = 8,
    Line = 9,
    LineColor = 10,
    Font = 11,
    DrawingType = 12,
    TextPlacement = 13,
    MarkNegatives = 14,
    TextOrientation = 15,
    AutoSize = 16,
    Protection = 17,
    Object = 18,
    HyperLink = 19,
    Picture = 20,
    PictureSize = 21,
    Name = 22,
    LeftBorder = 23,
    TopBorder = 24,
    RightBorder = 25,
    BottomBorder = 26,
    Value = 27,
    ContainsValue = 28,
    Control = 29,
    ValueType = 30,
    Format = 31,
    // Left to Height must stay adjacent and in this order: the rules test geometry as the range 32
    // to 35.
    Left = 32,
    Top = 33,
    Width = 34,
    Height = 35,
    AutoMarkIncomplete = 36,
    MarkIncomplete = 37,
    Indent = 38,
    FillType = 39,
    Parameter = 40,
    DetailsParameter = 41,
    EditFormat = 42,
    Mask = 43,
};

// One past the last row, 43 + 1; the table's static_assert compares its length with it.
inline constexpr int kCount = 44;

}  // namespace tabra::drawing_property

namespace tabra::drawing_method {

enum Index : int {
    Place = 0,
    SetControl = 1,
    GetSelectedItems = 2,
    SetSelectedItems = 3,
};

inline constexpr int kCount = 4;

}  // namespace tabra::drawing_method
