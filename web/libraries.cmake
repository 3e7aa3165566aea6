# The libraries of the web build: SDL2 and its add-ons as built by scripts/web-libs into
# ABC_WEB_PREFIX. The add-ons are linked by path: emcc reads -lSDL2_mixer as a request for its
# download port.
set(ABC_WEB_PREFIX "" CACHE PATH "Where scripts/web-libs installed the web libraries")
if(NOT EXISTS "${ABC_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in '${ABC_WEB_PREFIX}': build them with scripts/web-libs")
endif()

function(abc_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(files)
  foreach(name ${ARGN})
    list(APPEND files ${ABC_WEB_PREFIX}/lib/${name})
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}"
    INTERFACE_INCLUDE_DIRECTORIES "${ABC_WEB_PREFIX}/include/SDL2;${ABC_WEB_PREFIX}/include")
endfunction()
abc_web_library(SDL2::SDL2 libSDL2.a)
abc_web_library(SDL2_image::SDL2_image libSDL2_image.a libpng16.a libz.a)
abc_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
abc_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a libfreetype.a)
# The browser's fetch stands in for libcurl (platform/web); the JSON library is headers only.
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ABC_WEB_PREFIX}/include")

# Fonts travel with the content package.
set(ABC_FONT_DIR /content/fonts)
set(ABC_BENCH OFF CACHE BOOL "" FORCE)
set(ABC_BAKE OFF CACHE BOOL "" FORCE)
