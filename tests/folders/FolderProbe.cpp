// Compiled for each case of CMakeLists.txt beside it, with the headers that
// one library may see: includes the header of the case.
#include HEADER
