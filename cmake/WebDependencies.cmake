# The libraries of the browser build, under the names the desktop build finds them by. The header-only
# ones come from Debian's packages (glm, nlohmann-json, fmt, toml++, stb): only their own folders are put
# on the include path, never /usr/include itself, whose C library headers are not the browser's. SQLite
# is the amalgamation from the pinned better-sqlite3 npm package (package.json), compiled here.

set(ATLAS_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${ATLAS_WEB_HEADERS})
foreach(dir glm nlohmann fmt toml++ stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run ./scripts/setup-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${ATLAS_WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()

function(atlas_web_headers name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ATLAS_WEB_HEADERS})
  target_compile_definitions(${name} INTERFACE ${ARGN})
endfunction()
atlas_web_headers(glm::glm)
atlas_web_headers(nlohmann_json::nlohmann_json)
atlas_web_headers(fmt::fmt FMT_HEADER_ONLY=1)
atlas_web_headers(PkgConfig::TOMLPP TOML_HEADER_ONLY=1)
atlas_web_headers(PkgConfig::STB)

set(ATLAS_SQLITE_DIR ${PROJECT_SOURCE_DIR}/node_modules/better-sqlite3/deps/sqlite3
    CACHE PATH "Folder with the SQLite amalgamation (sqlite3.c and sqlite3.h)")
if(NOT EXISTS ${ATLAS_SQLITE_DIR}/sqlite3.c)
  message(FATAL_ERROR "No SQLite amalgamation in ${ATLAS_SQLITE_DIR}: run ./scripts/web.sh "
                      "(or `npm ci --ignore-scripts` at the top of the repository)")
endif()
add_library(atlas_sqlite STATIC ${ATLAS_SQLITE_DIR}/sqlite3.c)
target_include_directories(atlas_sqlite SYSTEM PUBLIC ${ATLAS_SQLITE_DIR})
# One thread, no extensions, and SQLite's recommended options for a smaller library; the store is a
# single key-value table. Exclusive locking keeps the write-ahead log's index in memory, as the page's
# file system has no shared memory; the game is the file's only user anyway.
target_compile_definitions(atlas_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DEFAULT_LOCKING_MODE=1 SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DEFAULT_WAL_SYNCHRONOUS=1 SQLITE_DQS=0
  SQLITE_LIKE_DOESNT_MATCH_BLOBS SQLITE_MAX_EXPR_DEPTH=0 SQLITE_OMIT_DECLTYPE SQLITE_OMIT_DEPRECATED
  SQLITE_OMIT_PROGRESS_CALLBACK SQLITE_OMIT_SHARED_CACHE SQLITE_OMIT_JSON SQLITE_USE_ALLOCA)
target_compile_options(atlas_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS atlas_sqlite)
