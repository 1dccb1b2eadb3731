# A short headless start of the game in an empty data folder: it must end cleanly, log the
# persistent roots' start-up lines in their order, and log no error.
#   cmake -DLONGSHOT=<executable> -DDATA_DIR=<folder> -P StartsHeadless.cmake

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(
  COMMAND "${LONGSHOT}" --headless --frames 60 --data-dir "${DATA_DIR}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE log
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "longshot ended with ${rc}:\n${log}")
endif()

set(previous -1)
foreach(line IN ITEMS
    "实例化 GlobalComponent"
    "实例化 GlobalSetting"
    "实例化 OutLog"
    "OutLog is start"
    "实例化 GlobalCloudArchive"
    "OutLog start func."
    "加载云存档跨平台逻辑"
    "数据加载完成，通知所有代理组件！-")
  string(FIND "${log}" "[info] ${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing start-up line \"${line}\":\n${log}")
  endif()
  if(at LESS previous)
    message(FATAL_ERROR "start-up line \"${line}\" out of order:\n${log}")
  endif()
  set(previous ${at})
endforeach()

if(log MATCHES "\\[(error|exception)\\]")
  message(FATAL_ERROR "the start logged an error:\n${log}")
endif()
