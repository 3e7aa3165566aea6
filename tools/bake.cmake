# The bake: turns the content tables into the files the game plays and draws, in ${ABC_CONTENT_DIR}.
#   sounds/{name}.ogg     every voice prompt, letter name and word (espeak-ng), and the effects (sox)
#   sprites/{name}.png    every word picture (a Twemoji SVG rasterised by rsvg-convert) and every
#                         letter sprite and the menu art (painted by tools/art_bake.cpp; sets as {name}.frames/{i}.png)
#   tables/{code}.tsv     the content tables themselves, so the content folder stands on its own
#   strokes/{code}lines{case}.ini  the lines every letter is traced along
# Each output depends on a small recipe file under ${CMAKE_BINARY_DIR}/bake holding everything that
# decides it (voice, pace, pitch, text; or the picture's code). Configuring rewrites only recipes
# whose text changed, so a changed line rebakes only its file, and Ninja runs the recipes in parallel.
if(NOT ABC_BAKE)
  return()
endif()

set(BAKE_TOOLS espeak-ng sox oggenc rsvg-convert npm)
foreach(tool ${BAKE_TOOLS})
  string(MAKE_C_IDENTIFIER "BAKE_${tool}" var)
  find_program(${var} ${tool})
  if(NOT ${var})
    message(WARNING "bake: ${tool} not found (run scripts/deps); voices and pictures are not baked")
    return()
  endif()
endforeach()

set(BAKE_DIR ${CMAKE_BINARY_DIR}/bake)
set(BAKE_RECORDED ${CMAKE_SOURCE_DIR}/assets/voice/recorded)
set(BAKE_DRAWN ${CMAKE_SOURCE_DIR}/assets/pictures)
# A recording added or removed changes which command makes its sound.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BAKE_RECORDED})
set(BAKE_SOUNDS ${ABC_CONTENT_DIR}/sounds)
set(BAKE_SPRITES ${ABC_CONTENT_DIR}/sprites)
# Stamps of outputs whose files are not named to the build live with the content, so removing the
# content folder bakes everything again.
set(BAKE_STAMPS ${ABC_CONTENT_DIR}/.stamps)
set(BAKE_LANGUAGES en es ru pt)
# Effects every language shares, and the fanfare named after each language.
set(BAKE_EFFECTS snd_button_click snd_magic snd_yra snd_fail snd_boop snd_learn_and_trace_applause
    snd_learn_and_trace_bubble_mass snd_learn_and_trace_candy_arrive snd_learn_and_trace_candy_fly
    snd_learn_and_trace_duck snd_learn_and_trace_shuffle snd_lock_rattle)
foreach(code ${BAKE_LANGUAGES})
  list(APPEND BAKE_EFFECTS snd_victory_${code})
endforeach()

set(BAKE_OUTPUTS)
set(BAKE_PICTURE_NAMES)

# Writes a recipe only when its text changed, so its output is rebaked only then.
function(bake_recipe path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

# One spoken sound: name, the language's voice line ("VOICE SPEED PITCH") and the text; an optional
# fourth argument is the output file (default: the content's sounds folder). A recording under
# assets/voice/recorded/ with the sound's name is levelled and kept instead of the synthesised voice.
function(bake_voice name voice text)
  set(recipe ${BAKE_DIR}/voice/${name}.txt)
  set(recorded)
  foreach(ext wav ogg flac)
    if(EXISTS ${BAKE_RECORDED}/${name}.${ext})
      set(recorded ${BAKE_RECORDED}/${name}.${ext})
      break()
    endif()
  endforeach()
  string(REPLACE "<semicolon>" ";" text "${text}")
  bake_recipe(${recipe} "${voice}\n${text}\n")
  set(out ${BAKE_SOUNDS}/${name}.ogg)
  if(ARGC GREATER 3)
    set(out ${ARGV3})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/speak.sh ${recipe} ${out} ${recorded}
    DEPENDS ${recipe} ${recorded} ${CMAKE_SOURCE_DIR}/tools/speak.sh
    COMMENT "Speaking ${name}" VERBATIM)
  set(BAKE_OUTPUTS ${BAKE_OUTPUTS} ${out} PARENT_SCOPE)
endfunction()

# Reads a tab-separated file into a list of lines with the tabs turned into "|" (CMake lists eat ";").
function(bake_read_tsv file out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} raw ENCODING UTF-8)
  set(lines)
  foreach(line IN LISTS raw)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    string(REPLACE "\t" "|" line "${line}")
    # Phoneme input marks soft consonants with ";", which a CMake list would split on.
    string(REPLACE ";" "<semicolon>" line "${line}")
    list(APPEND lines "${line}")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Field i (0-based) of a line read by bake_read_tsv.
