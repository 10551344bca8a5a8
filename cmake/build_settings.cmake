# Settings that a publisher changes with -D; the code reads them from "build_settings.h".

configure_file(cmake/build_settings.h.in generated/build_settings.h @ONLY)
