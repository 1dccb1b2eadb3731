# The direction of includes between the layers, checked over a source tree (ROOT):
# - engine/ knows nothing of the game: it never includes src/;
# - the configuration tables and the player archive sit below the later subsystems:
#   src/data and src/archive never include battle, battle_ui, frontend, shop, rewards or platform.
# Every forbidden include is listed; the script fails when there is one.

if(NOT ROOT)
  message(FATAL_ERROR "CheckIncludes: pass -DROOT=<source tree>")
endif()

set(rules
  "engine|src/"
  "src/data|src/(battle|battle_ui|frontend|shop|rewards|platform)/"
  "src/archive|src/(battle|battle_ui|frontend|shop|rewards|platform)/")

set(faults 0)
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(SUBLIST parts 1 -1 forbidden)
  list(JOIN forbidden "|" forbidden)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" target "${line}")
      if(target MATCHES "^(${forbidden})")
        file(RELATIVE_PATH shown "${ROOT}" "${file}")
        message(STATUS "${shown} includes ${target}: ${folder}/ must not include it")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the direction of the layers")
endif()
message(STATUS "The layers' include direction holds")
