# Files of core/text
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/text/NumberText.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/text/TokenReader.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/text/LineReader.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/text/PrintableText.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/text/RegularFile.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/text/CsvFields.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/text/StandardOutput.cpp
)
