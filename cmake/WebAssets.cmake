# The assets as the page downloads them: every file of assets/, with the pictures and the type made
# smaller without changing a pixel the game draws. PNG files are recompressed by zopflipng (lossless);
# the fonts keep every letter but lose what the game's rasteriser (stb_truetype) never reads: hinting
# instructions, glyph names and the layout features other than kerning.
# Without those tools the files are copied as they are.
#
#   atlas_web_assets(TARGET OUTPUT_DIR)   adds TARGET, which builds OUTPUT_DIR from assets/

find_program(ATLAS_ZOPFLIPNG zopflipng)
find_program(ATLAS_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(ATLAS_FONT_PYTHON)
  execute_process(COMMAND ${ATLAS_FONT_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE ATLAS_NO_FONTTOOLS
                  OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT ATLAS_ZOPFLIPNG)
  message(STATUS "zopflipng not found: the page's pictures are not recompressed (package zopfli)")
endif()
if(NOT ATLAS_FONT_PYTHON OR ATLAS_NO_FONTTOOLS)
  message(STATUS "fontTools not found: the page's fonts keep their hinting (package python3-fonttools)")
  set(ATLAS_FONT_PYTHON "")
endif()

function(atlas_web_assets target out)
  set(src ${PROJECT_SOURCE_DIR}/assets)
  file(GLOB_RECURSE files RELATIVE ${src} CONFIGURE_DEPENDS ${src}/*)
  set(outputs)
  foreach(rel ${files})
    set(in ${src}/${rel})
    set(to ${out}/${rel})
    get_filename_component(dir ${to} DIRECTORY)
    get_filename_component(ext ${rel} EXT)
    if(ext STREQUAL ".png" AND ATLAS_ZOPFLIPNG)
      # No filtering suits these flat pictures best; zopflipng keeps the original when it cannot do better.
      set(make sh -c "'${ATLAS_ZOPFLIPNG}' -y --iterations=3 --filters=0 '${in}' '${to}' > /dev/null")
    elseif(ext STREQUAL ".ttf" AND ATLAS_FONT_PYTHON)
      set(make ${ATLAS_FONT_PYTHON} -m fontTools.subset ${in} --unicodes=* --glyphs=* --no-hinting
          --layout-features=kern --no-glyph-names --notdef-outline --name-IDs=* --name-languages=*
          --output-file=${to})
    else()
      set(make ${CMAKE_COMMAND} -E copy ${in} ${to})
    endif()
    add_custom_command(OUTPUT ${to} COMMAND ${CMAKE_COMMAND} -E make_directory ${dir} COMMAND ${make}
                       DEPENDS ${in} COMMENT "Page asset ${rel}" VERBATIM)
    list(APPEND outputs ${to})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
  set(${target}_FILES ${outputs} PARENT_SCOPE)
endfunction()
