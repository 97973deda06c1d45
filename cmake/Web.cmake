# The browser build's libraries, in place of the desktop's pkg-config and find_package look-ups. The
# targets keep the desktop's names, so the engine's libraries are declared the same way for both.
# VALDRUNE_WEB_PREFIX is where scripts/web installed SDL2, FreeType, SQLite, zlib and libpng built
# for the web; WebGL2 stands in for OpenGL (through GLES 3.0 headers), the packed font file for
# fontconfig, the browser's fetch for cpp-httplib.
set(VALDRUNE_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the libraries built for the web")
if(NOT IS_DIRECTORY "${VALDRUNE_WEB_PREFIX}/lib")
  message(FATAL_ERROR "VALDRUNE_WEB_PREFIX must name the libraries built by scripts/web (build with scripts/web)")
endif()
set(web_lib ${VALDRUNE_WEB_PREFIX}/lib)
set(web_include ${VALDRUNE_WEB_PREFIX}/include)

function(valdrune_web_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  target_link_options(${name} INTERFACE ${ARG_LINK})
endfunction()

# Header-only libraries come from the host's Debian packages; only their own folders are put on the
# include path, never /usr/include with the host's C library.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(folder glm nlohmann)
  file(MAKE_DIRECTORY ${host_headers})
  if(NOT EXISTS ${host_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
  endif()
endforeach()

valdrune_web_target(Threads::Threads)
valdrune_web_target(glm::glm INCLUDES ${host_headers})
valdrune_web_target(nlohmann_json::nlohmann_json INCLUDES ${host_headers})
valdrune_web_target(SQLite::SQLite3 INCLUDES ${web_include} LIBS ${web_lib}/libsqlite3.a)
valdrune_web_target(PkgConfig::SDL2 INCLUDES ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a)
valdrune_web_target(PkgConfig::EPOXY INCLUDES ${PROJECT_SOURCE_DIR}/web/include
                    LINK -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
valdrune_web_target(PkgConfig::FREETYPE INCLUDES ${web_include}/freetype2 LIBS ${web_lib}/libfreetype.a)
valdrune_web_target(PkgConfig::FONTCONFIG)
valdrune_web_target(PkgConfig::PNG INCLUDES ${web_include} LIBS ${web_lib}/libpng16.a ${web_lib}/libz.a)
valdrune_web_target(PkgConfig::HTTPLIB LINK -sFETCH=1)

# The page: index.html and its glue beside the game's .js, .wasm and .data (the packed fonts, cut
# to the characters of the game's texts, so they are made again when a source file changes).
set(VALDRUNE_WEB_FONTS /usr/share/fonts/truetype/bizud-gothic/BIZUDPGothic-Regular.ttf
                       /usr/share/fonts/truetype/bizud-gothic/BIZUDPGothic-Bold.ttf)
function(valdrune_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.hpp)
  set(font_dir ${CMAKE_BINARY_DIR}/fonts)
  set(packed "")
  set(cut_fonts "")
  foreach(font IN LISTS VALDRUNE_WEB_FONTS)
    get_filename_component(name ${font} NAME)
    list(APPEND cut_fonts ${font_dir}/${name})
    list(APPEND packed "SHELL:--preload-file ${font_dir}/${name}@/fonts/${name}")
  endforeach()
  add_custom_command(OUTPUT ${cut_fonts}
                     COMMAND ${PROJECT_SOURCE_DIR}/web/pack-fonts ${font_dir} ${PROJECT_SOURCE_DIR}/src ${VALDRUNE_WEB_FONTS}
                     DEPENDS ${texts} ${PROJECT_SOURCE_DIR}/web/pack-fonts
                     COMMENT "Cutting the UI font down to the game's characters")
  add_custom_target(${target}_fonts DEPENDS ${cut_fonts})
  add_dependencies(${target} ${target}_fonts)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${cut_fonts})
  target_link_options(${target} PRIVATE ${packed} -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
                      -sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString,ccall]
                      # This Emscripten's file system asks for these two without linking them itself.
                      -sEXPORTED_FUNCTIONS=[_main,_htons,_ntohs]
                      --js-library=${PROJECT_SOURCE_DIR}/web/valdrune-library.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/valdrune-library.js)
  foreach(file index.html valdrune-page.js)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/${file}
                               ${CMAKE_BINARY_DIR}/${file})
  endforeach()
endfunction()
