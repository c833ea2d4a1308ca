#pragma once
// A whole file's bytes for reading in place: mapped into memory where the
// system allows (the bytes are read from the disk as they are used, so a
// large file costs little where only a few of its bytes are looked at).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace varerazezidedev {

// The bytes of the regular file `utf8Path`, read-only, as long as the
// returned pointer (or a copy) lives. Null when the file cannot be opened,
// is no regular file (a folder, a device, a pipe) or is larger than
// `largestSize` bytes. An empty file gives an empty view.
std::shared_ptr<const std::string_view> mapWholeFile(const std::string& utf8Path,
                                                     std::size_t largestSize);

}  // namespace varerazezidedev
