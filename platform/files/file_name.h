#pragma once

// File names that the system matches without regard to case: the engine opens ".DAT" and writes
// ".OUT", the main program writes ".dat" and reads ".out". Both go through ResolveFileName, so
// that each finds the file the other wrote and a writer replaces that file instead of creating a
// second one beside it.

#include <filesystem>

namespace fyrel::platform {

// The existing file whose name equals the last component of `path` without regard to ASCII case,
// in the same folder; `path` itself when it exists or when no such file exists (a new file is then
// created in the case the writer names). Of several candidates the first in byte order is taken.
// The folder part is used as given.
std::filesystem::path ResolveFileName(const std::filesystem::path& path);

} // namespace fyrel::platform
