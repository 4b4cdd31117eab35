// Regular files, as bytes. Anything else (a folder, a device, a pipe) is denied without being
// opened. Every failure raises a FileError.
#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class FileError : public std::runtime_error {
public:
    // Words an errno value for the user.
    explicit FileError(int code);
};

bool FileExists(const std::string& path);

class InputFile {
public:
    explicit InputFile(const std::string& path);

    // The next byte, or EOF. Peek leaves it to be read again.
    int Get();
    int Peek();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

// Creates or replaces the file as a whole: after a failure, or a power cut, it still holds its old
// bytes. Follows symbolic links, keeps the permissions and refuses a read-only file.
void ReplaceFile(const std::string& path, std::string_view bytes);
