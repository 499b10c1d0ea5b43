# Reads the printed technical reference as a reader's tools do (poppler's pdfinfo and pdftotext):
#   cmake -DPDF=<file> -DTITLE_HEADER=<app/document/program_title.h>
#         -DVERSION_HEADER=<app/frame/calc/program_version.h> -P check_reference.cmake
# It must be a whole PDF that opens, of more than a few pages, titled with the program's title as
# its windows show it, with the version and build of the About box on the title page, whose contents list every chapter with
# the page it starts on, and whose text layer holds each line once (no line of a page's end again
# at the next page's top).

set(chapters
  "What the program computes"
  "The zone model"
  "Steel members in fire"
  "Files and their columns"
  "Verification by worked examples"
  "Comparison with measurements"
  "Nomenclature and references")

file(READ "${TITLE_HEADER}" header)
if(NOT header MATCHES "kApplicationTitle = QStringLiteral\\(\"([^\"]+)\"\\)")
  message(FATAL_ERROR "${TITLE_HEADER} holds no kApplicationTitle")
endif()
set(version "${CMAKE_MATCH_1}")

file(READ "${VERSION_HEADER}" header)
foreach(part Major Minor Revision)
  if(NOT header MATCHES "kVersion${part} = ([0-9]+);")
    message(FATAL_ERROR "${VERSION_HEADER} holds no kVersion${part}")
  endif()
  set(${part} "${CMAKE_MATCH_1}")
endforeach()
set(numbered "Version ${Major}.${Minor}.${Revision}")
if(NOT header MATCHES "kBuildDate = QStringLiteral\\(\"([^\"]+)\"\\)")
  message(FATAL_ERROR "${VERSION_HEADER} holds no kBuildDate")
endif()
set(build "Build: ${CMAKE_MATCH_1}")

if(NOT EXISTS "${PDF}")
  message(FATAL_ERROR "No technical reference at ${PDF}")
endif()
file(READ "${PDF}" head LIMIT 5 HEX)
if(NOT head STREQUAL "255044462d") # "%PDF-"
  message(FATAL_ERROR "${PDF} does not start as a PDF (its first bytes: ${head})")
endif()
file(READ "${PDF}" tail OFFSET 0 HEX)
string(FIND "${tail}" "2525454f46" end REVERSE) # "%%EOF"
if(end EQUAL -1)
  message(FATAL_ERROR "${PDF} has no end-of-file mark: it was cut short")
endif()

find_program(PDFINFO pdfinfo)
find_program(PDFTOTEXT pdftotext)
if(NOT PDFINFO OR NOT PDFTOTEXT)
  message(FATAL_ERROR "pdfinfo and pdftotext (poppler-utils, see scripts/deps) are needed to read the PDF")
endif()

execute_process(COMMAND ${PDFINFO} "${PDF}" OUTPUT_VARIABLE info ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed OR NOT errors STREQUAL "")
  message(FATAL_ERROR "pdfinfo cannot open ${PDF}: ${errors}")
endif()
if(NOT info MATCHES "Pages: +([0-9]+)")
  message(FATAL_ERROR "pdfinfo gives no page count:\n${info}")
endif()
if(CMAKE_MATCH_1 LESS 20)
  message(FATAL_ERROR "The reference has only ${CMAKE_MATCH_1} pages")
endif()
if(NOT info MATCHES "Title: +${version} - Technical Reference")
  message(FATAL_ERROR "The PDF does not carry its title:\n${info}")
endif()

# The contents on the title page give each chapter's page; the chapter must start there.
execute_process(COMMAND ${PDFTOTEXT} -layout -f 1 -l 1 "${PDF}" - OUTPUT_VARIABLE contents ERROR_VARIABLE errors
                RESULT_VARIABLE failed)
if(failed OR NOT errors STREQUAL "")
  message(FATAL_ERROR "pdftotext cannot read ${PDF}: ${errors}")
endif()
if(NOT contents MATCHES "${version}")
  message(FATAL_ERROR "The title page does not carry the program's version \"${version}\":\n${contents}")
endif()
foreach(identity IN ITEMS "${numbered}" "${build}")
  string(FIND "${contents}" "${identity}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The title page does not name the program as its About box does, \"${identity}\":\n${contents}")
  endif()
endforeach()
if(NOT contents MATCHES "printed [0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]")
  message(FATAL_ERROR "The title page does not carry the date it was printed:\n${contents}")
endif()
# The contents run on from the title page up to the page of the first chapter.
list(GET chapters 0 first)
if(NOT contents MATCHES "${first} +([0-9]+)")
  message(FATAL_ERROR "The contents do not start with the chapter \"${first}\" and its page:\n${contents}")
endif()
math(EXPR last_contents_page "${CMAKE_MATCH_1} - 1")
execute_process(COMMAND ${PDFTOTEXT} -layout -f 1 -l ${last_contents_page} "${PDF}" - OUTPUT_VARIABLE contents)
foreach(title IN LISTS chapters)
  if(NOT contents MATCHES "${title} +([0-9]+)")
    message(FATAL_ERROR "The contents do not list the chapter \"${title}\" with its page:\n${contents}")
  endif()
  set(page ${CMAKE_MATCH_1})
  execute_process(COMMAND ${PDFTOTEXT} -f ${page} -l ${page} "${PDF}" - OUTPUT_VARIABLE text)
  string(FIND "${text}" "${title}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The contents put the chapter \"${title}\" on page ${page}, which does not hold it")
  endif()
endforeach()

# A line that ends a page must not stand again at the top of the next one.
if(info MATCHES "Pages: +([0-9]+)")
  set(pages ${CMAKE_MATCH_1})
endif()
set(previous "")
foreach(page RANGE 1 ${pages})
  execute_process(COMMAND ${PDFTOTEXT} -f ${page} -l ${page} "${PDF}" - OUTPUT_VARIABLE text)
  string(REPLACE "\n" ";" lines "${text}")
  set(body "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(LENGTH "${line}" length)
    # Long lines only: a short one (a number in a table) may well stand on two pages.
    if(length GREATER 30 AND NOT line MATCHES "Technical Reference$")
      list(APPEND body "${line}")
    endif()
  endforeach()
  if(body AND previous)
    list(GET body 0 first)
    list(LENGTH previous count)
    math(EXPR from "${count} - 3")
    if(from LESS 0)
      set(from 0)
    endif()
    list(SUBLIST previous ${from} -1 tail)
    list(FIND tail "${first}" again)
    if(NOT again EQUAL -1)
      message(FATAL_ERROR "Page ${page} starts with a line that ends the page before it: \"${first}\"")
    endif()
  endif()
  set(previous "${body}")
endforeach()
