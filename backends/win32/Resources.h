#pragma once
// Identifiers of the resources in the Windows executables (Program.rc).

#define programIconId 1
