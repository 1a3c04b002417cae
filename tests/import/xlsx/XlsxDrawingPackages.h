/*
 * Builds the XML of a spreadsheet drawing and packs it with its workbook. The pieces nest by plain
 * concatenation: a shape, connector, picture or group goes into one of the three anchor functions,
 * the anchors go into anchors(), and its result goes to drawingBook, which adds the relationships
 * leading from the sheet to the drawing and on to an image. Arguments are inserted without
 * escaping, so they must already be valid XML.
 */
#pragma once
// Workbooks with a drawing part made by the tests: anchors of shapes, connectors, pictures and
// groups written as DrawingML, the sheet's and the drawing's relationships and an image part.
#include <string>
#include <vector>

#include "import/xlsx/XlsxTestPackages.h"

namespace tabra::xlsx::test {

inline const char* kDrawingNs = R"(xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" )"
                                R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                                R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

inline std::string anchors(const std::vector<std::string>& list)
{
    std::string out = std::string("<xdr:wsDr ") + kDrawingNs + ">";
    for (const std::string& anchor : list) out += anchor;
    return out + "</xdr:wsDr>";
}

// name is the element, from or to. Columns and rows count from 0, and the offsets into the cell
// are in EMU, 914400 to the inch.
inline std::string marker(const char* name, const std::string& col, const std::string& colOff, const std::string& row, const std::string& rowOff)
{
    return std::string("<xdr:") + name + "><xdr:col>" + col + "</xdr:col><xdr:colOff>" + colOff + "</xdr:colOff><xdr:row>" + row +
           "</xdr:row><xdr:rowOff>" + rowOff + "</xdr:rowOff></xdr:" + name + ">";
}

// Column, column offset, row and row offset of the start, then the same of the end: "1", "0", "2",
// "0", "3", "914400", "5", "0" runs from the corner of B3 to one inch into column D at the top of
// row 6.
inline std::string twoCell(const std::string& c1, const std::string& dx1, const std::string& r1, const std::string& dy1, const std::string& c2,
                           const std::string& dx2, const std::string& r2, const std::string& dy2, const std::string& object)
{
    return "<xdr:twoCellAnchor>" + marker("from", c1, dx1, r1, dy1) + marker("to", c2, dx2, r2, dy2) + object +
           "<xdr:clientData/></xdr:twoCellAnchor>";
}

inline std::string oneCell(const std::string& c, const std::string& dx, const std::string& r, const std::string& dy, const std::string& cx,
                           const std::string& cy, const std::string& object)
{
    return "<xdr:oneCellAnchor>" + marker("from", c, dx, r, dy) + "<xdr:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/>" + object +
           "<xdr:clientData/></xdr:oneCellAnchor>";
}

inline std::string absolute(const std::string& x, const std::string& y, const std::string& cx, const std::string& cy, const std::string& object)
{
    return "<xdr:absoluteAnchor><xdr:pos x=\"" + x + "\" y=\"" + y + "\"/><xdr:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/>" + object +
           "<xdr:clientData/></xdr:absoluteAnchor>";
}

inline std::string textBody(const std::string& paragraphs)
{
    return "<xdr:txBody><a:bodyPr/><a:lstStyle/>" + paragraphs + "</xdr:txBody>";
}

// xfrmAttributes: the flips; fill: the fill elements of spPr; xfrm: the content of its xfrm.
inline std::string shapeOf(const char* element, const std::string& prst, const std::string& xfrmAttributes = "", const std::string& fill = "",
                           const std::string& text = "", const std::string& style = "", const std::string& xfrm = "")
{
    // The parts follow the schema's order: transform, geometry and fill in spPr, then the style,
    // then the text. The id and name are fixed, so several shapes in one drawing share them.
    return std::string("<xdr:") + element + "><xdr:nvSpPr><xdr:cNvPr id=\"2\" name=\"Shape 1\"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr><a:xfrm " +
           xfrmAttributes + ">" + xfrm + "</a:xfrm><a:prstGeom prst=\"" + prst + "\"><a:avLst/></a:prstGeom>" + fill + "</xdr:spPr>" + style +
           text + "</xdr:" + element + ">";
}

