#include "platform/application/WindowProcess.h"

#include "files/Errors.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Orvane {

void StartWindowProcess(const std::vector<std::string>& Arguments)
{
    const std::string Program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    std::vector<std::string> Words{Program};
    Words.insert(Words.end(), Arguments.begin(), Arguments.end());
    std::vector<char*> Argv;
    Argv.reserve(Words.size() + 1);
    for (std::string& W : Words) Argv.push_back(W.data());
    Argv.push_back(nullptr);
    // posix_spawn, not a fork of this whole window and then another (as a
    // detached start does): the new window is on the screen that much
    // sooner.
    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSID);
    pid_t Pid = 0;
    const int Error = ::posix_spawn(&Pid, Program.c_str(), nullptr, &Attributes, Argv.data(), environ);
    posix_spawnattr_destroy(&Attributes);
    if (Error != 0) throw EFOpenError("Cannot start " + Program + ": " + std::strerror(Error));
    std::thread([Pid] {
        int Status = 0;
        while (::waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {}
    }).detach();
}

} // namespace Orvane
