// `cmake --install` of this build into a fresh prefix: the program, its desktop entry and its icon,
// each where a desktop looks for it, and the installed program runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& f) {
    std::ostringstream s;
    s << std::ifstream(f, std::ios::binary).rdbuf();
    return s.str();
}

// Runs a shell command line built from quoted paths only; returns its exit status and output.
int RunShell(const std::string& command, std::string& output) {
    output.clear();
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In single quotes, each single quote inside written as '\''.
std::string Quoted(const fs::path& p) {
    std::string q = "'";
    for (const char c : p.string()) q.append(c == '\'' ? "'\\''" : std::string(1, c));
    q += '\'';
    return q;
}

TEST(InstallTest, PutsTheProgramTheDesktopEntryAndTheIconUnderThePrefix) {
    const fs::path prefix = fs::temp_directory_path() / ("solitaire-install-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    std::string out;
    ASSERT_EQ(RunShell(Quoted(CMAKE_BIN) + " --install " + Quoted(GAME_BUILD_DIR) + " --prefix " + Quoted(prefix), out), 0)
        << out;

    const fs::path bin = prefix / "bin" / "solitaire";
    const fs::path entry = prefix / "share" / "applications" / (std::string(GAME_APP_ID) + ".desktop");
    const fs::path icon = prefix / "share/icons/hicolor/256x256/apps" / (std::string(GAME_APP_ID) + ".png");
    for (const fs::path& f : {bin, entry, icon}) EXPECT_TRUE(fs::is_regular_file(f)) << f;
    EXPECT_TRUE((fs::status(bin).permissions() & fs::perms::owner_exec) != fs::perms::none);

    // The entry starts the program and names the icon by the identifier, as icon themes look it up.
    const std::string text = Read(entry);
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
    for (const char* line : {"Type=Application", "Exec=solitaire", "Icon=" GAME_APP_ID})
        EXPECT_NE(text.find(std::string("\n") + line + "\n"), std::string::npos) << line;

    // A 256 x 256 PNG: the signature, then the IHDR chunk with the width and height (big-endian).
    const std::string png = Read(icon);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8));

    ASSERT_EQ(RunShell(Quoted(bin) + " --version", out), 0) << out;
    EXPECT_EQ(out.rfind("solitaire ", 0), 0u) << out;
    fs::remove_all(prefix);
}

}  // namespace
