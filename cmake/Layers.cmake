# Each layer's include root: a folder of the build tree that holds, as
# symbolic links to the source tree, the layer's own folder and the folders
# of the layers below it, and nothing else. A library is given only its own
# layer's root, so a source includes "platform/editor/Memo.h" as it would
# from the repository's root, while an include that reaches up is a header
# the compiler does not find: tools/check-layers, which reads the spelling,
# and the compiler, which reads the folders, say the same.
include_guard(GLOBAL)

# orvane_layer_root(VAR LAYER): VAR, the include root of LAYER, made or
# pointed at this source tree again where it is not yet.
function(orvane_layer_root var layer)
  # Bottom to top, as tools/check-layers has them.
  set(_layers files platform util frames app)
  if(NOT layer IN_LIST _layers)
    message(FATAL_ERROR "orvane_layer_root: ${layer} is none of the layers (${_layers})")
  endif()
  get_filename_component(_source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
  set(_root ${CMAKE_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${_root})
  foreach(_below IN LISTS _layers)
    set(_link ${_root}/${_below})
    set(_there)
    if(IS_SYMLINK ${_link})
      file(READ_SYMLINK ${_link} _there)
    endif()
    if(NOT _there STREQUAL ${_source}/${_below})
      file(REMOVE ${_link})
      file(CREATE_LINK ${_source}/${_below} ${_link} SYMBOLIC)
    endif()
    if(_below STREQUAL layer)
      break()
    endif()
  endforeach()
  set(${var} ${_root} PARENT_SCOPE)
endfunction()
