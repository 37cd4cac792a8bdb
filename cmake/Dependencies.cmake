# Every library is a Debian package named in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

pkg_check_modules(LuaJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(Images REQUIRED IMPORTED_TARGET libpng libjpeg libopenjp2)
pkg_check_modules(VorbisFile REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(TinyXml2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(ProtobufLite REQUIRED IMPORTED_TARGET protobuf-lite)
find_package(box2d REQUIRED)

pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Clipper REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(VorbisEnc REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
