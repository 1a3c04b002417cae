# Folders of their own inside others: a library's folder may hold a sub-folder that is the folder
# of another library ("model/excel" in "model"). The outer library then leaves that sub-folder's
# sources to the inner one.

# tabra_nested_folders(<var> <folder> <folders...>): those of the folders that lie inside folder.
function(tabra_nested_folders var folder)
  set(nested)
  foreach(other ${ARGN})
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      list(APPEND nested ${other})
    endif()
  endforeach()
  set(${var} ${nested} PARENT_SCOPE)
endfunction()

# tabra_folder_sources(<var> <base> <folder> <folders...>): the .cpp files under base/folder but
# for those under one of the folders (relative to base) that lies inside it.
function(tabra_folder_sources var base folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${base}/${folder}/*.cpp)
  tabra_nested_folders(nested ${folder} ${ARGN})
  foreach(inner ${nested})
    foreach(source ${sources})
      string(FIND "${source}" "${base}/${inner}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endforeach()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
