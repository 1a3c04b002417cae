# The folders of src/model in their order: a folder includes only the headers of the folders before
# it. Run as a script: cmake -DMODEL_DIR=<src/model> -P CheckFolderOrder.cmake. It fails naming the
# file and line of every include against the order, every folder missing from the order, and
# every allowed exception that no longer occurs (so that the list only shrinks).
#
# model/excel is a layer of its own above the model (the build keeps its includes in order) and
# is not checked here.
cmake_minimum_required(VERSION 3.25)

set(order
  common      # small utilities, the component's resource texts
  text        # tab-separated text, template texts, digits, header and footer fields
  interface   # the document's interfaces and the value types they take
  services    # the platform services the model reaches
  stream      # the list-stream context and the legacy byte layout
  format      # cell formats
  content     # the content record, its note object, its pairs with a format
  sheet       # rows, cells, column sets, groups
  area        # area references and names
  group       # row and column outline groups of areas
  merge       # merged areas
  measure
  drawing     # drawings with their operations
  pool        # the value pools, the formats' pictures and translation between pools
  areaformat  # default, row, column and effective formats; formats applied to areas, common formats
  settings
  print       # the print setup, the page geometry and the document's layouter and paginators
  range
  table
  control
  host        # what the host attaches to the document: its extension and views, the holder's file entries
  export
  peer
  search
  undo
  edit        # inserting, deleting, splitting, clearing and copying areas; line sizes and hiding, cell values, rows and cells,
              # the column sets of rows, embedded tables placed, the copy of the whole document
  template    # template output: put, join, fill from parameters, groups around output
  zedo
  liststream
  nativefile
  document)

# Includes against the order still to be cut, as "file -> included header" under src/model: the
# stream forms reach the document's state as its friends, and the stream context's own class
# writes note objects through the drawing item and maps values by cell-format property.
set(exceptions
  "liststream/DocumentListReader.cpp -> document/SheetDocument.h"
  "liststream/DocumentListReader.h -> document/StreamedDocumentLinks.h"
  "liststream/DocumentListStream.cpp -> document/SheetDocument.h"
  "liststream/DocumentListWriter.cpp -> document/SheetDocument.h"
  "nativefile/LegacySections.cpp -> document/SheetDocument.h"
  "nativefile/TabrixFile.cpp -> document/SheetDocument.h"
  "nativefile/TabrixFile.cpp -> document/TabrixSignature.h"
  "zedo/ZedoDocumentReader.cpp -> document/SheetDocument.h"
  "zedo/ZedoDocumentWriter.cpp -> document/SheetDocument.h"
  "stream/StreamContext.cpp -> drawing/DrawingItemStream.h"
  "stream/StreamContext.cpp -> format/CellFormatProperties.h")

if(NOT IS_DIRECTORY "${MODEL_DIR}")
  message(FATAL_ERROR "MODEL_DIR (the src/model folder) is not given or not a folder: '${MODEL_DIR}'")
endif()

set(faults)
set(seen)

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${MODEL_DIR}" "${MODEL_DIR}/*")
foreach(folder ${folders})
  if(IS_DIRECTORY "${MODEL_DIR}/${folder}" AND NOT folder STREQUAL "excel" AND NOT folder IN_LIST order)
    list(APPEND faults "src/model/${folder}: the folder has no place in the order (tests/model/CheckFolderOrder.cmake)")
  endif()
endforeach()

# The line number of the first occurrence of text in content.
function(line_of var content text)
  string(FIND "${content}" "${text}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${var} ${line} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${MODEL_DIR}" "${MODEL_DIR}/*.h" "${MODEL_DIR}/*.cpp")
list(SORT files)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(folder STREQUAL file OR folder STREQUAL "excel")
    continue()
  endif()
  list(FIND order ${folder} rank)
  file(READ "${MODEL_DIR}/${file}" content)
  string(REGEX MATCHALL "#[ \t]*include[ \t]*[\"<]model/[^\">\n]+[\">]" includes "${content}")
  foreach(include ${includes})
    string(REGEX REPLACE "^.*[\"<]model/([^\">]+)[\">]$" "\\1" header "${include}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(target STREQUAL folder OR target STREQUAL "excel")
      continue()
    endif()
    list(FIND order ${target} targetRank)
    if(targetRank LESS 0 OR rank LESS 0 OR targetRank LESS rank)
      continue()
    endif()
    set(edge "${file} -> ${header}")
    if(edge IN_LIST exceptions)
      list(APPEND seen "${edge}")
      continue()
    endif()
    line_of(line "${content}" "${include}")
    list(APPEND faults "src/model/${file}:${line}: includes model/${header}, but ${target} comes after ${folder} in the model's folder order")
  endforeach()
endforeach()

foreach(edge ${exceptions})
  if(NOT edge IN_LIST seen)
    list(APPEND faults "'${edge}' no longer occurs: take it off the exceptions of tests/model/CheckFolderOrder.cmake")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "The model's folders are out of order:\n${text}")
endif()
list(LENGTH files count)
message(STATUS "The includes of ${count} files of src/model follow the folder order")
