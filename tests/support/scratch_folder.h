#pragma once
// A folder of a test's own under the tests' temporary folder, made empty and removed with
// everything in it when the test is over (a test that made it read-only included). One that
// keeps its files when the test failed leaves them for a look and says where.
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>

namespace test_support {

class ScratchFolder {
public:
    enum class Keep { Never, WhenFailed };

    // The folder is "<prefix>-XXXXXX" with the Xs made unique. Thrown when it cannot be made: the
    // test fails there rather than writing into whatever folder it runs in.
    explicit ScratchFolder(std::string_view prefix, Keep keep = Keep::Never) : keep_(keep) {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / prefix).string() + "-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make the scratch folder " + pattern + ": " + std::strerror(errno));
        path_ = pattern;
    }
    ~ScratchFolder() {
        if (keep_ == Keep::WhenFailed && testing::Test::HasFailure()) {
            std::fprintf(stderr, "the test's files are kept in %s\n", path_.c_str());
            return;
        }
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Keep keep_;
};

}  // namespace test_support
