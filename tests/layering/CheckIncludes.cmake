# The direction of includes between the layers, checked over a source tree (ROOT):
# - engine/ knows nothing of the game: it never includes src/;
# - the configuration tables and the player archive sit below the later subsystems and the
#   facade: src/data and src/archive never include battle, battle_ui, frontend, shop, rewards or
#   platform, nor the facade's headers (src/core/GameHelper*.h); they reach the facade through
#   src/core/FacadeHooks.h;
# - the front end, the shop and the rewards never include each other's Panel* headers; they open
#   each other's screens through the panel stack (EntryUIController), which holds the typed panel
#   fields and so may include the panels it holds.
# Every forbidden include is listed; the script fails when there is one.
#
# A rule is three entries: the folder whose .h/.cpp files are read, a regex of forbidden include
# targets (matched from the start), and a regex of exceptions, or "-" for none. An exception
# matches either the include target or the including file's path below ROOT, since CMake's
# regexes cannot say "all of these but that one".

if(NOT ROOT)
  message(FATAL_ERROR "CheckIncludes: pass -DROOT=<source tree>")
endif()

set(higher "src/(battle|battle_ui|frontend|shop|rewards|platform)/")
set(rules
  engine       "src/"                              "-"
  src/data     "${higher}"                         "-"
  src/archive  "${higher}"                         "-"
  src/data     "src/core/GameHelper[A-Za-z]*\\.h$" "-"
  src/archive  "src/core/GameHelper[A-Za-z]*\\.h$" "-"
  src/frontend "src/(shop|rewards)/Panel"          "^src/frontend/EntryUIController\\.(h|cpp)$"
  src/shop     "src/(frontend|rewards)/Panel"      "-"
  src/rewards  "src/(frontend|shop)/Panel"         "-")

list(LENGTH rules count)
math(EXPR last "${count} - 1")
set(faults 0)
foreach(at RANGE 0 ${last} 3)
  math(EXPR at1 "${at} + 1")
  math(EXPR at2 "${at} + 2")
  list(GET rules ${at} folder)
  list(GET rules ${at1} forbidden)
  list(GET rules ${at2} allowed)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" target "${line}")
      if(NOT target MATCHES "^(${forbidden})")
        continue()
      endif()
      if(NOT allowed STREQUAL "-" AND (target MATCHES "${allowed}" OR shown MATCHES "${allowed}"))
        continue()
      endif()
      message(STATUS "${shown} includes ${target}: ${folder}/ must not include it")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the direction of the layers")
endif()
message(STATUS "The layers' include direction holds")
