# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, made by CPack's NSIS generator with Debian's makensis:
# French, into Program Files, a Start menu entry, an uninstaller, and silent
# installation with /S for deployment by a school's IT.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME Numerilo-${PROJECT_VERSION}-win64-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Numerilo)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Numerilo)
set(CPACK_NSIS_PACKAGE_NAME Numerilo)
set(CPACK_PACKAGE_EXECUTABLES Numerilo Numerilo)
set(CPACK_NSIS_INSTALLED_ICON_NAME Numerilo.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/ressources/icone.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/ressources/icone.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "https://numerilo.org")
set(CPACK_NSIS_CONTACT "equipe@numerilo.org")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENCE.txt)

# Our own template: CMake's speaks English in places, and would replace files
# of a Numerilo that is running. Found first on CPack's module path.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY numerilo)
set(CPACK_NUMERILO_MUTEX ${NUMERILO_MUTEX})
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
include(CPack)
