// The root element of content.xml and styles.xml as lxml reads it: the 29 namespaces of the
// OpenDocument and OpenOffice vocabularies, office:version "1.2" and the GRDDL transformation.
#include "export/ods/package/RootNamespaces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "export/ods/OdsSheetFixture.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

class RootNamespacesInteropTest : public test::OdsSheetFixture {
protected:
    // The part of the root element alone, its namespaces written on it.
    static std::string rootPart(std::u16string_view rootName)
    {
        MemoryPart part;
        {
            ods::XmlElementScope root(part.slot, rootName);
            ods::writeNamespaces(root);
        }
        return part.text();
    }
    // What the statements print about the part, which they find parsed by lxml as root.
    static std::string lxmlReport(const std::string& xml, const std::string& statements)
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        const std::string stem = "ods-root-" + std::to_string(getpid());
        const std::filesystem::path part = folder / (stem + ".xml");
        const std::filesystem::path script = folder / (stem + ".py");
        std::ofstream(part, std::ios::binary) << xml;
        std::ofstream(script) << "import sys\nfrom lxml import etree\nroot = etree.parse(sys.argv[1]).getroot()\n"
                              << statements << "\n";
        const std::string out = test::commandOutput("/usr/bin/python3 '" + script.string() + "' '" + part.string() + "'");
        std::filesystem::remove(part);
        std::filesystem::remove(script);
        return out;
    }
};

TEST_F(RootNamespacesInteropTest, BothRootsDeclareThe29NamespacesAndVersion12)
{
    TABRA_REQUIRE_PYTHON_MODULES("lxml");
    const std::string report = R"(
office = 'urn:oasis:names:tc:opendocument:xmlns:office:1.0'
print(etree.QName(root).localname, etree.QName(root).namespace == office)
print(len(root.nsmap), ' '.join(sorted(root.nsmap)))
print(root.nsmap['table'], root.nsmap['of'], root.nsmap['grddl'], root.nsmap['field'])
print(root.get('{%s}version' % office), root.get('{http://www.w3.org/2003/g/data-view#}transformation'))
print(len(root.attrib)))";
    const std::string declared =
        "29 chart dc dom dr3d draw field fo form grddl math meta number of office ooo oooc ooow presentation rpt "
        "script style svg table text xforms xhtml xlink xsd xsi\n"
        "urn:oasis:names:tc:opendocument:xmlns:table:1.0 urn:oasis:names:tc:opendocument:xmlns:of:1.2 "
        "http://www.w3.org/2003/g/data-view# urn:openoffice:names:experimental:ooo-ms-interop:xmlns:field:1.0\n"
        "1.2 http://docs.oasis-open.org/office/1.2/xslt/odf2rdf.xsl\n"
        "2\n";
    const std::string content = rootPart(u"office:document-content");
    const std::string styles = rootPart(u"office:document-styles");
    EXPECT_EQ(lxmlReport(content, report), "document-content True\n" + declared);
    EXPECT_EQ(lxmlReport(styles, report), "document-styles True\n" + declared);

    // In the same order on both roots: office first, field last, then the version.
    const auto order = [](const std::string& part) {
        std::string names;
        for (size_t at = part.find(" xmlns:"); at != std::string::npos; at = part.find(" xmlns:", at + 1))
            names += part.substr(at + 7, part.find('=', at) - at - 7) + " ";
        return names;
    };
    EXPECT_EQ(order(content), order(styles));
    EXPECT_EQ(order(content).substr(0, 35), "office style text table draw fo xli");
    EXPECT_LT(content.find("xmlns:field"), content.find("office:version"));
}

}  // namespace
}  // namespace tabra
