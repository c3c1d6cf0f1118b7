// A short sound in memory: mono 16-bit samples synthesised by the art code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;

    std::string name;
    std::vector<int16_t> samples;  // mono, SAMPLE_RATE per second

    float Seconds() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