macro(bake_field line i out)
  string(REPLACE "|" ";" _fields "${line}")
  list(LENGTH _fields _n)
  if(${i} LESS _n)
    list(GET _fields ${i} ${out})
  else()
    set(${out} "")
  endif()
endmacro()

# The texts of the device languages that have no record, beside the records.
set(device_texts ${CMAKE_SOURCE_DIR}/assets/languages/device_texts.json)
add_custom_command(OUTPUT ${ABC_CONTENT_DIR}/languages/device_texts.json
  COMMAND ${CMAKE_COMMAND} -E copy ${device_texts} ${ABC_CONTENT_DIR}/languages/device_texts.json
  DEPENDS ${device_texts} COMMENT "Copying the device languages' texts" VERBATIM)
list(APPEND BAKE_OUTPUTS ${ABC_CONTENT_DIR}/languages/device_texts.json)

# Voices of the four languages.
bake_read_tsv(${CMAKE_SOURCE_DIR}/assets/voice/voices.tsv voice_lines)
foreach(line IN LISTS voice_lines)
  bake_field("${line}" 0 code)
  bake_field("${line}" 1 voice)
  bake_field("${line}" 2 speed)
  bake_field("${line}" 3 pitch)
  set(BAKE_VOICE_${code} "${voice} ${speed} ${pitch}")
endforeach()

# Twemoji, installed from the committed lock file into the build tree.
set(BAKE_NPM ${CMAKE_BINARY_DIR}/twemoji)
set(BAKE_NPM_STAMP ${BAKE_NPM}/node_modules/.package-lock.json)
set(BAKE_SVG_DIR ${BAKE_NPM}/node_modules/@twemoji/svg)
add_custom_command(OUTPUT ${BAKE_NPM_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BAKE_NPM}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/twemoji/package.json
          ${CMAKE_SOURCE_DIR}/tools/twemoji/package-lock.json ${BAKE_NPM}
  COMMAND npm ci --prefix ${BAKE_NPM} --no-audit --no-fund --loglevel=error
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/twemoji/package.json ${CMAKE_SOURCE_DIR}/tools/twemoji/package-lock.json
  COMMENT "Installing the picture sources (npm ci)" VERBATIM)

foreach(code ${BAKE_LANGUAGES})
  set(voice "${BAKE_VOICE_${code}}")
  if(voice STREQUAL "")
    message(WARNING "bake: assets/voice/voices.tsv has no voice for ${code}")
    continue()
  endif()
  # Prompts.
  set(prompts ${CMAKE_SOURCE_DIR}/assets/voice/${code}.tsv)
  if(EXISTS ${prompts})
    bake_read_tsv(${prompts} lines)
    foreach(line IN LISTS lines)
      bake_field("${line}" 0 name)
      bake_field("${line}" 1 text)
      bake_voice(${name} "${voice}" "${text}")
    endforeach()
  endif()
  # The language's record: its letters, their art and quirks.
  set(record ${CMAKE_SOURCE_DIR}/assets/languages/${code}.json)
  if(EXISTS ${record})
    add_custom_command(OUTPUT ${ABC_CONTENT_DIR}/languages/${code}.json
      COMMAND ${CMAKE_COMMAND} -E copy ${record} ${ABC_CONTENT_DIR}/languages/${code}.json
      DEPENDS ${record} COMMENT "Copying the ${code} language record" VERBATIM)
    list(APPEND BAKE_OUTPUTS ${ABC_CONTENT_DIR}/languages/${code}.json)
  endif()
  # Letters and words.
  set(table ${CMAKE_SOURCE_DIR}/assets/content/${code}.tsv)
  if(NOT EXISTS ${table})
    continue()
  endif()
  add_custom_command(OUTPUT ${ABC_CONTENT_DIR}/tables/${code}.tsv
    COMMAND ${CMAKE_COMMAND} -E copy ${table} ${ABC_CONTENT_DIR}/tables/${code}.tsv
    DEPENDS ${table} COMMENT "Copying the ${code} content table" VERBATIM)
  list(APPEND BAKE_OUTPUTS ${ABC_CONTENT_DIR}/tables/${code}.tsv)
  bake_read_tsv(${table} lines)
  set(spoken)
  foreach(line IN LISTS lines)
    bake_field("${line}" 0 kind)
    if(kind STREQUAL "letter")
      bake_field("${line}" 4 name)
      bake_field("${line}" 5 text)
    elseif(kind STREQUAL "word")
      bake_field("${line}" 4 name)
      bake_field("${line}" 3 text)
      bake_field("${line}" 5 sprite)
      bake_field("${line}" 6 twemoji)
      # The eighth field, when given, is what the voice says in place of the written word.
      bake_field("${line}" 7 said)
      if(NOT said STREQUAL "")
        set(text "${said}")
      endif()
      if(NOT sprite STREQUAL "" AND NOT twemoji STREQUAL "" AND NOT sprite IN_LIST BAKE_PICTURE_NAMES)
        list(APPEND BAKE_PICTURE_NAMES ${sprite})
        set(BAKE_PICTURE_${sprite} ${twemoji})
      endif()
    else()
      continue()
    endif()
    # A word used in two slots is spoken once.
    if(name STREQUAL "" OR text STREQUAL "" OR name IN_LIST spoken)
      continue()
    endif()
    list(APPEND spoken ${name})
    bake_voice(${name} "${voice}" "${text}")
  endforeach()
