// The Changes form: after a reset and edits it holds exactly the changed rows and cells, and
// applied to a copy of the original it makes the copy equal to the edited document; a document
// that changed everything writes itself whole; a damaged form leaves the target as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include "core/PrintSettings.h"
#include "core/TextOutput.h"
#include "model/PeerOracle.h"
#include "model/document/TextTestDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/PictureHolder.h"
#include "model/zedo/ZedoTestDocument.h"
#include "support/CommandOutput.h"
#include "support/ScratchFolder.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoException.h"

namespace tabra {
namespace {

// Tracked edits are carried from one document to another. The edit tests build a document, copy it
// through its full XML form, reset its tracking, edit it, write the changes with changesOf and
// feed them to the copy with applyChanges. The copy has to be taken before the edits, or it would
// hold them already and its equality would prove nothing. The fixture registers with the process
// the classes it works with, and counts elements by running xmllint on a scratch file.
constexpr int32_t kPlatformVersion = 80316;

std::string changesOf(ITabraDocument& document)
{
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    const core::ComPtr<core::ITextOutput> text = core::create_text_output();
    text->openTextOutput(u"UTF-8", stream.get(), true);
    const core::ComPtr<xml2::IXmlWriter> writer = xml2::create_xml_writer();
    writer->startDocument(text.get(), xml2::XmlWriterSettings{});
    core::query<IDocumentChangeTracking>(&document)->writeChangesZEDO(nullptr, writer.get(), nullptr, nullptr);
    // The XML document is ended first and the text output closed next; the bytes are taken last,
    // so that nothing is still held back by either of them.
    writer->endDocument();
    text->close();
    return test::bytesOf(*stream);
}

void applyChanges(ITabraDocument& document, const std::string& xml)
{
    const core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    // One step of the reader comes before the call, so that reading starts at the form's first
    // node and not in front of it.
    reader->next();
    core::query<IDocumentChangeTracking>(&document)->readChangesZEDO(nullptr, reader.get(), nullptr);
}

class ZedoChangesTest : public testing::Test {
protected:
    ZedoChangesTest() : version_(kPlatformVersion)
    {
        test::registerWitnessComparer(version_.process());
        version_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        version_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        core::register_print_settings(version_.process());
    }

    // A copy of the document through its XML form.
    core::ComPtr<ITabraDocument> copyOf(ITabraDocument& document)
    {
        // The copy starts from a plain new document, so what it shares with the source beyond that
        // has come through the form.
        const core::ComPtr<ITabraDocument> copy = test::newDocument();
        test::readXmlForm(*copy, test::xmlFormOf(document));
        return copy;
    }

    // The number of elements of the path in the form.
    std::string count(const std::string& xml, const std::string& path)
    {
        // One file name serves all counts of a test, each overwriting the last. The path goes to
        // the shell between single quotes, so an XPath may use double quotes but no single ones.
        // The output's line end is cut off, so "3\n" compares as "3".
        const std::string file = (scratch_.path() / "form.xml").string();
        std::ofstream(file, std::ios::binary) << xml;
        std::string out = test::commandOutput("xmllint --xpath 'count(" + path + ")' '" + file + "'");
        while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
        return out;
    }

