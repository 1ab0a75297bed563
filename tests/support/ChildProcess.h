#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

// A program of the tests' own run as a child process, its standard output read through a
// pipe (its standard error too, when asked). Kill ends it at once, the way a crash or the
// task manager would (SIGKILL, TerminateProcess): it gets no chance to tidy up.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 bool withErrors = false)
    {
#ifdef _WIN32
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE write = nullptr;
        if (!CreatePipe(&output_, &write, &inherit, 0))
            return;
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        std::wstring line = L"\"" + program.wstring() + L"\"";
        for (const std::string& a : arguments)
            line += L" \"" + std::filesystem::path(a).wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = write;
        startup.hStdError = withErrors ? write : GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION info{};
        if (CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                           &startup, &info)) {
            process_ = info.hProcess;
            id_ = info.dwProcessId;
            CloseHandle(info.hThread);
        }
        CloseHandle(write);
#else
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(pipe[1], 1);
            if (withErrors)
                ::dup2(pipe[1], 2);
            ::close(pipe[0]);
            ::close(pipe[1]);
            std::vector<std::string> all{program.string()};
            all.insert(all.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(pipe[1]);
        output_ = pipe[0];
        id_ = pid > 0 ? pid : 0;
#endif
    }
    ~ChildProcess()
    {
        if (Started() && !ended_) {
            Kill();
            Wait();
        }
#ifdef _WIN32
        if (process_)
            CloseHandle(process_);
        if (output_)
            CloseHandle(output_);
#else
        if (output_ >= 0)
            ::close(output_);
#endif
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return id_ != 0; }
    unsigned long Id() const { return id_; }

    // The next line the child writes, without its line end; empty once it has closed its
    // output.
    std::string ReadLine()
    {
        std::string line;
        char c;
        while (ReadByte(c) && c != '\n')
            if (c != '\r')
                line += c;
        return line;
    }

    // All the child writes until it closes its output.
    std::string ReadAll()
    {
        std::string text;
        char c;
        while (ReadByte(c))
            text += c;
        return text;
    }

    void Kill()
    {
#ifdef _WIN32
        TerminateProcess(process_, 1);
#else
        ::kill(pid_t(id_), SIGKILL);
#endif
    }

    // Waits for the child's end; its exit status, or -1 when a signal ended it.
    int Wait()
    {
        ended_ = true;
#ifdef _WIN32
        WaitForSingleObject(process_, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        return int(code);
#else
        if (exit_)
            return *exit_;  // reaped already
        int status = 0;
        while (::waitpid(pid_t(id_), &status, 0) < 0 && errno == EINTR) {
        }
        return *(exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1);
#endif
    }

    // Waits at most that long for the child's end: its exit status as Wait gives it, or
    // none while it still runs.
    std::optional<int> WaitFor(int timeoutMs)
    {
#ifdef _WIN32
        if (WaitForSingleObject(process_, DWORD(timeoutMs)) != WAIT_OBJECT_0)
            return std::nullopt;
        return Wait();
#else
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            int status = 0;
            if (exit_ || ::waitpid(pid_t(id_), &status, WNOHANG) == pid_t(id_)) {
                ended_ = true;
                return exit_ ? *exit_ : *(exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            }
            if (std::chrono::steady_clock::now() >= until)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
#endif
    }

    // A program built beside the running one.
    static std::filesystem::path Beside(const std::string& name)
    {
#ifdef _WIN32
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        return std::filesystem::path(self).parent_path() / (name + ".exe");
#else
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
#endif
    }

private:
    bool ReadByte(char& c)
    {
#ifdef _WIN32
        DWORD n = 0;
        return ReadFile(output_, &c, 1, &n, nullptr) && n == 1;
#else
        ssize_t n;
        while ((n = ::read(output_, &c, 1)) < 0 && errno == EINTR) {
        }
        return n == 1;
#endif
    }

#ifdef _WIN32
    HANDLE process_ = nullptr;
    HANDLE output_ = nullptr;
#else
    int output_ = -1;
    std::optional<int> exit_;  // once the child has been reaped
#endif
    unsigned long id_ = 0;
    bool ended_ = false;
};