endforeach()

# Effects: the recipe is the synthesiser script itself.
foreach(name ${BAKE_EFFECTS})
  set(out ${BAKE_SOUNDS}/${name}.ogg)
  add_custom_command(OUTPUT ${out}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/effects.sh ${name} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/effects.sh
    COMMENT "Making the effect ${name}" VERBATIM)
  list(APPEND BAKE_OUTPUTS ${out})
endforeach()

# One picture from its source (a Twemoji code, drawn:NAME, or parts joined by +) into OUT, with a
# stamp, so a code with no SVG warns once instead of failing the build.
function(bake_picture name source out stamp)
  set(recipe ${BAKE_DIR}/pictures/${name}.txt)
  bake_recipe(${recipe} "${source}\n")
  # Drawn parts are files of the source tree, so editing one redraws its pictures.
  string(REGEX MATCHALL "drawn:[a-z0-9_]+" drawn "${source}")
  list(TRANSFORM drawn REPLACE "^drawn:(.*)$" "${BAKE_DRAWN}/\\1.svg")
  add_custom_command(OUTPUT ${stamp}
    BYPRODUCTS ${out}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/picture.sh ${recipe} ${BAKE_SVG_DIR} ${BAKE_DRAWN} ${out} ${stamp}
    DEPENDS ${recipe} ${drawn} ${BAKE_NPM_STAMP} ${CMAKE_SOURCE_DIR}/tools/picture.sh
    COMMENT "Drawing ${name}" VERBATIM)
  set(BAKE_OUTPUTS ${BAKE_OUTPUTS} ${stamp} PARENT_SCOPE)
endfunction()

foreach(sprite ${BAKE_PICTURE_NAMES})
  bake_picture(${sprite} "${BAKE_PICTURE_${sprite}}" ${BAKE_SPRITES}/${sprite}.png ${BAKE_STAMPS}/pictures/${sprite}.done)
endforeach()

# Stroke files, as they stand: the tracing stage reads them and paints its letters from them.
file(GLOB stroke_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/strokes/*.ini)
foreach(source ${stroke_sources})
  get_filename_component(stroke_name ${source} NAME)
  add_custom_command(OUTPUT ${ABC_CONTENT_DIR}/strokes/${stroke_name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ABC_CONTENT_DIR}/strokes/${stroke_name}
    DEPENDS ${source} COMMENT "Copying the strokes ${stroke_name}" VERBATIM)
  list(APPEND BAKE_OUTPUTS ${ABC_CONTENT_DIR}/strokes/${stroke_name})
endforeach()

# Letter art: painted by the game's own art code, once per alphabet, in parallel.
add_executable(abc_art_bake ${CMAKE_SOURCE_DIR}/tools/art_bake.cpp)
target_link_libraries(abc_art_bake PRIVATE abc_tracing)  # the art code and the tracing art, no more
set(earlier)
foreach(code ${BAKE_LANGUAGES})
  set(stamp ${BAKE_STAMPS}/letters/${code}.done)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BAKE_STAMPS}/letters
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            $<TARGET_FILE:abc_art_bake> ${BAKE_SPRITES} ${code} ${earlier}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS abc_art_bake
    COMMENT "Painting the letters of ${code}" VERBATIM)
  list(APPEND BAKE_OUTPUTS ${stamp})
  list(APPEND earlier ${code})
endforeach()

# The game's own content: what scripts/play and the browser build need (the server's packs are not).
add_custom_target(bake_content ALL DEPENDS ${BAKE_OUTPUTS})

include(${CMAKE_SOURCE_DIR}/tools/packs.cmake)

# Everything baked: the content and the content server's packs.
add_custom_target(bake ALL DEPENDS ${BAKE_OUTPUTS})
list(LENGTH BAKE_OUTPUTS bake_count)
message(STATUS "bake: ${bake_count} files into ${ABC_CONTENT_DIR}")
