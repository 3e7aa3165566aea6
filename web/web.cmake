# The browser's program: build-web/index.html with its JavaScript, WebAssembly and content
# package. The content is the one the desktop build baked (ABC_CONTENT_DIR); tests run natively.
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
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${ABC_CONTENT_DIR}@/content"
  "SHELL:--preload-file ${ABC_FONT_SOURCE_DIR}@/content/fonts")
target_link_options(abecedary_web PRIVATE ${web_link_options})
set_property(TARGET abecedary_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html)
