# Embeds the message catalogues (gui/i18n/catalogs/<code>/<resource>.ftl) into qv_gui_headless.
file(GLOB_RECURSE qv_catalog_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/catalogs/*.ftl)
set(qv_catalog_source ${CMAKE_CURRENT_BINARY_DIR}/i18n/catalog_data.cpp)
add_custom_command(
  OUTPUT ${qv_catalog_source}
  COMMAND ${CMAKE_COMMAND} -DCATALOG_DIR=${CMAKE_CURRENT_LIST_DIR}/catalogs -DOUTPUT=${qv_catalog_source}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_catalogs.cmake
  DEPENDS ${qv_catalog_files} ${CMAKE_CURRENT_LIST_DIR}/embed_catalogs.cmake
  COMMENT "Embedding the message catalogues"
  VERBATIM)
# Generated data, compiled on its own rather than joined with the sources of a unity batch.
set_source_files_properties(${qv_catalog_source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_sources(qv_gui_headless PRIVATE ${qv_catalog_source})
