#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Folders of a throwaway returning user (data, settings, cache and runtime under one temporary
// folder, removed with the object; the program's settings say the first start is over and the
// agreements are accepted), and the logging rule that reports each rendered frame on stderr.
// The environment is this process's own with those folders, on the offscreen platform when
// there is no display.
class TemporaryUser {
public:
    TemporaryUser();
    ~TemporaryUser();
    TemporaryUser(const TemporaryUser&) = delete;
    TemporaryUser& operator=(const TemporaryUser&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    // Sets the variable name in the environment to value, in place of what it held.
    void setVariable(const std::string& name, const std::string& value);
    // Removes the variable name from the environment.
    void removeVariable(const std::string& name);
    // The environment in execve form; valid while this object lives and is not changed.
    std::vector<char*> environment();

private:
    std::filesystem::path m_root;
    std::vector<std::string> m_environment;
};
