#pragma once

#include "console/files.hpp"
#include "platform/posix_files.hpp"

#include <chrono>
#include <string>

namespace responda {

// An open file read and written at byte positions; it owns the descriptor.
class PosixRandomAccessFile : public RandomAccessFile {
  public:
    // `writeError` is why the file was opened read-only, 0 when it may be written.
    PosixRandomAccessFile(std::string name, int fd, int writeError, WriteCalls calls,
                          std::chrono::milliseconds lockWait);
    ~PosixRandomAccessFile() override;
    PosixRandomAccessFile(const PosixRandomAccessFile&) = delete;
    PosixRandomAccessFile& operator=(const PosixRandomAccessFile&) = delete;

    // Under a shared lock: never amid another copy's write and its put-back.
    std::vector<std::uint8_t> readAt(std::uint64_t offset, std::size_t count) override;
    // Under the file's lock, so that no other copy writes between this write and its
    // put-back. The signals that end the program wait until the bytes are on the disk
    // or, after a failure, the file is as it was.
    void writeWhole(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
    void requireWritable(std::uint64_t size) const override;
    void close() override;

  private:
    // The error that stopped the read, or 0; bytes past the end stay as they were.
    int readInto(std::uint64_t offset, std::span<std::uint8_t> bytes) const;
    // The error that stopped the write, or 0; on an error the file is put back.
    int writeOrPutBack(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    void putBack(std::uint64_t offset, std::span<const std::uint8_t> oldBytes,
                 std::uint64_t oldSize);

    std::string name_;
    int fd_;
    int writeError_;
    WriteCalls calls_;
    std::chrono::milliseconds lockWait_;
};

} // namespace responda
