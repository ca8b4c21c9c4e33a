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
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENCE.txt)

# CMake's NSIS template offers every language, English first; ours is the
# same template with French alone, so the installer speaks French everywhere,
# and a 64-bit installer: the program is 64-bit, and a 32-bit one would need
# 32-bit Windows support where it is tested (Wine).
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
string(REGEX REPLACE "(!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n[ \t]*)+"
       "!insertmacro MUI_LANGUAGE \"French\"\n  " template "${template}")
# After the first line, which starts with the file's byte order mark.
string(FIND "${template}" "\n" first_line_end)
math(EXPR first_line_end "${first_line_end} + 1")
string(SUBSTRING "${template}" 0 ${first_line_end} first_line)
string(SUBSTRING "${template}" ${first_line_end} -1 rest)
set(template "${first_line}Target amd64-unicode\n${rest}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
include(CPack)
