# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P install-self-test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(file bin/vornix-mobile bin/vornix-demo-server share/applications/${APP_ID}.desktop
        share/icons/hicolor/256x256/apps/${APP_ID}.png share/metainfo/${APP_ID}.metainfo.xml)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# Started from the prefix, with no QML path that could reach the build tree.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QML_IMPORT_PATH --unset=QML2_IMPORT_PATH --unset=QT_PLUGIN_PATH
        QT_QPA_PLATFORM=offscreen ${PREFIX}/bin/vornix-mobile --self-test
    WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE started ERROR_VARIABLE err TIMEOUT 30)
if(NOT started EQUAL 0 OR NOT err MATCHES "self-test: the first view is on screen" OR NOT err MATCHES "self-test: all [0-9]+ QML files ready")
    message(FATAL_ERROR "the installed app failed its self-test (${started}): ${err}")
endif()
execute_process(COMMAND ${PREFIX}/bin/vornix-demo-server RESULT_VARIABLE usage ERROR_VARIABLE err)
if(NOT err MATCHES "usage: vornix-demo-server")
    message(FATAL_ERROR "the installed demo server does not start: ${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
