# Every library is a Debian package named in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

# The libraries that the engine uses are linked into the program from their packages' archives, where the
# package has one: the dynamic loader takes a few tenths of a millisecond for each shared library at every
# start, before the first frame. The system's own libraries stay shared.
set(NUVRA_SHARED_SYSTEM_LIBRARIES c dl m pthread rt)

function(nuvra_link_in prefix)
    pkg_check_modules(${prefix} REQUIRED ${ARGN})
    set(libraries)
    foreach(library IN LISTS ${prefix}_STATIC_LIBRARIES)
        if(library IN_LIST NUVRA_SHARED_SYSTEM_LIBRARIES)
            list(APPEND libraries ${library})
            continue()
        endif()
        find_library(NUVRA_ARCHIVE_${library} NAMES lib${library}.a HINTS ${${prefix}_STATIC_LIBRARY_DIRS})
        if(NUVRA_ARCHIVE_${library})
            list(APPEND libraries ${NUVRA_ARCHIVE_${library}})
        else()
            list(APPEND libraries ${library})
        endif()
    endforeach()
    add_library(Linked::${prefix} INTERFACE IMPORTED GLOBAL)
    target_include_directories(Linked::${prefix} INTERFACE ${${prefix}_STATIC_INCLUDE_DIRS})
    target_compile_options(Linked::${prefix} INTERFACE ${${prefix}_STATIC_CFLAGS_OTHER})
    target_link_libraries(Linked::${prefix} INTERFACE ${libraries} Threads::Threads)
endfunction()

nuvra_link_in(LuaJIT luajit)
nuvra_link_in(Images libpng libjpeg libopenjp2)
nuvra_link_in(VorbisFile vorbisfile)
nuvra_link_in(Zlib zlib)
nuvra_link_in(SQLite sqlite3)
nuvra_link_in(Sodium libsodium)
nuvra_link_in(ProtobufLite protobuf-lite)
pkg_check_modules(TinyXml2 REQUIRED IMPORTED_TARGET tinyxml2)
find_package(box2d REQUIRED)

pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Clipper REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(VorbisEnc REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
