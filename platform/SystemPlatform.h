#pragma once
// The platform of the system the program is built for.

#ifdef _WIN32
#include "platform/WindowsPlatform.h"
namespace varerazezidedev {
using SystemPlatform = WindowsPlatform;
}
#else
#include "platform/PosixPlatform.h"
namespace varerazezidedev {
using SystemPlatform = PosixPlatform;
}
#endif
