/*
 * Gathers what BmpFilePieces yields for a bitmap into one contiguous vector.
 */
#include "support/SavedBytes.h"

#include "picture/BmpWriter.h"

std::vector<std::uint8_t> SavedBytes(const TBitmap& bitmap) {
    const BmpFilePieces file(bitmap);
    std::vector<std::uint8_t> bytes;
    // Appending keeps the order of Pieces(); an empty piece adds nothing.
    for (const auto piece : file.Pieces())
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}
