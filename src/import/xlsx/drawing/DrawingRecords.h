#pragma once
// What the drawing part of a worksheet holds, as read: the shapes, pictures and groups of each
// anchor with their fills, lines, transforms, styles and texts. Values stay the texts of the file;
// the conversion into document drawings reads them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/excel/DrawingAnchor.h"
#include "model/excel/DrawingColors.h"

namespace tabra::xlsx {

struct PatternFillRecord {
    std::u16string prst;
    excel::ColorChoice fgClr, bgClr;
};

struct GradientStop {
    excel::ColorChoice color;
    std::u16string pos;
};

// Lengths in English Metric Units.
struct Transform2D {
    std::u16string offX, offY, extCx, extCy, chOffX, chOffY, chExtCx, chExtCy, flipH, flipV;
};

// The fills a shape's properties or its line may hold.
struct FillKinds {
    enum : uint8_t { Solid = 1, Pattern = 2, Gradient = 4, Blip = 8 };
};

struct LineProperties {
    bool noFill = false;
    uint8_t kinds = 0;  // FillKinds
    excel::ColorChoice solidFill;
    PatternFillRecord pattFill;
    std::vector<GradientStop> gsLst;
    std::u16string w;  // English Metric Units
    std::u16string prstDash;
};

struct ShapeProperties {
    std::u16string prst;  // preset geometry
    bool noFill = false;
    bool grpFill = false;
    uint8_t kinds = 0;  // FillKinds
    excel::ColorChoice solidFill;
    PatternFillRecord pattFill;
    std::vector<GradientStop> gsLst;
    std::optional<LineProperties> line;
    Transform2D xfrm;
};

struct StyleMatrixRef {
    bool present = false;
    std::u16string idx;
    excel::ColorChoice color;
};

struct ShapeStyle {
    StyleMatrixRef lnRef, fillRef, effectRef, fontRef;
};

struct RunProperties {
    std::u16string b, i, u, sz;
    bool hasSolidFill = false;
    excel::ColorChoice solidFill;
    bool hasLatin = false;
    std::u16string typeface, charset, pitchFamily;
};

struct TextRun {
    std::u16string text;
    RunProperties properties;
};

struct TextParagraph {
    std::u16string algn;
    std::vector<TextRun> runs;
};

struct TextBody {
    std::u16string anchor, rot;  // of bodyPr
    std::vector<TextParagraph> paragraphs;

    bool hasRun() const;
};

// An sp or cxnSp.
struct Shape {
    ShapeProperties spPr;
    std::optional<ShapeStyle> style;
    std::optional<TextBody> txBody;
};

struct Picture {
    std::u16string embed;  // relationship id of the image
    ShapeProperties spPr;
};

struct GroupShape {
    ShapeProperties grpSpPr;
    std::vector<Shape> shapes;
    std::vector<Picture> pictures;
    std::vector<GroupShape> groups;
};

// One anchor with the object it places; of several objects of a kind the last read.
struct AnchoredDrawing {
    excel::DrawingAnchor anchor;
    std::optional<Shape> shape;
    std::optional<Picture> picture;
    std::optional<GroupShape> group;
};

}  // namespace tabra::xlsx
