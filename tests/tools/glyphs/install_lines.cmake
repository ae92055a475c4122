cmake_minimum_required(VERSION 3.25)
# INSTALL.txt's veltrona-glyphs lines as a player under Wine or Proton types them in a Command
# Prompt, word for word but for the data folder: a Windows without its own fonts, with Noto
# fonts copied into its fonts folder, and the package unpacked in Downloads. install puts the
# package's images in place as they are, check finds files missing, build --missing draws
# them from those fonts, check then finds none missing, and text sets a name. A data folder typed
# with a backslash before its closing quote is told how to mend it, and the tool started
# without a command shows the player's commands.
#
# Arguments: EMULATOR (runs a Windows program), TOOL (veltrona-glyphs.exe), INSTALL (the
# source INSTALL.txt), WORK (a folder of the test's own), FONTS (Noto fonts to copy).

function(windows_path unix out)
  string(REPLACE "/" "\\" path "${unix}")
  set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(package "${WORK}/profile/Downloads/Veltrona")
file(MAKE_DIRECTORY "${WORK}/windows/Fonts" "${WORK}/profile/Desktop" "${WORK}/data" "${package}/data/assets/png")
file(COPY ${FONTS} DESTINATION "${WORK}/windows/Fonts")
file(COPY "${TOOL}" DESTINATION "${package}")
# The package's glyph set: images of characters no name of the lobby has, one of them with
# line ends and every other byte a text-mode copy would change.
file(WRITE "${package}/data/assets/png/3042.png" "kana\r\n")
file(COPY "${TOOL}" DESTINATION "${package}/data/assets")
file(RENAME "${package}/data/assets/veltrona-glyphs.exe" "${package}/data/assets/png/3044.png")
# Latin, Cyrillic, kana and Arabic: the fonts above draw every character.
file(WRITE "${WORK}/profile/Desktop/lobby.txt" "Ali\nВаня\nたなか\nAli علي\n")

file(STRINGS "${INSTALL}" install_lines ENCODING UTF-8)
set(lines "")
foreach(line IN LISTS install_lines)
  # The lines a player needs; the one with a font of one's own names a font Wine lacks.
  if(line MATCHES "^ +veltrona-glyphs " AND NOT line MATCHES "--font")
    string(STRIP "${line}" line)
    list(APPEND lines "${line}")
  endif()
endforeach()
list(LENGTH lines count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "INSTALL.txt should give the lines of install, check, build and text; found ${count}: ${lines}")
endif()
# "Run the check again to see the gaps closed."
list(GET lines 1 check)
list(INSERT lines 3 "${check}")

windows_path("${WORK}/windows" windir)
windows_path("${WORK}/profile" profile)
windows_path("${WORK}/data" data)

set(script "@echo off\r\nchcp 65001 >nul\r\nset WINDIR=${windir}\r\nset LOCALAPPDATA=${profile}\r\n")
string(APPEND script "set USERPROFILE=${profile}\r\ncd /d \"%USERPROFILE%\\Downloads\\Veltrona\"\r\n")
set(step 0)
foreach(line IN LISTS lines)
  string(REPLACE "C:\\Tessarin\\data" "${data}" line "${line}")
  string(APPEND script "${line}\r\necho STEP ${step} STATUS %ERRORLEVEL%\r\n")
  math(EXPR step "${step} + 1")
endforeach()
string(APPEND script "veltrona-glyphs check --data \"${data}\\\" --names \"%USERPROFILE%\\Desktop\\lobby.txt\"\r\n")
string(APPEND script "echo STEP quote STATUS %ERRORLEVEL%\r\n")
string(APPEND script "veltrona-glyphs <nul\r\necho STEP bare STATUS %ERRORLEVEL%\r\n")
file(WRITE "${WORK}/install.bat" "${script}")

windows_path("${WORK}/install.bat" bat)
execute_process(COMMAND ${EMULATOR} cmd /c "${bat}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")

# The lines run in INSTALL.txt's order: install, check, build, check again, text.
foreach(expected "STEP 0 STATUS 0" "Installed 2 glyph images" "STEP 1 STATUS 1" "STEP 2 STATUS 0" "STEP 3 STATUS 0"
                 "STEP 4 STATUS 0"
                 "drawing with the system's font '${windir}\\Fonts\\"
                 "a backslash before the closing quote escapes it: drop the last \\ (write \"${data}\")"
                 "STEP quote STATUS 2" "Run it with a command" "STEP bare STATUS 2")
  string(FIND "${all}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "INSTALL.txt's lines under Wine: '${expected}' not found in:\n${all}")
  endif()
endforeach()
foreach(image 3042.png 3044.png)
  file(SHA256 "${package}/data/assets/png/${image}" packaged)
  file(SHA256 "${WORK}/data/assets/png/${image}" installed)
  if(NOT packaged STREQUAL installed)
    message(FATAL_ERROR "install changed ${image}:\n${all}")
  endif()
endforeach()
message(STATUS "INSTALL.txt's lines under Wine:\n${all}")
