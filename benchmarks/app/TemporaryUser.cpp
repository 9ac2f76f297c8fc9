/*
 * Makes a private folder with mkdtemp and fills it with a Qt logging rules file and a settings
 * file, as a returning user would have left them. It then builds an environment that points the
 * XDG folders and QT_LOGGING_CONF there, followed by this process's own variables except those it
 * overrides. setVariable and removeVariable edit that list, and environment() lends pointers into
 * its strings. The destructor deletes the whole folder.
 */
#include "TemporaryUser.h"

#include "AgreementVersions.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

TemporaryUser::TemporaryUser() {
    std::string pattern = (fs::temp_directory_path() / "kz16-bench.XXXXXX").string();
    // mkdtemp fills in the X's of the buffer in place, hence the writable pattern.data().
    m_root = ::mkdtemp(pattern.data());
    std::ofstream(m_root / "logging.ini") << "[Rules]\nqt.scenegraph.time.renderloop.debug=true\n";
    // The program's settings store as a returning user leaves it: the first start is over and
    // the agreements are accepted.
    fs::create_directories(m_root / "config/Quorin");
    std::ofstream(m_root / "config/Quorin/kz16-controller.conf")
        << "[General]\nfirstLaunch=false\nacceptedPrivacyPolicy="
        << AgreementVersions::privacyPolicy << "\nacceptedEula=" << AgreementVersions::eula << "\n";
    m_environment = {
        "XDG_DATA_HOME=" + (m_root / "data").string(),
        "XDG_CONFIG_HOME=" + (m_root / "config").string(),
        "XDG_CACHE_HOME=" + (m_root / "cache").string(),
        "XDG_RUNTIME_DIR=" + m_root.string(),
        "QT_LOGGING_CONF=" + (m_root / "logging.ini").string(),
    };
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        m_environment.push_back("QT_QPA_PLATFORM=offscreen");
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        // Skipping the names set above keeps one entry per name. Any inherited QT_LOGGING_*
        // variable is also left out, so only the written rules file applies.
        if (name.starts_with("XDG_") || name.starts_with("QT_LOGGING") || name == "QT_QPA_PLATFORM")
            continue;
        m_environment.push_back(entry);
    }
}

TemporaryUser::~TemporaryUser() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
    fs::remove_all(m_root, ignored);
}

void TemporaryUser::setVariable(const std::string& name, const std::string& value) {
    removeVariable(name);
    m_environment.push_back(name + "=" + value);
}

void TemporaryUser::removeVariable(const std::string& name) {
    // Matching name plus "=" leaves longer names alone: removing FOO keeps FOOBAR.
    std::erase_if(m_environment,
                  [&](const std::string& entry) { return entry.starts_with(name + "="); });
}

std::vector<char*> TemporaryUser::environment() {
    std::vector<char*> pointers;
    for (std::string& entry : m_environment)
        pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    return pointers;
}
