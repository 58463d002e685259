# Files of core/platform: the calls to the operating system that the layers above use, one
# implementation per system side by side.
if(WIN32)
    set(platform_system Windows)
    list(APPEND CORE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/platform/WindowsText.cpp)
else()
    set(platform_system Posix)
endif()
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/Files${platform_system}.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/FolderLock${platform_system}.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/StopSignals${platform_system}.cpp
)
