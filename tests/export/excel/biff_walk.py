"""Reads a workbook another program's way: olefile for the compound file, then a walk over the
records of its Workbook stream, or xlrd for its sheets and cells.

  biff_walk.py walk FILE    the stream list, then one line per fault found, then "ok" when none;
                            the OfficeArt data of the drawing group (MSODRAWINGGROUP and its
                            CONTINUE records) and of each sheet's MSODRAWING records is checked
                            for container lengths that hold their children exactly, for a
                            picture store that counts its pictures, for sheet drawings with ids
                            of their own and for shapes that name only pictures of the store
  biff_walk.py cells FILE   JSON: [[sheet name, [[row, column, value], ...]], ...]
  biff_walk.py notes FILE   JSON: [[sheet name, [[row, column, text], ...]], ...], read by xlrd
  biff_walk.py shapes FILE  JSON: per sheet drawing the shapes after the group shape, each
                            [type, flags, [colL, dxL, rwT, dyT, colR, dxR, rwB, dyB],
                             {property number: value}, has text box]
  biff_walk.py groups FILE  JSON: per sheet drawing the tree of its shapes below the sheet's own
                            group: a shape [type, flags, anchor], a group
                            {"group": [flags, anchor, [its space: left, top, right, bottom]],
                             "members": [...]}; an anchor is the client anchor's eight values
                            or the child anchor's left, top, right and bottom; then the object
                            type of each OBJ in order and whether it carries ftGmo
"""
import json
import struct
import sys

import olefile

CONTINUE = 0x003C
CONTINUED = {0x00FC, 0x00EB, 0x00E9, 0x01B6, CONTINUE}
BOF, EOF, INDEX, DBCELL, ROW, DEFCOLWIDTH = 0x0809, 0x000A, 0x020B, 0x00D7, 0x0208, 0x0055
MSODRAWINGGROUP, MSODRAWING, OBJ, TXO = 0x00EB, 0x00EC, 0x005D, 0x01B6
CELLS = {0x00FD, 0x0201, 0x0203, 0x0205, 0x027E, 0x00BD, 0x00BE, 0x0006, 0x0204}
MAX_BODY = 8224
BSTORE, FDG, FOPT = 0xF001, 0xF008, 0xF00B
BLIP_PROPERTIES = {0x0104, 0x0186}  # a picture shape's picture, a fill's texture


def records(data):
    at = 0
    while at + 4 <= len(data):
        rid, length = struct.unpack_from("<HH", data, at)
        yield at, rid, data[at + 4:at + 4 + length]
        at += 4 + length


def walk(path):
    ole = olefile.OleFileIO(path)
    print(ole.listdir())
    data = ole.openstream("Workbook").read()
    faults = []
    listed = list(records(data))
    starts = {at: (rid, body) for at, rid, body in listed}
    depth = 0
    previous = None
    drawing, kind = None, None  # the OfficeArt bytes of the drawing group or of a sheet's drawing
    seen = {"pictures": 0, "drawings": set()}
    for at, rid, body in listed:
        if drawing is not None:
            if (kind == MSODRAWINGGROUP and rid == CONTINUE) or (kind == MSODRAWING and rid == MSODRAWING):
                drawing += body
            elif not (kind == MSODRAWING and rid in (OBJ, TXO, CONTINUE)):
                check_officeart(bytes(drawing), faults, seen)
                drawing = None
        if drawing is None and rid in (MSODRAWINGGROUP, MSODRAWING):
            drawing, kind = bytearray(body), rid
        if len(body) > MAX_BODY:
            faults.append("record 0x%04X at %d has %d body bytes" % (rid, at, len(body)))
        if rid == CONTINUE and previous not in CONTINUED:
            faults.append("CONTINUE at %d after 0x%04X" % (at, previous))
        if rid == BOF:
            depth += 1
        elif rid == EOF:
            depth -= 1
        if rid != CONTINUE:
            previous = rid
        if rid == INDEX:
            check_index(at, body, starts, faults)
    if depth != 0 or not listed or listed[0][1] != BOF:
        faults.append("substreams do not open with BOF and close with EOF")
    if sum(4 + len(body) for _, _, body in listed) != len(data):
        faults.append("the last record is cut short")
    for fault in faults:
        print(fault)
    if not faults:
        print("ok")


