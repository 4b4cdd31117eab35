// On the system calls, because they report every failure and say why.
#include "platform/File.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Status = struct stat;

template <typename Result>
Result Checked(Result result) {
    if (result < 0)
        throw FileError(errno);
    return result;
}

// Unlike std::filesystem::canonical, also leads to a target that does not exist yet.
fs::path FollowLinks(fs::path path) {
    constexpr int LongestChain = 40;
    for (int hop = 0; hop <= LongestChain; ++hop) {
        std::error_code notALink;
        const fs::path target = fs::read_symlink(path, notALink);
        if (notALink)
            return path;
        path = path.parent_path() / target;
    }
    throw FileError(ELOOP);
}

// The status of the file about to be replaced, if there is one and it may be.
std::optional<Status> ReplaceableFile(const fs::path& path) {
    Status status{};
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw FileError(errno);
    }
    // A rename does not ask whether the file may be written, and root may write any.
    const bool readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (!S_ISREG(status.st_mode) || readOnly)
        throw FileError(EACCES);
    Checked(access(path.c_str(), W_OK));
    return status;
}

mode_t ModeOfNewFiles() {
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

// A new file that is removed again unless it gets as far as taking its target's place.
class Draft {
public:
    explicit Draft(const fs::path& folder)
        : path_(folder / ".saving-XXXXXX"), file_(Checked(mkostemp(path_.data(), O_CLOEXEC))) {}
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    ~Draft() {
        if (file_ >= 0)
            close(file_);
        if (!path_.empty())
            unlink(path_.c_str());
    }

    // As far as it can be done: only root may give a file away, and a memory stick may know
    // neither owners nor modes.
    void TakePermissions(const std::optional<Status>& old) const {
        if (old && fchown(file_, old->st_uid, old->st_gid) != 0)
            std::ignore = fchown(file_, geteuid(), old->st_gid);
        fchmod(file_, old ? old->st_mode & ALLPERMS : ModeOfNewFiles());
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Checked(write(file_, bytes.data(), bytes.size())));
    }

    void Replace(const fs::path& target) {
        Checked(fsync(file_));
        Checked(close(std::exchange(file_, -1)));
        Checked(rename(path_.c_str(), target.c_str()));
        path_.clear();
    }

private:
    std::string path_;
    int file_;
};

// Makes the rename last. The document is in place by now, so a failure is no failed save.
void FlushFolder(const fs::path& folder) {
    const int handle = open((folder / ".").c_str(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

} // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::optional<Status> old = ReplaceableFile(path);
    const fs::path target = FollowLinks(path);
    Draft draft(target.parent_path());
    draft.TakePermissions(old);
    draft.Write(bytes);
    draft.Replace(target);
    FlushFolder(target.parent_path());
}
