#pragma once
// The namespace declarations and version attributes of the root element of content.xml and
// styles.xml: 29 prefixes in a fixed order, office:version "1.2" and the OpenDocument 1.2 GRDDL
// transformation.
namespace tabra::ods {

class XmlElementScope;

// Writes them on the root element just started.
void writeNamespaces(XmlElementScope& root);
// The 29 declarations alone, for the root of a part's fragment written apart.
void writeNamespaceDeclarations(XmlElementScope& element);

}  // namespace tabra::ods
