// Sends the engine log to a file for the life of a test and reads back its lines (level and text).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"

struct LogLine {
    std::string level;  // "info", "warning", "error"
    std::string text;
};

class LogCapture {
public:
    LogCapture()
        : m_path(std::filesystem::path(::testing::TempDir()) /
                 (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".log")) {
        std::filesystem::remove(m_path);
        Platform::Log::Init(m_path, false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        Platform::Log::Init({}, true);
        std::filesystem::remove(m_path);
    }

    // Every line written so far. The file logger is swapped out for a moment, which flushes it.
    std::vector<LogLine> Lines() {
        Platform::Log::Init({}, false);
        std::vector<LogLine> lines;
        std::ifstream in(m_path);
        for (std::string line; std::getline(in, line);) lines.push_back(Parse(line));
        Platform::Log::Init(m_path, false);
        return lines;
    }

private:
    // "date time level text": the text starts after the third space.
    static LogLine Parse(const std::string& line) {
        const size_t time = line.find(' ');
        const size_t level = line.find(' ', time + 1);
        const size_t text = line.find(' ', level + 1);
        return {line.substr(level + 1, text - level - 1), line.substr(text + 1)};
    }

    std::filesystem::path m_path;
};
