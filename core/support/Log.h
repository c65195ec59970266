#pragma once
// The process-wide logger. Messages are never used as format strings; the *f variants take
// a printf-style format that the compiler checks. Info and debug output is off by default;
// warnings and errors always reach the sink (stderr unless the program installs another).

#include <atomic>
#include <cstdarg>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#define TV_PRINTF_FORMAT(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))

namespace tv {

enum class LogLevel { Debug, Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view message) = 0;
};

// Writes warnings and errors to stderr.
class StderrLogSink : public LogSink {
public:
    void write(LogLevel level, std::string_view message) override;
};

// Appends every warning and error to a file as well as to stderr.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(std::string path);
    void write(LogLevel level, std::string_view message) override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    StderrLogSink stderr_;
};

class Log {
public:
    using ExceptionListener = std::function<void(const std::exception&)>;

    static Log& get();

    bool isDebugEnabled() const { return debugEnabled_; }
    void setDebugEnabled(bool enabled) { debugEnabled_ = enabled; }
    // Info messages are dropped unless enabled (the game runs quiet).
    void setInfoEnabled(bool enabled) { infoEnabled_ = enabled; }

    void log(std::string_view message);
    void logf(const char* format, ...) TV_PRINTF_FORMAT(2, 3);
    void log(std::string_view message, const std::exception& error);
    void debugf(const char* format, ...) TV_PRINTF_FORMAT(2, 3);
    void warn(std::string_view message);
    void warnf(const char* format, ...) TV_PRINTF_FORMAT(2, 3);
    void error(std::string_view message);
    void errorf(const char* format, ...) TV_PRINTF_FORMAT(2, 3);

    // The sink is shared; nullptr restores stderr.
    void setSink(std::shared_ptr<LogSink> sink);
    std::shared_ptr<LogSink> sink() const;

    void setExceptionListener(ExceptionListener listener);
    const ExceptionListener& exceptionListener() const { return exceptionListener_; }

private:
    Log();
    void emit(LogLevel level, std::string_view message);
    void emitv(LogLevel level, const char* format, va_list args);

    mutable std::mutex mutex_;
    std::shared_ptr<LogSink> sink_;
    ExceptionListener exceptionListener_;
    // Read by every call, also from the background jobs' threads.
    std::atomic<bool> debugEnabled_{false};
    std::atomic<bool> infoEnabled_{false};
};

}  // namespace tv
