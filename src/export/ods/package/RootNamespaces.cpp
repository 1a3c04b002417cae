/*
 * Serves two callers from one constant table. writeNamespaces puts the whole table on a document
 * root through writeNamespaceDeclarations and then adds two attributes of its own, while a
 * fragment's root takes the table alone. Both expect an element that has just been started, since
 * attributes belong to its start tag, and neither keeps any state between calls.
 */
#include "export/ods/package/RootNamespaces.h"

#include <string_view>
#include <utility>

#include "export/ods/exporter/XmlElementScope.h"

namespace tabra::ods {

namespace {

// Pairs of complete attribute name and value, written in the order listed. The prefix can't be
// derived from the URI: draw is bound to a name ending in drawing, number to datastyle and fo to
// xsl-fo-compatible. A prefix may stand here only once, because XML forbids two attributes of one
// name on an element.
constexpr std::pair<std::u16string_view, std::u16string_view> kNamespaces[] = {
    {u"xmlns:office", u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {u"xmlns:style", u"urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {u"xmlns:text", u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {u"xmlns:table", u"urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {u"xmlns:draw", u"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {u"xmlns:fo", u"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {u"xmlns:xlink", u"http://www.w3.org/1999/xlink"},
    {u"xmlns:dc", u"http://purl.org/dc/elements/1.1/"},
    {u"xmlns:meta", u"urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {u"xmlns:number", u"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"},
    {u"xmlns:presentation", u"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"},
    {u"xmlns:svg", u"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
    {u"xmlns:chart", u"urn:oasis:names:tc:opendocument:xmlns:chart:1.0"},
    {u"xmlns:dr3d", u"urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0"},
    {u"xmlns:math", u"http://www.w3.org/1998/Math/MathML"},
    {u"xmlns:form", u"urn:oasis:names:tc:opendocument:xmlns:form:1.0"},
    {u"xmlns:script", u"urn:oasis:names:tc:opendocument:xmlns:script:1.0"},
    {u"xmlns:ooo", u"http://openoffice.org/2004/office"},
    {u"xmlns:ooow", u"http://openoffice.org/2004/writer"},
    {u"xmlns:oooc", u"http://openoffice.org/2004/calc"},
    {u"xmlns:dom", u"http://www.w3.org/2001/xml-events"},
    {u"xmlns:xforms", u"http://www.w3.org/2002/xforms"},
    {u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema"},
    {u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance"},
    {u"xmlns:rpt", u"http://openoffice.org/2005/report"},
    {u"xmlns:of", u"urn:oasis:names:tc:opendocument:xmlns:of:1.2"},
    {u"xmlns:xhtml", u"http://www.w3.org/1999/xhtml"},
    {u"xmlns:grddl", u"http://www.w3.org/2003/g/data-view#"},
    {u"xmlns:field", u"urn:openoffice:names:experimental:ooo-ms-interop:xmlns:field:1.0"},
};

// The same 1.2 recurs in the "of" namespace above and in the path of the transformation below.
constexpr std::u16string_view kOfficeVersion = u"1.2";
constexpr std::u16string_view kGrddlTransformation = u"http://docs.oasis-open.org/office/1.2/xslt/odf2rdf.xsl";

}  // namespace

void writeNamespaceDeclarations(XmlElementScope& element)
{
    for (const auto& [name, uri] : kNamespaces) element.writeAttribute(name, uri);
}

void writeNamespaces(XmlElementScope& root)
{
    // The two attributes below use the office and grddl prefixes, which this call binds on the
    // same element.
    writeNamespaceDeclarations(root);
    root.writeAttribute(u"office:version", kOfficeVersion);
    root.writeAttribute(u"grddl:transformation", kGrddlTransformation);
}

}  // namespace tabra::ods