inline std::string shape(const std::string& prst, const std::string& xfrmAttributes = "", const std::string& fill = "", const std::string& text = "",
                         const std::string& style = "", const std::string& xfrm = "")
{
    return shapeOf("sp", prst, xfrmAttributes, fill, text, style, xfrm);
}

inline std::string connector(const std::string& prst) { return shapeOf("cxnSp", prst); }

// embed is a relationship id of the drawing part. drawingBook declares rId9 alone, so another id
// gives a picture whose image can't be found.
inline std::string picture(const std::string& embed, const std::string& xfrm = "")
{
    return "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"3\" name=\"Picture 1\"/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=\"" +
           embed + "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:xfrm>" + xfrm +
           "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>";
}

// xfrm takes the group's own off and ext, then chOff and chExt, the coordinate space in which the
// members state their places.
inline std::string groupShape(const std::string& xfrm, const std::string& members)
{
    return "<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"4\" name=\"Group 1\"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr><xdr:grpSpPr><a:xfrm>" + xfrm +
           "</a:xfrm></xdr:grpSpPr>" + members + "</xdr:grpSp>";
}

// A 1 x 1 PNG.
inline std::string markerPng()
{
    // The length is passed because the bytes contain zeros; without it the string would end after
    // the first 8.
    return std::string("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1f"
                       "\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\xf8\xcf\x50\x0f\x00\x03\x86\x01\x80\x5a\x34\x7d\x6b\x00"
                       "\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                       70);
}

// A workbook whose last sheet has the drawing part; with rowBase a sheet of that many rows stands
// before it. The drawing's relationship rId9 names the image target.
inline Parts drawingBook(const std::string& drawing, const Parts& extra = {}, int rowBase = 0,
                         const std::string& imageTarget = "../media/image1.png", const std::string& targetMode = "",
                         const std::string& sheetData = "")
{
    std::vector<Sheet> sheets;
    // One row numbered rowBase is enough to take up that many rows: with 10 the cell is A10, and
    // the drawn sheet begins at row 10 counted from 0.
    if (rowBase > 0)
        sheets.push_back({"Before", worksheet("<sheetData><row r=\"" + std::to_string(rowBase) + "\"><c r=\"A" + std::to_string(rowBase) +
                                              "\" t=\"inlineStr\"><is><t>x</t></is></c></row></sheetData>")});
    sheets.push_back({"Drawn", worksheet(sheetData + "<drawing r:id=\"rId1\"/>")});
    Parts parts = workbookParts(sheets);
    const std::string rt = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const std::string relsNs = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // sheets.size() is the number of the drawn sheet, the last one: 1 when it stands alone, 2
    // behind Before. The relationships must bear the name of that sheet's part, or its rId1 leads
    // nowhere.
    parts.push_back({"xl/worksheets/_rels/sheet" + std::to_string(sheets.size()) + ".xml.rels",
                     relsNs + "<Relationship Id=\"rId1\" Type=\"" + rt + "drawing\" Target=\"../drawings/drawing1.xml\"/></Relationships>"});
    parts.push_back({"xl/drawings/drawing1.xml", drawing});
    // The target is relative to xl/drawings, so the default means xl/media/image1.png. That part
    // isn't added here; a test that needs it passes it in extra.
    parts.push_back({"xl/drawings/_rels/drawing1.xml.rels",
                     relsNs + "<Relationship Id=\"rId9\" Type=\"" + rt + "image\" Target=\"" + imageTarget + "\"" +
                         (targetMode.empty() ? "" : " TargetMode=\"" + targetMode + "\"") + "/></Relationships>"});
    parts.insert(parts.end(), extra.begin(), extra.end());
    return parts;
}

}  // namespace tabra::xlsx::test
