# The game for a browser page, built with Emscripten (scripts/web.sh): the engine without its
# SQLite store and HTTP client (the page keeps its preferences in local storage), the desktop's
# renderer, widgets, SDL2 input and OpenAL sound on WebGL 2 and Web Audio, the web front end,
# the game and the app. Bullet, yaml-cpp, Dear ImGui and SDL2 come from Debian's sources, built
# for the browser by scripts/web_deps.sh into HALBROOK_WEB_DEPS.
set(HALBROOK_WEB_DEPS "" CACHE PATH "The libraries built for the browser (scripts/web_deps.sh)")
if(NOT EXISTS "${HALBROOK_WEB_DEPS}/lib/libBulletDynamics.a")
    message(FATAL_ERROR "HALBROOK_WEB_DEPS (${HALBROOK_WEB_DEPS}) holds no libraries built for "
                        "the browser: run scripts/web.sh, which builds them first")
endif()

# Exceptions are caught (content loading throws), as in the libraries.
set(WEB_FLAGS -fexceptions)
add_compile_options(${WEB_FLAGS} -include ${CMAKE_CURRENT_SOURCE_DIR}/cmake/libcxx13_compat.h)

file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX
    ".*/src/platform/prefs/(sqlite_prefs|prefs_writer|move_aside)\\.cpp$")
# Content is read with yaml-cpp alone (libyaml is not among the libraries built for the page).
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX ".*/src/platform/content/libyaml_tree\\.cpp$")
# The HTTP client (cpp-httplib, sockets and threads) has no place on a page: the page plays with
# the remote settings in its content.
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX ".*/src/platform/remote/socket_bytes_received\\.cpp$")
foreach(source ${WEB_ENGINE_SOURCES})
    if(source MATCHES "/src/platform/remote/")
        file(STRINGS ${source} http_includes REGEX "#include <httplib.h>")
        if(http_includes)
            list(REMOVE_ITEM WEB_ENGINE_SOURCES ${source})
        endif()
    endif()
endforeach()
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX
    ".*/src/platform/desktop/(desktop_front_end|png_file|offscreen_target)\\.cpp$")
set(GAME_DIRS shared flow player presentation procgen obstacles score menus ads scenes app)
set(WEB_GAME_SOURCES)
foreach(dir ${GAME_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS src/${dir}/*.cpp)
    list(APPEND WEB_GAME_SOURCES ${dir_sources})
endforeach()
list(FILTER WEB_GAME_SOURCES EXCLUDE REGEX ".*/src/app/(main|web_main|windowed_game)\\.cpp$")

add_library(halbrook_web_code STATIC ${WEB_ENGINE_SOURCES})
target_include_directories(halbrook_web_code PUBLIC src)
target_include_directories(halbrook_web_code SYSTEM PUBLIC
    ${HALBROOK_WEB_DEPS}/include ${HALBROOK_WEB_DEPS}/include/bullet
    ${HALBROOK_WEB_DEPS}/include/imgui ${HALBROOK_WEB_DEPS}/include/imgui/backends
    ${HALBROOK_WEB_DEPS}/include/SDL2)
target_compile_definitions(halbrook_web_code PUBLIC HALBROOK_CONTENT_DIR="/content")
# nlohmann-json is headers only, so the page reads remote settings documents (those kept in its
# store) with Debian's own copy: a folder that holds it alone, so no other system header leaks in.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/header-only)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_CURRENT_BINARY_DIR}/header-only/nlohmann SYMBOLIC)
target_include_directories(halbrook_web_code SYSTEM PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/header-only)

# The page loads halbrook.js, which fetches halbrook.wasm and the packed content
# (halbrook.data): the game's content and the font its widgets draw with, at the paths the
# native game reads them from.
set(WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# The font is cut down to the glyphs the widgets are baked with (widget_glyphs.h): 12 KB to
# download in place of 709 KB. fontTools' subsetter is Debian's python3-fonttools.
set(WIDGET_GLYPHS_HEADER ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/desktop/widget_glyphs.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WIDGET_GLYPHS_HEADER})
file(STRINGS ${WIDGET_GLYPHS_HEADER} WIDGET_GLYPH_LINES REGEX "^ *{0x[0-9A-Fa-f]+, 0x[0-9A-Fa-f]+}")
set(WIDGET_UNICODES "")
foreach(line ${WIDGET_GLYPH_LINES})
    string(REGEX REPLACE "^ *{0x([0-9A-Fa-f]+), 0x([0-9A-Fa-f]+)}.*" "U+\\1-\\2" range "${line}")
    list(APPEND WIDGET_UNICODES ${range})
endforeach()
string(REPLACE ";" "," WIDGET_UNICODES "${WIDGET_UNICODES}")
set(WEB_FONT_SUBSET ${CMAKE_CURRENT_BINARY_DIR}/widget-font.ttf)
add_custom_command(OUTPUT ${WEB_FONT_SUBSET}
    COMMAND /usr/bin/python3 -m fontTools.subset ${WEB_FONT} --unicodes=${WIDGET_UNICODES}
        --no-hinting --output-file=${WEB_FONT_SUBSET}
    DEPENDS ${WEB_FONT} ${WIDGET_GLYPHS_HEADER}
    COMMENT "Cutting the widget font down to the glyphs the game shows")
add_custom_target(halbrook_web_font DEPENDS ${WEB_FONT_SUBSET})
# The game's objects go into the page whole, as the native game links its library whole: a
# component that registers itself in a file nothing else refers to must still be there.
add_executable(halbrook src/app/web_main.cpp ${WEB_GAME_SOURCES})
add_dependencies(halbrook halbrook_web_font)
set_property(TARGET halbrook APPEND PROPERTY LINK_DEPENDS ${WEB_FONT_SUBSET})
set_target_properties(halbrook PROPERTIES SUFFIX ".js")
target_link_libraries(halbrook PRIVATE halbrook_web_code
    ${HALBROOK_WEB_DEPS}/lib/libimgui.a ${HALBROOK_WEB_DEPS}/lib/libSDL2.a
    ${HALBROOK_WEB_DEPS}/lib/libBulletDynamics.a ${HALBROOK_WEB_DEPS}/lib/libBulletCollision.a
    ${HALBROOK_WEB_DEPS}/lib/libLinearMath.a ${HALBROOK_WEB_DEPS}/lib/libyaml-cpp.a)
target_link_options(halbrook PRIVATE ${WEB_FLAGS}
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal
    # The frame loop waits for the browser's animation frames in place (see web_front_end.h).
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=131072
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_halbrook_state,_halbrook_calibrate_tilt,_halbrook_set_drag_steering,_halbrook_type_text,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall
    "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${WEB_FONT_SUBSET}@${WEB_FONT}")
file(GLOB_RECURSE WEB_CONTENT_FILES CONFIGURE_DEPENDS content/*)
set_property(TARGET halbrook APPEND PROPERTY LINK_DEPENDS ${WEB_CONTENT_FILES})
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html
            ${CMAKE_CURRENT_BINARY_DIR}/index.html
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html)
add_custom_target(halbrook_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/index.html)
