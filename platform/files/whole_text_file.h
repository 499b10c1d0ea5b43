#pragma once

// Text files of the system's form that are read or written in one go (tables, curves, result
// files of the main program), as lists of lines of code page 1252 bytes. Both go through the
// case-insensitive name resolver, as the line-by-line reader and writer do.
//
// Saving is atomic: the lines go to a temporary file beside the target, which is flushed to the
// disk and then renamed over it, so that a failed save never leaves a truncated file and keeps
// the file that was there before.

#include <filesystem>
#include <string>
#include <vector>

namespace fyrel::platform {

// Every line of the file (CR LF or LF alone; the line end is not part of the line). Returns 0, or
// the operating system's error number of the failure.
int ReadTextFile(const std::filesystem::path& path, std::vector<std::string>& lines);

// As ReadTextFile, for a file that another process may still be writing or may have left when it
// died: a last line without its line break is half-written and left out.
int ReadCompleteLines(const std::filesystem::path& path, std::vector<std::string>& lines);

// Writes `lines`, each ended by CR LF. Returns 0, or the operating system's error number of the
// failure; no temporary file is left behind either way.
int SaveTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Adds `line` and CR LF at the end of the file (made when missing), after a line end of its own
// when the file's last line was left unfinished (a writer that died in the middle of it). Returns
// 0, or the operating system's error number of the failure.
int AppendLine(const std::filesystem::path& path, const std::string& line);
// As AppendLine, into a file that is already open for reading and appending (`fd`): the line goes
// into that file, whatever has been put under its name since.
int AppendLine(int fd, const std::string& line);

// An error number as "number: description", the way the program names failures ("2: No such file
// or directory").
std::string DescribeError(int error);

} // namespace fyrel::platform
