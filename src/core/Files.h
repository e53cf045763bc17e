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
// file; EWriteError when the pieces cannot be written whole or flushed to disk.
void SaveWholeFile(const std::string& path, std::span<const std::span<const std::uint8_t>> pieces);

// Writes the pieces, one after the other, to the open file at its position, in as few system calls as the
// system takes: a write that stops short is taken up where it stopped, one that a signal interrupts is made
// again. Raises EWriteError when a write fails, a full disk among the reasons.
void WritePieces(int fd, std::span<const std::span<const std::uint8_t>> pieces);
