#pragma once

// "RSP.INI": eleven little-endian floats at fixed byte positions, stored as typed
// (in percent), with gaps between them that are never read and are written back as
// they were.

#include "console/files.hpp"
#include "model/default_values.hpp"

#include <memory>

namespace responda {

inline constexpr const char* DefaultsFileName = "RSP.INI";
inline constexpr std::size_t DefaultsFileSize = 88;

std::unique_ptr<RandomAccessFile> openDefaultsFile(FileSystem& files);
DefaultValues loadDefaults(FileSystem& files);
// The eleven values from a file already open, which is left open.
DefaultValues readDefaults(RandomAccessFile& file);
// The program's own averages, as the questionnaire stores them (in percent).
DefaultValues builtInDefaults();
// Writes the eleven values at their positions, with the file's other bytes among
// them as they were, in one write that waits for the disk, then closes the file.
// Bytes after the 88th are left alone. A write that fails leaves the file as it was.
void saveDefaults(RandomAccessFile& file, const DefaultValues& defaults);
bool isFirstRun(const DefaultValues& defaults);

} // namespace responda
