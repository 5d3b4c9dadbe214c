#pragma once

// Files of the current directory. Failures throw PlatformError carrying the
// system's own description of what went wrong, and where that alone would not tell
// the user enough, lines that say more.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace responda {

class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    PlatformError(const std::string& reason, std::vector<std::string> moreLines)
        : std::runtime_error(reason), moreLines_(std::move(moreLines)) {}

    // Shown below the reason, each on a line of its own.
    const std::vector<std::string>& moreLines() const { return moreLines_; }

  private:
    std::vector<std::string> moreLines_;
};

// A file opened at byte positions. Bytes past its end read as zero bytes.
class RandomAccessFile {
  public:
    virtual ~RandomAccessFile() = default;
    virtual std::vector<std::uint8_t> readAt(std::uint64_t offset, std::size_t count) = 0;
    // Writes the bytes at the offset and waits until they have reached the disk. On any
    // failure the file is put back as it was, its old bytes and its old length.
    virtual void writeWhole(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
    // Throws, with the reason, when the file may not be written as far as `size` bytes:
    // it was opened read-only, or the process may not make a file that long.
    virtual void requireWritable(std::uint64_t size) const = 0;
    virtual void close() = 0;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Read and write, created empty when missing; read-only when it may not be written.
    virtual std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& name) = 0;
    // Appends the text after the file's last byte, created when missing, and flushes it
    // to disk; on any failure the file is left exactly as it was.
    virtual void appendWhole(const std::string& name, std::string_view text) = 0;
};

} // namespace responda