    // Declared first, so the process outlives the scratch folder and is there for the
    // registrations in the constructor.
    test::PlatformVersion version_;
    const test::ScratchFolder scratch_{"zedo-changes"};
};

TEST_F(ZedoChangesTest, AfterAResetTheFormIsEmpty)
{
    const core::ComPtr<ITabraDocument> document = test::newZedoDocument();
    core::query<IDocumentChangeTracking>(document.get())->resetChangeTracking();
    EXPECT_EQ(count(changesOf(*document), "/*[local-name()=\"changes\"]/*"), "0");
}

TEST_F(ZedoChangesTest, EditedCellsTravelAloneAndMakeACopyEqual)
{
    const core::ComPtr<ITabraDocument> document = test::newZedoDocument();
    const core::ComPtr<ITabraDocument> copy = copyOf(*document);
    core::query<IDocumentChangeTracking>(document.get())->resetChangeTracking();
    // Three cells are set, in rows 2, 2 and 4, and one is removed from row 0. That makes three row
    // elements (0, 2 and 4) and four cell entries: the removed cell travels as an entry too, or
    // the copy would keep it.
    ContentRecord text;
    text.setText(test::twoLanguages(u"new", u"новый"));
    document->setCellContent(2, 0, text);
    document->setCellContent(2, 3, text);
    document->setCellContent(4, 1, text);
    EXPECT_TRUE(document->removeCell(0, 0));
    const std::string changes = changesOf(*document);
    EXPECT_EQ(document->getChangeState(), 2u);
    EXPECT_EQ(count(changes, "/*[local-name()=\"changes\"]/*[local-name()=\"row\"]"), "3");
    EXPECT_EQ(count(changes, "//*[local-name()=\"c\" and *[local-name()=\"i\"]]"), "4");
    EXPECT_EQ(count(changes, "/*[local-name()=\"changes\"]/*[local-name()=\"commonPart\"]"), "0");
    applyChanges(*copy, changes);
    EXPECT_TRUE(test::areEqualPeers(*document, *copy));
    // Applied changes count as changes of the copy, so its state is that of the edited document
    // and not that of one just read.
    EXPECT_EQ(copy->getChangeState(), 2u);
}

TEST_F(ZedoChangesTest, ChangesBeyondTheCellsTravelAsTheCommonPart)
{
    const core::ComPtr<ITabraDocument> document = test::newZedoDocument();
    const core::ComPtr<ITabraDocument> copy = copyOf(*document);
    core::query<IDocumentChangeTracking>(document.get())->resetChangeTracking();
    // A row's height belongs to no cell, so this edit is what brings the common part into the
    // form; the cell edit after it would travel without one, as the test before shows.
    CellFormat tall;
    tall.setProperty(kPropHeight, 77u);
    document->setRowFormat(3, tall);
    ContentRecord text;
    text.setText(test::twoLanguages(u"edited", u"правка"));
    document->setCellContent(4, 2, text);
    const std::string changes = changesOf(*document);
    EXPECT_EQ(count(changes, "/*[local-name()=\"changes\"]/*[local-name()=\"commonPart\"]"), "1");
    applyChanges(*copy, changes);
    EXPECT_TRUE(test::areEqualPeers(*document, *copy));
}

TEST_F(ZedoChangesTest, ADocumentThatChangedEverythingWritesItselfWhole)
{
    const core::ComPtr<ITabraDocument> document = test::newZedoDocument();
    core::query<IDocumentChangeTracking>(document.get())->stopChangeTracking();
    const std::string changes = changesOf(*document);
    EXPECT_EQ(count(changes, "/*[local-name()=\"changes\"]/*[local-name()=\"fullDocument\"]"), "1");
    // The target starts as a plain new document and not as a copy: the full form has to bring
    // everything with it.
    const core::ComPtr<ITabraDocument> target = test::newDocument();
    applyChanges(*target, changes);
    EXPECT_TRUE(test::areEqualPeers(*document, *target));
    EXPECT_EQ(target->getChangeState(), 4u);
}

TEST_F(ZedoChangesTest, ADamagedFormLeavesTheTargetAsItWas)
{
    const core::ComPtr<ITabraDocument> document = test::newZedoDocument();
    const core::ComPtr<ITabraDocument> copy = copyOf(*document);
    const std::string before = test::xmlFormOf(*copy);
    core::query<IDocumentChangeTracking>(document.get())->resetChangeTracking();
    CellFormat tall;
    tall.setProperty(kPropHeight, 77u);
    document->setRowFormat(3, tall);
    ContentRecord text;
    text.setText(test::twoLanguages(u"edited", u"правка"));
    document->setCellContent(4, 2, text);
    // The column index of the cell edited last, in row 4, is the last <i>2</i> of the form, so the
    // search runs from the end. The row format puts a common part before it, so the failure comes
    // when part of the form has been read, and that part must not stay in the copy.
    std::string changes = changesOf(*document);
    // The part reads; the cell after it does not.
    const size_t cell = changes.rfind("<i>2</i>");
    ASSERT_NE(cell, std::string::npos);
    changes.replace(cell, 8, "<i>-2</i>");
    EXPECT_THROW(applyChanges(*copy, changes), ::zedo::ZEDOException);
    EXPECT_EQ(test::xmlFormOf(*copy), before);
}

}  // namespace
}  // namespace tabra
