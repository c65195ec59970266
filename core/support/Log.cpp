/*
 * Passes messages to one replaceable sink and drops debug and info messages while their switches
 * are off. Plain text goes through emit(); printf-style calls go through emitv(), which formats
 * the text and hands it to emit(). The mutex guards the sink and the exception listener, while the
 * two switches are atomics read without it. Sink and listener are copied under the lock and called
 * after it is released.
 */
#include "core/support/Log.h"

#include <cstdio>
#include <vector>

namespace tv {

namespace {
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void StderrLogSink::write(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so the length is passed as the precision of
    // %.*s.
    std::fprintf(stderr, "Torvanta %s: %.*s\n", levelName(level), static_cast<int>(message.size()),
                 message.data());
}

FileLogSink::FileLogSink(std::string path) : path_(std::move(path)) {}

void FileLogSink::write(LogLevel level, std::string_view message) {
    stderr_.write(level, message);
    // Opening and closing the file for each message puts the line in the file before write()
    // returns. If the file cannot be opened, the message still went to stderr above.
    if (std::FILE* f = std::fopen(path_.c_str(), "a")) {
        std::fprintf(f, "%s: %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
        std::fclose(f);
    }
}

Log::Log() : sink_(std::make_shared<StderrLogSink>()) {}

Log& Log::get() {
    static Log instance;
    return instance;
}

void Log::emit(LogLevel level, std::string_view message) {
    if (level == LogLevel::Debug && !debugEnabled_) return;
    if (level == LogLevel::Info && !infoEnabled_) return;
    std::shared_ptr<LogSink> sink;
    {
        // The copied pointer keeps the sink alive if another thread calls setSink() during the
        // write, and writing outside the lock lets a sink call back into Log without deadlock.
        std::lock_guard lock(mutex_);
        sink = sink_;
    }
    if (sink) sink->write(level, message);
}

void Log::emitv(LogLevel level, const char* format, va_list args) {
    // Tested before formatting, so a dropped message costs no formatting work.
    if (level == LogLevel::Debug && !debugEnabled_) return;
    if (level == LogLevel::Info && !infoEnabled_) return;
    va_list copy;
    // vsnprintf uses up its va_list, and the arguments are needed twice: once to measure and once
    // to write.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) return;
    // n leaves out the terminating null: "abc" gives n = 3, a buffer of 4 and a view of 3
    // characters.
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    emit(level, std::string_view(buffer.data(), static_cast<size_t>(n)));
}

void Log::log(std::string_view message) { emit(LogLevel::Info, message); }

void Log::log(std::string_view message, const std::exception& error) {
    std::string text(message);
    text += ": ";
    text += error.what();
    emit(LogLevel::Error, text);
    // The listener runs on the calling thread, after the message went to the sink.
    ExceptionListener listener;
    {
        std::lock_guard lock(mutex_);
        listener = exceptionListener_;
    }
    if (listener) listener(error);
}

// A macro because va_start must stand in the variadic function itself; it relies on the parameter
// being called format.
#define TV_LOG_VARIADIC(level)          \
    va_list args;                       \
    va_start(args, format);             \
    emitv(level, format, args);         \
    va_end(args)

void Log::logf(const char* format, ...) { TV_LOG_VARIADIC(LogLevel::Info); }
void Log::debugf(const char* format, ...) { TV_LOG_VARIADIC(LogLevel::Debug); }
void Log::warnf(const char* format, ...) { TV_LOG_VARIADIC(LogLevel::Warning); }
void Log::errorf(const char* format, ...) { TV_LOG_VARIADIC(LogLevel::Error); }
#undef TV_LOG_VARIADIC

void Log::warn(std::string_view message) { emit(LogLevel::Warning, message); }
void Log::error(std::string_view message) { emit(LogLevel::Error, message); }

void Log::setSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(mutex_);
    // A null argument becomes a stderr sink, so sink_ is never left null.
    sink_ = sink ? std::move(sink) : std::make_shared<StderrLogSink>();
}

std::shared_ptr<LogSink> Log::sink() const {
    std::lock_guard lock(mutex_);
    return sink_;
}

void Log::setExceptionListener(ExceptionListener listener) {
    std::lock_guard lock(mutex_);
    exceptionListener_ = std::move(listener);
}

}  // namespace tv
