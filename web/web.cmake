# The browser's program: build-web/index.html with its JavaScript and WebAssembly, and the
# content packs. The content is the one the desktop build baked (ABC_CONTENT_DIR); tests run natively.
set(ABC_FONT_SOURCE_DIR /usr/share/fonts/truetype/andika CACHE PATH "The Andika fonts packaged with the content")
set_target_properties(abecedary PROPERTIES EXCLUDE_FROM_ALL ON)  # the desktop loop has no place here

add_executable(abecedary_web app/web_main.cpp)
target_link_libraries(abecedary_web PRIVATE abc_app)
set_target_properties(abecedary_web PROPERTIES OUTPUT_NAME index SUFFIX .html)
set(web_link_options
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFETCH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=['FS']  # the page's test reads the stored progress
  -sMINIFY_HTML=0
  # SDL 2.26's audio calls these from its JavaScript; Debian's emscripten does not pull them in.
  # (Read from a file: their names start with $, which the build tools would each expand.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  # SHELL: keeps CMake from merging the repeated option names.
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html")
target_link_options(abecedary_web PRIVATE ${web_link_options})
set_property(TARGET abecedary_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html)

# The content in packs by language (web/pack.mjs), fetched by the page as they are needed.
find_program(ABC_NODE node REQUIRED)
set(web_packs ${CMAKE_BINARY_DIR}/content/packs.json)
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${ABC_CONTENT_DIR}/*)
add_custom_command(OUTPUT ${web_packs}
  COMMAND ${ABC_NODE} ${CMAKE_SOURCE_DIR}/web/pack.mjs ${ABC_CONTENT_DIR} ${ABC_FONT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/content
  DEPENDS ${CMAKE_SOURCE_DIR}/web/pack.mjs ${web_content}
  COMMENT "Packing the content by language" VERBATIM)
add_custom_target(web_content ALL DEPENDS ${web_packs})
add_dependencies(abecedary_web web_content)
