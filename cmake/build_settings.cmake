# Settings that a publisher changes with -D; the code reads them from "build_settings.h".

set(HEXMARCH_SAVE_KEY "Hexmarch-woodland-band-save-key1" CACHE STRING
    "Key text of the save file: 32 ASCII characters. A save can only be read under the key that wrote it.")
set(HEXMARCH_SAVE_IV "Ab3Cd5Ef7Gh9Jk2M" CACHE STRING "Initialisation vector of the save file: 16 ASCII characters.")
set(HEXMARCH_GROUP_LINK "" CACHE STRING "Link to the players' group page.")
set(HEXMARCH_TIME_SERVER "" CACHE STRING "Scheme and host of a time endpoint, such as https://time.example.org.")

configure_file(cmake/build_settings.h.in generated/build_settings.h @ONLY)
