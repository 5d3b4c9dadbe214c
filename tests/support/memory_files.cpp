/*
 * Keeps files as byte vectors in a map, behind the FileSystem and RandomAccessFile interfaces.
 * openRandomAccess hands out a MemoryFile that works directly on the vector in the map, so a write
 * shows at once in contents and text(). Writes and closes through a handle go into the shared
 * activity list; appendWhole changes the map itself and is counted in appends instead.
 */
#include "support/memory_files.hpp"

#include <algorithm>
#include <utility>

namespace responda::testing {

namespace {

class MemoryFile : public RandomAccessFile {
  public:
    MemoryFile(std::string name, std::vector<std::uint8_t>& bytes, bool writable,
               std::string readOnlyReason, std::vector<std::string>& activity)
        : name_(std::move(name)), bytes_(bytes), writable_(writable),
          readOnlyReason_(std::move(readOnlyReason)), activity_(activity) {}

    std::vector<std::uint8_t> readAt(std::uint64_t offset, std::size_t count) override {
        std::vector<std::uint8_t> out(count, 0);
        // Bytes past the end stay 0 and the count is not cut: reading 4 at offset 2 of a 3-byte
        // file gives its last byte and three zeros.
        for (std::size_t i = 0; i < count && offset + i < bytes_.size(); ++i) {
            out[i] = bytes_[offset + i];
        }
        return out;
    }

    void writeWhole(std::uint64_t offset, std::span<const std::uint8_t> data) override {
        // Checked first, so a refused write leaves neither an activity line nor a longer file.
        requireWritable(offset + data.size());
        activity_.push_back("write " + name_ + " " + std::to_string(offset) + " " +
                            std::to_string(data.size()));
        if (bytes_.size() < offset + data.size()) {
            bytes_.resize(offset + data.size(), 0);
        }
        std::copy(data.begin(), data.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    }

    void requireWritable(std::uint64_t /*size*/) const override {
        if (!writable_) {
            throw PlatformError(readOnlyReason_);
        }
    }

    void close() override { activity_.push_back("close " + name_); }

  private:
    std::string name_;
    // Refers into the map, whose entries stay put as others are added; the file system must
    // outlive the handle.
    std::vector<std::uint8_t>& bytes_;
    bool writable_;
    std::string readOnlyReason_;
    std::vector<std::string>& activity_;
};

} // namespace

std::unique_ptr<RandomAccessFile> MemoryFileSystem::openRandomAccess(const std::string& name) {
    if (unopenable.count(name) != 0) {
        throw PlatformError("Path not found");
    }
    // contents[name] creates a missing file as empty, and whether the handle may write is settled
    // here for its whole life.
    return std::make_unique<MemoryFile>(name, contents[name], readOnly.count(name) == 0,
                                        readOnlyReason, activity);
}

void MemoryFileSystem::appendWhole(const std::string& name, std::string_view text) {
    if (unopenable.count(name) != 0) {
        throw PlatformError("Path not found");
    }
    if (readOnly.count(name) != 0) {
        throw PlatformError("Permission denied");
    }
    // Tested before contents[name] is touched, so a failed append creates no file.
    if (const auto failure = appendFailures.find(name); failure != appendFailures.end()) {
        throw PlatformError(failure->second);
    }
    std::vector<std::uint8_t>& bytes = contents[name];
    bytes.insert(bytes.end(), text.begin(), text.end());
    ++appends;
}

std::string MemoryFileSystem::text(const std::string& name) const {
    const auto found = contents.find(name);
    return found == contents.end() ? std::string()
                                   : std::string(found->second.begin(), found->second.end());
}

} // namespace responda::testing
