#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The file's bytes; nothing for a folder or a missing file.
std::vector<std::uint8_t> ReadBytes(const std::string& path);
// Puts the bytes into the file, made or emptied first; whether they were all written.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
