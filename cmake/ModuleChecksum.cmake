# Records a module's size and SHA-1 beside it, in MODULE.sum ("SIZE SHA1"), which the program
# checks before it loads the module (platform/qt/ProgramModule.h).
# Usage: cmake -DMODULE=<file> -P ModuleChecksum.cmake
file(SIZE "${MODULE}" size)
file(SHA1 "${MODULE}" sha1)
file(WRITE "${MODULE}.sum" "${size} ${sha1}\n")
