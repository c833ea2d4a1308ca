; The setup program of the Windows release, built by makensis (Debian's
; nsis) from the folder the zip is packed from (backends/win32/
; CMakeLists.txt gives the defines below). It installs for the user who
; runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\Varerazezidedev: both programs, DatenA, the
; licence, LIESMICH.txt and the mark Installiert.txt, by which the window
; program knows that it saves into the user's Documents folder. It adds a
; Start-menu shortcut and the entry under the user's installed programs;
; the uninstaller removes all of that again by name and nothing else, and
; a folder only when it is empty then, so the documents the programs saved
; and any file of the user's, in DatenA too, stay. Setup and uninstaller
; first look for a running window program (its named mutex or its window)
; and ask to end it; /S installs and uninstalls silently, and with the
; program running ends with status 2 and changes nothing.
;
; Defines: VERSION (1.0.0), VERSION_QUAD (1.0.0.0), PUBLISHER (the Debian
; package's maintainer), STAGE (the folder with the programs, DatenA and
; the texts), MARK (Installiert.txt), UNINSTALL_DATA (the Delete and RMDir
; lines of DatenA's files), BITMAP (the picture of the welcome and finish
; pages, 164x314), ICON, OUTFILE.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Varerazezidedev"
!define UNINSTALLER "Deinstallieren.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT}"
!define INSTALL_CAPTION "${PRODUCT} ${VERSION} installieren"
!define UNINSTALL_CAPTION "${PRODUCT} deinstallieren"
Caption "${INSTALL_CAPTION}"
UninstallCaption "${UNINSTALL_CAPTION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; The folder of an earlier installation, where the setup installs anew.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The program's sun on the welcome and the finish page.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${BITMAP}"
; Short enough for the heading's two lines.
!define MUI_FINISHPAGE_TITLE "${PRODUCT} ist installiert"
; The GPL asks no one to accept it before using the program: the licence
; page shows it and goes on with "Weiter".
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Varerazezidedev ist freie Software unter der GNU General Public License, Version 3 oder später. Sie dürfen es benutzen, weitergeben und ändern."
; Every page shows the window's caption as it stands: the Modern UI's pages
; would add a blank to it (their page caption " ").
!macro PAGE PAGE_MACRO PREFIX
  !define MUI_PAGE_CUSTOMFUNCTION_SHOW ${PREFIX}showCaption
  !insertmacro ${PAGE_MACRO}
!macroend
!insertmacro PAGE MUI_PAGE_WELCOME ""
!define MUI_PAGE_CUSTOMFUNCTION_SHOW showCaption
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro PAGE MUI_PAGE_DIRECTORY ""
!insertmacro PAGE MUI_PAGE_INSTFILES ""
!define MUI_FINISHPAGE_RUN "$INSTDIR\varerazezidedev.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Varerazezidedev starten"
!insertmacro PAGE MUI_PAGE_FINISH ""
!insertmacro PAGE MUI_UNPAGE_CONFIRM "un."
!insertmacro PAGE MUI_UNPAGE_INSTFILES "un."
!define MUI_FINISHPAGE_TITLE "${PRODUCT} ist entfernt"
!insertmacro PAGE MUI_UNPAGE_FINISH "un."
!insertmacro MUI_LANGUAGE "German"

Function showCaption
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${INSTALL_CAPTION}"
FunctionEnd

Function un.showCaption
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${UNINSTALL_CAPTION}"
FunctionEnd

; The window program holds this mutex while it runs (app/WinMain.cpp); its
; main window's title finds a program without it.
!define RUNNING_MUTEX "Local\${PRODUCT}"
!define MAIN_WINDOW_TITLE " ${PRODUCT}"

; $0 is 1 while the window program runs, else 0.
!macro PROGRAM_RUNNING_FUNCTION PREFIX
Function ${PREFIX}programRunning
  StrCpy $0 0
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r1'
  ${If} $1 != 0
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $0 1
  ${Else}
    FindWindow $1 "" "${MAIN_WINDOW_TITLE}"
    ${If} $1 != 0
      StrCpy $0 1
    ${EndIf}
  ${EndIf}
FunctionEnd

; Asks to end a running program until it has ended; silently, or when the
; user cancels, ends with status 2 before anything is changed.
Function ${PREFIX}waitForProgramEnded
  check:
    Call ${PREFIX}programRunning
    StrCmp $0 0 ended
    IfSilent refuse
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} läuft noch. Bitte beenden Sie das Programm (Knopf $\"Ende$\") und versuchen Sie es dann noch einmal." \
      IDRETRY check
  refuse:
    SetErrorLevel 2
    Abort
  ended:
FunctionEnd
!macroend
!insertmacro PROGRAM_RUNNING_FUNCTION ""
!insertmacro PROGRAM_RUNNING_FUNCTION "un."

Function .onInit
  Call waitForProgramEnded
FunctionEnd

Function un.onInit
  Call un.waitForProgramEnded
FunctionEnd

Section "Varerazezidedev"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}/varerazezidedev.exe"
  File "${STAGE}/varerazezidedev-tabelle.exe"
  File "${STAGE}/LICENSE.txt"
  File "${STAGE}/LIESMICH.txt"
  File "${MARK}"
  File /r "${STAGE}/DatenA"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\varerazezidedev.exe" "" \
                 "$INSTDIR\varerazezidedev.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\varerazezidedev.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size in KiB, as the list of installed programs shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; What the setup installed, by name, DatenA's files too; a folder goes only
; when it is empty then. Documents saved beside the programs and anything
; else the user put there, into DatenA too, stay, and with them the folder.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\varerazezidedev.exe"
  Delete "$INSTDIR\varerazezidedev-tabelle.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\LIESMICH.txt"
  Delete "$INSTDIR\Installiert.txt"
  !include "${UNINSTALL_DATA}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
