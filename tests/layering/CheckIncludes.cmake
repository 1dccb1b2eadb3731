# The direction of includes between the layers, checked over a source tree (ROOT):
# - engine/ knows nothing of the game: it never includes src/;
# - the configuration tables and the player archive sit below the later subsystems and the
#   facade: src/data and src/archive never include battle, battle_ui, frontend, shop, rewards or
#   platform, nor the facade's headers (src/core/GameHelper*.h); they reach the facade through
#   src/core/FacadeHooks.h;
# - the front end, the shop and the rewards include of each other only the headers listed below:
#   the narrow interfaces each owns (its *Pages.h, and its *HeldDialogs.h for the dialogs that
#   other screens' pages hold), the panel stack's header, utilities and shared widgets. No panel,
#   no dialog: they open each other's screens and dialogs through the panel stack
#   (EntryUIController), which holds the typed panel and dialog fields and so may include them.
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
# What a screen may include of another screen.
set(menu_shared "src/frontend/(EntryUIController|GameUIType|CharInfoPages|MenuHeldDialogs|MenuButtons|EntryPageStandIn|NotifyNewFlag|CloudArchiveEntry)\\.h$")
set(shop_shared "src/shop/(ShopPages|ShopHeldDialogs|WeaponQuality|WeaponGridItem|GridItemMerc|PropBuyItem|EquipUpCategoryBtn)\\.h$")
set(rewards_shared "src/rewards/(RewardPages|RewardHeldDialogs|GlobalPosterUtils|SmartPosterGate|SmartPosterType|VipBonusUtil|PayPurchase)\\.h$")
set(panel_stack "src/frontend/EntryUIController\\.(h|cpp)$")
set(rules
  engine       "src/"                              "-"
  src/data     "${higher}"                         "-"
  src/archive  "${higher}"                         "-"
  src/data     "src/core/GameHelper[A-Za-z]*\\.h$" "-"
  src/archive  "src/core/GameHelper[A-Za-z]*\\.h$" "-"
  src/frontend "src/(shop|rewards)/"               "^(${shop_shared}|${rewards_shared}|${panel_stack})"
  src/shop     "src/(frontend|rewards)/"           "^(${menu_shared}|${rewards_shared})"
  src/rewards  "src/(frontend|shop)/"              "^(${menu_shared}|${shop_shared})")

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
