set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields out on purpose, and callbacks ignore what they do not need.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter -g1 -fno-math-errno)
# Vectors are meant to be copied, but g++ takes their constructors for costly ones.
add_compile_options(-Wno-range-loop-construct)
# g++ 12 takes the defaulted members of nested designated initialisers for uninitialised.
add_compile_options(-Wno-maybe-uninitialized)
if(DAWDLE_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
else()
  # g++ 12 sees overlaps and overflows that are not there in inlined std::string and std::vector code.
  add_compile_options(-O2 -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
