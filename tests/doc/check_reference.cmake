# Reads the printed technical reference as a reader's tools do (poppler's pdfinfo and pdftotext):
#   cmake -DPDF=<file> -P check_reference.cmake
# It must be a whole PDF that opens, of more than a few pages, whose contents list every chapter with
# the page it starts on.

set(chapters
  "What the program computes"
  "The zone model"
  "Steel members in fire"
  "Files and their columns"
  "Verification by worked examples")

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
if(NOT info MATCHES "Title: +Fyrel V2 - Technical Reference")
  message(FATAL_ERROR "The PDF does not carry its title:\n${info}")
endif()

# The contents on the title page give each chapter's page; the chapter must start there.
execute_process(COMMAND ${PDFTOTEXT} -layout -f 1 -l 1 "${PDF}" - OUTPUT_VARIABLE contents ERROR_VARIABLE errors
                RESULT_VARIABLE failed)
if(failed OR NOT errors STREQUAL "")
  message(FATAL_ERROR "pdftotext cannot read ${PDF}: ${errors}")
endif()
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
