/*
 * Reads regular files byte by byte through C streams and turns system error codes into messages
 * for the user. The kind of file is checked before opening, and the stream is closed along with
 * its InputFile.
 */
#include "platform/File.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

namespace {

std::string Message(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

std::FILE* OpenRegularFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        throw FileError(errno);
    // A folder is thus reported as "File access denied".
    if (!S_ISREG(status.st_mode))
        throw FileError(EACCES);
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file)
        throw FileError(errno);
    return file;
}

} // namespace

FileError::FileError(int code) : std::runtime_error(Message(code)) {}

bool FileExists(const std::string& path) {
    // A path that cannot be examined counts as no file, without an exception.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

InputFile::InputFile(const std::string& path) : file_(OpenRegularFile(path), std::fclose) {}

int InputFile::Get() {
    const int byte = getc_unlocked(file_.get());
    // EOF can mean the end or a failed read; ferror tells them apart.
    if (byte == EOF && std::ferror(file_.get()))
        throw FileError(errno);
    return byte;
}

int InputFile::Peek() {
    // At the end, ungetc pushes nothing back and returns EOF itself.
    return std::ungetc(Get(), file_.get());
}
