# The opening story of a first run: a headless start in an empty data folder plays every story
# page and ends it; a second start on the same folder plays none.
#   cmake -DLONGSHOT=<executable> -DDATA_DIR=<folder> -P OpeningStory.cmake

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")

function(run frames out)
  execute_process(
    COMMAND "${LONGSHOT}" --headless --frames ${frames} --data-dir "${DATA_DIR}"
    RESULT_VARIABLE rc
    OUTPUT_QUIET
    ERROR_VARIABLE log
    TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "longshot ended with ${rc}:\n${log}")
  endif()
  if(log MATCHES "\\[(error|exception)\\]")
    message(FATAL_ERROR "the run logged an error:\n${log}")
  endif()
  set(${out} "${log}" PARENT_SCOPE)
endfunction()

# Three pages of 2 s at 40 frames a second, and a margin.
run(300 first)
set(previous -1)
foreach(line IN ITEMS "观看进入引导第 0 页" "观看进入引导第 1 页" "观看进入引导第 2 页" "观看进入引导完毕，进入主页面")
  string(FIND "${first}" "[info] ${line}\n" at)
  if(at EQUAL -1 OR at LESS previous)
    message(FATAL_ERROR "the first run did not log \"${line}\" in order:\n${first}")
  endif()
  set(previous ${at})
endforeach()

run(20 second)
if(second MATCHES "观看进入引导")
  message(FATAL_ERROR "the second run played the story again:\n${second}")
endif()
