#include "art/SoundArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/Parallel.h"

namespace Art {

namespace {

constexpr float RATE = Platform::AudioClip::SAMPLE_RATE;
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

// A sine table indexed by a 32-bit phase (one turn = 2^32), so that oscillators wrap for free; the
// clips need millions of sine values and this keeps them within the start-up budget.
class SineTable {
public:
    SineTable() {
        for (int i = 0; i <= SIZE; ++i) m_v[i] = std::sin(TWO_PI * i / SIZE);
    }
    float operator()(uint32_t phase) const {
        const uint32_t i = phase >> FRAC_BITS;
        const float f = static_cast<float>(phase & FRAC_MASK) * (1.0f / (FRAC_MASK + 1));
        return m_v[i] + (m_v[i + 1] - m_v[i]) * f;
    }
    // Phase step per sample for a frequency in Hz.
    static uint32_t Step(float freq) { return static_cast<uint32_t>(static_cast<int64_t>(freq / RATE * 4294967296.0)); }

private:
    static constexpr int BITS = 12;
    static constexpr int SIZE = 1 << BITS;
    static constexpr int FRAC_BITS = 32 - BITS;
    static constexpr uint32_t FRAC_MASK = (1u << FRAC_BITS) - 1;
    std::array<float, SIZE + 1> m_v{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// One note: a carrier with an optional FM modulator, a pitch glide and an attack/decay envelope.
struct Tone {
    float start = 0;      // seconds
    float length = 0.2f;  // seconds, including the release
    float freq = 440;
    float amp = 0.5f;
    float attack = 0.004f;
    float decay = 0.2f;  // exponential decay time constant
    float glide = 1;     // frequency multiplier reached at the end of the note
    float fmRatio = 0;   // modulator frequency / carrier frequency; 0 = pure tone
    float fmIndex = 0;   // modulation depth at the start, fading with the envelope
};

struct Burst {
    float start = 0;
    float length = 0.05f;
    float amp = 0.5f;
    float attack = 0.002f;
    float decay = 0.02f;
    float lowpass = 0.5f;   // one-pole smoothing, 0..1 (1 = none)
    float highpass = 0.0f;  // part of the low band removed, 0..1
};

// A linear attack followed by an exponential decay, one sample at a time.
class Envelope {
public:
    Envelope(float attack, float decay)
        : m_attackStep(1.0f / std::max(1.0f, attack * RATE)), m_fall(std::exp(-1.0f / (decay * RATE))) {}
    float Next() {
        const float v = m_value;
        if (m_rising) {
            m_value += m_attackStep;
            if (m_value >= 1) {
                m_value = 1;
                m_rising = false;
            }
        } else {
            m_value *= m_fall;
        }
        return v;
    }

private:
    float m_attackStep;
    float m_fall;
    float m_value = 0;
    bool m_rising = true;
};

class Synth {
public:
    explicit Synth(float seconds) : m_buf(static_cast<size_t>(seconds * RATE), 0.0f) {}

    void Add(const Tone& t) {
        const SineTable& sine = Sine();
        const int s0 = static_cast<int>(t.start * RATE);
        const int n = std::min(static_cast<int>(t.length * RATE), static_cast<int>(m_buf.size()) - s0);
        if (n <= 0) return;
        const float release = std::min(0.03f, t.length * 0.3f) * RATE;
        const float glidePerSample = std::pow(t.glide, 1.0f / n);
        Envelope env(t.attack, t.decay);
        uint32_t phase = 0, modPhase = 0;
        float f = t.freq;
        // FM depth in phase units: radians scaled to the 2^32 turn.
        const float depth = t.fmRatio > 0 ? t.fmIndex * 4294967296.0f / TWO_PI : 0.0f;
        for (int i = 0; i < n; ++i) {
            const float e = env.Next() * std::min(1.0f, (n - i) / release);
            const float mod = depth > 0 ? depth * e * sine(modPhase) : 0.0f;
            m_buf[s0 + i] += t.amp * e * sine(phase + static_cast<uint32_t>(static_cast<int64_t>(mod)));
            phase += SineTable::Step(f);
            modPhase += SineTable::Step(f * t.fmRatio);
            f *= glidePerSample;
        }
    }

    void Add(const Burst& b) {
        const int s0 = static_cast<int>(b.start * RATE);
        const int n = std::min(static_cast<int>(b.length * RATE), static_cast<int>(m_buf.size()) - s0);
        Envelope env(b.attack, b.decay);
        float low = 0, band = 0;
        for (int i = 0; i < n; ++i) {
            const float white = Noise() * 2 - 1;
            low += (white - low) * b.lowpass;
            band += (low - band) * 0.08f;
            const float e = env.Next() * std::min(1.0f, (n - i) / (0.004f * RATE));
            m_buf[s0 + i] += b.amp * e * (low - band * b.highpass);
        }
    }

    // Scales to the peak, fades both ends so that the clip starts and stops without a click.
    Platform::AudioClipPtr Finish(std::string_view name) const {
        float peak = 1e-6f;
        for (float v : m_buf) peak = std::max(peak, std::fabs(v));
        const float gain = SOUND_PEAK / peak;
        const int n = static_cast<int>(m_buf.size());
        const int fadeIn = static_cast<int>(0.002f * RATE), fadeOut = static_cast<int>(0.01f * RATE);
        auto clip = std::make_shared<Platform::AudioClip>();
        clip->name = std::string(name);
        clip->samples.resize(m_buf.size());
        for (int i = 0; i < n; ++i) {
            const float edge = std::min({1.0f, static_cast<float>(i) / fadeIn, static_cast<float>(n - 1 - i) / fadeOut});
            const float v = std::clamp(m_buf[i] * gain * edge, -static_cast<float>(SOUND_PEAK), static_cast<float>(SOUND_PEAK));
            clip->samples[i] = static_cast<int16_t>(std::lround(v));
        }
        return clip;
    }

private:
    float Noise() {
        m_seed ^= m_seed << 13;
        m_seed ^= m_seed >> 17;
        m_seed ^= m_seed << 5;
        return (m_seed & 0xFFFFFF) / 16777216.0f;
    }

    std::vector<float> m_buf;
    uint32_t m_seed = 0x9E3779B9u;
};

// Equal-tempered note frequency, 69 = A4.
float Note(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// A bright, bell-like note for the cheerful sounds.
Tone Bell(float start, int midi, float amp, float length) {
    return {start, length, Note(midi), amp, 0.003f, length * 0.35f, 1, 2.0f, 1.6f};
}

// The flick of a card sliding onto a pile: a short band of noise with a soft knock under it.
Platform::AudioClipPtr SortCard() {
    Synth s(0.12f);
    s.Add(Burst{0, 0.11f, 0.9f, 0.0015f, 0.022f, 0.55f, 1.0f});
    s.Add(Tone{0, 0.06f, 190, 0.35f, 0.002f, 0.018f, 0.6f});
    return s.Finish(SoundName(Sound::SortCard));
}

// A low double buzz for a move that is not allowed.
Platform::AudioClipPtr Wrong() {
    Synth s(0.36f);
    s.Add(Tone{0, 0.15f, 196, 0.6f, 0.004f, 0.12f, 0.97f, 1.0f, 2.4f});
    s.Add(Tone{0.17f, 0.18f, 147, 0.6f, 0.004f, 0.14f, 0.95f, 1.0f, 2.4f});
    return s.Finish(SoundName(Sound::Wrong));
}

// A rising major fanfare that settles on a ringing chord.
Platform::AudioClipPtr WinGame() {
    Synth s(2.2f);
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) s.Add(Bell(i * 0.12f, run[i], 0.35f, 0.5f));
    for (int midi : {72, 76, 79, 84}) s.Add(Bell(0.5f, midi, 0.22f, 1.7f));
    for (int i = 0; i < 5; ++i) s.Add(Bell(0.62f + i * 0.09f, 91 + (i % 3) * 2, 0.08f, 0.4f));
    return s.Finish(SoundName(Sound::WinGame));
}

// Three falling minor notes, soft and slow.
Platform::AudioClipPtr LoseGame() {
    Synth s(1.3f);
    const int fall[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i) s.Add(Tone{i * 0.3f, i == 2 ? 0.95f : 0.34f, Note(fall[i]), 0.45f, 0.01f, 0.35f, 0.995f, 1.0f, 0.6f});
    return s.Finish(SoundName(Sound::LoseGame));
}

// A short, soft pop.
Platform::AudioClipPtr Button() {
    Synth s(0.07f);
    s.Add(Tone{0, 0.065f, 1350, 0.7f, 0.001f, 0.016f, 0.6f});
    s.Add(Burst{0, 0.01f, 0.25f, 0.0005f, 0.002f, 0.9f, 0.5f});
    return s.Finish(SoundName(Sound::Button));
}

// A quick upward sparkle that announces the automatic finish.
Platform::AudioClipPtr AutoWin() {
    Synth s(0.9f);
    const int steps[] = {72, 74, 76, 79, 81, 84, 86, 88};
    for (int i = 0; i < 8; ++i) s.Add(Bell(i * 0.055f, steps[i], 0.25f, 0.45f));
    return s.Finish(SoundName(Sound::AutoWin));
}

// A gentle two-note chime.
Platform::AudioClipPtr ShowHint() {
    Synth s(0.6f);
    s.Add(Tone{0, 0.45f, Note(81), 0.4f, 0.004f, 0.16f, 1, 3.5f, 0.8f});
    s.Add(Tone{0.11f, 0.49f, Note(88), 0.35f, 0.004f, 0.18f, 1, 3.5f, 0.8f});
    return s.Finish(SoundName(Sound::ShowHint));
}

}  // namespace

std::string_view SoundName(Sound sound) {
    constexpr std::array<std::string_view, SOUND_COUNT> NAMES = {"SortCard", "Wrong",   "WinGame", "LoseGame",
                                                                 "Button",   "AutoWin", "ShowHint"};
    const int i = static_cast<int>(sound);
    return (i < 0 || i >= SOUND_COUNT) ? std::string_view{} : NAMES[i];
}

Platform::AudioClipPtr MakeSound(Sound sound) {
    switch (sound) {
        case Sound::SortCard: return SortCard();
        case Sound::Wrong: return Wrong();
        case Sound::WinGame: return WinGame();
        case Sound::LoseGame: return LoseGame();
        case Sound::Button: return Button();
        case Sound::AutoWin: return AutoWin();
        case Sound::ShowHint: return ShowHint();
    }
    return nullptr;
}

std::vector<Platform::AudioClipPtr> MakeSounds() {
    std::vector<Platform::AudioClipPtr> clips(SOUND_COUNT);
    ParallelFor(SOUND_COUNT, [&](int i) { clips[i] = MakeSound(static_cast<Sound>(i)); });
    return clips;
}

}  // namespace Art
