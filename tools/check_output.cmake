# Runs the asset program TOOL into the folder OUT and compares what it writes, byte for byte, with the committed
# files under ASSETS; every committed file of the kind KIND (png, wav) must be one it writes. Fails naming each
# file that differs, that the program writes and is not committed, or that is committed and not written.
#   cmake -DTOOL=... -DKIND=png -DOUT=... -DASSETS=.../assets/Resources -P check_output.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} ${OUT} failed (${status}):\n${errors}")
endif()

get_filename_component(program "${TOOL}" NAME)
file(GLOB_RECURSE made RELATIVE "${OUT}" "${OUT}/*")
file(GLOB_RECURSE committed RELATIVE "${ASSETS}" "${ASSETS}/*.${KIND}")
set(problems "")
foreach(file IN LISTS made)
  if(NOT EXISTS "${ASSETS}/${file}")
    string(APPEND problems "  ${file}: ${program} writes it, but it is not committed\n")
  else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${file}" "${ASSETS}/${file}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      string(APPEND problems "  ${file}: differs from what ${program} writes\n")
    endif()
  endif()
endforeach()
foreach(file IN LISTS committed)
  if(NOT EXISTS "${OUT}/${file}")
    string(APPEND problems "  ${file}: committed, but ${program} does not write it\n")
  endif()
endforeach()
list(LENGTH made count)
if(problems)
  message(FATAL_ERROR "The committed assets under ${ASSETS} are not what ${program} makes "
                      "(run it into assets/Resources and commit the result, or mend it):\n${problems}")
endif()
message(STATUS "${count} files of ${program} match the committed assets")
