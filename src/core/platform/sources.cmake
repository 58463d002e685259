# Files of core/platform: the calls to the operating system that the layers above use.
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/StopSignals.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/FolderLock.cpp
)
