#pragma once

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A folder for documents, which is removed again with all in it.
class Folder {
public:
    std::string Path(const std::string& name) const {
        return folder_.path().toStdString() + "/" + name;
    }

    // Gives the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    std::string Read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path("")))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

private:
    QTemporaryDir folder_;
};

// A document's bytes, from its lines written with "|" after each.
inline std::string Lines(const std::string& lines) {
    std::string bytes;
    for (const char byte : lines)
        bytes += byte == '|' ? "\r\n" : std::string(1, byte);
    return bytes;
}
