# The content server's tree, in ${ABC_SERVER_DIR} (served by scripts/serve):
#   loc/primer_loc/get_list/{ln}.json   the list reply for the language ln, and default.json
#   loc/primer_loc/set_loc.php          the language report's reply (server/)
#   loc/primer_loc/{code}/{name}.ogg    every voice file of a pack: prompts and letter names
#   loc/primer_loc/{code}/words.tsv     optional: the pack's words, in the content tables' word format,
#                                       with their voices word_{letter}_{slot}.ogg and pictures
#                                       pic_{letter}_{slot}.png, so every pack holds the same names
#                                       (a word's voice says its said-as field where one is given)
# A pack's table is assets/packs/{code}.tsv (<file stem> <text>), its words assets/packs/{code}_words.tsv,
# spoken with the code's voice of assets/voice/voices.tsv through the same bake as the built-in
# voices, pictures drawn from the same Twemoji. Included by tools/bake.cmake.
set(PACK_BASE ${ABC_SERVER_DIR}/loc/primer_loc)

bake_read_tsv(${CMAKE_SOURCE_DIR}/server/languages.tsv offered)
set(reply_languages)
set(pack_codes)
foreach(line IN LISTS offered)
  bake_field("${line}" 0 number)
  bake_field("${line}" 1 name)
  bake_field("${line}" 2 code)
  list(APPEND reply_languages "[${number},\"${name}\",\"${code}\"]")
  list(APPEND offered_codes ${code})
  if(EXISTS ${CMAKE_SOURCE_DIR}/assets/packs/${code}.tsv)
    list(APPEND pack_codes ${code})
  endif()
endforeach()
string(REPLACE ";" "," reply_languages "${reply_languages}")

set(default_files "")
foreach(code ${pack_codes})
  set(voice "${BAKE_VOICE_${code}}")
  if(voice STREQUAL "")
    message(WARNING "bake: assets/voice/voices.tsv has no voice for the pack ${code}")
    continue()
  endif()
  bake_read_tsv(${CMAKE_SOURCE_DIR}/assets/packs/${code}.tsv lines)
  set(files)
  foreach(line IN LISTS lines)
    bake_field("${line}" 0 stem)
    bake_field("${line}" 1 text)
    bake_voice(pack_${code}_${stem} "${voice}" "${text}" ${PACK_BASE}/${code}/${stem}.ogg)
    list(APPEND files "\"${stem}.ogg\"")
  endforeach()
  # The words, an addition a reader that does not know it simply downloads with the rest.
  set(words ${CMAKE_SOURCE_DIR}/assets/packs/${code}_words.tsv)
  if(EXISTS ${words})
    configure_file(${words} ${PACK_BASE}/${code}/words.tsv COPYONLY)
    list(APPEND files "\"words.tsv\"")
    bake_read_tsv(${words} lines)
    foreach(line IN LISTS lines)
      bake_field("${line}" 3 text)
      bake_field("${line}" 4 sound)
      bake_field("${line}" 5 picture)
      bake_field("${line}" 6 source)
      # As in the content tables, the eighth field is what the voice says in place of the word.
      bake_field("${line}" 7 said)
      if(NOT said STREQUAL "")
        set(text "${said}")
      endif()
      bake_voice(pack_${code}_${sound} "${voice}" "${text}" ${PACK_BASE}/${code}/${sound}.ogg)
      bake_picture(pack_${code}_${picture} "${source}" ${PACK_BASE}/${code}/${picture}.png
                   ${ABC_SERVER_DIR}/.stamps/pack_${code}_${picture}.done)
      list(APPEND files "\"${sound}.ogg\"" "\"${picture}.png\"")
    endforeach()
  endif()
  string(REPLACE ";" "," files "${files}")
  set(PACK_FILES_${code} "${files}")
  if("${default_files}" STREQUAL "")
    set(default_files "${files}")
  endif()
endforeach()

# Every pack holds the same file names, so a built-in language's reply lists them too: the list
# tells which downloaded languages are complete whatever language asks.
foreach(ln ${offered_codes} default)
  set(files "${PACK_FILES_${ln}}")
  if("${files}" STREQUAL "")
    set(files "${default_files}")
  endif()
  bake_recipe(${PACK_BASE}/get_list/${ln}.json "[${reply_languages},[\"f\",${files}]]\n")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/server/loc/primer_loc/set_loc.php ${PACK_BASE}/set_loc.php COPYONLY)
message(STATUS "bake: packs ${pack_codes} into ${ABC_SERVER_DIR}")
