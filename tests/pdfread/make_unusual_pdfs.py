# Writes PDF files of the forms a reader meets besides a plain classic table, with pikepdf and
# qpdf, into FOLDER:
#   base.pdf           three pages and the attachment a.txt, classic table
#   objstm.pdf         the same in object streams behind a cross-reference stream (pikepdf)
#   update-table.pdf   base.pdf and an appended update (classic table, /Prev): a fourth page, the
#                      attachment b.txt, and a.txt's file dictionary freed though still named
#   update-stream.pdf  the same update closed by a cross-reference stream
#   linearized.pdf     base.pdf linearized by qpdf
#   encrypted.pdf      base.pdf encrypted by qpdf (AES-256, empty user password)
#   damaged.pdf        base.pdf with its startxref pointing into the middle of an object
# Usage: make_unusual_pdfs.py FOLDER
import os, subprocess, sys
import pikepdf

folder = sys.argv[1]
path = lambda name: os.path.join(folder, name)

def base():
    pdf = pikepdf.new()
    for i in range(3):
        pdf.add_blank_page(page_size=(300 + i, 400))
    pdf.attachments["a.txt"] = pikepdf.AttachedFileSpec(pdf, b"first attachment\n", mime_type="text/plain")
    pdf.save(path("base.pdf"), object_stream_mode=pikepdf.ObjectStreamMode.disable)
    pdf.save(path("objstm.pdf"), object_stream_mode=pikepdf.ObjectStreamMode.generate)

def startxref(data):
    at = data.rindex(b"startxref")
    return int(data[at + 9:].split()[0])

# The objects of the update: the catalog and the page tree replaced, a page, b.txt's file
# dictionary and its stream added. Answers (objects by number, the number a.txt's dictionary has).
def update_objects():
    pdf = pikepdf.open(path("base.pdf"))
    root = pdf.trailer.Root.objgen[0]
    pages = pdf.Root.Pages.objgen[0]
    kids = " ".join("%d 0 R" % page.objgen[0] for page in pdf.Root.Pages.Kids)
    names = pdf.Root.Names.EmbeddedFiles.Names
    first = names[1].objgen[0]
    size = int(pdf.trailer.Size)
    page, spec, data = size, size + 1, size + 2
    objects = {
        root: b"<< /Type /Catalog /Pages %d 0 R /Names << /EmbeddedFiles << /Names [(a.txt) %d 0 R (b.txt) %d 0 R] >> >> >>"
              % (pages, first, spec),
        pages: b"<< /Type /Pages /Kids [%s %d 0 R] /Count 4 >>" % (kids.encode(), page),
        page: b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 500 600] >>" % pages,
        spec: b"<< /Type /Filespec /F (b.txt) /UF (b.txt) /EF << /F %d 0 R >> >>" % data,
        data: b"<< /Type /EmbeddedFile /Subtype /text#2Fplain /Length 18 >>\nstream\nsecond attachment\n\nendstream",
    }
    return objects, root, first, size + 3

def append_objects(data, objects):
    offsets = {}
    for number in sorted(objects):
        offsets[number] = len(data)
        data += b"%d 0 obj\n%s\nendobj\n" % (number, objects[number])
    return data, offsets

def update_with_table():
    data = open(path("base.pdf"), "rb").read()
    previous = startxref(data)
    objects, root, freed, size = update_objects()
    data, offsets = append_objects(data + b"\n", objects)
    offsets[freed] = None
    table = b"xref\n"
    for number in sorted(offsets):
        entry = b"0000000000 00001 f \n" if offsets[number] is None else b"%010d 00000 n \n" % offsets[number]
        table += b"%d 1\n" % number + entry
    at = len(data)
    data += table + b"trailer\n<< /Size %d /Root %d 0 R /Prev %d >>\nstartxref\n%d\n%%%%EOF\n" % (size, root, previous, at)
    open(path("update-table.pdf"), "wb").write(data)

def update_with_stream():
    data = open(path("base.pdf"), "rb").read()
    previous = startxref(data)
    objects, root, freed, size = update_objects()
    data, offsets = append_objects(data + b"\n", objects)
    offsets[freed] = None
    xref = size
    offsets[xref] = len(data)
    rows = b""
    index = b""
    for number in sorted(offsets):
        index += b"%d 1 " % number
        kind, first, second = (0, 0, 1) if offsets[number] is None else (1, offsets[number], 0)
        rows += bytes([kind]) + first.to_bytes(4, "big") + second.to_bytes(2, "big")
    data += (b"%d 0 obj\n<< /Type /XRef /Size %d /Root %d 0 R /Prev %d /W [1 4 2] /Index [%s] /Length %d >>\nstream\n"
             % (xref, size + 1, root, previous, index.strip(), len(rows)))
    data += rows + b"\nendstream\nendobj\nstartxref\n%d\n%%%%EOF\n" % offsets[xref]
    open(path("update-stream.pdf"), "wb").write(data)

def damaged():
    data = open(path("base.pdf"), "rb").read()
    at = data.rindex(b"startxref")
    data = data[:at] + b"startxref\n%d\n%%%%EOF\n" % (startxref(data) // 2)
    open(path("damaged.pdf"), "wb").write(data)

base()
update_with_table()
update_with_stream()
damaged()
subprocess.run(["qpdf", "--linearize", path("base.pdf"), path("linearized.pdf")], check=True)
subprocess.run(["qpdf", "--encrypt", "", "owner", "256", "--", path("base.pdf"), path("encrypted.pdf")], check=True)
