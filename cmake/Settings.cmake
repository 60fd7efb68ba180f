# What a publisher chooses for a build. The defaults make a working game; code reads them from "BuildSettings.h".
set(BRACKWELL_SAVE_SALT "m4RkT9wQz2LhB7vXc5NpJ8dYs3FgA6uEo1KiW0tH" CACHE STRING
    "Salt of the save files: 40 letters and digits. Changing it makes existing saves unreadable.")
set(BRACKWELL_SYNC_SALT "Zq7Dn2VbH5xMe9TgK1sRy4CwL8aPj3UfG6oNi0Bk" CACHE STRING
    "Salt of the sync file: 40 letters and digits.")
set(BRACKWELL_COMM_SECRET "h3Wc8LpZ5tYb1QnF7kDx4MvR9sGj2AeU6oT" CACHE STRING
    "Secret that game and server share: 35 letters and digits.")
set(BRACKWELL_SERVER_URL "" CACHE STRING "Base address of the game server. Empty: the game runs its own.")
set(BRACKWELL_DEV_SERVER_URL "http://127.0.0.1:8470/" CACHE STRING
    "Base address of the development game server, which a build on the development database talks to. \
By default brackwell-server as it starts on this machine. Empty: the game runs its own.")
option(BRACKWELL_DEV_BUILD "Build with the developer's tools and logging" OFF)
option(BRACKWELL_DEV_DATABASE "Send every request to the development game server" OFF)

function(brackwell_require_key setting length)
  string(LENGTH "${${setting}}" actual)
  if(NOT actual EQUAL length OR NOT "${${setting}}" MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "${setting} must be ${length} ASCII letters and digits")
  endif()
endfunction()
brackwell_require_key(BRACKWELL_SAVE_SALT 40)
brackwell_require_key(BRACKWELL_SYNC_SALT 40)
brackwell_require_key(BRACKWELL_COMM_SECRET 35)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/include/settings/BuildSettings.h
               @ONLY ESCAPE_QUOTES)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${CMAKE_BINARY_DIR}/include/settings)
