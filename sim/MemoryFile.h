#pragma once

#include "device/MouseSettings.h"

#include <string>

// The simulated mouse's configuration memory kept in a file between runs. The file is exactly the 1024
// bytes of the memory, nothing else, so it can be inspected or prepared with any hex editor. Every
// function returns false on failure and then, when message is given, says why in words for the user.

// Reads the memory. A missing file is no failure: *found is false and the image is left alone. A file of
// another size, or anything that is not a regular file, is refused.
bool ReadMemoryFile(const std::string& path, ConfigImage& image, bool* found, std::string* message);

// Replaces the file's contents atomically: the memory goes to a temporary file next to it, which is then
// renamed over it, so a crash leaves either the old memory or the new one, never half of each. An
// existing file keeps its permissions; a symbolic link keeps pointing where it did.
bool WriteMemoryFile(const std::string& path, const ConfigImage& image, std::string* message);

// Can a later WriteMemoryFile replace this existing file? Asked before a run starts, so that a memory
// that could never be saved is refused at once instead of failing the first write.
bool CheckMemoryFileWritable(const std::string& path, std::string* message);
