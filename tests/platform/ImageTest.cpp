// Pictures of a screen's size and more are taken in huge pages, where the system offers them: the first
// frame then costs a few page faults instead of thousands.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Image.h"

namespace {

// Whether the mapping that holds `p` is advised for huge pages ("hg" among its VmFlags).
bool AdvisedHuge(const void* p) {
    const auto at = reinterpret_cast<uintptr_t>(p);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t begin = 0, end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2 && line.find(':') > line.find(' ')) {
            inside = begin <= at && at < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return (line + " ").find(" hg ") != std::string::npos;
        }
    }
    return false;
}

TEST(ImageTest, AScreenSizedPictureIsAdvisedForHugePages) {
#ifndef MADV_HUGEPAGE
    GTEST_SKIP() << "no huge pages here";
#else
    struct Case {
        int width, height;
        bool huge;
    };
    for (const Case c : {Case{600, 960, false}, Case{1080, 1920, true}, Case{2160, 3840, true}}) {
        const auto image = Platform::Image::Unpainted(c.width, c.height);
        // The middle of the pixels: the ends may lie outside the whole huge pages.
        const uint32_t* middle = image->Pixels() + static_cast<size_t>(c.width) * c.height / 2;
        EXPECT_EQ(AdvisedHuge(middle), c.huge) << c.width << "x" << c.height;
    }
#endif
}

}  // namespace
