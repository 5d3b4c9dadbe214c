#pragma once

#include "console/files.hpp"
#include "platform/posix_files.hpp"

namespace responda {

// An open file read and written at byte positions; it owns the descriptor.
class PosixRandomAccessFile : public RandomAccessFile {
  public:
    PosixRandomAccessFile(int fd, bool writable, WriteCalls calls);
    ~PosixRandomAccessFile() override;
    PosixRandomAccessFile(const PosixRandomAccessFile&) = delete;
    PosixRandomAccessFile& operator=(const PosixRandomAccessFile&) = delete;

    std::vector<std::uint8_t> readAt(std::uint64_t offset, std::size_t count) override;
    // The signals that end the program wait until the bytes are on the disk or, after
    // a failure, the file is as it was.
    void writeWhole(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
    void close() override;

  private:
    // The error that stopped the write, or 0; on an error the file is put back.
    int writeOrPutBack(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    void putBack(std::uint64_t offset, std::span<const std::uint8_t> oldBytes,
                 std::uint64_t oldSize);

    int fd_;
    bool writable_;
    WriteCalls calls_;
};

} // namespace responda
