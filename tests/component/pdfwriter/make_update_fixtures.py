# Writes the PDF files the writer tests update, with pikepdf:
#   kids.pdf       two attachments in an embedded-files name tree split into /Kids, a /Dests
#                  dictionary in the catalog and a /Dests name tree beside the embedded files
#   escaped.pdf    a catalog and a page whose strings hold "\)" and "\\" (one ends in a text that
#                  reads like a dictionary key), uncompressed so the escapes stand in the file
#   encrypted.pdf  an attachment-free file encrypted with an empty user password
#   pdfa2.pdf, pdfa3.pdf  files whose XMP metadata claims PDF/A-2B and PDF/A-3B
# Usage: make_update_fixtures.py FOLDER
import os, sys
import pikepdf
from pikepdf import Array, Dictionary, Name, String

folder = sys.argv[1]
path = lambda name: os.path.join(folder, name)

def kids():
    pdf = pikepdf.new()
    pdf.add_blank_page(page_size=(200, 300))
    page = pdf.pages[0].obj
    def filespec(name, data):
        stream = pdf.make_stream(data)
        stream.Type = Name.EmbeddedFile
        return pdf.make_indirect(Dictionary(Type=Name.Filespec, F=String(name), UF=String(name), EF=Dictionary(F=stream)))
    leaf1 = pdf.make_indirect(Dictionary(Names=Array([String("a.txt"), filespec("a.txt", b"alpha\n")]),
                                         Limits=Array([String("a.txt"), String("a.txt")])))
    leaf2 = pdf.make_indirect(Dictionary(Names=Array([String("b.bin"), filespec("b.bin", bytes(range(256)))]),
                                         Limits=Array([String("b.bin"), String("b.bin")])))
    root = pdf.make_indirect(Dictionary(Kids=Array([leaf1, leaf2])))
    dests = pdf.make_indirect(Dictionary(Names=Array([String("top"), Array([page, Name.Fit])])))
    pdf.Root.Names = pdf.make_indirect(Dictionary(EmbeddedFiles=root, Dests=dests))
    pdf.Root.Dests = pdf.make_indirect(Dictionary(start=Array([page, Name.Fit])))
    pdf.save(path("kids.pdf"), min_version="1.7")

def escaped():
    pdf = pikepdf.new()
    pdf.add_blank_page(page_size=(200, 300))
    pdf.Root.Lang = String("a) /OpenAction 9 0 R \\")
    pdf.pages[0].obj.Title = String("x\\) (y")
    pdf.save(path("escaped.pdf"), min_version="1.7", compress_streams=False, object_stream_mode=pikepdf.ObjectStreamMode.disable)

def encrypted():
    pdf = pikepdf.new()
    pdf.add_blank_page(page_size=(200, 300))
    pdf.save(path("encrypted.pdf"), min_version="1.7", encryption=pikepdf.Encryption(owner="owner", user="", R=4))

def pdfa(part):
    pdf = pikepdf.new()
    pdf.add_blank_page(page_size=(200, 300))
    with pdf.open_metadata(set_pikepdf_as_editor=False) as meta:
        meta["pdfaid:part"] = str(part)
        meta["pdfaid:conformance"] = "B"
    pdf.save(path("pdfa%d.pdf" % part), min_version="1.7")

kids()
escaped()
encrypted()
pdfa(2)
pdfa(3)
