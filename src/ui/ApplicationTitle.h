#pragma once

#include <QString>

// The application title derived from the executable's path: the path as a buffer of 256 UTF-16 units holds
// it (its first 255), the part after the last "/", cut before its first ".", every character after the first
// in lower case.
QString ApplicationTitle(const QString& executablePath);