def check_officeart(data, faults, seen, depth=0):
    """Every record's length lies within its container, and a container's children fill it; the
    picture store's instance counts its pictures, every sheet drawing's id is its own and not 0,
    and every picture a shape's properties name is in the store. seen: the store's picture count
    and the drawing ids met so far."""
    at = 0
    while at < len(data):
        if at + 8 > len(data):
            faults.append("OfficeArt: a header cut short at %d" % at)
            return
        word, length = struct.unpack_from("<II", data, at)
        if at + 8 + length > len(data):
            faults.append("OfficeArt: record 0x%04X at %d runs %d bytes past its container"
                          % (word >> 16, at, at + 8 + length - len(data)))
            return
        check_officeart_instance(data, at, faults, seen)
        if word & 0x0F == 0x0F and depth < 16:
            check_officeart(data[at + 8:at + 8 + length], faults, seen, depth + 1)
        at += 8 + length


def check_officeart_instance(data, at, faults, seen):
    word, length = struct.unpack_from("<II", data, at)
    kind, instance = word >> 16, (word >> 4) & 0x0FFF
    if kind == BSTORE:
        seen["pictures"] = len(list(officeart_records(data, at + 8, at + 8 + length)))
        if instance != seen["pictures"]:
            faults.append("OfficeArt: the picture store counts %d of its %d pictures" % (instance, seen["pictures"]))
    elif kind == FDG:
        if instance == 0 or instance in seen["drawings"]:
            faults.append("OfficeArt: a sheet drawing has the id %d, 0 or another's" % instance)
        seen["drawings"].add(instance)
    elif kind == FOPT:
        for i in range(min(instance, length // 6)):
            pid, value = struct.unpack_from("<HI", data, at + 8 + 6 * i)
            if pid & 0x3FFF in BLIP_PROPERTIES and not 1 <= value <= seen["pictures"]:
                faults.append("OfficeArt: a shape names picture %d of a store of %d" % (value, seen["pictures"]))


def check_index(at, body, starts, faults):
    defcolwidth = struct.unpack_from("<I", body, 12)[0]
    if starts.get(defcolwidth, (None,))[0] != DEFCOLWIDTH:
        faults.append("INDEX at %d: no DEFCOLWIDTH at %d" % (at, defcolwidth))
    for slot in range(16, len(body), 4):
        position = struct.unpack_from("<I", body, slot)[0]
        if starts.get(position, (None,))[0] != DBCELL:
            faults.append("INDEX at %d: no DBCELL at %d" % (at, position))
            continue
        check_dbcell(position, starts[position][1], starts, faults)


def check_dbcell(at, body, starts, faults):
    back = struct.unpack_from("<I", body, 0)[0]
    if back == 0 and len(body) == 4:
        return  # a block without rows
    first_row = at - back
    offsets = [struct.unpack_from("<H", body, i)[0] for i in range(4, len(body), 2)]
    rows = []
    position = first_row
    while starts.get(position, (None,))[0] == ROW:
        row, first, end = struct.unpack_from("<HHH", starts[position][1], 0)
        rows.append((row, end > first))
        position += 4 + len(starts[position][1])
    if not rows:
        faults.append("DBCELL at %d: no ROW at %d" % (at, first_row))
        return
    if len(offsets) != len(rows):
        faults.append("DBCELL at %d: %d offsets for %d ROW records" % (at, len(offsets), len(rows)))
        return
    cell = first_row + 20
    for (row, has_cells), offset in zip(rows, offsets):
        cell += offset
        if not has_cells:
            continue  # a row of height or outline only: its cells' bytes are 0
        found = starts.get(cell)
        if not found or found[0] not in CELLS or struct.unpack_from("<H", found[1], 0)[0] != row:
            faults.append("DBCELL at %d: no cell of row %d at %d" % (at, row, cell))


def cells(path):
    import xlrd
    book = xlrd.open_workbook(path)
    result = []
    for sheet in book.sheets():
        values = []
        for row in range(sheet.nrows):
            for column in range(sheet.ncols):
                cell = sheet.cell(row, column)
                if cell.ctype != xlrd.XL_CELL_EMPTY:
                    values.append([row, column, cell.value])
        result.append([sheet.name, values])
    print(json.dumps(result, ensure_ascii=True))


def notes(path):
    import xlrd
    book = xlrd.open_workbook(path)
    result = []
    for sheet in book.sheets():
        found = sorted([row, column, note.text] for (row, column), note in sheet.cell_note_map.items())
        result.append([sheet.name, found])
    print(json.dumps(result, ensure_ascii=True))


def officeart_records(data, at, end):
    while at + 8 <= end:
        word, length = struct.unpack_from("<II", data, at)
        yield word & 0x0F, (word >> 4) & 0x0FFF, word >> 16, data[at + 8:at + 8 + length], at + 8
        at += 8 + length


def shapes(path):
    ole = olefile.OleFileIO(path)
    data = ole.openstream("Workbook").read()
    drawings, drawing = [], None
    for _, rid, body in records(data):
        if rid == MSODRAWING:
            if drawing is None:
                drawing = bytearray()
                drawings.append(drawing)
            drawing += body
        elif rid == EOF:
            drawing = None
    result = []
    for drawing in drawings:
        found = []

        def visit(start, end):
            for version, instance, kind, body, at in officeart_records(drawing, start, end):
                if kind == 0xF004:
                    shape = [None, None, None, {}, False]
                    for _, inst, child, content, _ in officeart_records(drawing, at, at + len(body)):
                        if child == 0xF00A:
                            shape[0], shape[1] = inst, struct.unpack_from("<I", content, 4)[0]
                        elif child == 0xF00B:
                            for i in range(inst):
                                pid, value = struct.unpack_from("<HI", content, 6 * i)
                                shape[3][str(pid & 0x3FFF)] = value
                        elif child == 0xF010:
                            shape[2] = list(struct.unpack_from("<8H", content, 2))
                        elif child == 0xF00D:
                            shape[4] = True
                    if shape[1] is not None and not shape[1] & 0x4:  # not the group shape
                        found.append(shape)
                elif version == 0x0F:
                    visit(at, at + len(body))

        visit(0, len(drawing))
        result.append(found)
    print(json.dumps(result))


def sheet_drawings(data):
    """Each sheet's OfficeArt bytes, and the OBJ records of its sheet."""
    drawings, drawing, objects = [], None, None
    for _, rid, body in records(data):
        if rid == MSODRAWING:
            if drawing is None:
                drawing, objects = bytearray(), []
                drawings.append((drawing, objects))
            drawing += body
        elif rid == OBJ and objects is not None:
            objects.append(body)
        elif rid == EOF:
            drawing, objects = None, None
    return drawings


def shape_of(drawing, at, end):
    """[type, flags, anchor, group space] of the shape container's records."""
    shape = [None, None, None, None]
    for _, inst, child, content, _ in officeart_records(drawing, at, end):
        if child == 0xF00A:
            shape[0], shape[1] = inst, struct.unpack_from("<I", content, 4)[0]
        elif child == 0xF010:
            shape[2] = list(struct.unpack_from("<8H", content, 2))
        elif child == 0xF00F:
            shape[2] = list(struct.unpack_from("<4i", content, 0))
        elif child == 0xF009:
            shape[3] = list(struct.unpack_from("<4i", content, 0))
    return shape


def group_tree(drawing, at, end):
    members = []
    for version, _, kind, body, start in officeart_records(drawing, at, end):
        if kind == 0xF004:
            shape = shape_of(drawing, start, start + len(body))
            members.append(shape[:3])
        elif kind == 0xF003:
            inner = list(officeart_records(drawing, start, start + len(body)))
            if not inner or inner[0][2] != 0xF004:
                members.append("a group without its group shape")
                continue
            head = shape_of(drawing, inner[0][4], inner[0][4] + len(inner[0][3]))
            first = inner[1][4] - 8 if len(inner) > 1 else start + len(body)
            members.append({"group": [head[1], head[2], head[3]],
                            "members": group_tree(drawing, first, start + len(body))})
    return members


def objects_of(bodies):
    found = []
    for body in bodies:
        ot = struct.unpack_from("<H", body, 4)[0]
        gmo = len(body) >= 26 and struct.unpack_from("<H", body, 22)[0] == 0x0006
        found.append([ot, gmo])
    return found


def groups(path):
    ole = olefile.OleFileIO(path)
    data = ole.openstream("Workbook").read()
    result = []
    for drawing, objects in sheet_drawings(data):
        # The DgContainer, its FDG, the sheet's group, and that group's own shape first.
        tree = []
        for _, _, kind, body, at in officeart_records(drawing, 0, len(drawing)):
            if kind != 0xF002:
                continue
            for _, _, child, content, start in officeart_records(drawing, at, at + len(body)):
                if child == 0xF003:
                    tree = group_tree(drawing, start, start + len(content))[1:]
        result.append([tree, objects_of(objects)])
    print(json.dumps(result))


if __name__ == "__main__":
    {"walk": walk, "cells": cells, "notes": notes, "shapes": shapes, "groups": groups}[sys.argv[1]](sys.argv[2])
