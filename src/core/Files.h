#pragma once

#include "core/ByteSource.h"

#include <cstdint>
#include <span>
#include <string>

// Opens the file for reading; the source holds a shared lock on it until the source is destroyed. Raises
// EFOpenError when the file cannot be opened, is not a regular file, or another process holds an exclusive
// lock on it. Reading raises EReadError when it fails.
ByteSource OpenForReading(const std::string& path);

// Puts a file holding the pieces, one after the other, in the place of path: a new file is written beside
// the target and renamed over it, so that the file that was there survives every failure. Through a symbolic
// link the file that the link names is replaced and the link kept; an existing file keeps its permission
// bits. Raises EFCreateError when the target is locked, read-only, a folder, or its folder cannot take a new
// file; EWriteError when a piece is not written whole or cannot be flushed to disk.
void SaveWholeFile(const std::string& path, std::span<const std::span<const std::uint8_t>> pieces);
