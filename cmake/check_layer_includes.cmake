# A relative include ("../app/shell.h") is found beside the including file, past the layer's
# include root, so the build cannot hold the layers against it: this check fails on any.
#   cmake -DROOT=<source dir> -DFOLDERS="kit;bridge;..." -P check_layer_includes.cmake
set(found "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name ${ROOT} ${file})
      string(APPEND found "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "relative includes step past the layers; include from the layer's root "
                      "(\"kit/keys.h\"), and only the layers below:${found}")
endif()
